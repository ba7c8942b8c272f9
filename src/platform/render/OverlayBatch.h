#pragma once
// Flat geometry drawn over a camera's picture in pixel coordinates (x right,
// y down from the top-left corner, as the UI toolkit lays out): the UI's
// images and glyphs. Each draw is a run of triangles with one texture (none
// for plain colour) and an optional clip rectangle; draws are painted in
// order. A single-channel texture (a glyph atlas) tints the vertex colour by
// its coverage; a colour texture multiplies it.
#include "platform/Color.h"
#include "platform/render/Mesh.h"
#include "platform/render/Texture.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace render {

struct OverlayVertex {
    Vector2 position;  // pixels from the top-left corner
    Vector2 uv;        // texture coordinates, (0, 0) the texture's bottom-left pixel
    Color color{1, 1, 1, 1};
};

struct OverlayClip {
    float x = 0.0f, y = 0.0f, width = 0.0f, height = 0.0f;  // pixels from the top-left corner
};

struct OverlayDraw {
    TexturePtr texture;
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
    std::optional<OverlayClip> clip;
};

struct OverlayBatch {
    std::vector<OverlayVertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<OverlayDraw> draws;

    void Clear() {
        vertices.clear();
        indices.clear();
        draws.clear();
    }
    // A rectangle with texture coordinates (u0, v0) at its top-left corner
    // and (u1, v1) at its bottom-right one, as one draw (merged into the last
    // draw when it has the same texture and clip).
    void AddQuad(float x, float y, float w, float h, const Color& c, TexturePtr texture = nullptr,
                 Vector2 uvTopLeft = {0, 1}, Vector2 uvBottomRight = {1, 0},
                 std::optional<OverlayClip> clip = std::nullopt);
};

}  // namespace render
