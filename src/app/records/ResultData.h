#pragma once
// A user's match result: the pack won, the division change, the man of the
// match and his record, the cash earned and the season-pass progress. The
// match server builds one per player from the backend's end-of-match reply
// ("homeRewards" or "awayRewards") and adds the man-of-the-match fields; the
// client shows it after the match. Nested records may be absent.
#include "app/players/PlayerData.h"

#include <cstdint>
#include <optional>
#include <string>

struct BaseTimePack {
    std::optional<std::string> PackID;
    std::int64_t PackOpenTime = 0;
    std::int64_t ExpirationTime = 0;

    template <class Self, class V>
    static void Fields(Self& s, V& v) {
        v("PackID", s.PackID);
        v("PackOpenTime", s.PackOpenTime);
        v("ExpirationTime", s.ExpirationTime);
    }
};

namespace GVX {

struct MatchReward {
    std::optional<BaseTimePack> packData;
    bool slotAvailable = false;

    template <class Self, class V>
    static void Fields(Self& s, V& v) {
        v("packData", s.packData);
        v("slotAvailable", s.slotAvailable);
    }
};

struct DivisionUpdate {
    enum class PromotionType : std::int32_t { Relegation = 0, NoChange = 1, Promotion = 2, Champions = 3 };
    std::string reward;
    PromotionType promoType = PromotionType::NoChange;  // a result that names none changes nothing

    template <class Self, class V>
    static void Fields(Self& s, V& v) {
        v("reward", s.reward);
        v("promoType", s.promoType);
    }
};

struct BPXPDetailed {
    std::int32_t playGameXP = 0, matchResultXP = 0, cleanSheetXP = 0, goalXP = 0;

    template <class Self, class V>
    static void Fields(Self& s, V& v) {
        v("playGameXP", s.playGameXP);
        v("matchResultXP", s.matchResultXP);
        v("cleanSheetXP", s.cleanSheetXP);
        v("goalXP", s.goalXP);
    }
};

struct BattlePassData {
    std::int32_t BPXPAdded = 0;
    std::int32_t BPLevelUpAmt = 0;
    std::optional<GVX::BPXPDetailed> BPXPDetailed;

    template <class Self, class V>
    static void Fields(Self& s, V& v) {
        v("BPXPAdded", s.BPXPAdded);
        v("BPLevelUpAmt", s.BPLevelUpAmt);
        v("BPXPDetailed", s.BPXPDetailed);
    }
};

struct ResultData {
    std::optional<MatchReward> matchReward;
    std::optional<DivisionUpdate> divisionUpdate;
    std::int32_t momPlayerID = 0;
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
};

}  // namespace GVX
