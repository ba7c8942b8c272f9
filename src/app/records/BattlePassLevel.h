#pragma once
// One level of the static season-pass table: the free and premium rewards
// (either may be missing), the XP from the previous level, the total XP at
// which it is reached, and its number.
#include "app/records/BattlePassReward.h"

#include <cstdint>
#include <memory>

struct BattlePassLevel {
    std::shared_ptr<BattlePassReward> FreeReward;
    std::shared_ptr<BattlePassReward> PremiumReward;
    std::int32_t XPRequired = 0;
    std::int32_t XPAccumlated = 0;
    std::int32_t Level = 0;

    template <class Self, class V>
    static void Fields(Self& s, V& v) {
        v("FreeReward", s.FreeReward, RewardsConverter::Instance);
        v("PremiumReward", s.PremiumReward, RewardsConverter::Instance);
        v("XPRequired", s.XPRequired);
        v("XPAccumlated", s.XPAccumlated);
        v("Level", s.Level);
    }
};
