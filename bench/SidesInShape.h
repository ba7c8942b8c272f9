#pragma once
// Both sides in their dead-ball shape around the ball, jogging upfield, for
// the benchmarks of the open-play shape and state: the built-in fixture's
// match at a state time with the home side attacking +x and in play, every
// player's tactics of the state set, and the formation span of the state
// before. The engine's log is silenced while the scene lives.
#include "me/flow/cMatch.h"
#include "me/flow/cSoccerEngine.h"
#include "me/geometry/cRun.h"
#include "me/pitch/cBall.h"
#include "me/player/cPlayer.h"
#include "me/setup/SeFixtureInfo.h"
#include "me/team/cTeam.h"
#include "platform/Debug.h"

#include <memory>
#include <vector>

namespace benchscene {

struct SidesInShape {
    static constexpr float kStateTime = 40.0f;
    static constexpr float kStateLength = 1.0f;

    ME::SeFixtureInfo fixture;
    std::unique_ptr<ME::cSoccerEngine> engine;
    ME::cMatch* m = nullptr;
    ME::cTeam* home = nullptr;
    ME::cTeam* away = nullptr;
    ME::Ref<ME::v3d> ball = ME::makeRef<ME::v3d>(8.0f, -6.0f, 0.0f);

    SidesInShape() {
        using namespace ME;
        Debug::SetSink([](Debug::Level, std::string_view) {});
        engine = std::make_unique<cSoccerEngine>(5, fixture, nullptr);
        m = engine->match.get();
        home = m->team(TeamID::HOME);
        away = m->team(TeamID::AWAY);
        home->setGoalDirection(1);
        away->setGoalDirection(-1);
        m->time = m->clockTime = cMatch::simTime = kStateTime;
        m->nextStateTime = kStateTime + kStateLength;
        m->teamInPlay = m->nextTeamInPlay = TeamID::HOME;
        m->ball->move(ball);
        for (cTeam* t : {home, away}) {
            t->currentStateTactics = m->getTeamTactics(t->homeAway, true);
            for (const auto& [pos, p] : t->teamPos) {
                p->currentTacticalPos = p->GetTacticalPos();
                p->currentTacticalRole = p->GetPlayerRole(true);
            }
        }
        for (cTeam* t : {home, away}) {
            const float dir = static_cast<float>(t->goalDirection);
            Ref<v3d> teamBall = v3d::pitchPos(t->goalDirection, ball, true);
            const std::vector<v2d> shape = t->formationToPos(teamBall, TeamID::HOME, 0.0f);
            for (const auto& [pos, p] : t->teamPos) {
                const v2d& place = shape[static_cast<std::size_t>(pos - 1)];
                Ref<v3d> at = makeRef<v3d>(place.x * dir, place.y * dir, 0.0f);
                Ref<v3d> vel = makeRef<v3d>(2.0f * dir, 0.0f, 0.0f);
                p->startPosition = at;
                p->startVelocity = vel;
                p->newRun->teleport(at, vel, kStateTime);
            }
        }
        home->prevFormationFromX = 30.0f;
        home->prevFormationToX = 75.0f;
        away->prevFormationFromX = 22.0f;
        away->prevFormationToX = 68.0f;
    }
    ~SidesInShape() {
        Debug::SetSink({});
        ME::cMatch::simTime = 0.0f;
    }
    SidesInShape(const SidesInShape&) = delete;
    SidesInShape& operator=(const SidesInShape&) = delete;

    // What the preparation of a new state leaves for the shape code: every
    // player back at the state's start, his formation data cleared.
    void newState() {
        for (ME::cTeam* t : {home, away})
            for (const auto& [pos, p] : t->teamPos) {
                p->moved = false;
                p->oldRun = nullptr;
                p->run = ME::makeRef<ME::cRun>(p->startPosition, p->startVelocity, 0.0f);
                p->currentFormationData.Clear();
                p->prevFormationNoise = p->formationNoise;
            }
    }
};

}  // namespace benchscene
