#pragma once
// What a match's season-pass rewards brought: the new cash and credit
// balances, new or levelled-up cards, pack counts and cosmetics. The
// balances are what the account holds now, not increments. Each part has a
// test that says whether the reply holds it.
#include "app/players/Player.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace GVX {

struct AfterMatchBattlePassData {
    std::int64_t FreeCurrency = 0;
    std::int32_t PremiumCurrency = 0;
    std::map<std::int32_t, Player> UpdatedOrNewPlayers;
    std::map<std::string, std::int32_t> Packs;
    std::vector<std::int32_t> Badges;
    std::vector<std::int32_t> Banners;
    std::vector<std::int32_t> Kits;

    bool HasKits() const { return !Kits.empty(); }
    bool HasBanner() const { return !Banners.empty(); }
    bool HasBadges() const { return !Badges.empty(); }
    bool HasPacks() const { return !Packs.empty(); }
    bool HasNewOrUpdatedPlayers() const { return !UpdatedOrNewPlayers.empty(); }
    bool HasFreeCurrency() const { return FreeCurrency != 0; }
    bool HasPremiumCurrency() const { return PremiumCurrency != 0; }

    template <class Self, class V>
    static void Fields(Self& s, V& v) {
        v("GVX_Cash", s.FreeCurrency);
        v("Credits", s.PremiumCurrency);
        v("GVX_Players", s.UpdatedOrNewPlayers);
        v("GVX_Packs", s.Packs);
        v("Cosmetics_Badges", s.Badges);
        v("Cosmetics_Banners", s.Banners);
        v("Cosmetics_Kits", s.Kits);
    }
};

}  // namespace GVX
