/*
 * Copies each set asset's textures, sizes and scalars into the material, with a suffix per map
 * keeping the three sets of shader properties apart. Albedo and mask also receive colour space
 * vectors. Nothing here calls the sync by itself, so a replaced asset or material needs another
 * call.
 */
#include "match/kits/ApplyProceduralTextureProperties.h"

#include <string>

namespace {

void bind(render::Material& material, const ProceduralTexture2D& asset, const std::string& suffix, bool colourSpace) {
    material.SetTexture("_Tinput" + suffix, asset.Tinput);
    material.SetTexture("_invT" + suffix, asset.invT);
    const float width = asset.Tinput ? static_cast<float>(asset.Tinput->width()) : 0.0f;
    const float height = asset.Tinput ? static_cast<float>(asset.Tinput->height()) : 0.0f;
    // One over the lookup texture's height, so a height of 128 gives 0.0078125. A missing or empty
    // lookup gives 0 instead of a division by zero.
    const float lookup = asset.invT && asset.invT->height() > 0 ? 1.0f / static_cast<float>(asset.invT->height()) : 0.0f;
    material.SetVector("_InputSize" + suffix, {width, height, lookup, 0.0f});
    material.SetVector("_CompressionScalars" + suffix, asset.compressionScalers);
    // The normal map stops here, so its colour space properties on the material stay as they were.
    if (!colourSpace) return;
    auto v4 = [](const Vector3& v) { return render::Vector4{v.x, v.y, v.z, 0.0f}; };
    material.SetVector("_ColorSpaceOrigin" + suffix, v4(asset.colorSpaceOrigin));
    material.SetVector("_ColorSpaceVector1" + suffix, v4(asset.colorSpaceVector1));
    material.SetVector("_ColorSpaceVector2" + suffix, v4(asset.colorSpaceVector2));
    material.SetVector("_ColorSpaceVector3" + suffix, v4(asset.colorSpaceVector3));
}

}  // namespace

void ApplyProceduralTextureProperties::SyncMatWithProceduralTextureAsset() {
    if (!m_Material) return;
    if (proceduralTexAssetAlbedo) bind(*m_Material, *proceduralTexAssetAlbedo, "_Albedo", true);
    if (proceduralTexAssetNormal) bind(*m_Material, *proceduralTexAssetNormal, "_Normal", false);
    if (proceduralTexAssetMask) bind(*m_Material, *proceduralTexAssetMask, "_Mask", true);
}
