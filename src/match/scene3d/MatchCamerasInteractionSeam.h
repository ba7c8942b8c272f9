#pragma once
// The interaction camera as the swipe input meets it, answered by the match
// cameras: the camera controller's interaction camera (its platform camera,
// whose rays the touches follow, and its `allowMovement`) and the pass
// camera's path. Without a camera controller the seam's own camera and
// flag stand in.
#include "match/touch/InteractionCameraSeam.h"

class MatchCamera;

class MatchCamerasInteractionSeam : public GVX::InteractionCameraSeam {
public:
    render::Camera& camera() override;
    bool allowMovement() const override;
    void SetAllowMovement(bool allow) override;
    void SetUpPassCameraPath(const ME::InteractionPause& pause, const Vector3& rotation, float arc, const Vector3& origin,
                             const Vector3& targetOffset) override;

private:
    static MatchCamera* interactionCamera();
};
