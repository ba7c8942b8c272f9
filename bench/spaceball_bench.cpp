// The side's search for balls into space runs for every player on the ball,
// twice (space balls and through balls), and the user's own ball into space
// tries five kicks against the full-depth interception search; these
// measure one call of each with both sides spread over one half in an
// open-play shape, the forwards making runs.
#include "me/flow/cMatch.h"
#include "me/flow/cSoccerEngine.h"
#include "me/flow/engineStates.h"
#include "me/geometry/cNewRun.h"
#include "me/geometry/cRot.h"
#include "me/geometry/cRun.h"
#include "me/geometry/cRunSection.h"
#include "me/pitch/cBall.h"
#include "me/player/cActions.h"
#include "me/player/cPlayer.h"
#include "me/setup/SeFixtureInfo.h"
#include "me/setup/cSpaceballConfig.h"
#include "me/team/cTeam.h"
#include "platform/Debug.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>

using namespace ME;

namespace {

// The moment the scene is frozen at. Players' absolute runs begin one second before it and stop at
// it.
constexpr float kStateTime = 40.0f;

struct OpenPlay {
    // Declared before the engine that is built from it, so it is constructed first and destroyed
    // last. The raw pointers below lead into the engine's match and are valid only while the
    // engine lives.
    SeFixtureInfo fixture;
    std::unique_ptr<cSoccerEngine> engine;
    cMatch* m = nullptr;
    cPlayer* kicker = nullptr;
    int seed = 0;

    OpenPlay() {
        // Debug output is discarded from before the engine is built, so that writing messages does
        // not count in the timings. The destructor puts an empty sink back.
        Debug::SetSink([](Debug::Level, std::string_view) {});
        engine = std::make_unique<cSoccerEngine>(5, fixture, nullptr);
        m = engine->match.get();
        // This has to come before the players are placed, because place() turns each one by his
        // team's goalDirection.
        m->team(TeamID::HOME)->setGoalDirection(1);
        m->team(TeamID::AWAY)->setGoalDirection(-1);
        // All three clocks are set to the same moment, and the next state is due one second later,
        // so the scene sits at the start of a state that runs from 40 to 41.
        m->time = m->clockTime = cMatch::simTime = kStateTime;
        m->nextStateTime = kStateTime + 1.0f;
        m->teamInPlay = TeamID::HOME;
        m->engineState = engineStates::PLAYER_IN_CONTROL;
        // Home in a 4-4-2 with the ball in midfield and the front men running, away in a block.
        const float home[11][4] = {{-48, 0, 0, 0},  {-25, -20, 2, 0}, {-28, -7, 0, 0}, {-28, 7, 0, 0},
                                   {-25, 20, 2, 0}, {-8, -22, 4, 0},  {-10, -6, 0, 0}, {-10, 8, 2, 0},
                                   {-6, 24, 4, 0},  {8, -4, 6, 1},    {10, 6, 6, -1}};
        // These rows hold only x and y, and the away side is placed with zero velocity. The home
        // rows above also carry a velocity in their last two columns.
        const float away[11][2] = {{48, 0}, {24, -20}, {22, -7}, {22, 7}, {24, 20}, {5, -18},
                                   {2, -6}, {2, 6},    {5, 18},  {-12, -3}, {-14, 5}};
        // Rows are dealt out in the order teamPos is walked, so each table needs a row for every
        // player in it.
        int i = 0;
        for (const auto& [pos, p] : m->team(TeamID::HOME)->teamPos)
            place(p, home[i][0], home[i][1], home[i][2], home[i][3]), ++i;
        i = 0;
        for (const auto& [pos, p] : m->team(TeamID::AWAY)->teamPos) place(p, away[i][0], away[i][1], 0, 0), ++i;
        // This runs after both sides are placed, since getPosition works from the runs that
        // place() sets up. Slots count from 1 and quickTeamPos from 0, hence k - 1.
        for (TeamID side : {TeamID::HOME, TeamID::AWAY}) {
            cTeam* t = m->team(side);
            for (int k = 1; k <= 11; ++k) {
                cPlayer* p = t->teamPos.get(k);
                t->quickTeamPos[static_cast<std::size_t>(k - 1)] = p;
                p->stateEndPosition = p->getPosition(1.0f);
            }
        }
        // Slot 7 matches the seventh home row, {-10, -6}. The ball is put at (-9.4, -6), 0.6 in
        // front of him, so he and the ball have to be moved together.
        kicker = m->team(TeamID::HOME)->teamPos.get(7);
        // The clock is stepped back while the ball is moved, so that its placement dates from a
        // second before the state, like the players' runs. It is put forward again before anything
        // is measured.
        cMatch::simTime = kStateTime - 1.0f;
        m->ball->move(makeRef<v3d>(-9.4f, -6.0f, 0.0f));
        cMatch::simTime = kStateTime;
        m->playerOnBall = kicker->playerNum;
        // Kept so that evaluate() can put the generator back to the same point before each call.
        seed = engine->rand->getSeed();
    }
    ~OpenPlay() { Debug::SetSink({}); }

    static void place(cPlayer* p, float x, float y, float vx, float vy) {
        // The absolute run starts a second early and one second of velocity behind, so that the
        // player passes (x, y) at kStateTime. The forward in row {8, -4, 6, 1} starts at (2, -5)
        // at time 39 and is at (8, -4) at 40.
        Ref<v3d> pos = makeRef<v3d>(x - vx, y - vy, 0.0f);
        p->newRun = makeRef<cNewRun>(pos, kStateTime - 1.0f);
        // Emptied first, so that the section pushed next is the only one whatever the constructor
        // put there.
        p->newRun->sections.clear();
        p->newRun->sections.push_back(
            makeRef<cRunSection>(kStateTime - 1.0f, pos, makeRef<v3d>(vx, vy, 0.0f), makeRef<v3d>()));
        p->newRun->stop = kStateTime;
        // The relative run starts at (x, y) with time 0 meaning the state's start, unlike newRun,
        // whose times are absolute. Both have to describe the same motion.
        p->run = makeRef<cRun>(makeRef<v3d>(x, y, 0.0f), makeRef<v3d>(vx, vy, 0.0f), 0.0f);
        p->run->used = false;
        p->startPosition = makeRef<v3d>(x, y, 0.0f);
        p->startVelocity = makeRef<v3d>(vx, vy, 0.0f);
        p->rot = makeRef<cRot>(p->team->goalDirection > 0 ? 1.5707964f : -1.5707964f, 0.0f, 0.0f, 0.0f);
    }
};

void evaluate(benchmark::State& state, const cSpaceballConfig::DecisionConfig& config) {
    OpenPlay scene;
    cTeam* home = scene.m->team(TeamID::HOME);
    std::size_t points = 0;
    for (auto _ : state) {
        // Every call draws the same numbers.
        scene.engine->rand->setSeed(scene.seed);
        const auto& list = home->spaceBallScore(scene.kicker, 0.0f, nullptr, nullptr, config, 3.0f, 0.0f);
        // The size is copied out because list goes out of scope with each iteration. As every call
        // starts from the same seed, the last count stands for them all.
        points = list.size();
        benchmark::DoNotOptimize(list.data());
    }
    state.counters["points"] = static_cast<double>(points);
}

}  // namespace

static void BM_SpaceBallEvaluation(benchmark::State& state) { evaluate(state, cSpaceballConfig::spaceBall); }
BENCHMARK(BM_SpaceBallEvaluation);

static void BM_ThroughBallEvaluation(benchmark::State& state) { evaluate(state, cSpaceballConfig::throughBall); }
BENCHMARK(BM_ThroughBallEvaluation);

// The five trial kicks of the user's own ball into space, without playing it.
static void BM_CustomSpaceBallTrials(benchmark::State& state) {
    OpenPlay scene;
    std::vector<cPlayer*> players;
    // The two sides alternate slot by slot: home 1, away 1, home 2 and so on, 22 players in all.
    for (int slot = 1; slot <= 11; ++slot)
        for (TeamID side : {TeamID::HOME, TeamID::AWAY}) players.push_back(scene.m->team(side)->teamPos.get(slot));
    Ref<v3d> target = makeRef<v3d>(14.0f, -2.0f, 0.0f);
    // Entry i of both arrays belongs to the kick whose type is eConfigType(i), so the order
    // matters. The angles are in radians, about 4, 4, 7, 7 and 10 degrees.
    const cRange ranges[5] = {{20, 33}, {25, 36}, {17, 26}, {22, 30}, {17, 26}};
    const float angles[5] = {0.06981317f, 0.06981317f, 0.12217305f, 0.12217305f, 0.17453292f};
    for (auto _ : state) {
        // Starts far below zero so that a negative score can still become the best.
        float best = -1000.0f;
        for (int i = 0; i < 5; ++i) {
            SpaceballCustomData data(static_cast<eConfigType>(i), target, ranges[i], angles[i], makeRef<v3d>(), i < 2,
                                     players, {true, true}, 0.15f, 0.1f);
            best = std::max(best, scene.kicker->GetCustomSpaceballScore(data).score);
        }
        benchmark::DoNotOptimize(best);
    }
}
BENCHMARK(BM_CustomSpaceBallTrials);
