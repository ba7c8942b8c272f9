#pragma once
// The countdown to the backend's next renewal of the shop's cosmetic
// products, and the renewal itself, as the cosmetic screens' timer runs
// them: counting down on the server clock, announcing the renewal for five
// seconds with the spinner, waiting while renewals are held back, checking
// the connection up to three times three seconds apart, then renewing
// (cosmetic products cleared, products and regeneration record requested,
// the cosmetic screens told to redraw) and counting down again.
//
// Stepped once a frame by its owner with the server clock and the frame's
// time; the connection check, the renewal's requests, the spinner and the
// toast are hooks. A renewal that fails ends like one that worked: it is
// no longer running, and the next countdown renews again.
#include "app/events/AppEvents.h"
#include "app/events/EventManager.h"

#include <cstdint>
#include <functional>
#include <string>

namespace GVX {

class CosmeticsRegeneration {
public:
    enum class Phase { Stopped, Counting, Announcing, Held, Checking };

    // Listens on the bus for StartStopShopUpdatingEvent and
    // InternetConnectionFound until it is destroyed.
    explicit CosmeticsRegeneration(EventManager& appBus);
    ~CosmeticsRegeneration();
    CosmeticsRegeneration(const CosmeticsRegeneration&) = delete;
    CosmeticsRegeneration& operator=(const CosmeticsRegeneration&) = delete;

    // The next renewal, ms after the epoch (the regeneration record's
    // adjusted time stamp).
    std::function<std::int64_t()> NextRegeneration = [] { return std::int64_t{0}; };
    // A synchronous connectivity check.
    std::function<bool()> Ping = [] { return true; };
    // Starts the renewal's requests; `done` gets whether they worked.
    std::function<void(std::function<void(bool)> done)> Renew = [](std::function<void(bool)> done) { done(true); };
    std::function<void()> ClearCosmeticProducts = [] {};
    std::function<void(bool)> ShowSpinner = [](bool) {};
    std::function<void(const std::string&)> ShowToast = [](const std::string&) {};
    std::function<bool()> OnClubItemsTab = [] { return false; };

    // The text shown: the time left, or the renewal message.
    const std::string& Text() const { return text_; }
    Phase CurrentPhase() const { return phase_; }
    bool Renewing() const { return awaitingRefresh_; }

    // Restarts the countdown (enabling the timer, a regained connection).
    void QueueCosmeticsUpdate();
    // One frame: the server clock and the frame's seconds.
    void Step(std::int64_t serverNowMs, double frameSeconds);

private:
    void onStartStop(const StartStopShopUpdatingEvent& e) { stopShopRefresh_ = e.ShouldStop; }
    void onConnection(const InternetConnectionFound&) { QueueCosmeticsUpdate(); }
    void refreshShopProducts();

    EventManager& appBus_;
    Phase phase_ = Phase::Stopped;
    std::string text_;
    bool isQueuedForAnUpdate_ = true;
    bool awaitingRefresh_ = false;
    bool stopShopRefresh_ = false;
    double announceLeft_ = 0;
    double waitLeft_ = 0;
    int failedPings_ = 0;
};

}  // namespace GVX
