/*
 * Checks a target's size and copies blocks of its CPU-side pixels into textures.
 */
#include "platform/render/RenderTarget.h"

#include <stdexcept>

namespace render {

RenderTarget::RenderTarget(int width, int height, bool depthBuffer)
    : width_(width), height_(height), depthBuffer_(depthBuffer), colour_(width, height, TextureFormat::RGBA32) {
    // A negative size already throws while colour_ is built, so this check catches zero.
    if (width <= 0 || height <= 0) throw std::invalid_argument("a render target needs a positive size");
}

void RenderTarget::ReadPixels(int srcX, int srcY, int w, int h, Texture& into, int destX, int destY) const {
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int sx = srcX + x, sy = srcY + y, dx = destX + x, dy = destY + y;
            // Only the source is tested here, because SetPixel ignores destinations outside the
            // texture.
            if (sx < 0 || sy < 0 || sx >= width_ || sy >= height_) continue;
            into.SetPixel(dx, dy, colour_.GetPixel(sx, sy));
        }
    // One version step covers the whole block.
    into.Apply();
}

}  // namespace render
