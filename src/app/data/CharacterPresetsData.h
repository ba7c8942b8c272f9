#pragma once
// The character appearance presets: per preset ID the head's blend-shape
// weights, and the tables that link the body's blend shapes to those of the
// beards (one per beard mesh: full, long, goatee, moustache), the hair, the
// armband and the gloves. Authored outside the code; the store keeps the
// loaded object as it is.
#include "app/data/CharacterPreset.h"

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

struct CharacterPresetsData {
    struct PresetData {
        std::vector<float> values;

        template <class Self, class V>
        static void Fields(Self& s, V& v) {
            v("values", s.values);
        }
    };
    // Entry i names the index in a preset's values that drives blend shape i
    // of the linked mesh.
    struct BlendshapeIndexLinks {
        std::vector<std::int32_t> values;

        template <class Self, class V>
        static void Fields(Self& s, V& v) {
            v("values", s.values);
        }
    };

    std::vector<PresetData> savedPresets;  // indexed by preset ID
    std::vector<BlendshapeIndexLinks> bodyToBeardLinks;
    BlendshapeIndexLinks bodyToHairLinks;
    BlendshapeIndexLinks bodyToArmbandLinks;
    BlendshapeIndexLinks bodyToGlovesLinks;

    // std::out_of_range for an ID without a preset.
    const PresetData& GetPreset(std::int32_t presetID) const {
        if (presetID < 0 || static_cast<std::size_t>(presetID) >= savedPresets.size())
            throw std::out_of_range("no character preset " + std::to_string(presetID));
        return savedPresets[static_cast<std::size_t>(presetID)];
    }
    const std::vector<PresetData>& SavedPresets() const { return savedPresets; }

    // Rebuilds the table from the authored presets: one entry per preset
    // ID, in ID order. A second preset of an ID is skipped with the error
    // "Ignoring duplicate entry for: <name>"; an ID without a preset takes
    // the Default entry's weights, with the error "Missing entry for:
    // <name>". Neither stops the save. The link tables stay as they are.
    void SavePresets(const std::vector<CharacterPreset>& presets);

    template <class Self, class V>
    static void Fields(Self& s, V& v) {
        v("savedPresets", s.savedPresets);
        v("bodyToBeardLinks", s.bodyToBeardLinks);
        v("bodyToHairLinks", s.bodyToHairLinks);
        v("bodyToArmbandLinks", s.bodyToArmbandLinks);
        v("bodyToGlovesLinks", s.bodyToGlovesLinks);
    }
};
