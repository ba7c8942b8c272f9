#pragma once
// One face preset as the presets' authoring component edits it: which preset
// it is and the head's blend-shape weights in blend-shape order. The presets
// asset (CharacterPresetsData) is rebuilt from a list of them.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

struct CharacterPreset {
    // The face presets; their number fixes the size of the presets table.
    enum class PresetID : std::int32_t {
        Default = 0,
        Narrow = 1,
        Broad = 2,
        Round = 3,
        Long = 4,
        Angular = 5,
        Soft = 6,
        Strong = 7,
        Youthful = 8,
        Mature = 9,
    };
    static constexpr std::size_t PresetCount = 10;
    // The ID's name ("Default", "Narrow", ...); the number for a value that names no preset.
    static std::string Name(PresetID id);

    bool editorPresetExpanded = false;  // editor display state only
    PresetID ID = PresetID::Default;
    std::vector<float> blendshapeValues;
};
