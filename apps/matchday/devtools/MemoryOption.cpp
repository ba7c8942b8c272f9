/*
 * Maps an option kind to the label its row shows, with one switch and a numeric fallback behind
 * it.
 */
#include "devtools/MemoryOption.h"

namespace game::dev {

std::string MemoryOption::GetTypeName(MemoryOptionType type) {
    switch (type) {
        case MemoryOptionType::SIMPLE_PLAYER_VISUALS: return "Simple Player Visuals";
        case MemoryOptionType::DISABLE_KIT_TEXT: return "Disable Kit Text";
        case MemoryOptionType::DISABLE_STATS: return "Disable Stats Recording";
        case MemoryOptionType::DISABLE_AM: return "Disable Assistant Manager";
        case MemoryOptionType::DISABLE_SUB_BENCHES: return "Disable Sub Benches";
        case MemoryOptionType::CUTSCENE_CLEANUP: return "Cutscenes Self Destruct";
        case MemoryOptionType::MODULAR_CUTSCENES: return "Modular Cutscenes";
        case MemoryOptionType::MODULAR_PLAYERS: return "Modular Players";
        case MemoryOptionType::POST_MATCH_ASSET_CLEANUP: return "Post Match Deletion";
        case MemoryOptionType::LOWEST_GRAPHICS_QUALITY: return "Lowest Graphics Quality";
    }
    // The switch has no default case, so a kind without a label of its own drops out of it and
    // ends here. If 42 has no case, the row is labelled "42".
    return std::to_string(static_cast<int>(type));
}

}  // namespace game::dev
