#pragma once
// The match cameras as the swipe input meets them: the interaction camera
// whose rays the touches follow, its `allowMovement` flag (held cleared for
// a moment after each pause), and the pass camera's path set up at each
// pause. The match scene's 3D side installs one that answers with the match
// cameras; the default is a camera of its own, as placed by whoever holds
// it, a flag of its own and no pass camera.
#include "platform/Vector3.h"
#include "platform/render/Camera.h"

#include <memory>

namespace ME {
class InteractionPause;
}

namespace GVX {

class InteractionCameraSeam {
public:
    virtual ~InteractionCameraSeam() = default;

    virtual render::Camera& camera() { return camera_; }
    virtual bool allowMovement() const { return allowMovement_; }
    virtual void SetAllowMovement(bool allow) { allowMovement_ = allow; }
    // The pass camera's path for a pause: its rotation (degrees), the arc,
    // the origin and the target's offset from it. The default has no pass
    // camera.
    virtual void SetUpPassCameraPath(const ME::InteractionPause& /*pause*/, const Vector3& /*rotation*/, float /*arc*/,
                                     const Vector3& /*origin*/, const Vector3& /*targetOffset*/) {}

    // The seam of the calling thread: the installed one, else a default.
    static InteractionCameraSeam& Current();
    static void Install(std::shared_ptr<InteractionCameraSeam> seam);

private:
    render::Camera camera_;
    bool allowMovement_ = true;
};

}  // namespace GVX
