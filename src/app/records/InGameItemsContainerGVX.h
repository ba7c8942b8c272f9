#pragma once
// The in-game items section of the server metadata: the player packs and
// reward packs on offer, by pack ID, and the prices of the items sold for
// the game's own currencies. A pack's offer record belongs to the pack
// screens, which are not part of the core: it is kept as the backend sends
// it.
#include "app/records/NonIapItemsContainer.h"

#include <nlohmann/json.hpp>

#include <map>
#include <string>

namespace GVX {

struct InGameItemsContainerGVX {
    std::map<std::string, nlohmann::json> PlayerPacks;
    std::map<std::string, nlohmann::json> RewardPacks;
    NonIapItemsContainer NonIapItems;

    template <class Self, class V>
    static void Fields(Self& s, V& v) {
        v("PlayerPacks", s.PlayerPacks);
        v("RewardPacks", s.RewardPacks);
        v("NonIAPItems", s.NonIapItems);
    }
};

}  // namespace GVX
