#pragma once
// Turns the UI toolkit's draw data into an overlay batch for the renderer:
// screen-space canvases, bottom canvas first, each quad in order, image
// quads with the texture their key names, glyph quads with the glyph atlas
// (kept here as a single-channel texture, copied again whenever the atlas's
// version moves on). The UI counts screen pixels from the bottom-left
// corner; the batch from the top-left. World-space canvases are drawn by
// no one yet and are left out.
#include "platform/render/OverlayBatch.h"
#include "platform/ui/UiDrawData.h"

#include <cstdint>
#include <functional>
#include <string>

namespace gl {

class UiOverlay {
public:
    // The texture of an image key; none (or no lookup) draws plain colour.
    std::function<render::TexturePtr(const std::string&)> textureLookup;

    // Appends the draw data's quads to the batch.
    void Append(const ui::UiDrawData& data, render::OverlayBatch& batch);

    // The atlas texture as last copied (none before the first glyph).
    const render::TexturePtr& atlasTexture() const { return atlas_; }

private:
    void refreshAtlas(const ui::GlyphAtlas& atlas);

    render::TexturePtr atlas_;
    std::uint64_t atlasVersion_ = 0;
    const ui::GlyphAtlas* atlasSource_ = nullptr;
};

}  // namespace gl
