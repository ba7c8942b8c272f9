#pragma once
// What every modular player builder shares of the appearance tables: the
// per-model overrides (a face preset and six kit colours that a model wears
// in place of its club kit) and the ethnicity that a player's face preset is
// chosen by, from his skin colour code and the nationality text of his
// country.
#include "app/data/CharacterPreset.h"
#include "match/kits/PlayerModelData.h"
#include "platform/Color.h"

#include <cstdint>
#include <string_view>

namespace GVX {

class PlayerModelSelector {
public:
    struct AdditionalCharacterData {
        CharacterPreset::PresetID ethnicity = CharacterPreset::PresetID::Default;  // the face preset to apply
        Color shirtPrimaryColour, shirtSecondaryColour, shortsColour, socksColour;
        Color trimPrimaryColour, trimSecondaryColour;
    };

    // Asian or Arab when the nationality text stands in the list of that
    // group; otherwise by skin colour (Brown, Black, Olive as Latin,
    // DarkBrown; White for any other code).
    static PlayerModelData::PlayerEthnicity GetEthnicity(std::int32_t skinColour, std::string_view nationality);
};

}  // namespace GVX
