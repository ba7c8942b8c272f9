#pragma once
// The rewards of a match as the account applies them after it: the match
// result (its season-pass progress and division change) and the season-pass
// rewards the backend granted. Either part may be absent.
#include "app/records/AfterMatchBattlePassData.h"
#include "app/records/ResultData.h"

#include <optional>

namespace GVX {

struct PostMatchRewardsData {
    std::optional<ResultData> ResultRewards;
    std::optional<AfterMatchBattlePassData> BattlePassRewards;

    template <class Self, class V>
    static void Fields(Self& s, V& v) {
        v("ResultRewards", s.ResultRewards);
        v("BattlePassRewards", s.BattlePassRewards);
    }
};

}  // namespace GVX
