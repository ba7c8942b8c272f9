/*
 * Turns the interface's draw data into quads of an overlay batch. Append first brings the glyph
 * atlas texture up to date, then walks the canvases in order, flipping each rectangle from a
 * lower-left to a top-left origin and choosing the quad's texture by its kind. The atlas texture
 * is kept between calls and refreshed only when its source changes.
 */
#include "platform/gl/UiOverlay.h"

#include "platform/ui/GlyphAtlas.h"

#include <cstring>

namespace gl {

void UiOverlay::refreshAtlas(const ui::GlyphAtlas& atlas) {
    // The address is compared as well as the version, since two atlases may have equal version
    // numbers.
    if (atlas_ && atlasSource_ == &atlas && atlasVersion_ == atlas.version() && atlas_->width() == atlas.width() &&
        atlas_->height() == atlas.height())
        return;
    const int w = atlas.width(), h = atlas.height();
    if (!atlas_ || atlas_->width() != w || atlas_->height() != h) {
        atlas_ = std::make_shared<render::Texture>(w, h, render::TextureFormat::Alpha8);
        atlas_->name = "GlyphAtlas";
    }
    // The atlas keeps its rows top down; textures keep them bottom up.
    const auto& src = atlas.pixels();
    auto dst = atlas_->data();
    const std::size_t row = static_cast<std::size_t>(w);
    // Stops at the last whole row the source holds: with w 4 and 10 bytes, only rows 0 and 1 are
    // copied.
    for (int y = 0; y < h && (static_cast<std::size_t>(y) + 1) * row <= src.size(); ++y)
        std::memcpy(&dst[static_cast<std::size_t>(h - 1 - y) * row], &src[static_cast<std::size_t>(y) * row], row);
    atlas_->Apply();
    atlasVersion_ = atlas.version();
    atlasSource_ = &atlas;
}

void UiOverlay::Append(const ui::UiDrawData& data, render::OverlayBatch& batch) {
    const float screenH = data.screenSize.y;
    if (data.atlas) refreshAtlas(*data.atlas);
    for (const ui::UiCanvasDraw& canvas : data.canvases) {
        if (canvas.renderMode == ui::RenderMode::WorldSpace) continue;
        for (const ui::UiQuad& q : canvas.quads) {
            // On a screen 600 high, a rectangle at y 500 with height 40 has its top at 600 - 540 =
            // 60. The clip is flipped the same way.
            const float top = screenH - (q.rect.y + q.rect.height);
            std::optional<render::OverlayClip> clip;
            if (q.clipped) clip = render::OverlayClip{q.clip.x, screenH - (q.clip.y + q.clip.height), q.clip.width,
                                                      q.clip.height};
            if (q.kind == ui::UiQuad::Kind::Glyph) {
                // Without an atlas in this data, glyphs use the texture from an earlier call; if
                // there was none, they are left out.
                if (!atlas_) continue;
                const float aw = static_cast<float>(atlas_->width()), ah = static_cast<float>(atlas_->height());
                // Glyph coordinates are atlas pixels counted from the top. At atlas height 256, y
                // 64 and height 32 give v 0.75 for the top edge and 0.625 for the bottom.
                batch.AddQuad(q.rect.x, top, q.rect.width, q.rect.height, q.color, atlas_,
                              {q.uv.x / aw, 1.0f - q.uv.y / ah},
                              {(q.uv.x + q.uv.width) / aw, 1.0f - (q.uv.y + q.uv.height) / ah}, clip);
            } else {
                // An empty name or an unset lookup gives a null texture, and the quad is still
                // added.
                render::TexturePtr tex =
                    q.texture.empty() || !textureLookup ? nullptr : textureLookup(q.texture);
                batch.AddQuad(q.rect.x, top, q.rect.width, q.rect.height, q.color, tex,
                              {q.uv.x, q.uv.y + q.uv.height}, {q.uv.x + q.uv.width, q.uv.y}, clip);
            }
        }
    }
}

}  // namespace gl
