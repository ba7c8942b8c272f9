/*
 * Turns training slots into panel tiles by comparing each drill's end with the server time passed
 * in, and prices an immediate training run. The record's slots come first, in their own order, and
 * locked tiles fill the rest.
 */
#include "ui/club/map/TrainingSlotTiles.h"

#include "app/core/Constants.h"
#include "app/core/Helpers.h"
#include "app/core/Translation.h"
#include "ui/club/map/FacilityPrices.h"

namespace GVX {

TrainingSlotTile TrainingSlotTileOf(const TrainingSlot& slot, std::int32_t index, DateTime serverTime) {
    TrainingSlotTile tile;
    tile.slotIndex = index;
    if (slot.IsEmpty()) {
        tile.state = TrainingSlotTile::State::Empty;
        return tile;
    }
    tile.playerID = slot.PlayerID;
    const DateTime end = Constants::UnixEpochTime().AddMilliseconds(slot.DrillCompleteTime);
    // The exact end counts as finished, so the time left below is always positive.
    if (serverTime >= end) {
        tile.state = TrainingSlotTile::State::Finished;
        tile.buttonText = Translation::GetText("gvx-drill-completed");
        return tile;
    }
    tile.state = TrainingSlotTile::State::Running;
    tile.remaining = end - serverTime;
    tile.payToFinish = true;
    tile.finishPrice = FacilityPrices::FinishEarlyCredits(static_cast<std::int64_t>(tile.remaining.TotalMilliseconds()));
    tile.buttonText = std::to_string(tile.finishPrice);
    return tile;
}

std::vector<TrainingSlotTile> TrainingSlotTiles(const Training& training, DateTime serverTime, std::int32_t tileCount) {
    std::vector<TrainingSlotTile> tiles;
    const auto slots = TrainingSlotsOf(training);
    for (std::size_t i = 0; i < slots.size(); ++i)
        tiles.push_back(TrainingSlotTileOf(slots[i], static_cast<std::int32_t>(i), serverTime));
    // With 3 slots and a tileCount of 5, indexes 3 and 4 become locked tiles opening at levels 4
    // and 5.
    for (auto i = static_cast<std::int32_t>(slots.size()); i < tileCount; ++i) {
        TrainingSlotTile locked;
        locked.slotIndex = i;
        locked.unlockLevel = i + 1;
        tiles.push_back(locked);
    }
    return tiles;
}

// The price grows with the count already bought: 0 gives 0 credits, 3 gives 750.
RunTrainingFacility::RunTrainingFacility(const ClubServices& services)
    : CreditsCost(services.Account().TrainingCreditBoughtTimes() * 250),
      PurchaseName(Translation::GetText("gvx-run-training-now")) {}

std::int32_t RunTrainingFacility::GetFacilityTimeRemainingSeconds(const GVXAccount& account, DateTime serverTime) {
    const DateTime due = Constants::UnixEpochTime().AddMilliseconds(account.NextFreeTrainingCardTime());
    // The cast drops the fraction: 1.9 seconds left gives 1.
    return static_cast<std::int32_t>((due - serverTime).TotalSeconds());
}

std::string RunTrainingFacility::CreditCostString() const { return Helpers::FormatNumberString(static_cast<std::int64_t>(CreditsCost)); }

}  // namespace GVX
