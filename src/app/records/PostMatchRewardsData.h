#pragma once
// The rewards of a match as the account applies them after it: the match
// result (its season-pass progress and division change) and the season-pass
// rewards the backend granted. Either part may be absent.
//
// The result is the result record as the match connection received it, in
// its JSON form ("battlePassData", "divisionUpdate", ...): the account reads
// only its season-pass XP, its level-up count and its division reward pack.
#include "app/records/AfterMatchBattlePassData.h"

#include <nlohmann/json.hpp>

#include <optional>

namespace GVX {

struct PostMatchRewardsData {
    std::optional<nlohmann::json> ResultRewards;
    std::optional<AfterMatchBattlePassData> BattlePassRewards;

    template <class Self, class V>
    static void Fields(Self& s, V& v) {
        v("ResultRewards", s.ResultRewards);
        v("BattlePassRewards", s.BattlePassRewards);
    }
};

}  // namespace GVX
