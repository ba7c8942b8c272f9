/*
 * Runs the shop's cosmetic renewal as a state machine that Step moves on once a frame. The phases
 * go from Counting through Announcing, Held and Checking to the renewal, whose callback returns to
 * Counting. Bus events reach it only through the hold flag and the restart of the countdown.
 */
#include "economy/shop/CosmeticsRegeneration.h"

#include "app/core/Helpers.h"
#include "app/core/Translation.h"
#include "economy/shop/ShopEvents.h"
#include "platform/Debug.h"

namespace GVX {

CosmeticsRegeneration::CosmeticsRegeneration(EventManager& appBus) : appBus_(appBus) {
    appBus_.AddListener(this, &CosmeticsRegeneration::onStartStop);
    appBus_.AddListener(this, &CosmeticsRegeneration::onConnection);
}

CosmeticsRegeneration::~CosmeticsRegeneration() {
    // The bus holds delegates to this object, so they must go before it does.
    appBus_.RemoveListener(EventDelegate<StartStopShopUpdatingEvent>(this, &CosmeticsRegeneration::onStartStop));
    appBus_.RemoveListener(EventDelegate<InternetConnectionFound>(this, &CosmeticsRegeneration::onConnection));
}

void CosmeticsRegeneration::QueueCosmeticsUpdate() {
    if (!isQueuedForAnUpdate_) return;
    phase_ = Phase::Counting;
}

void CosmeticsRegeneration::Step(std::int64_t serverNowMs, double frameSeconds) {
    switch (phase_) {
    case Phase::Stopped: return;
    case Phase::Counting: {
        const std::int64_t left = NextRegeneration() - serverNowMs;
        if (left > 0) {
            text_ = Helpers::FormatTime(TimeSpan::FromMilliseconds(left));
            return;
        }
        appBus_.Emit(Shop::Events::AwaitingShopRegen());
        ShowSpinner(true);
        announceLeft_ = 5.0;
        phase_ = Phase::Announcing;
        [[fallthrough]];
    }
    case Phase::Announcing:
        text_ = Translation::GetText("gvx-shop-regen-message");
        announceLeft_ -= frameSeconds;
        if (announceLeft_ > 0) return;
        phase_ = Phase::Held;
        return;
    case Phase::Held:
        // The hold flag is read only in this phase, so setting it later does not stop a check
        // already begun.
        if (stopShopRefresh_) return;
        failedPings_ = 0;
        waitLeft_ = 0;
        phase_ = Phase::Checking;
        [[fallthrough]];
    case Phase::Checking:
        if (waitLeft_ > 0) {
            waitLeft_ -= frameSeconds;
            return;
        }
        // Tested before the next ping, so the third failure still waits its three seconds: pings
        // at about 0, 3 and 6 seconds, giving up at about 9. The phase then stays Stopped until
        // QueueCosmeticsUpdate is called.
        if (failedPings_ == 3) {
            phase_ = Phase::Stopped;
            ShowSpinner(false);
            if (!OnClubItemsTab()) ShowToast("NO INTERNET: Unable to perform Cosmetics Update");
            return;
        }
        if (!Ping()) {
            ++failedPings_;
            waitLeft_ = 3.0;
            return;
        }
        // Set before the renewal, because Renew may call back at once, as the default hook does,
        // and its change to Counting must be the last one.
        phase_ = Phase::Stopped;
        if (!awaitingRefresh_) refreshShopProducts();
        ShowSpinner(false);
        return;
    }
}

void CosmeticsRegeneration::refreshShopProducts() {
    // Raised before Renew for the same reason: the callback clears it.
    awaitingRefresh_ = true;
    ClearCosmeticProducts();
    Renew([this](bool worked) {
        if (worked) {
            appBus_.Emit(Shop::Events::RefreshShopCosmeticScreens());
            Debug::LogError("Shop Regenerated");
        } else {
            Debug::LogError("Shop regeneration failed; the next countdown renews again");
        }
        awaitingRefresh_ = false;
        phase_ = Phase::Counting;
    });
}

}  // namespace GVX
