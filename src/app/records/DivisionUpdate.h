#pragma once
// The division change a match result carries: promotion, relegation or
// none, and the full pack ID of the division's reward (empty for none).
#include <cstdint>
#include <string>

namespace GVX {

struct DivisionUpdate {
    enum class PromotionType : std::int32_t { Relegation = 0, NoChange = 1, Promotion = 2, Champions = 3 };
    std::string reward;
    PromotionType promoType = PromotionType::NoChange;  // a result that names none changes nothing

    template <class Self, class V>
    static void Fields(Self& s, V& v) {
        v("reward", s.reward);
        v("promoType", s.promoType);
    }

    static const char* PromotionTypeName(PromotionType t) {
        switch (t) {
            case PromotionType::Relegation: return "Relegation";
            case PromotionType::NoChange: return "NoChange";
            case PromotionType::Promotion: return "Promotion";
            case PromotionType::Champions: return "Champions";
        }
        return "Unknown";
    }

    std::string ToString() const {
        return "DivisionUpdate: reward: " + reward + " promoType: " + PromotionTypeName(promoType);
    }
};

}  // namespace GVX
