#pragma once
// An off-screen picture a camera draws into (kit text, badge captures, the
// screen copy of a wipe, test frames): a size, whether it has a depth
// buffer, and the pixels the renderer read back after its last draw into
// it. The headless model keeps only the read-back; the renderer owns the
// graphics-side buffers and fills `colour` when a camera has drawn.
#include "platform/render/Texture.h"

#include <cstdint>

namespace render {

class RenderTarget {
public:
    RenderTarget(int width, int height, bool depthBuffer = true);

    int width() const { return width_; }
    int height() const { return height_; }
    bool depthBuffer() const { return depthBuffer_; }

    // The pixels as the renderer last read them back, RGBA, rows bottom-up.
    const Texture& colour() const { return colour_; }
    Texture& colour() { return colour_; }
    // How many times the renderer has drawn into it and read it back.
    std::uint64_t drawCount() const { return drawCount_; }
    void MarkReadBack() { ++drawCount_; colour_.Apply(); }

    // Copies a block of the read-back pixels (source corner and size) into a
    // texture at (destX, destY), as a texture's ReadPixels from the active
    // target; the parts that fall outside either are left out.
    void ReadPixels(int srcX, int srcY, int w, int h, Texture& into, int destX, int destY) const;

private:
    int width_;
    int height_;
    bool depthBuffer_;
    Texture colour_;
    std::uint64_t drawCount_ = 0;
};

}  // namespace render
