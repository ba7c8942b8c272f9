#pragma once
// The pointer as the engine's developer tools see it, and the seam through
// which the match scene says where on the pitch a screen point lies. The
// engine has no camera and no input of its own: each frame the scene that
// hosts the tools hands over its pointer in plain screen pixels (converted
// from its runtime's pointer events) and a picker that casts a ray from its
// debug camera. A headless engine has neither, so the tools find nothing.
#include "me/geometry/Ref.h"
#include "me/geometry/v3d.h"

namespace ME {

struct DebugPointer {
    float screenX = 0.0f;  // pixels
    float screenY = 0.0f;
    bool held = false;     // the button is down
    bool pressed = false;  // it went down this frame
    bool shift = false;
    bool control = false;
};

class DebugPitchPicker {
public:
    virtual ~DebugPitchPicker() = default;
    // The pitch point under the screen point; none when the ray hits nothing.
    virtual Ref<v3d> PitchPointAt(float screenX, float screenY) const = 0;
};

}  // namespace ME
