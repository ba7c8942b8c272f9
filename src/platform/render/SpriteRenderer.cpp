/*
 * Turns the sprite's rectangle, pivot and flips into a quad; the bounds come from that same quad,
 * so they follow any change to the sprite.
 */
#include "platform/render/SpriteRenderer.h"

namespace render {

Mesh SpriteRenderer::BuildQuad() const {
    Mesh mesh;
    // Without a texture, a size of 1 by 1 keeps the divisions below defined.
    const float tw = sprite.texture ? static_cast<float>(sprite.texture->width()) : 1.0f;
    const float th = sprite.texture ? static_cast<float>(sprite.texture->height()) : 1.0f;
    const bool whole = sprite.width <= 0.0f || sprite.height <= 0.0f;
    const float rx = whole ? 0.0f : sprite.x, ry = whole ? 0.0f : sprite.y;
    const float rw = whole ? tw : sprite.width, rh = whole ? th : sprite.height;
    const float ppu = sprite.pixelsPerUnit > 0.0f ? sprite.pixelsPerUnit : 100.0f;
    const float w = rw / ppu, h = rh / ppu;
    // 200 pixels at 100 per unit are 2 units wide, so a pivot of 0.5 spans -1 to 1.
    const float x0 = -sprite.pivot.x * w, y0 = -sprite.pivot.y * h;
    float u0 = rx / tw, u1 = (rx + rw) / tw, v0 = ry / th, v1 = (ry + rh) / th;
    // Flipping swaps only texture coordinates, so the corners and pivot stay put.
    if (flipX) std::swap(u0, u1);
    if (flipY) std::swap(v0, v1);
    mesh.SetVertices({{x0, y0, 0}, {x0 + w, y0, 0}, {x0, y0 + h, 0}, {x0 + w, y0 + h, 0}});
    mesh.SetUVs({{u0, v0}, {u1, v0}, {u0, v1}, {u1, v1}});
    mesh.SetColors({color, color, color, color});
    mesh.SetNormals({{0, 0, -1}, {0, 0, -1}, {0, 0, -1}, {0, 0, -1}});
    // This winding faces -z, matching the normals.
    mesh.SetTriangles({0, 2, 1, 1, 2, 3});
    return mesh;
}

Bounds SpriteRenderer::worldBounds() const { return TransformBounds(BuildQuad().bounds(), localToWorld); }

}  // namespace render
