// Every player on the pitch plays his animation timeline every frame; this
// measures one frame's playback of a whole match (22 players with a busy
// timeline each) and the insert that every engine action makes.
#include "me/flow/cMatch.h"
#include "me/flow/cSoccerEngine.h"
#include "me/player/cPlayer.h"
#include "me/setup/SeFixtureInfo.h"
#include "me/team/cTeam.h"

#include <benchmark/benchmark.h>

#include <memory>

using namespace ME;

namespace {

constexpr PlayerAnimation kKinds[] = {PlayerAnimation::PASS_SHORT, PlayerAnimation::FOULED, PlayerAnimation::SHOOT,
                                      PlayerAnimation::FOOT_CONTROL, PlayerAnimation::GET_UP,
                                      PlayerAnimation::DRIBBLE_RIGHT};

struct Match {
    SeFixtureInfo fixture;
    std::unique_ptr<cSoccerEngine> engine;

    // Each player holds a request every 1.5 s over the last half minute.
    Match() {
        engine = std::make_unique<cSoccerEngine>(1, fixture, nullptr);
        for (TeamID side : {TeamID::HOME, TeamID::AWAY})
            for (const auto& [pos, p] : engine->match->team(side)->teamPos)
                for (int i = 0; i < 20; ++i)
                    p->animationList.push_back(makeRef<cPlayerAnimation>(kKinds[i % 6], 1.5f * static_cast<float>(i)));
    }
};

}  // namespace

static void BM_UpdateAllPlayerAnimations(benchmark::State& state) {
    Match m;
    float t = 29.0f;
    for (auto _ : state) {
        // Stays within the lifetime, so nothing is pruned and every frame does the full work.
        t = t < 30.0f ? t + 0.016f : 29.0f;
        m.engine->match->UpdateAllPlayerAnimations(t);
    }
}
BENCHMARK(BM_UpdateAllPlayerAnimations);

static void BM_AddPlayerAnimation(benchmark::State& state) {
    Match m;
    cPlayer* p = m.engine->match->team(TeamID::HOME)->teamPos.front().second;
    const auto queued = p->animationList;
    float t = 0.0f;
    for (auto _ : state) {
        p->AddPlayerAnimation(PlayerAnimation::PASS_SHORT, t);
        t += 0.5f;
        state.PauseTiming();
        p->animationList = queued;
        state.ResumeTiming();
    }
}
BENCHMARK(BM_AddPlayerAnimation);
