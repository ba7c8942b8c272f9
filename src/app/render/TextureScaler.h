#pragma once
// Rescales a texture on the graphics device: the texture, with the filter
// asked for, is drawn stretched over an off-screen target of the new size
// that was cleared to transparent black, and the target's pixels are read
// back into the texture, which takes the new size. The image service's
// texture rescaling; it needs the renderer, so it lives beside the badge
// capture and not in the headless image service.
#include "platform/render/Texture.h"

namespace gl {
class GlRenderer;
}

namespace GVX {

class TextureScaler {
public:
    // The filter set and the pixels uploaded, then drawn over the new size.
    static void GPURescale(gl::GlRenderer& renderer, render::Texture& texture, int width, int height,
                           render::Texture::Filter filter);
    // The texture (shared with whoever shows it) resized in place.
    static void ScaleTexture(gl::GlRenderer& renderer, const render::TexturePtr& texture, int width, int height,
                             render::Texture::Filter filter);
};

}  // namespace GVX
