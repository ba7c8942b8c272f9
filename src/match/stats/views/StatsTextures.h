#pragma once
// The pictures the statistics views paint themselves (heatmaps, the arrow
// layer), under the texture keys their images name, for the host that draws
// the UI (its overlay looks the keys up here).
#include "platform/render/Texture.h"

#include <string>

namespace stats {

class StatsTextures {
public:
    static void Register(const std::string& key, render::TexturePtr texture);
    // None for a key never registered (or released).
    static render::TexturePtr Find(const std::string& key);
    static void Release(const std::string& key);
};

}  // namespace stats
