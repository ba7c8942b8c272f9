/*
 * Answers whether an option is on, with a stored toggle winning over the fixed default.
 */
#include "app/core/MemoryOptions.h"

bool MemoryOptions::DefaultEnabled(MemoryOptionType type) {
    switch (type) {
        case MemoryOptionType::CUTSCENE_CLEANUP:
        case MemoryOptionType::MODULAR_CUTSCENES:
        case MemoryOptionType::MODULAR_PLAYERS:
        case MemoryOptionType::LOWEST_GRAPHICS_QUALITY: return true;
        default: return false;
    }
}

bool MemoryOptions::GetMemoryOptionEnabled(MemoryOptionType type) {
    // A lookup with operator[] would insert false and hide the default afterwards.
    auto it = toggles_.find(type);
    return it != toggles_.end() ? it->second : DefaultEnabled(type);
}
