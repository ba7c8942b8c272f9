#pragma once
// What a pointer event tells its handler: which pointer (a touch id, or the
// mouse), where it is and was pressed on the screen, how far it moved since
// the last event, what it hit, and the objects of its press and drag.
#include "platform/scene/Handle.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Vec2.h"

namespace ui {

class Canvas;

struct PointerEventData {
    static constexpr int kMouseId = -1;

    int pointerId = kMouseId;
    Vec2 position;       // screen pixels, Y up from the lower-left corner
    Vec2 delta;          // since the previous frame
    Vec2 pressPosition;  // where it went down
    Vec2 scrollDelta;    // mouse wheel; Y positive away from the user
    Handle<GameObject> pointerCurrentRaycast;  // the object under it now
    Canvas* currentCanvas = nullptr;           // the canvas of that hit
    Handle<GameObject> pointerEnter;           // the object it entered last
    Handle<GameObject> pointerPress;           // the object that took the press
    Handle<GameObject> rawPointerPress;        // the object hit by the press
    Handle<GameObject> pointerDrag;            // the object that takes its drags
    bool dragging = false;
    bool eligibleForClick = false;
    bool used = false;  // a handler may mark it so others leave it alone
};

}  // namespace ui
