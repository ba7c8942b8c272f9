/*
 * Runs a countdown from Update, with timerCoroutine holding the seconds to the next step and being
 * empty when stopped. Enabling the object or receiving RefreshSpotlight calls ResetTimer, which
 * steps at once; tick then either writes the time left and sets another second, or stops and sends
 * a request. The bus listener lasts from Awake to OnDestroy, so the event also arrives while the
 * object is disabled.
 */
#include "ui/widgets/SpotlightTimer.h"

#include "app/account/CustomerDataController.h"
#include "app/backend/ServerCallController.h"
#include "app/backend/requests/GetSpotlightPlayers.h"
#include "app/core/Constants.h"
#include "app/core/GVXController.h"
#include "app/core/Helpers.h"
#include "platform/Debug.h"
#include "platform/Time.h"
#include "platform/ui/Text.h"
#include "ui/shell/AppBus.h"

namespace GVX {

void SpotlightTimer::Awake() {
    if (!spotLightTimer) spotLightTimer = GetComponent<ui::Text>();
    if (EventManager* bus = AppBus()) {
        bus->AddListener(this, &SpotlightTimer::OnRefresh);
        listening_ = true;
    }
}

void SpotlightTimer::OnDestroy() {
    // The flag is set only when Awake found a bus, so nothing is removed that was never added.
    if (!listening_) return;
    if (EventManager* bus = AppBus()) bus->RemoveListener(this, &SpotlightTimer::OnRefresh);
    listening_ = false;
}

void SpotlightTimer::OnEnable() { ResetTimer(); }
void SpotlightTimer::OnDisable() { StopTimer(); }
void SpotlightTimer::OnRefresh(const RefreshSpotlight&) { ResetTimer(); }

void SpotlightTimer::StopTimer() { timerCoroutine.reset(); }

void SpotlightTimer::ResetTimer() {
    StopTimer();
    // A refresh that arrives while hidden starts nothing; OnEnable does so when the object is next
    // shown.
    if (!gameObject()->activeInHierarchy()) return;
    // The timer must hold a value before Update will count; tick replaces this zero at once or
    // clears it.
    timerCoroutine = 0.0f;
    tick();
}

void SpotlightTimer::Update() {
    if (!timerCoroutine) return;
    *timerCoroutine -= Time::deltaTime();
    if (*timerCoroutine <= 0) tick();
}

void SpotlightTimer::tick() {
    CustomerDataController& customer = CustomerDataController::Instance();
    // Without customer data the countdown ends, and only another ResetTimer brings it back.
    if (!customer.CustomerDataHolder) {
        StopTimer();
        return;
    }
    const DateTime refresh =
        Constants::UnixEpochTime().AddMilliseconds(GVXController::GVXaccount.PlayerSpotlightRefreshTimer());
    const DateTime now = customer.ServerTime;
    // At the exact refresh time the text is still written, with zero left; the request follows on
    // a later step.
    if (now <= refresh) {
        if (spotLightTimer) spotLightTimer->text = Helpers::FormatTime(refresh - now);
        timerCoroutine = 1.0f;
        return;
    }
    // The time is up: one request for the new offers; their arrival restarts the countdown.
    StopTimer();
    lastRequest_ = std::make_shared<GetSpotlightPlayers>(std::make_shared<RefreshSpotlight>(), -1, "");
    if (!GVXController::Instance || !GVXController::Instance->ServerCallController) {
        Debug::LogError("The spotlight offers were asked for before the request framework started");
        return;
    }
    try {
        GVXController::Instance->ServerCallController->RequestServerCall(lastRequest_);
    } catch (const std::exception& e) {
        Debug::LogWarning(std::string("The spotlight offers could not be asked for: ") + e.what());
    }
}

}  // namespace GVX
