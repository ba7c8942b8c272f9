// One open-play shape update of both sides, as every open-play state makes
// it: both shape reports (lines, width, compression, offsets), the temporary
// and final formation passes, the onside cap, pressing and goal-side marking.
// The off-ball decisions, the targeted-pass receiver and the keeper's charge
// are left out while they are not part of the engine; everything else runs
// in the order the movement pass runs it.
#include "me/flow/cMatch.h"
#include "me/flow/cSoccerEngine.h"
#include "me/geometry/cRun.h"
#include "me/pitch/cBall.h"
#include "me/player/cPlayer.h"
#include "me/setup/SeFixtureInfo.h"
#include "me/team/cFormation.h"
#include "me/team/cTeam.h"
#include "platform/Debug.h"

#include <benchmark/benchmark.h>

#include <memory>

using namespace ME;

namespace {

constexpr float kStateTime = 40.0f;

struct OpenPlay {
    SeFixtureInfo fixture;
    std::unique_ptr<cSoccerEngine> engine;
    cMatch* m = nullptr;
    cTeam* home = nullptr;
    cTeam* away = nullptr;
    Ref<v3d> ball = makeRef<v3d>(8.0f, -6.0f, 0.0f);

    OpenPlay() {
        Debug::SetSink([](Debug::Level, std::string_view) {});
        engine = std::make_unique<cSoccerEngine>(5, fixture, nullptr);
        m = engine->match.get();
        home = m->team(TeamID::HOME);
        away = m->team(TeamID::AWAY);
        home->setGoalDirection(1);
        away->setGoalDirection(-1);
        m->time = m->clockTime = kStateTime;
        cMatch::simTime = kStateTime;
        m->nextStateTime = kStateTime + 1.0f;
        m->teamInPlay = m->nextTeamInPlay = TeamID::HOME;
        m->playerOnBall = m->nextPlayerOnBall = 9;
        m->ball->move(ball);
        for (TeamID side : {TeamID::HOME, TeamID::AWAY}) {
            cTeam* t = m->team(side);
            t->currentStateTactics = m->getTeamTactics(side, true);
            for (const auto& [pos, p] : t->teamPos) {
                p->currentTacticalPos = p->GetTacticalPos();
                p->currentTacticalRole = p->GetPlayerRole(true);
            }
        }
        // Both sides standing in their dead-ball shape around the ball, jogging upfield.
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

    ~OpenPlay() {
        Debug::SetSink({});
        cMatch::simTime = 0.0f;
    }
    OpenPlay(const OpenPlay&) = delete;
    OpenPlay& operator=(const OpenPlay&) = delete;

    // What the preparation of a new state leaves for the shape code.
    void newState() {
        for (cTeam* t : {home, away})
            for (const auto& [pos, p] : t->teamPos) {
                p->moved = false;
                p->oldRun = nullptr;
                p->run = makeRef<cRun>(p->startPosition, p->startVelocity, 0.0f);
                p->currentFormationData.Clear();
                p->prevFormationNoise = p->formationNoise;
            }
    }

    void shapeUpdate() {
        cTeam* attackers = home;
        cTeam* defenders = away;
        // Both shape reports.
        defenders->CreateQuickTeamPos();
        attackers->CreateQuickTeamPos();
        attackers->UpdateOffsetSeeds();
        defenders->UpdateOffsetSeeds();
        attackers->PopulateMissingFormationStateData();
        defenders->PopulateMissingFormationStateData();
        attackers->AttackingBackline(ball, false);
        defenders->DefendingFrontline(ball);
        defenders->DefendingBackline(ball, false);
        attackers->AttackingFrontline(ball);
        attackers->AttackingWidth(ball);
        defenders->DefendingWidth(ball);
        defenders->BuildDefaultFormation(true, ball, TeamID::UNDEFINED);
        attackers->BuildDefaultFormation(false, ball, TeamID::UNDEFINED);
        attackers->CalculateStartingOffsideLine();
        defenders->CreateFormationZoneShapes(false);
        attackers->CreateFormationZoneShapes(true);
        defenders->UpdateFormationOffset(ball, false);
        attackers->UpdateFormationOffset(ball, true);

        // The movement passes with the plans between them.
        cFormationOptions options;
        options.maxTime = 1.0f;
        options.destOffside = true;
        for (cTeam* t : {attackers, defenders}) {
            t->CalculateWidePlayerAttackingInfluences();
            t->CalculateFormationPositionLines();
        }
        attackers->PlayersToFormationPositions(ball, true, &options);
        defenders->PlayersToFormationPositions(ball, true, &options);
        attackers->StoreStateEndPositions(true);
        defenders->StoreStateEndPositions(false);
        attackers->GenerateThreatLevels();
        defenders->GenerateThreatLevels();
        attackers->StayOnside(ball);
        attackers->RevertFormationRuns();
        attackers->PlayersToFormationPositions(ball, true, &options);
        attackers->StoreStateEndPositions(false);
        defenders->pressuringPlayer = defenders->PressurePlayerOnball(
            defenders->formationReport.formationPositions, defenders->formationReport, true, nullptr);
        defenders->StayGoalside();
        if (defenders->pressuringPlayer)
            defenders->PressurePlayerOnball(defenders->formationReport.formationPositions, defenders->formationReport,
                                            false, defenders->pressuringPlayer);
        defenders->StayGoalside();
        defenders->RevertFormationRuns();
        attackers->RevertFormationRuns();
        attackers->PlayersToFormationPositions(ball, false, &options);
        defenders->PlayersToFormationPositions(ball, false, &options);
    }
};

}  // namespace

static void BM_OpenPlayShapeUpdateOfBothSides(benchmark::State& state) {
    OpenPlay play;
    for (auto _ : state) {
        play.newState();
        play.shapeUpdate();
        benchmark::DoNotOptimize(play.away->formationReport.formationPositions.data());
    }
}
BENCHMARK(BM_OpenPlayShapeUpdateOfBothSides);

static void BM_ShapeReportsOfBothSides(benchmark::State& state) {
    OpenPlay play;
    for (auto _ : state) {
        play.home->AttackingBackline(play.ball, false);
        play.away->DefendingFrontline(play.ball);
        play.away->DefendingBackline(play.ball, false);
        play.home->AttackingFrontline(play.ball);
        play.home->AttackingWidth(play.ball);
        play.away->DefendingWidth(play.ball);
        play.away->BuildDefaultFormation(true, play.ball, TeamID::UNDEFINED);
        play.home->BuildDefaultFormation(false, play.ball, TeamID::UNDEFINED);
        play.away->UpdateFormationOffset(play.ball, false);
        play.home->UpdateFormationOffset(play.ball, true);
        benchmark::DoNotOptimize(play.home->formationReport.formationPositions.data());
    }
}
BENCHMARK(BM_ShapeReportsOfBothSides);
