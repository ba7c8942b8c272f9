#pragma once
// What the backend sends when a season is reset ("seasonResetData"): the
// static records of the players offered, the players of the rewarded pack,
// and the season's end: results, divisions, the season-pass level reached,
// the pack and draft points awarded. Read by the customer-data load and the
// season-reset replies; the end-of-season screens show it.
#include "app/players/PlayerData.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace GVX {

struct EndOfSeasonStats {
    std::int32_t Draws = 0;
    std::int32_t Wins = 0;
    std::int32_t Losses = 0;

    template <class Self, class V>
    static void Fields(Self& s, V& v) {
        v("Draws", s.Draws);
        v("Wins", s.Wins);
        v("Losses", s.Losses);
    }
};

struct EndOfSeasonDivision {
    std::int32_t HighestDivision = 0;
    std::int32_t CurrentDivision = 0;

    template <class Self, class V>
    static void Fields(Self& s, V& v) {
        v("Highest", s.HighestDivision);
        v("Current", s.CurrentDivision);
    }
};

// A new one holds empty stats and division records; a null in the JSON
// leaves none.
struct EndSeasondata {
    std::optional<EndOfSeasonStats> EndSeasonStats = EndOfSeasonStats{};
    std::optional<EndOfSeasonDivision> EndSeasonDivisionData = EndOfSeasonDivision{};
    std::int32_t BattlePassLevel = 0;
    std::string RewardedPack;
    std::int32_t RewardedDraftPoints = 0;

    template <class Self, class V>
    static void Fields(Self& s, V& v) {
        v("Stats", s.EndSeasonStats);
        v("DivisionData", s.EndSeasonDivisionData);
        v("BattlePassLevel", s.BattlePassLevel);
        v("RewardedPack", s.RewardedPack);
        v("RewardedDraftPoints", s.RewardedDraftPoints);
    }
};

struct SeasonEndData {
    std::map<std::int32_t, GVX::PlayerData> PlayerData;
    std::vector<std::int32_t> rewardedPackplayers;
    std::optional<EndSeasondata> SeasonalEndData;

    template <class Self, class V>
    static void Fields(Self& s, V& v) {
        v("playerData", s.PlayerData);
        v("packPlayers", s.rewardedPackplayers);
        v("endSeasonData", s.SeasonalEndData);
    }
};

}  // namespace GVX
