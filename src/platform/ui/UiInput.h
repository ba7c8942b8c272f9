#pragma once
// One frame of raw input as the event system takes it: the mouse (when there
// is one) and every touch that is down, with the keyboard's typed text for a
// focused input field. FromRuntimeInput reads the runtime's latched input.
#include <string>
#include <vector>

#include "platform/ui/Vec2.h"

namespace ui {

struct PointerSample {
    int id = -1;            // PointerEventData::kMouseId for the mouse, else the touch id
    Vec2 position;          // screen pixels, Y up from the lower-left corner
    bool down = false;      // left button, or the touch is on the screen
    bool canceled = false;  // the system took the touch away: it ends without a click
};

struct UiInputFrame {
    // The mouse is listed every frame; a touch while it is down. A touch that
    // is no longer listed has lifted where it was last seen.
    std::vector<PointerSample> pointers;
    Vec2 scrollDelta;  // mouse wheel this frame
    // UTF-8 typed this frame, in order; "\b" erases the character before,
    // "\n" or "\r" is the return key.
    std::string typedText;
};

// The runtime's input of the current frame (platform/Input.h) as event
// system frames: usually one, two when a mouse button went down and up
// within the frame (so the click is not lost).
std::vector<UiInputFrame> FromRuntimeInput();

}  // namespace ui
