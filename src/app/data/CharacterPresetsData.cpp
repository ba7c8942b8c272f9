/*
 * Names the presets and rebuilds the saved table from an authored list. The list is first sorted
 * into slots by preset ID, then the slots are written out in order with gaps filled, so a preset's
 * position in savedPresets equals its ID, as GetPreset expects.
 */
#include "app/data/CharacterPresetsData.h"

#include "platform/Debug.h"

#include <optional>

namespace {
// Indexed by the PresetID value, so the order must follow the enum.
constexpr std::array<const char*, CharacterPreset::PresetCount> kPresetNames = {
    "Default", "Narrow", "Broad", "Round", "Long", "Angular", "Soft", "Strong", "Youthful", "Mature"};
}  // namespace

std::string CharacterPreset::Name(PresetID id) {
    const auto index = static_cast<std::int32_t>(id);
    if (index < 0 || static_cast<std::size_t>(index) >= kPresetNames.size()) return std::to_string(index);
    return kPresetNames[static_cast<std::size_t>(index)];
}

void CharacterPresetsData::SavePresets(const std::vector<CharacterPreset>& presets) {
    // optional tells a slot nobody filled from a preset whose weights are empty.
    std::vector<std::optional<PresetData>> table(CharacterPreset::PresetCount);
    for (const CharacterPreset& preset : presets) {
        const auto index = static_cast<std::int32_t>(preset.ID);
        if (index < 0 || static_cast<std::size_t>(index) >= table.size()) {
            Debug::LogError("Ignoring entry for an unknown preset: " + CharacterPreset::Name(preset.ID));
            continue;
        }
        std::optional<PresetData>& entry = table[static_cast<std::size_t>(index)];
        // The first preset of an ID wins.
        if (entry) {
            Debug::LogError("Ignoring duplicate entry for: " + CharacterPreset::Name(preset.ID));
            continue;
        }
        entry = PresetData{preset.blendshapeValues};
    }
    // What the Default entry held before any gap was filled.
    const PresetData fallback = table[0].value_or(PresetData{});
    savedPresets.clear();
    for (std::size_t i = 0; i < table.size(); ++i) {
        if (!table[i]) {
            Debug::LogError("Missing entry for: " +
                            CharacterPreset::Name(static_cast<CharacterPreset::PresetID>(static_cast<std::int32_t>(i))));
            // With no Default entry either, the gap gets an empty weight list.
            table[i] = fallback;
        }
        savedPresets.push_back(*table[i]);
    }
}
