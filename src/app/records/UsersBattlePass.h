#pragma once
// The account's season-pass state: claimed free and premium levels, the
// premium flag, the level reached and the XP.
#include <cstdint>
#include <vector>

namespace GVX {

struct UsersBattlePass {
    std::vector<std::int32_t> ClaimedFree;
    std::vector<std::int32_t> ClaimedPrem;
    bool IsPremium = false;
    std::int32_t Level = 0;
    std::int32_t XP = 0;

    template <class Self, class V>
    static void Fields(Self& s, V& v) {
        v("ClaimedFree", s.ClaimedFree);
        v("ClaimedPrem", s.ClaimedPrem);
        v("IsPremium", s.IsPremium);
        v("Level", s.Level);
        v("XP", s.XP);
    }
};

}  // namespace GVX
