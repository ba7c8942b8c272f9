#pragma once
// The pack section of the server metadata: the IDs of the player packs and
// of the reward packs. The core stores it for the pack screens.
#include <cstdint>
#include <vector>

namespace GVX {

struct PackDataContainer {
    std::vector<std::int32_t> PlayerPackIDs;
    std::vector<std::int32_t> RewardPackIDs;

    template <class Self, class V>
    static void Fields(Self& s, V& v) {
        v("PlayerPackIDs", s.PlayerPackIDs);
        v("RewardPackIDs", s.RewardPackIDs);
    }
};

}  // namespace GVX
