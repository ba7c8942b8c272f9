/*
 * Gathers touches, mouse, wheel and typed text into one input frame, or two when the mouse button
 * changed twice since the last.
 */
#include "platform/ui/UiInput.h"

#include "platform/Input.h"
#include "platform/ui/PointerEventData.h"

namespace ui {

std::vector<UiInputFrame> FromRuntimeInput() {
    UiInputFrame frame;
    for (const Touch& t : Input::touches()) {
        // A lifted touch is still listed, with down false, at its last position.
        bool over = t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
        frame.pointers.push_back({t.fingerId, {t.position.x, t.position.y}, !over, t.phase == TouchPhase::Canceled});
    }
    Vector2 scroll = Input::mouseScrollDelta();
    frame.scrollDelta = {scroll.x, scroll.y};
    frame.typedText = Input::inputString();
    if (!Input::mousePresent()) return {frame};

    Vector3 m = Input::mousePosition();
    PointerSample mouse{PointerEventData::kMouseId, {m.x, m.y}, Input::GetMouseButton(0)};
    bool quick = Input::GetMouseButtonDown(0) && Input::GetMouseButtonUp(0);
    frame.pointers.push_back(mouse);
    if (!quick) return {frame};
    // Pressed and released between two frames (or released and pressed
    // again): both changes, in that order.
    UiInputFrame first = frame, second = frame;
    // If the button is up now, the frames read down, then up; if it is held, up, then down.
    first.pointers.back().down = !mouse.down;
    second.pointers.back().down = mouse.down;
    // Wheel and text stay in the first frame only, or they would count twice.
    second.scrollDelta = {};
    second.typedText.clear();
    return {first, second};
}

}  // namespace ui
