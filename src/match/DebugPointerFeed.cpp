/*
 * Gathers pointer events into one stored state that Frame copies out once per frame with the
 * modifier keys.
 */
#include "match/DebugPointerFeed.h"

#include "platform/ui/PointerEventData.h"

void DebugPointerFeed::OnPointerDown(ui::PointerEventData& e) {
    pointer_.screenX = e.position.x;
    pointer_.screenY = e.position.y;
    pointer_.held = true;
    pointer_.pressed = true;
}

void DebugPointerFeed::OnDrag(ui::PointerEventData& e) {
    pointer_.screenX = e.position.x;
    pointer_.screenY = e.position.y;
}

void DebugPointerFeed::OnPointerUp(ui::PointerEventData& e) {
    pointer_.screenX = e.position.x;
    pointer_.screenY = e.position.y;
    pointer_.held = false;
}

ME::DebugPointer DebugPointerFeed::Frame(bool shift, bool control) {
    ME::DebugPointer out = pointer_;
    out.shift = shift;
    out.control = control;
    // Cleared after the copy, so a press and release between two frames still shows as pressed,
    // with held false.
    pointer_.pressed = false;
    return out;
}
