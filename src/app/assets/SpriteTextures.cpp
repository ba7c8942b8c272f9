/*
 * Keeps one map from key to sprite for the whole program, where registering a key again replaces
 * its sprite.
 */
#include "app/assets/SpriteTextures.h"

#include <map>

namespace {
// Built on first use, so a registration made during another file's static initialisation still
// finds a constructed map.
std::map<std::string, render::Sprite>& table() {
    static std::map<std::string, render::Sprite> t;
    return t;
}
}  // namespace

void SpriteTextures::Register(const std::string& key, const render::Sprite& sprite) { table()[key] = sprite; }
void SpriteTextures::Remove(const std::string& key) { table().erase(key); }
std::optional<render::Sprite> SpriteTextures::Find(const std::string& key) {
    auto it = table().find(key);
    if (it == table().end()) return std::nullopt;
    return it->second;
}
render::TexturePtr SpriteTextures::FindTexture(const std::string& key) {
    auto it = table().find(key);
    return it == table().end() ? nullptr : it->second.texture;
}
void SpriteTextures::Clear() { table().clear(); }
