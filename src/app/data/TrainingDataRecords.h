#pragma once
// Static training data: the drills players can be put on, and what each
// level of the training facility gives (boosts, durations, slots).
#include <cstdint>
#include <string>

namespace GVX {

struct TrainingDrillsJSONobj {
    std::int32_t PlayerPosition = 0;  // a null in the data leaves 0
    std::string Name;
    std::int32_t DrillType = 0;
    std::int32_t DurationType = 0;

    template <class Self, class V>
    static void Fields(Self& s, V& v) {
        v("PlayerPosition", s.PlayerPosition);
        v("Name", s.Name);
        v("DrillType", s.DrillType);
        v("DurationType", s.DurationType);
    }
};

struct FacilitiesDataJSONobj {
    std::int32_t BoostDuration = 0;
    std::int32_t Drill1Boost = 0;
    std::int32_t Drill2Boost = 0;
    std::int64_t Drill1Duration = 0;
    std::int64_t Drill2Duration = 0;
    std::int32_t AvailableSlots = 0;

    template <class Self, class V>
    static void Fields(Self& s, V& v) {
        v("BoostDuration", s.BoostDuration);
        v("Drill1Boost", s.Drill1Boost);
        v("Drill2Boost", s.Drill2Boost);
        v("Drill1Duration", s.Drill1Duration);
        v("Drill2Duration", s.Drill2Duration);
        v("AvailableSlots", s.AvailableSlots);
    }
};

}  // namespace GVX
