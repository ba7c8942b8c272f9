#pragma once
// Draws a sprite, a rectangle of a texture, as a quad in the renderer's
// local x-y plane (the pitch's finger-impact marks, the linesman's flag, the
// club map's billboards). The sprite's pivot sits at the renderer's origin;
// its size in world units is its pixel size over its pixels per unit.
#include "platform/Color.h"
#include "platform/render/Mesh.h"
#include "platform/render/Renderer.h"
#include "platform/render/Texture.h"

namespace render {

struct Sprite {
    TexturePtr texture;
    // The rectangle of the texture, pixels from the bottom-left corner; an
    // empty one means the whole texture.
    float x = 0.0f, y = 0.0f, width = 0.0f, height = 0.0f;
    Vector2 pivot{0.5f, 0.5f};  // normalised within the rectangle
    float pixelsPerUnit = 100.0f;
};

class SpriteRenderer : public Renderer {
public:
    SpriteRenderer() : Renderer(Kind::Sprite) {}

    Sprite sprite;
    Color color{1, 1, 1, 1};
    bool flipX = false;
    bool flipY = false;

    // The quad in local space: four vertices, two triangles, texture
    // coordinates of the sprite's rectangle and the tint as vertex colour.
    Mesh BuildQuad() const;

    Bounds worldBounds() const override;
};

}  // namespace render
