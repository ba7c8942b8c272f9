/*
 * Each step acts on a handle or on a component of an object, and does nothing when that target is
 * absent.
 */
#include "ui/widgets/AnimationsController.h"

#include "platform/Random.h"
#include "platform/anim/Animator.h"
#include "platform/ui/Text.h"
#include "ui/shell/TextCase.h"

void AnimationsController::PickRandomString() {
    // An empty list must stop here, since there would be no element for the index below to pick.
    if (!nameText || randomStrings.empty()) return;
    const int i = Random::Range(0, static_cast<int>(randomStrings.size()));
    nameText->text = GVX::ToUpperText(randomStrings[static_cast<std::size_t>(i)]);
}

void AnimationsController::PlaySpecificClip() {
    if (anim) anim->Play(clipName);
}

void AnimationsController::TurnOffAnimtorOnObj() {
    if (obj)
        if (auto* a = obj->GetComponent<Animator>()) a->SetEnabled(false);
}

void AnimationsController::TurnOffAnimator() {
    if (auto* a = GetComponent<Animator>()) a->SetEnabled(false);
}
