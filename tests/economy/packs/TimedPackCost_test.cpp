// The timed packs' open costs and states on an injected server clock, and
// the tier of the backend's pack IDs read from the shop catalogue.
#include "economy/packs/TimedPackCost.h"

#include "app/core/AppControllerServices.h"
#include "app/events/EventManager.h"
#include "economy/shop/ShopInstall.h"

#include <gtest/gtest.h>

using GVX::TimedPack;
using GVX::TimedPackState;
namespace Cost = GVX::TimedPackCost;

namespace {
// In milliseconds, and passed to each call, so no result depends on when the tests run.
constexpr std::int64_t kNow = 1'800'000'000'000;  // the server clock
constexpr std::int64_t kMinute = 60'000;
}  // namespace

TEST(TimedPackCost, CostsFollowTheTierAndTheMinutesLeft) {
    struct Case {
        const char* why;
        TimedPack pack;
        std::int64_t coins;
        TimedPackState state;
    };
    // The second value is the time the pack opens, with 0 for locked. While it counts down, a
    // minute costs 2 coins: 90 minutes make 180, and 30.5 count as 31 and make 62. A wait of 29
    // seconds still costs 1, not 0. At or before the clock the pack is open and free, except that
    // -1 counts as opened yet has the tier's locked price.
    const Case cases[] = {
        {"90 minutes left", {"Gold#1#2", kNow + 90 * kMinute}, 180, TimedPackState::Opening},
        {"30.5 minutes left", {"Gold#1#2", kNow + 30 * kMinute + 30'000}, 62, TimedPackState::Opening},
        {"29 seconds left", {"Gold#1#2", kNow + 29'000}, 1, TimedPackState::Opening},
        {"openable", {"Gold#1#2", kNow - 1}, 0, TimedPackState::Opened},
        {"exactly now", {"Gold#1#2", kNow}, 0, TimedPackState::Opened},
        {"a locked gold", {"Gold#1#2", 0}, 360, TimedPackState::Locked},
        {"a locked diamond", {"Diamond#1", 0}, 720, TimedPackState::Locked},
        {"a locked bronze", {"Bronze", 0}, 60, TimedPackState::Locked},
        {"a locked silver", {"Silver#x#y", 0}, 120, TimedPackState::Locked},
        {"minus one: the tier's maximum", {"Silver#1", -1}, 120, TimedPackState::Opened},
        {"no known tier, locked: nothing", {"2#1#4", 0}, 0, TimedPackState::Locked},
        {"the tier name is matched exactly", {"gold#1", 0}, 0, TimedPackState::Locked},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Cost::GetCreditOpenCost(c.pack, kNow), c.coins) << c.why;
        EXPECT_EQ(Cost::GetTimedPackState(c.pack, kNow), c.state) << c.why;
    }
}

TEST(TimedPackCost, TheTimeLeftCountsDownWithTheClock) {
    const TimedPack pack{"Bronze#1", kNow + 10 * kMinute};
    // The value is now minus the opening time, so it is negative while the pack is still waiting
    // and rises towards 0.
    EXPECT_EQ(Cost::GetTimeLeftMs(pack, kNow), -10 * kMinute);
    // These two lines pin the boundary: closed one millisecond before the opening time, open
    // exactly on it.
    EXPECT_FALSE(Cost::CanOpenPack(pack, kNow + 10 * kMinute - 1));
    EXPECT_TRUE(Cost::CanOpenPack(pack, kNow + 10 * kMinute));
    // Five minutes are left at 2 coins each.
    EXPECT_EQ(Cost::GetCreditOpenCost(pack, kNow + 5 * kMinute), 10);
    EXPECT_EQ(Cost::GetCreditOpenCost(pack, kNow + 10 * kMinute), 0);
}

// The backend's full pack IDs ("type#tier#id") name no tier: the shop
// catalogue's record of the pack ("Pack#tier#id") gives it, so the coins
// shown are the backend's; without a record the ID's first part counts.
TEST(TimedPackCost, ATierlessIDTakesItsTierFromTheShopCatalogue) {
    // The installed callback captures the bus by reference, so the bus must outlive the
    // installation, which ends at Uninstall() below.
    GVX::EventManager bus;
    // The sender discards each call it is given, so no request leaves the test.
    GVX::ShopInstall::Install([&bus] { return &bus; },
                              [] { return GVX::ShopInstall::Send([](const std::shared_ptr<GVX::ServerCallBase>&) {}); });
    GVX::AppControllerServices::CreateShopLoader();
    Shop::Category& packs = GVX::ShopInstall::Loader()->Controller.GetCategoryOrCreate(1, "Pack", true);
    Shop::Product matchPack;
    // The third value is the tier. The ID "2#1#4" finds this record through its last two parts, as
    // "Pack#1#4", and so gets Bronze and its locked price of 60.
    matchPack.metaData = GVX::ShopDataContainer{"Pack#1#4", "Pack", "Bronze", "Shop", false};
    packs.AddProduct(matchPack);
    Shop::Product gold;
    gold.metaData = GVX::ShopDataContainer{"Pack#1#3", "Pack", "Gold", "Shop", false};
    packs.AddProduct(gold);
    struct Case {
        const char* why;
        TimedPack pack;
        std::int64_t coins;
    };
    // "Silver#1#4" would also lead to the Bronze record, so 120 instead of 60 shows that the ID's
    // own tier is tried first. The last case costs 10 minutes times 2 coins, with no tier
    // involved.
    const Case cases[] = {
        {"the match pack, locked: a bronze's price", {"2#1#4", 0}, 60},
        {"the gold pack, locked", {"1#1#3", 0}, 360},
        {"no record: no tier", {"2#1#9", 0}, 0},
        {"a tier name wins over the record", {"Silver#1#4", 0}, 120},
        {"unlocking costs by the minute whatever the tier", {"2#1#4", kNow + 10 * kMinute}, 20},
    };
    for (const auto& c : cases) EXPECT_EQ(Cost::GetCreditOpenCost(c.pack, kNow), c.coins) << c.why;
    EXPECT_EQ(Cost::TierOf("2#1#4"), "Bronze");
    // The installation is global and would carry over into later tests. The checks above are
    // EXPECTs, which continue after a failure, so a wrong price does not skip this line.
    GVX::ShopInstall::Uninstall();
    // The same pack cost 60 a moment ago. Without the catalogue its first part, "2", is no known
    // tier, so the price falls to 0.
    EXPECT_EQ(Cost::GetCreditOpenCost({"2#1#4", 0}, kNow), 0) << "no catalogue";
}
