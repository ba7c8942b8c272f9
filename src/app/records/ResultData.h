#pragma once
// A user's match result: the pack won, the division change, the man of the
// match and his record, the cash earned and the season-pass progress. The
// match server builds one per player from the backend's end-of-match reply
// ("homeRewards" or "awayRewards") and adds the man-of-the-match fields; the
// client shows it after the match and the account applies its progress.
// Nested records may be absent.
#include "app/players/PlayerData.h"
#include "app/records/BattlePassData.h"
#include "app/records/DivisionUpdate.h"
#include "app/records/MatchReward.h"

#include <cstdint>
#include <optional>
#include <string>

namespace GVX {

struct ResultData {
    std::optional<MatchReward> matchReward;
    std::optional<DivisionUpdate> divisionUpdate;
    std::int32_t momPlayerID = -1;  // none yet: the match server names him
    std::int32_t cashAmount = 0;
    std::optional<PlayerData> momPlayerData;
    std::optional<BattlePassData> battlePassData;

    template <class Self, class V>
    static void Fields(Self& s, V& v) {
        v("matchReward", s.matchReward);
        v("divisionUpdate", s.divisionUpdate);
        v("momPlayerID", s.momPlayerID);
        v("cashAmount", s.cashAmount);
        v("momPlayerData", s.momPlayerData);
        v("battlePassData", s.battlePassData);
    }

    // A division change with a reward pack to add.
    bool HasDivisionReward() const { return divisionUpdate && !divisionUpdate->reward.empty(); }
    // Season-pass progress that rose at least one level.
    bool HasLeveledUp() const { return battlePassData && battlePassData->BPLevelUpAmt > 0; }

    std::string ToString() const {
        return "ResultData: matchReward: " + (matchReward ? matchReward->ToString() : std::string()) +
               " battlePassData: " + (battlePassData ? battlePassData->ToString() : std::string());
    }
};

}  // namespace GVX
