#pragma once
// The switches of the developer memory viewer: features that can be turned
// off to see what they cost (kit text, statistics, the assistant manager,
// the substitutes' benches, ...). An option the viewer has made a toggle for
// reads that toggle; every other one reads its default.
#include <map>

enum class MemoryOptionType : int {
    SIMPLE_PLAYER_VISUALS = 0,
    DISABLE_KIT_TEXT = 1,
    DISABLE_STATS = 2,
    DISABLE_AM = 3,
    DISABLE_SUB_BENCHES = 4,
    CUTSCENE_CLEANUP = 5,
    MODULAR_CUTSCENES = 6,
    MODULAR_PLAYERS = 7,
    POST_MATCH_ASSET_CLEANUP = 8,
    LOWEST_GRAPHICS_QUALITY = 9,
};

class MemoryOptions {
public:
    // The toggle's state when the viewer made one; otherwise on for the
    // cut-scene clean-up, modular cut-scenes, modular players and the
    // lowest graphics quality, off for the others.
    static bool GetMemoryOptionEnabled(MemoryOptionType type);
    static bool DefaultEnabled(MemoryOptionType type);
    // The viewer's toggle of an option (made on first use) and its removal.
    static void SetToggle(MemoryOptionType type, bool enabled) { toggles_[type] = enabled; }
    static void ClearToggles() { toggles_.clear(); }

private:
    static inline std::map<MemoryOptionType, bool> toggles_;
};
