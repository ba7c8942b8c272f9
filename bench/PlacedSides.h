#pragma once
// Both sides placed by hand in one moment of open play, for the benchmarks
// that measure one engine call: the built-in fixture's match at a state
// time, the home side attacking +x and in play, every player standing (or
// jogging along the pitch) where the benchmark puts him, and the ball at a
// home player's feet. The engine's log is silenced while the scene lives.
#include "me/flow/cMatch.h"
#include "me/flow/cSoccerEngine.h"
#include "me/geometry/cNewRun.h"
#include "me/geometry/cRot.h"
#include "me/geometry/cRun.h"
#include "me/geometry/cRunSection.h"
#include "me/geometry/p3d.h"
#include "me/pitch/cBall.h"
#include "me/player/cPlayer.h"
#include "me/setup/SeFixtureInfo.h"
#include "me/team/cTeam.h"
#include "platform/Debug.h"

#include <memory>

namespace benchscene {

// Eleven (x, y) spots in line-up order.
using Spots = float[11][2];

struct PlacedSides {
    static constexpr float kStateTime = 40.0f;

    ME::SeFixtureInfo fixture;
    std::unique_ptr<ME::cSoccerEngine> engine;
    ME::cMatch* m = nullptr;

    // Each side on its spots, jogging along the pitch at its speed (0: standing).
    PlacedSides(const Spots& home, const Spots& away, float homeSpeed = 0.0f, float awaySpeed = 0.0f) {
        using namespace ME;
        Debug::SetSink([](Debug::Level, std::string_view) {});
        engine = std::make_unique<cSoccerEngine>(5, fixture, nullptr);
        m = engine->match.get();
        m->team(TeamID::HOME)->setGoalDirection(1);
        m->team(TeamID::AWAY)->setGoalDirection(-1);
        m->time = m->clockTime = cMatch::simTime = kStateTime;
        m->teamInPlay = TeamID::HOME;
        int i = 0;
        for (const auto& [pos, p] : m->team(TeamID::HOME)->teamPos) place(p, home[i][0], home[i][1], homeSpeed), ++i;
        i = 0;
        for (const auto& [pos, p] : m->team(TeamID::AWAY)->teamPos) place(p, away[i][0], away[i][1], awaySpeed), ++i;
    }
    ~PlacedSides() { Debug::SetSink({}); }
    PlacedSides(const PlacedSides&) = delete;
    PlacedSides& operator=(const PlacedSides&) = delete;

    // The ball at rest at (x, y) since the state before, at the feet of the
    // home player of this line-up place, who is returned.
    ME::cPlayer* GiveBall(int homePlace, float x, float y) {
        using namespace ME;
        cPlayer* holder = m->team(TeamID::HOME)->teamPos.get(homePlace);
        cMatch::simTime = kStateTime - 1.0f;
        m->ball->move(makeRef<v3d>(x, y, 0.0f));
        cMatch::simTime = kStateTime;
        m->playerOnBall = holder->playerNum;
        return holder;
    }

    static void place(ME::cPlayer* p, float x, float y, float speed) {
        using namespace ME;
        Ref<v3d> pos = makeRef<v3d>(x - speed, y, 0.0f);
        p->newRun = makeRef<cNewRun>(pos, kStateTime - 1.0f);
        if (speed != 0.0f) {
            p->newRun->sections.clear();
            p->newRun->sections.push_back(
                makeRef<cRunSection>(kStateTime - 1.0f, pos, makeRef<v3d>(speed, 0.0f, 0.0f), makeRef<v3d>()));
        }
        p->newRun->stop = kStateTime;
        p->run = makeRef<cRun>(makeRef<v3d>(x, y, 0.0f), makeRef<v3d>(speed, 0.0f, 0.0f), 0.0f);
        p->run->used = false;
        p->startPosition = makeRef<v3d>(x, y, 0.0f);
        p->rot = makeRef<cRot>(1.5707964f, 0.0f, 0.0f, 0.0f);
    }
};

}  // namespace benchscene
