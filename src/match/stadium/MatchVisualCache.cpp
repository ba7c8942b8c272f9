/*
 * Each map is built at its first use and handed out by reference, so all callers share and fill
 * the same one.
 */
#include "match/stadium/MatchVisualCache.h"

std::map<int, render::MaterialPtr>& MatchVisualCache::skinMaterials() {
    static std::map<int, render::MaterialPtr> skins;
    return skins;
}

std::map<int, render::MaterialPtr>& MatchVisualCache::kitMaterials() {
    static std::map<int, render::MaterialPtr> kits;
    return kits;
}

void MatchVisualCache::ResetCache() {
    skinMaterials().clear();
    kitMaterials().clear();
}
