#pragma once
// The project's own art of the rating puck under a match player: white
// rings and discs on a transparent square, smoothed at their edges, which
// the puck's sprites tint with its colours. A ring is given by its inner and
// outer radius as shares of the square's half side (a disc has inner 0).
#include "platform/render/Texture.h"

namespace art {

// The square's side in pixels.
constexpr int PUCK_TEXTURE_SIZE = 64;

// The ring, made once for each pair of radii and kept.
render::TexturePtr PuckRing(float inner, float outer);

}  // namespace art
