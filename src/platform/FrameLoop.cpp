#include "platform/FrameLoop.h"

#include "platform/AssetCatalogue.h"
#include "platform/Input.h"
#include "platform/MainThreadQueue.h"
#include "platform/Routines.h"
#include "platform/Time.h"
#include "platform/render/RenderPipeline.h"
#include "platform/TimeState.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/World.h"

#include <algorithm>

FrameLoop& FrameLoop::Instance() {
    static FrameLoop loop;
    return loop;
}

FrameLoop::FrameLoop() : clock_(std::make_shared<SteadyClock>()) {
    startedAt_ = lastFrameAt_ = clock_->Now();
}

void FrameLoop::Reset(std::shared_ptr<Clock> clock) {
    Routines::Instance().Clear();
    SceneManager::Reset();
    World::Get().Reset();
    MainThreadQueue::Instance().Clear();
    Input::Reset();
    AssetCatalogue::Reset();
    render::RenderPipeline::Reset();
    clock_ = clock ? std::move(clock) : std::make_shared<SteadyClock>();
    render_ = nullptr;
    Time::Reset();
    startedAt_ = lastFrameAt_ = clock_->Now();
    fixedAccumulator_ = 0.0;
    targetFrameRate_ = -1;
}

void FrameLoop::RunFrame() {
    TimeState& t = TimeState::Get();
    World& world = World::Get();

    const double now = clock_->Now();
    const double unscaled = std::clamp(now - lastFrameAt_, 0.0, t.maximumDelta);
    lastFrameAt_ = now;
    t.unscaledDelta = unscaled;
    t.delta = unscaled * t.timeScale;
    t.unscaledTime += unscaled;
    t.time += t.delta;
    ++t.frameCount;

    Input::Latch();
    MainThreadQueue::Instance().RunPending();
    world.StartPass();

    fixedAccumulator_ += t.delta;
    while (fixedAccumulator_ >= t.fixedDelta) {
        fixedAccumulator_ -= t.fixedDelta;
        t.fixedTime += t.fixedDelta;
        t.inFixedStep = true;
        world.FixedUpdatePass();
        t.inFixedStep = false;
    }

    world.UpdatePass();
    SceneManager::CompletePending();
    Routines::Instance().ResumeAfterUpdate();
    world.LateUpdatePass();
    if (render_) render_();
    Routines::Instance().ResumeAtEndOfFrame();
    world.FlushDestroyed();
}

bool FrameLoop::RunUntil(const std::function<bool()>& done, int maxFrames, double step) {
    for (int i = 0; i < maxFrames; ++i) {
        if (done()) return true;
        if (ManualClock* manual = manualClock()) manual->Advance(step);
        RunFrame();
    }
    return done();
}

void FrameLoop::SetApplicationPaused(bool paused) { World::Get().ApplicationPause(paused); }
