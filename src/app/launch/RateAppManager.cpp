/*
 * Links taps on the five stars to a stored rating and to the redirect that depends on it.
 * EnableStars has to run first, because it fills the star handles that ChangeRating lights. The
 * rating itself is static, so the redirect and the ask-again check work without a panel instance.
 */
#include "app/launch/RateAppManager.h"

#include "platform/Debug.h"
#include "platform/Preferences.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Button.h"

namespace GVX {

namespace {

GameObject* child(Transform* parent, const std::string& path) {
    Transform* t = parent ? parent->Find(path) : nullptr;
    return t ? t->gameObject() : nullptr;
}

}  // namespace

void RateAppManager::EnableStars() {
    if (GameObject* panel = child(transform(), "BottomPanel/Panel")) panel->SetActive(true);
    for (int r = 1; r <= 5; ++r) {
        GameObject* white = child(transform(), "BottomPanel/Panel/StarWhite" + std::to_string(r));
        whiteStars[r - 1] = white;
        goldStars[r - 1] = white ? child(white->transform(), "StarGold" + std::to_string(r)) : nullptr;
        if (auto* button = white ? white->GetComponent<ui::Button>() : nullptr) {
            // Clearing first keeps a second EnableStars call from stacking listeners. The new
            // listener captures r by value and tests its handle before the call.
            button->onClick.RemoveAllListeners();
            Handle<RateAppManager> self(this);
            button->onClick.AddListener([self, r] {
                if (self) self->ChangeRating(r - 1);
            });
        }
    }
}

void RateAppManager::ChangeRating(int newRating) {
    // The argument counts from 0 and currentRating from 1: a tap on the fourth star passes 3,
    // lights gold stars 0 to 3, stores 3 and makes currentRating 4, which is enough for the
    // redirect.
    currentRating = newRating + 1;
    for (int k = 0; k < 5; ++k)
        if (goldStars[k]) goldStars[k]->SetActive(k <= newRating);
    Preferences::SetInt("App-Rating", newRating);
    if (GameObject* rate = child(transform(), "BottomPanel/RateAppButton")) rate->SetActive(true);
}

void RateAppManager::RedirectBasedOnRating() {
    if (ShouldTakeToRate()) RedirectUserToRate();
}

void RateAppManager::RedirectUserToRate() {
    try {
        Debug::Log("###RedirectUserToRate(). redirect android");
        OpenStorePage(StoreAddress);
    } catch (...) {
    }
    // Reached even when opening the store threw, so the user is not asked again either way.
    Debug::Log("###RedirectUserToRate(). Setting flag to not show again");
    Preferences::SetInt("RATE_DONT_SHOW_STATUS", 1);
}

void RateAppManager::DontAskAgain() { Preferences::SetInt("RATE_DONT_SHOW_STATUS", 1); }

bool RateAppManager::MayAsk() { return Preferences::GetInt("RATE_DONT_SHOW_STATUS", 0) != 1; }

}  // namespace GVX
