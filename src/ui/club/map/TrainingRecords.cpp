/*
 * Converts the account's training slots between the backend's JSON entries and typed records, and
 * finds or empties a player's slot. Each query decodes the list afresh and a change writes the
 * whole list back, so a slot's index is its place in the record.
 */
#include "ui/club/map/TrainingRecords.h"

#include "app/json/JsonFields.h"

namespace GVX {

std::vector<TrainingSlot> TrainingSlotsOf(const Training& training) {
    std::vector<TrainingSlot> slots;
    for (const auto& entry : training.TrainingSlots) {
        TrainingSlot slot;
        // A null entry stays a default, empty slot, so indexes still match the record.
        if (!entry.is_null()) Json::Read(entry, slot);
        slots.push_back(slot);
    }
    return slots;
}

void SetTrainingSlots(Training& training, const std::vector<TrainingSlot>& slots) {
    training.TrainingSlots.clear();
    for (const TrainingSlot& slot : slots) training.TrainingSlots.push_back(nlohmann::json::parse(Json::Write(slot).dump()));
}

std::int32_t GetPlayerTrainingSlot(const Training& training, std::int32_t playerID) {
    const auto slots = TrainingSlotsOf(training);
    for (std::size_t i = 0; i < slots.size(); ++i)
        if (slots[i].PlayerID == playerID) return static_cast<std::int32_t>(i);
    return -1;
}

void ForceRemovePlayerFromSlot(Training& training, std::int32_t playerID) {
    const std::int32_t slot = GetPlayerTrainingSlot(training, playerID);
    if (slot < 0) return;
    auto slots = TrainingSlotsOf(training);
    slots[static_cast<std::size_t>(slot)] = TrainingSlot{};
    SetTrainingSlots(training, slots);
}

}  // namespace GVX
