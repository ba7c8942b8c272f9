/*
 * Runs the arrival effect of a newly received pack from queueing to its closing sound.
 * ReadyPackAnimationValues stores the slot, SetAnimatorPackValues starts the effect on that slot's
 * view, and Update polls the view until the effect is over and then clears the state.
 */
#include "ui/club/landing/LandingScreenAnimatorController.h"

#include "app/launch/AudioController.h"
#include "platform/anim/Animator.h"
#include "platform/scene/GameObject.h"
#include "ui/club/landing/LandingPackSlot.h"

namespace GVX {

namespace {
void play(AudioController::SoundEffect effect) {
    if (AudioController::Instance) AudioController::Instance->PlaySFX(effect);
}
}  // namespace

// An arrival still queued when the object is enabled again is started anew.
void LandingScreenAnimatorController::OnEnable() { SetAnimatorPackValues(); }

void LandingScreenAnimatorController::SetAnimatorPackValues() {
    if (auto* animator = gameObject()->GetComponent<Animator>(); animator && animator->controller()) {
        animator->SetBool("QueuePackAnimation", queuePackAnimation);
        animator->SetInteger("PackSlotId", packSlotKey);
    }
    if (!queuePackAnimation || !SlotView) return;
    // If no view is found, the arrival stays queued and playing_ is not set, so Update will not
    // finish it.
    if (LandingPackSlot* slot = SlotView(packSlotKey)) {
        slot->PlayArrival();
        playing_ = slot;
        PlayPackSlotFillSFX();
    }
}

void LandingScreenAnimatorController::ReadyPackAnimationValues(std::int32_t slotKey) {
    queuePackAnimation = true;
    packSlotKey = slotKey;
}

void LandingScreenAnimatorController::ResetAnimatorControllerState() {
    queuePackAnimation = false;
    packSlotKey = 0;
    playing_ = nullptr;
}

void LandingScreenAnimatorController::PackAnimationFinished() {
    ResetAnimatorControllerState();
    play(AudioController::SoundEffect::PACK_SLOT_APPEAR);
}

void LandingScreenAnimatorController::PlayPackSlotFillSFX() { play(AudioController::SoundEffect::PACK_SLOT_FILL); }

// playing_ is a raw pointer, so it is compared with the slot's current view before it is used. A
// view that keeps the default ArrivalPlaying is finished at the next update.
void LandingScreenAnimatorController::Update() {
    // The slot's effect plays on its own; its end ends the arrival.
    if (playing_ && queuePackAnimation && SlotView && SlotView(packSlotKey) == playing_ && !playing_->ArrivalPlaying())
        PackAnimationFinished();
}

}  // namespace GVX
