#include "platform/render/RenderPipeline.h"

#include <algorithm>

namespace render {

namespace {
constexpr int kLightSlots = 4;

struct State {
    PipelineAssetPtr active;
    int skinWeights = 4;
};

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
    s.skinWeights = bones <= 1 ? 1 : bones <= 2 ? 2 : 4;
}

int RenderPipeline::DirectionalLights() {
    const PipelineAssetPtr& a = state().active;
    return a ? std::clamp(a->maxDirectionalLights, 0, kLightSlots) : kLightSlots;
}


void RenderPipeline::Reset() {
    State& s = state();
    s.active.reset();
    s.skinWeights = 4;
}

}  // namespace render
