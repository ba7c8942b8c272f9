/*
 * Collects textured rectangles into shared vertex and index lists, and joins neighbouring ones
 * into a single draw where texture and clip agree.
 */
#include "platform/render/OverlayBatch.h"

namespace render {

namespace {
bool sameClip(const std::optional<OverlayClip>& a, const std::optional<OverlayClip>& b) {
    if (a.has_value() != b.has_value()) return false;
    // Two missing clips are equal; present ones must match exactly.
    return !a || (a->x == b->x && a->y == b->y && a->width == b->width && a->height == b->height);
}
}  // namespace

void OverlayBatch::AddQuad(float x, float y, float w, float h, const Color& c, TexturePtr texture, Vector2 uvTopLeft,
                           Vector2 uvBottomRight, std::optional<OverlayClip> clip) {
    const auto base = static_cast<std::uint32_t>(vertices.size());
    vertices.push_back({{x, y}, uvTopLeft, c});
    vertices.push_back({{x + w, y}, {uvBottomRight.x, uvTopLeft.y}, c});
    vertices.push_back({{x, y + h}, {uvTopLeft.x, uvBottomRight.y}, c});
    vertices.push_back({{x + w, y + h}, uvBottomRight, c});
    const auto first = static_cast<std::uint32_t>(indices.size());
    indices.insert(indices.end(), {base, base + 1, base + 2, base + 2, base + 1, base + 3});
    // Only the last draw is considered, as joining an earlier one would change the painting order.
    // A second matching quad starts at index 6, where the first ended, and raises its count from 6
    // to 12.
    if (!draws.empty() && draws.back().texture == texture && sameClip(draws.back().clip, clip) &&
        draws.back().firstIndex + draws.back().indexCount == first) {
        draws.back().indexCount += 6;
        return;
    }
    draws.push_back({std::move(texture), first, 6, clip});
}

}  // namespace render
