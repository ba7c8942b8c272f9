#pragma once
// The visual record of one pitch person as the model builders fill it: the
// model's object and transform, the pivot (at height 0 while the person is
// on the ground), the animated object with its animator, override
// controller and look-at control, the skeleton's bones and head, the
// details circle, and the person's height in metres. The scene animates
// and places the person through it.
#include "platform/anim/AnimatorOverrideController.h"

#include <memory>

class Animator;
class GameObject;
class IKControl;
class PlayerDetailsCircleController;
class Transform;

namespace GVX {
class BoneReferences;
}

namespace ME {

struct PlayerVisuals {
    GameObject* playerObject = nullptr;
    Transform* playerObjectTransform = nullptr;
    GameObject* playerPivot = nullptr;
    Transform* playerPivotTransform = nullptr;
    GameObject* playerAnimObject = nullptr;
    GameObject* playerDetails = nullptr;
    PlayerDetailsCircleController* playerCircle = nullptr;
    Animator* playerAnimator = nullptr;
    Transform* playerAnimatorTransform = nullptr;
    std::shared_ptr<AnimatorOverrideController> animatorOverrides;
    IKControl* playerIK = nullptr;
    Transform* playerHead = nullptr;
    GameObject* playerArmBand = nullptr;
    GVX::BoneReferences* playerBones = nullptr;
    float playerHeight = 0.0f;
};

}  // namespace ME
