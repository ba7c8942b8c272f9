#pragma once
// Clips what lies below an object to its rectangle: nothing outside is drawn
// or hit (the viewport of a scroll view).
#include "platform/scene/GameObject.h"
#include "platform/ui/Rect.h"

namespace ui {

class RectMask2D : public Component {
public:
    // The intersection of the rectangles of the enabled masks on the object's
    // parents (the object's own mask clips its children, not itself); false
    // when there is none.
    static bool ClipFor(const GameObject* go, Rect& clip);
};

}  // namespace ui
