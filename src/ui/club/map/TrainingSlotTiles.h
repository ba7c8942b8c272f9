#pragma once
// What each tile of the training-slots panel shows and does, decided from
// the account's training record and the server clock: a locked tile beyond
// the slot count (opens at facility level index + 1), an empty slot (opens
// the player picker), a running drill (countdown, and finishing early for
// the backend's price) or a finished one (claimed free). Also the offer to
// run the training facility at once.
#include "platform/DateTime.h"
#include "ui/club/ClubServices.h"
#include "ui/club/map/TrainingRecords.h"

#include <cstdint>
#include <string>
#include <vector>

namespace GVX {

struct TrainingSlotTile {
    enum class State { Locked, Empty, Running, Finished };
    State state = State::Locked;
    std::int32_t slotIndex = 0;
    std::int32_t playerID = -1;
    std::int32_t unlockLevel = 0;   // Locked: the facility level that opens it
    TimeSpan remaining;             // Running: until the drill's end
    std::int64_t finishPrice = 0;   // credits the complete request is charged; 0 once finished
    bool payToFinish = false;       // what the tile's button sends with the complete request
    std::string buttonText;         // the price, or "gvx-drill-completed" translated
};

// The tiles of the panel: one per slot of the record and locked tiles up to
// `tileCount`.
std::vector<TrainingSlotTile> TrainingSlotTiles(const Training& training, DateTime serverTime, std::int32_t tileCount);
TrainingSlotTile TrainingSlotTileOf(const TrainingSlot& slot, std::int32_t index, DateTime serverTime);

// The offer to run the training facility at once.
struct RunTrainingFacility {
    std::int32_t CreditsCost = 0;
    std::string PurchaseName;
    explicit RunTrainingFacility(const ClubServices& services = ClubServices::Current());
    // Whole seconds until the next free training run; negative when past.
    static std::int32_t GetFacilityTimeRemainingSeconds(const GVXAccount& account, DateTime serverTime);
    std::string CreditCostString() const;
};

}  // namespace GVX
