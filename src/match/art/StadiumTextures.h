#pragma once
// The stadium's textures, made by this project at load rather than shipped
// as images: the grass-cut patterns the pitch floor's material takes by
// number ("Patterns/GrassAlpha0" to "Patterns/GrassAlpha2": stripes across
// the pitch, stripes along it and a chequer, white with the cut's strength
// in alpha) and the crowd's sheet and mask ("Vexo21Crowd/CrowdTex",
// "Vexo21Crowd/CrowdMask"): four columns of little figures, one for each of
// the crowd's actions (slumped, sitting, standing, cheering, in that order,
// a quarter of the width each), the mask white where the side's colours go
// (the shirts) and clear elsewhere. Fixed pictures, no generator.
#include "platform/render/Texture.h"

namespace art {

// The number of grass-cut patterns.
constexpr int GRASS_CUT_PATTERNS = 3;

render::TexturePtr GrassCutPattern(int index);
render::TexturePtr CrowdSheet();
render::TexturePtr CrowdMask();

}  // namespace art
