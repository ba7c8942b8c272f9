#pragma once
// The card-type criteria of the server metadata: per card type, what each
// level of a card costs (cash, credits, cards), the highest level a card of
// the type reaches and how many players the type has.
#include <cstdint>
#include <map>
#include <vector>

namespace GVX {

struct CardTypeCriteriaData {
    std::int64_t FreeCurrencyCost = 0;
    std::int64_t PremiumCurrencyCost = 0;
    std::int32_t RequiredAmount = 0;

    template <class Self, class V>
    static void Fields(Self& s, V& v) {
        v("FreeCurrencyCost", s.FreeCurrencyCost);
        v("PremiumCurrencyCost", s.PremiumCurrencyCost);
        v("RequiredAmount", s.RequiredAmount);
    }
};

struct CardTypeCriteria {
    std::vector<CardTypeCriteriaData> LevelCriteria;
    std::int32_t MaxLevel = 0;
    std::int32_t TotalPlayerCount = 0;

    template <class Self, class V>
    static void Fields(Self& s, V& v) {
        v("LevelCriteria", s.LevelCriteria);
        v("MaxLevel", s.MaxLevel);
        v("TotalPlayerCount", s.TotalPlayerCount);
    }
};

// The "PlayerData" section of the server metadata.
struct PlayerDataContainer {
    std::map<std::int32_t, GVX::CardTypeCriteria> CardTypeCriteria;

    template <class Self, class V>
    static void Fields(Self& s, V& v) {
        v("CardTypeCriteria", s.CardTypeCriteria);
    }
};

}  // namespace GVX
