#pragma once
// One switch of the developer memory options: the option's kind and whether
// it is on, with each kind's row label and default. The match presentation
// reads the switches through the app core's `MemoryOptions`.
#include "app/core/MemoryOptions.h"

#include <string>

namespace game::dev {

struct MemoryOption {
    bool enabled = false;
    MemoryOptionType type = MemoryOptionType::SIMPLE_PLAYER_VISUALS;

    // On for the cut-scene clean-up, modular cut-scenes, modular players and
    // the lowest graphics quality.
    static bool GetDefault(MemoryOptionType type) { return MemoryOptions::DefaultEnabled(type); }
    // The row label ("Simple Player Visuals" ...), or the kind's number for
    // a value outside the list.
    static std::string GetTypeName(MemoryOptionType type);
};

}  // namespace game::dev
