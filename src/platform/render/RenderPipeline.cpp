/*
 * Holds the quality choice in one process-wide record that the static setters write and the
 * getters read.
 */
#include "platform/render/RenderPipeline.h"

#include <algorithm>

namespace render {

namespace {
constexpr int kLightSlots = 4;

struct State {
    PipelineAssetPtr active;
    int skinWeights = 4;
    RenderPipeline::ShadowQuality shadows = RenderPipeline::ShadowQuality::All;
};

// Built on the first call, so other files' static initialisers can use it too.
State& state() {
    static State s;
    return s;
}
}  // namespace

const PipelineAssetPtr& RenderPipeline::Active() { return state().active; }

void RenderPipeline::SetActive(PipelineAssetPtr asset) {
    State& s = state();
    s.active = std::move(asset);
}

int RenderPipeline::SkinWeights() { return state().skinWeights; }

void RenderPipeline::SetSkinWeights(int bones) {
    State& s = state();
    // Rounds up between steps: 3 gives 4, while 0 or a negative gives 1.
    s.skinWeights = bones <= 1 ? 1 : bones <= 2 ? 2 : 4;
}

int RenderPipeline::DirectionalLights() {
    const PipelineAssetPtr& a = state().active;
    // An asset asking for 6 lights gives 4 and one asking for -1 gives 0.
    return a ? std::clamp(a->maxDirectionalLights, 0, kLightSlots) : kLightSlots;
}

RenderPipeline::ShadowQuality RenderPipeline::Shadows() { return state().shadows; }

void RenderPipeline::SetShadows(ShadowQuality quality) { state().shadows = quality; }

void RenderPipeline::Reset() {
    State& s = state();
    s.active.reset();
    s.skinWeights = 4;
    s.shadows = ShadowQuality::All;
}

}  // namespace render
