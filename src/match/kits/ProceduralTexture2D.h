#pragma once
// The precomputed data of one by-example stochastic texture (tiling and
// blending that keep the input's histogram): the transformed input, the
// inverse-transform lookup, the decorrelated colour space and the
// compression scalers. Made by an offline precomputation; read by the
// material binding.
#include "platform/Vector3.h"
#include "platform/render/Texture.h"
#include "platform/render/Vector4.h"

struct ProceduralTexture2D {
    render::TexturePtr Tinput;
    render::TexturePtr invT;
    Vector3 colorSpaceOrigin, colorSpaceVector1, colorSpaceVector2, colorSpaceVector3;
    render::Vector4 compressionScalers;
};
