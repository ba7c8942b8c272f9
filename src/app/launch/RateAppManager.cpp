#include "app/launch/RateAppManager.h"

#include "platform/Debug.h"
#include "platform/Preferences.h"

namespace GVX {

void RateAppManager::ChangeRating(int newRating) {
    currentRating = newRating + 1;
    Preferences::SetInt("App-Rating", newRating);
}

void RateAppManager::RedirectBasedOnRating() {
    if (ShouldTakeToRate()) RedirectUserToRate();
}

void RateAppManager::RedirectUserToRate() {
    try {
        OpenStorePage(StoreAddress);
    } catch (...) {
    }
    Debug::Log("###RedirectUserToRate(). Setting flag to not show again");
    Preferences::SetInt("RATE_DONT_SHOW_STATUS", 1);
}

void RateAppManager::DontAskAgain() { Preferences::SetInt("RATE_DONT_SHOW_STATUS", 1); }

bool RateAppManager::MayAsk() { return Preferences::GetInt("RATE_DONT_SHOW_STATUS", 0) != 1; }

}  // namespace GVX
