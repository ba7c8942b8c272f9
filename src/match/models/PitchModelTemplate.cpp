/*
 * Turns the shared template into a recorded scene object in steps: Instantiate makes it,
 * FillVisuals stores its parts in the record, and AttachDetails adds the circle. ShowNightShadow
 * works through the stored circle, so it has an effect only after AttachDetails.
 */
#include "match/models/PitchModelTemplate.h"

#include "match/kits/BoneReferences.h"
#include "match/kits/PlayerModelData.h"
#include "match/markers/IKControl.h"
#include "platform/anim/LimbIK.h"
#include "platform/anim/LookAtIK.h"
#include "match/markers/PlayerDetailsCircleController.h"
#include "match/models/PlayerModelSelector.h"
#include "platform/Debug.h"
#include "platform/anim/Animator.h"
#include "platform/scene/GameObject.h"

namespace PitchModelTemplate {

GameObject* Instantiate() {
    // An installed loader replaces the resource lookup entirely: when it returns null, the lookup
    // is not tried as a second chance.
    const auto& loader = GVX::PlayerModelSelector::prefabLoader;
    GameObject* prefab = loader ? loader(RESOURCE) : GVX::PlayerModelData::GetPrefabFromResources(RESOURCE);
    if (!prefab) {
        Debug::LogError(std::string("The player model template \"") + RESOURCE + "\" did not load");
        return nullptr;
    }
    return Object::Instantiate(prefab);
}

void FillVisuals(ME::PlayerVisuals& v, GameObject& instance, GVX::BoneReferences* bones, float height) {
    v.playerObject = &instance;
    v.playerObjectTransform = instance.transform();
    Transform* pivot = instance.transform()->GetChild(0);
    v.playerPivot = pivot ? pivot->gameObject() : nullptr;
    v.playerPivotTransform = pivot;
    // A null at either level leaves playerAnimObject null, and then no look-at control is added
    // below.
    Transform* anim = pivot && pivot->GetChild(0) ? pivot->GetChild(0)->GetChild(0) : nullptr;
    v.playerAnimObject = anim ? anim->gameObject() : nullptr;
    v.playerAnimator = instance.GetComponentInChildren<Animator>(true);
    v.playerAnimatorTransform = v.playerAnimator ? v.playerAnimator->transform() : nullptr;
    if (v.playerAnimator && v.playerAnimator->controller()) {
        // A new override controller for each call, so clips replaced on one model do not change
        // another that shares the same base controller.
        v.animatorOverrides = std::make_shared<AnimatorOverrideController>(v.playerAnimator->controller());
        v.playerAnimator->SetOverrideController(v.animatorOverrides);
    }
    if (v.playerAnimObject) v.playerIK = v.playerAnimObject->AddComponent<IKControl>();
    v.playerBones = bones;
    v.playerHead = bones ? bones->head : nullptr;
    v.playerHeight = height;
}

void AttachDetails(ME::PlayerVisuals& v, GameObject& instance, const DetailsTemplate& detailsPrefab) {
    if (!detailsPrefab) return;
    GameObject* details = detailsPrefab();
    if (!details) return;
    // With false the circle keeps its local values instead of its world placement; the position is
    // then zeroed, while rotation and scale stay as the maker set them.
    details->transform()->SetParent(instance.transform(), false);
    details->transform()->SetLocalPosition(Vector3());
    v.playerDetails = details;
    v.playerCircle = details->GetComponentInChildren<PlayerDetailsCircleController>(true);
}

void ShowNightShadow(const ME::PlayerVisuals& v) {
    if (!v.playerCircle) return;
    if (Transform* shadow = v.playerCircle->transform()->Find("NightFootShadow")) shadow->gameObject()->SetActive(true);
}

}  // namespace PitchModelTemplate
