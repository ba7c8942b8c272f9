#pragma once
// The process-wide caches of generated player materials: skin materials
// under the skin material key and kit materials under the kit material key
// of the appearance tables. Every model with the same key shares one
// material. Emptied whenever a match scene loads and before a menu scene
// dresses its models.
#include "platform/render/Material.h"

#include <cstdint>
#include <map>

class MatchVisualCache {
public:
    MatchVisualCache() = delete;

    static inline std::map<std::int64_t, render::MaterialPtr> skinMaterials;
    static inline std::map<std::int64_t, render::MaterialPtr> kitMaterials;

    static void ResetCache() {
        skinMaterials.clear();
        kitMaterials.clear();
    }
};
