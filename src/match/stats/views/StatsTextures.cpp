/*
 * Holds the pictures in one map built on first use, so registering works even during static
 * initialisation. Registering a key again replaces its picture, and releasing an unknown key does
 * nothing.
 */
#include "match/stats/views/StatsTextures.h"

#include <map>

namespace stats {

namespace {
std::map<std::string, render::TexturePtr>& textures() {
    static std::map<std::string, render::TexturePtr> all;
    return all;
}
}  // namespace

void StatsTextures::Register(const std::string& key, render::TexturePtr texture) { textures()[key] = std::move(texture); }

render::TexturePtr StatsTextures::Find(const std::string& key) {
    auto it = textures().find(key);
    return it == textures().end() ? nullptr : it->second;
}

void StatsTextures::Release(const std::string& key) { textures().erase(key); }

}  // namespace stats
