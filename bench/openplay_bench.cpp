// One open-play state of both sides, as the match runs it after the on-ball
// player's action when no plan holds the attackers: both shape reports, the
// temporary formation passes, the attacking plan with every attacker's
// off-ball decision and the onside cap, the defending plan with the
// defenders' decisions, the attackers' marking need, pressing and goal-side
// marking, and the final passes. The keeper's charge (it asks the shot
// queries) and the long-ball receiver are left out while they are not part
// of the engine; the decision sets are switched here as the team workload
// would switch them.
#include "SidesInShape.h"
#include "me/flow/cMatch.h"
#include "me/flow/cSoccerEngine.h"
#include "me/flow/engineStates.h"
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

constexpr float kStateLength = benchscene::SidesInShape::kStateLength;

struct OpenPlayState : benchscene::SidesInShape {
    cFormationParams params;

    OpenPlayState() {
        m->engineState = engineStates::PLAYER_IN_CONTROL;
        // The holder is the home side's player nearest the ball.
        cPlayer* holder = home->teamPos.get(9);
        m->playerOnBall = m->nextPlayerOnBall = holder->playerNum;
        m->playerWithBall = holder;
        m->currentlyPlayerWithBall = true;
        params.Set(FormationScenario::PlayerInControl, home, kStateLength, ball, TeamID::HOME, 0.0f, 0.0f);
    }

    // What the preparation of a new state and the decision-set switch leave.
    void newState() {
        SidesInShape::newState();
        for (cTeam* t : {home, away})
            for (const auto& [pos, p] : t->teamPos) {
                p->playerDecisions = t == home ? p->attackingPlayerDecisions : p->defendingPlayerDecisions;
                p->playerDecisions->Reset();
                p->makeNewDecision = true;
            }
    }

    void oneState() {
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

        // The movement passes with both plans between them.
        cFormationOptions options;
        options.maxTime = kStateLength;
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
        attackers->BuildAttackingPlan(params);
        attackers->RevertFormationRuns();
        attackers->PlayersToFormationPositions(ball, true, &options);
        attackers->StoreStateEndPositions(false);
        for (int i = 0; i < defenders->quickTeamLength; ++i)
            defenders->quickTeamPos[static_cast<std::size_t>(i)]->SelectOffBallDecision(kStateLength);
        for (int i = 0; i < attackers->quickTeamLength; ++i)
            attackers->quickTeamPos[static_cast<std::size_t>(i)]->DetermineMarkingPriority(kStateLength);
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

static void BM_OpenPlayStateOfBothSides(benchmark::State& state) {
    OpenPlayState s;
    for (auto _ : state) {
        s.newState();
        s.oneState();
        benchmark::DoNotOptimize(s.away->formationReport.formationPositions.data());
    }
}
BENCHMARK(BM_OpenPlayStateOfBothSides);

// The off-ball decisions alone: every attacker weighs his runs, every
// defender follows his formation.
static void BM_OffBallDecisionsOfBothSides(benchmark::State& state) {
    OpenPlayState s;
    s.newState();
    s.oneState();
    for (auto _ : state) {
        for (const auto& g : s.m->gatheredData) g->time = cMatch::DATA_GATHER_IS_EMPTY;
        for (cTeam* t : {s.home, s.away})
            for (int i = 0; i < t->quickTeamLength; ++i) {
                cPlayer* p = t->quickTeamPos[static_cast<std::size_t>(i)];
                p->playerDecisions->Reset();
                p->SelectOffBallDecision(kStateLength);
            }
        benchmark::DoNotOptimize(s.home->quickTeamPos[0]->bestDecisionResult);
    }
}
BENCHMARK(BM_OffBallDecisionsOfBothSides);
