#pragma once
// The named bones of a modular player's skeleton, kept on the skeleton's
// root: the head and jaw, the right arm's chain and both hands, the spine,
// the upper spine and the neck. Hair and beards are skinned from the neck,
// gloves and the captain's armband from the upper spine; the look-at and
// flag-arm control reads the arm. A bone the skeleton lacks stays none.
#include "platform/scene/Component.h"

class Transform;

namespace GVX {

class BoneReferences : public Component {
public:
    Transform* head = nullptr;
    Transform* jaw = nullptr;
    Transform* RightShoulder = nullptr;
    Transform* rightArm = nullptr;
    Transform* rightForeArm = nullptr;
    Transform* rightHand = nullptr;
    Transform* leftHand = nullptr;
    Transform* spine = nullptr;
    Transform* spine2 = nullptr;
    Transform* neck = nullptr;

    // At the end of the current frame: switches the skeleton root's
    // animator off and sets the jaw's local rotation to (0.001, 0, -2.05)
    // degrees, the closed mouth the animation leaves open.
    void CorrectJaw();

protected:
    // A copy made by instantiating a model points at the copy's own bones.
    void RemapReferences(const CloneMap& map) override;
};

}  // namespace GVX
