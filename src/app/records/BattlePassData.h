#pragma once
// The season-pass progress of one match: the XP it added, split into its
// parts, and how many levels the pass rose by. Part of a match result.
#include <cstdint>
#include <optional>
#include <string>

namespace GVX {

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

    // For logs: the totals, then the parts (left out when there are none).
    std::string ToString() const {
        std::string text = "BattlePassData: BPXPAdded: " + std::to_string(BPXPAdded) +
                           " BPLevelUpAmt: " + std::to_string(BPLevelUpAmt) + " BPXPDetailed:";
        if (BPXPDetailed)
            text += " playGameXP: " + std::to_string(BPXPDetailed->playGameXP) +
                    " matchResultXP: " + std::to_string(BPXPDetailed->matchResultXP) +
                    " cleanSheetXP: " + std::to_string(BPXPDetailed->cleanSheetXP) +
                    " goalXP: " + std::to_string(BPXPDetailed->goalXP);
        return text;
    }
};

}  // namespace GVX
