#pragma once
// The generated skin and kit materials that the player model builders
// share, by an integer key (skin key × 1,000,000 + hair type × 10,000 +
// beard type × 100 + hair colour; player type × 10,000 + shirt number).
// Process-wide: it outlives scenes and is emptied whenever a match scene
// or a menu model scene loads.
#include "platform/render/Material.h"

#include <map>

class MatchVisualCache {
public:
    static std::map<int, render::MaterialPtr>& skinMaterials();
    static std::map<int, render::MaterialPtr>& kitMaterials();
    static void ResetCache();
};
