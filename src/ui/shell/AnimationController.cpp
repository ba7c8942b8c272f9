/*
 * Keeps a single controller alive and turns three app-bus events into animator calls or a
 * remembered path. Awake settles which instance stays, Start fills the tables and subscribes for
 * that one alone, and OnDestroy undoes both steps, guided by the two flags.
 */
#include "ui/shell/AnimationController.h"

#include "ui/shell/AppBus.h"
#include "ui/shell/UIConstantsTables.h"
#include "ui/shell/UIController.h"

namespace GVX {

using S = UIConstants::Screen;

void AnimationController::Awake() {
    if (Instance && Instance.get() != this) {
        Destroy(gameObject());
        return;
    }
    Instance = this;
    isInstance_ = true;
}

void AnimationController::Start() {
    // A duplicate that Awake sent to Destroy never gets the flag, so it does not subscribe even if
    // Start still runs on it.
    if (!isInstance_) return;
    AnimationScreenDict = {{S::Cash, CashAnimation},       {S::Coins, CoinsAnimation},
                           {S::Pack, CoinsAnimation},      {S::Spotlight, ScoutAnimation},
                           {S::ConsumableCollection, CashAnimation}, {S::Stadium, BundleAnimation},
                           {S::ClubItems, CoinsAnimation}, {S::StadiumItems, CoinsAnimation}};
    AnimationModalDict = {{UIConstants::Modal::PlayerProfile, PlayerProfileAnimation}};
    if (EventManager* bus = AppBus()) {
        bus->AddListener(this, &AnimationController::SetAnimationBool);
        bus->AddListener(this, &AnimationController::AnimateOnScreenSwipe);
        bus->AddListener(this, &AnimationController::PlayAnimation);
        listening_ = true;
    }
}

void AnimationController::OnDestroy() {
    // The bus is fetched again here because the app controller may already be gone, and then there
    // is nothing to unsubscribe from.
    if (listening_)
        if (EventManager* bus = AppBus()) {
            bus->RemoveListener(this, &AnimationController::SetAnimationBool);
            bus->RemoveListener(this, &AnimationController::AnimateOnScreenSwipe);
            bus->RemoveListener(this, &AnimationController::PlayAnimation);
        }
    // The end of a duplicate must not clear the handle to the surviving controller.
    if (isInstance_ && Instance.get() == this) Instance = nullptr;
}

void AnimationController::SetAnimationBool(const AnimateOnBoolFlag& e) {
    // The event carries no value, so two requests in a row cancel each other out.
    if (Animator* a = e.animator.get()) a->SetBool(e.AnimationName, !a->GetBool(e.AnimationName));
}

void AnimationController::PlayAnimation(const StandardAnimation& e) {
    if (Animator* a = e.animator.get()) a->Play(e.AnimationName, 0, 0.0f);
}

void AnimationController::AnimateOnScreenSwipe(const AnimatateOnScreenSwipe& e) {
    lastSwipePath = UIConstants::NameOf(UIController::GetScreenGroup(e.ScreenID)) + "ScreenGroup/" +
                    UIConstants::NameOf(e.ScreenID);
}

}  // namespace GVX
