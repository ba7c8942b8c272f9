/*
 * Draws a white ring whose alpha fades over one pixel at its edges, and hands out the same shared
 * texture for the same radii.
 */
#include "match/art/PuckArt.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

namespace art {

render::TexturePtr PuckRing(float inner, float outer) {
    static std::map<std::pair<float, float>, render::TexturePtr> made;
    // A new key starts as a null pointer, and the reference lets the finished texture land in the
    // map itself.
    render::TexturePtr& texture = made[{inner, outer}];
    if (texture) return texture;
    constexpr int N = PUCK_TEXTURE_SIZE;
    texture = std::make_shared<render::Texture>(N, N);
    // A pixel's share of a radius, for the soft edge.
    const float pixel = 2.0f / static_cast<float>(N);
    for (int y = 0; y < N; ++y)
        for (int x = 0; x < N; ++x) {
            const float u = (static_cast<float>(x) + 0.5f) * pixel - 1.0f;
            const float v = (static_cast<float>(y) + 0.5f) * pixel - 1.0f;
            const float r = std::sqrt(u * u + v * v);
            // Coverage is one half exactly on the radius and reaches 0 or 1 half a pixel either
            // side.
            const float outside = std::clamp((outer - r) / pixel + 0.5f, 0.0f, 1.0f);
            const float within = inner <= 0.0f ? 1.0f : std::clamp((r - inner) / pixel + 0.5f, 0.0f, 1.0f);
            texture->SetPixel(x, y, {1.0f, 1.0f, 1.0f, outside * within});
        }
    texture->Apply();
    return texture;
}

}  // namespace art
