#pragma once
// The match cameras as the swipe input meets them: the interaction camera
// whose rays the touches follow, its `allowMovement` flag (held cleared for
// a moment after each pause), and the pass camera's path set up at each
// pause. The match cameras install theirs for the match scene; the default
// is a camera of its own, as placed by whoever holds it, and no pass camera.
#include "platform/Vector3.h"
#include "platform/render/Camera.h"

#include <functional>
#include <memory>

namespace ME {
class InteractionPause;
}

namespace GVX {

class InteractionCameraSeam {
public:
    render::Camera camera;
    bool allowMovement = true;
    // The pass camera's path for a pause: its rotation (degrees), the arc,
    // the origin and the target's offset from it.
    std::function<void(const ME::InteractionPause& pause, const Vector3& rotation, float arc, const Vector3& origin,
                       const Vector3& targetOffset)>
        setUpPassCameraPath;

    // The seam of the calling thread: the installed one, else a default.
    static InteractionCameraSeam& Current();
    static void Install(std::shared_ptr<InteractionCameraSeam> seam);
};

}  // namespace GVX
