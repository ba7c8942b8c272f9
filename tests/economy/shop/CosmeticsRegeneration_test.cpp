// The cosmetics renewal countdown on an injected server clock: counting,
// the five-second announcement, the hold, the three connection checks and
// the renewal; a failed renewal does not stop later ones.
#include "economy/shop/CosmeticsRegeneration.h"
#include "economy/shop/ShopEvents.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

namespace {

// Server time in milliseconds. The cases fix it and move the renewal time around it, so no result
// depends on the real clock.
constexpr std::int64_t kNow = 1'800'000'000'000;

// Stands in for what surrounds the timer: each hook counts its calls, and the flags choose how
// Ping and Renew answer. The bus is declared before the timer that holds it, so it is destroyed
// after it.
struct Rig {
    GVX::EventManager bus;
    GVX::CosmeticsRegeneration timer{bus};
    std::int64_t next = kNow + 2 * 3600 * 1000 + 5 * 60 * 1000;
    bool online = true;
    bool renewalWorks = true;
    int renewals = 0, pings = 0, cleared = 0, refreshed = 0;
    std::vector<std::string> toasts;
    QuietLog quiet;

    Rig() {
        timer.NextRegeneration = [this] { return next; };
        timer.Ping = [this] {
            ++pings;
            return online;
        };
        timer.Renew = [this](std::function<void(bool)> done) {
            ++renewals;
            // Success moves the due time on by a day, which lets the timer count again. Failure
            // leaves it in the past, so the renewal is still due.
            if (renewalWorks) next += 24LL * 3600 * 1000;
            // The answer comes inside the Renew call itself, so a renewal has started and ended by
            // the time Step returns.
            done(renewalWorks);
        };
        timer.ClearCosmeticProducts = [this] { ++cleared; };
        timer.ShowToast = [this](const std::string& t) { toasts.push_back(t); };
        bus.AddListener(this, &Rig::onRefreshed);
    }
    ~Rig() { bus.RemoveListener(GVX::EventDelegate<Shop::Events::RefreshShopCosmeticScreens>(this, &Rig::onRefreshed)); }
    void onRefreshed(const Shop::Events::RefreshShopCosmeticScreens&) { ++refreshed; }
    // Frames of 0.1 s from `at` for `seconds`.
    void run(std::int64_t at, double seconds) {
        // Adding 0.5 rounds the product, so 4.9 s gives 49 frames even if it lands just below 49.
        // Each call starts again at the same server time; what adds up over two calls is the 0.1 s
        // frame length.
        for (int i = 0; i < static_cast<int>(seconds * 10 + 0.5); ++i) timer.Step(at + i * 100, 0.1);
    }
};

}  // namespace

TEST(CosmeticsRegeneration, CountsDownThenAnnouncesAndRenews) {
    Rig rig;
    rig.timer.QueueCosmeticsUpdate();
    rig.timer.Step(kNow, 0.1);
    EXPECT_EQ(rig.timer.Text(), "02:05:00");
    // 26 hours are one day and two hours, so the text gains a leading day field.
    rig.next = kNow + (26LL * 3600) * 1000;
    rig.timer.Step(kNow, 0.1);
    EXPECT_EQ(rig.timer.Text(), "01:02:00:00");
    rig.next = kNow;
    rig.run(kNow, 4.9);
    EXPECT_EQ(rig.timer.CurrentPhase(), GVX::CosmeticsRegeneration::Phase::Announcing);
    EXPECT_EQ(rig.renewals, 0);
    // 4.9 s and 0.3 s make 5.2 s, just past the five-second announcement.
    rig.run(kNow, 0.3);
    EXPECT_EQ(rig.renewals, 1);
    EXPECT_EQ(rig.cleared, 1);
    EXPECT_EQ(rig.refreshed, 1);
    EXPECT_EQ(rig.timer.CurrentPhase(), GVX::CosmeticsRegeneration::Phase::Counting);
}

TEST(CosmeticsRegeneration, AHoldKeepsTheMessageAndRequestsNothing) {
    Rig rig;
    rig.next = kNow - 1;
    rig.bus.Emit(GVX::StartStopShopUpdatingEvent(true));
    rig.timer.QueueCosmeticsUpdate();
    rig.run(kNow, 20);
    EXPECT_EQ(rig.pings, 0);
    EXPECT_EQ(rig.timer.CurrentPhase(), GVX::CosmeticsRegeneration::Phase::Held);
    rig.bus.Emit(GVX::StartStopShopUpdatingEvent(false));
    // Two frames are enough after the hold: the announcement is not waited out a second time.
    rig.run(kNow, 0.2);
    EXPECT_EQ(rig.renewals, 1);
}

TEST(CosmeticsRegeneration, NoConnectionAfterThreeTriesStopsUntilTheConnectionReturns) {
    Rig rig;
    rig.next = kNow - 1;
    rig.online = false;
    rig.timer.QueueCosmeticsUpdate();
    rig.run(kNow, 20);
    EXPECT_EQ(rig.pings, 3);
    EXPECT_EQ(rig.toasts, std::vector<std::string>{"NO INTERNET: Unable to perform Cosmetics Update"});
    EXPECT_EQ(rig.timer.CurrentPhase(), GVX::CosmeticsRegeneration::Phase::Stopped);
    rig.online = true;
    rig.bus.Emit(GVX::InternetConnectionFound());
    rig.run(kNow, 5.2);
    EXPECT_EQ(rig.renewals, 1);
}

TEST(CosmeticsRegeneration, AFailedRenewalDoesNotStopLaterOnes) {
    Rig rig;
    rig.next = kNow - 1;
    rig.renewalWorks = false;
    rig.timer.QueueCosmeticsUpdate();
    rig.run(kNow, 5.2);
    EXPECT_EQ(rig.renewals, 1);
    EXPECT_FALSE(rig.timer.Renewing());
    rig.renewalWorks = true;
    // The due time never moved, so another 5.2 s brings the second attempt. The refresh event
    // counted below belongs to the success alone.
    rig.run(kNow, 5.2);
    EXPECT_EQ(rig.renewals, 2);
    EXPECT_EQ(rig.refreshed, 1);
}
