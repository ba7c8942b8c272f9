#pragma once
// The training slots of the account's training record as typed records,
// the queries on them (which slot a player trains in, emptying a player's
// slot) and the event by which training views redraw. The account keeps
// the slots in the form the backend sends; these read and write that form.
#include "app/events/EventBase.h"
#include "app/records/Training.h"

#include <cstdint>
#include <vector>

namespace GVX {

struct TrainingSlot {
    std::int32_t PlayerID = 0;
    std::int64_t DrillCompleteTime = 0;  // ms after the epoch, on the server clock
    std::int32_t DrillType = 0;
    std::int32_t DrillState = 0;  // 0: empty; otherwise a drill is applied
    std::int32_t DrillLevel = 0;

    template <class Self, class V>
    static void Fields(Self& s, V& v) {
        v("PlayerID", s.PlayerID);
        v("DrillCompleteTime", s.DrillCompleteTime);
        v("DrillType", s.DrillType);
        v("DrillState", s.DrillState);
        v("DrillLevel", s.DrillLevel);
    }
    bool IsEmpty() const { return DrillState == 0; }
};

// Json::FormatError for a slot of the wrong shape.
std::vector<TrainingSlot> TrainingSlotsOf(const Training& training);
void SetTrainingSlots(Training& training, const std::vector<TrainingSlot>& slots);
// The first slot the player is in, -1 for none.
std::int32_t GetPlayerTrainingSlot(const Training& training, std::int32_t playerID);
// The player's slot becomes a new empty slot; the other slots stay.
void ForceRemovePlayerFromSlot(Training& training, std::int32_t playerID);

class TrainingUpdated : public EventBase {
public:
    std::int32_t slotID = -1;  // -1: every slot
    explicit TrainingUpdated(std::int32_t slot) : slotID(slot) {}
};

}  // namespace GVX
