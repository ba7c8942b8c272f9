// One open-play shape update of both sides, as every open-play state makes
// it: both shape reports (lines, width, compression, offsets), the temporary
// and final formation passes, the onside cap, pressing and goal-side marking.
// The off-ball decisions, the targeted-pass receiver and the keeper's charge
// are left out while they are not part of the engine; everything else runs
// in the order the movement pass runs it.
#include "SidesInShape.h"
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

struct OpenPlay : benchscene::SidesInShape {
    // The current and next player on the ball are the same, so the measured state has no change of
    // possession.
    OpenPlay() { m->playerOnBall = m->nextPlayerOnBall = 9; }

    // Home always attacks and away always defends. The calls work through state kept in the two
    // teams, so later ones build on what earlier ones stored, and calls for the two sides are
    // interleaved; grouping them by side would change the order.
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
        // The flag is true for the defenders here, but in the zone shape and offset calls below it
        // is true for the attackers.
        defenders->BuildDefaultFormation(true, ball, TeamID::UNDEFINED);
        attackers->BuildDefaultFormation(false, ball, TeamID::UNDEFINED);
        attackers->CalculateStartingOffsideLine();
        defenders->CreateFormationZoneShapes(false);
        attackers->CreateFormationZoneShapes(true);
        defenders->UpdateFormationOffset(ball, false);
        attackers->UpdateFormationOffset(ball, true);

        // The movement passes with the plans between them.
        cFormationOptions options;
        // One options object is passed by address to every formation pass below, so a change to it
        // affects both sides.
        options.maxTime = 1.0f;
        options.destOffside = true;
        // Both sides' influences and lines are worked out before either side is given runs.
        for (cTeam* t : {attackers, defenders}) {
            t->CalculateWidePlayerAttackingInfluences();
            t->CalculateFormationPositionLines();
        }
        // The second argument is true for the temporary passes and false for the final ones at the
        // end.
        attackers->PlayersToFormationPositions(ball, true, &options);
        defenders->PlayersToFormationPositions(ball, true, &options);
        // The end positions from the temporary runs are stored before the threat levels and the
        // onside cap are worked out.
        attackers->StoreStateEndPositions(true);
        defenders->StoreStateEndPositions(false);
        attackers->GenerateThreatLevels();
        defenders->GenerateThreatLevels();
        attackers->StayOnside(ball);
        // The attackers' temporary runs are taken back and planned once more after the onside cap,
        // then their end positions are stored again before the defenders choose who presses.
        attackers->RevertFormationRuns();
        attackers->PlayersToFormationPositions(ball, true, &options);
        attackers->StoreStateEndPositions(false);
        // Pressing takes two calls: this one passes true and no player and yields the presser, and
        // the one below passes false with that player.
        defenders->pressuringPlayer = defenders->PressurePlayerOnball(
            defenders->formationReport.formationPositions, defenders->formationReport, true, nullptr);
        defenders->StayGoalside();
        // Without a presser the second pressing call is skipped, but the goal-side marking below
        // still runs.
        if (defenders->pressuringPlayer)
            defenders->PressurePlayerOnball(defenders->formationReport.formationPositions, defenders->formationReport,
                                            false, defenders->pressuringPlayer);
        defenders->StayGoalside();
        // Both sides drop their temporary runs here, so that the final passes do not start on top
        // of them.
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
        // shapeUpdate leaves runs and stored positions changed, so each iteration begins with a
        // new state. The cost of newState is part of the measured time.
        play.newState();
        play.shapeUpdate();
        benchmark::DoNotOptimize(play.away->formationReport.formationPositions.data());
    }
}
BENCHMARK(BM_OpenPlayShapeUpdateOfBothSides);

// Measures the line, width, formation and offset calls alone, in the same relative order as in
// shapeUpdate. The quick lists, offset seeds, offside line, zone shapes and movement passes are
// left out, and the calls repeat on one scene without a new state in between.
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
