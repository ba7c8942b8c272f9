#pragma once
// The club's training record as the user-data document stores it: the
// training level and the training slots (kept as the backend sends them
// until the training screens give them their record).
#include <nlohmann/json.hpp>

#include <cstdint>
#include <vector>

namespace GVX {

struct Training {
    std::int32_t Level = 1;
    std::vector<nlohmann::json> TrainingSlots;

    template <class Self, class V>
    static void Fields(Self& s, V& v) {
        v("Level", s.Level);
        v("TrainingSlots", s.TrainingSlots);
    }
};

}  // namespace GVX
