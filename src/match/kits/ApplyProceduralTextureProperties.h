#pragma once
// Binds the precomputed stochastic-texture data of up to three assets
// (albedo, normal, mask) to a material, under the property names the
// stochastic shader reads ("_Tinput_Albedo", "_invT_Normal", ...).
#include "match/kits/ProceduralTexture2D.h"
#include "platform/render/Material.h"
#include "platform/scene/Component.h"

#include <memory>

class ApplyProceduralTextureProperties : public Component {
public:
    render::MaterialPtr m_Material;
    std::shared_ptr<const ProceduralTexture2D> proceduralTexAssetAlbedo, proceduralTexAssetNormal,
        proceduralTexAssetMask;

    // Nothing without a material; each asset that is set is copied in.
    void SyncMatWithProceduralTextureAsset();
};
