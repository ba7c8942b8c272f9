// The headless runtime's cost of one frame with nothing to draw: the frame
// loop over objects whose components have empty hooks, and over routines
// that wait a frame at a time. Reported per frame.
#include "platform/FrameLoop.h"
#include "platform/Routine.h"
#include "platform/Time.h"
#include "platform/scene/GameObject.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

struct Empty : Component {
    void Update() override {}
    void LateUpdate() override {}
};

struct Waiter : Component {
    Routine Loop() {
        for (;;) co_await NextFrame{};
    }
};

std::shared_ptr<ManualClock> freshRuntime() {
    auto clock = std::make_shared<ManualClock>();
    FrameLoop::Instance().Reset(clock);
    return clock;
}

void BM_FrameWithEmptyUpdates(benchmark::State& state) {
    auto clock = freshRuntime();
    for (int i = 0; i < state.range(0); ++i) {
        GameObject* go = GameObject::Create("Object");
        go->AddComponent<Empty>();
    }
    for (auto _ : state) {
        clock->Advance(1.0 / 60.0);
        FrameLoop::Instance().RunFrame();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    FrameLoop::Instance().Reset();
}
BENCHMARK(BM_FrameWithEmptyUpdates)->Arg(0)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

// 100 objects in a tree of ten parents with nine children each, and three
// fixed steps a frame.
void BM_FrameWithHierarchyAndFixedSteps(benchmark::State& state) {
    auto clock = freshRuntime();
    Time::SetFixedDeltaTime(1.0f / 60.0f);
    for (int p = 0; p < 10; ++p) {
        GameObject* parent = GameObject::Create("Parent");
        parent->AddComponent<Empty>();
        for (int c = 0; c < 9; ++c) GameObject::Create("Child", parent->transform())->AddComponent<Empty>();
    }
    for (auto _ : state) {
        clock->Advance(3.0 / 60.0);
        FrameLoop::Instance().RunFrame();
    }
    FrameLoop::Instance().Reset();
}
BENCHMARK(BM_FrameWithHierarchyAndFixedSteps)->Unit(benchmark::kMicrosecond);

void BM_FrameWithWaitingRoutines(benchmark::State& state) {
    auto clock = freshRuntime();
    for (int i = 0; i < state.range(0); ++i) {
        auto* w = GameObject::Create("Waiter")->AddComponent<Waiter>();
        w->StartCoroutine(w->Loop());
    }
    for (auto _ : state) {
        clock->Advance(1.0 / 60.0);
        FrameLoop::Instance().RunFrame();
    }
    FrameLoop::Instance().Reset();
}
BENCHMARK(BM_FrameWithWaitingRoutines)->Arg(100)->Unit(benchmark::kMicrosecond);

}  // namespace
