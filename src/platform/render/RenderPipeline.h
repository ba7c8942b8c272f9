#pragma once
// The render pipeline in force: the quality settings the renderer draws
// with, chosen by the app (its scene controller picks one of its quality
// assets for the situation and the device's quality mode) and read by the
// renderer at every frame. It lives here, below the app and the renderer
// alike, so that the app can choose without linking the renderer: a
// headless program keeps the choice and nothing draws with it. With no
// asset chosen the renderer draws as it always does (every light it has
// slots for, four bones a vertex). Main thread only.
#include <memory>
#include <string>

namespace render {

// One quality asset: what the renderer can honour of a render pipeline.
struct PipelineAsset {
    std::string name;
    // Directional lights drawn, the first ones the scene lists (0 to 4; the
    // renderer has four slots).
    int maxDirectionalLights = 4;
};

using PipelineAssetPtr = std::shared_ptr<const PipelineAsset>;

class RenderPipeline {
public:
    // The asset the renderer draws with; none for the built-in settings.
    static const PipelineAssetPtr& Active();
    static void SetActive(PipelineAssetPtr asset);

    // Bones that move a skinned vertex: its heaviest 1, 2 or 4 weights, the
    // rest dropped and the kept ones scaled to sum to one. Other values
    // are taken to the nearest of these.
    static int SkinWeights();
    static void SetSkinWeights(int bones);

    // The directional lights the renderer draws with now.
    static int DirectionalLights();

    // Which shadows may be cast: none, hard ones only, or hard and soft
    // (the default). The renderer draws no shadows yet, at any setting;
    // the display settings' shadow switch keeps its choice here.
    enum class ShadowQuality { Disable, HardOnly, All };
    static ShadowQuality Shadows();
    static void SetShadows(ShadowQuality quality);

    // Back to the built-in settings (a runtime reset, tests).
    static void Reset();
};

}  // namespace render
