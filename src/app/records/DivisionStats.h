#pragma once
// The club's division statistics for the club screens: goals, the top
// scorer, titles, promotions and relegations, the biggest win and loss and
// the highest division reached. No state; reads the account's division
// history where it says so.
#include "app/players/Player.h"
#include "app/records/DivisionRecords.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace GVX {

class DivisionStats {
public:
    static std::int32_t GetTotalGoalsScored(const std::vector<PastFixture>& fixtures);
    // The player with the most goals, the earlier one on a tie; none for an
    // empty list.
    static std::optional<Player> GetTopGoalScorer(const std::vector<Player>& players);
    static std::int32_t GetUserNumberOfTitles();
    static std::int32_t GetNumberOfRelegations();
    // Promotions, plus the titles of every division but the top one (9).
    static std::int32_t GetNumberOfPromotions();
    // "3-0" (scored first) for the widest win, the earliest of equals; "-"
    // when no fixture was won.
    static std::string GetBiggestWin(const std::vector<PastFixture>& fixtures);
    // "4-0" (conceded first) for the widest defeat, the earliest of equals;
    // "-" when no fixture was lost.
    static std::string GetBiggestLoss(const std::vector<PastFixture>& fixtures);
    // The number of divisions in the history minus 1; 0 without any.
    static std::int32_t GetUserHighestDivision();
};

}  // namespace GVX
