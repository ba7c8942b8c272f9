#pragma once
// One frame of raw input as the event system takes it: the mouse (when there
// is one) and every touch that is down, with the keyboard's typed text and
// editing keys for a focused input field.
#include <string>
#include <vector>

#include "platform/ui/Vec2.h"

namespace ui {

struct PointerSample {
    int id = -1;  // PointerEventData::kMouseId for the mouse, else the touch id
    Vec2 position;  // screen pixels, Y up from the lower-left corner
    bool down = false;  // left button, or the touch is on the screen
};

struct UiInputFrame {
    // The mouse is listed every frame; a touch while it is down. A touch that
    // is no longer listed has lifted where it was last seen.
    std::vector<PointerSample> pointers;
    Vec2 scrollDelta;        // mouse wheel this frame
    std::string typedText;   // UTF-8 characters typed this frame
    int backspaces = 0;      // erase presses this frame
    bool submit = false;     // the return key
};

}  // namespace ui
