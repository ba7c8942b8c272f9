#pragma once
// The pictures that UI images name by key: a loaded addressable sprite or a
// downloaded image is registered under the key the image's `sprite` holds,
// and the renderer's UI overlay looks the key up here to draw it. An entry
// lives while its owner (the addressables controller, the image service)
// keeps the picture.
#include "platform/render/SpriteRenderer.h"

#include <optional>
#include <string>

class SpriteTextures {
public:
    static void Register(const std::string& key, const render::Sprite& sprite);
    static void Remove(const std::string& key);
    static std::optional<render::Sprite> Find(const std::string& key);
    // The texture alone, the form the UI overlay's lookup takes.
    static render::TexturePtr FindTexture(const std::string& key);
    static void Clear();
};
