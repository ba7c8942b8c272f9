// The team-shape code's random draws repeat: a second engine with the same
// seed makes the same draws, and so does the same work simulated again after
// a rollback to the saved state, because the players' stored noise values,
// their renewal clocks and the sides' shape reports come back with the state.
#include "support/ShapeScene.h"

#include "me/team/cFormation.h"

#include <gtest/gtest.h>

#include <vector>

using namespace ME;
using scene::ShapeScene;

namespace {

// What one run of the shape work leaves behind.
struct Outcome {
    int seed = 0;
    std::vector<float> values;

    bool operator==(const Outcome&) const = default;
};

void stage(ShapeScene& s) {
    s.standInShape(s.home);
    s.standInShape(s.away);
    int i = 0;
    for (cTeam* t : {s.home, s.away})
        for (const auto& [pos, p] : t->teamPos) p->noiseSeedUpdateTime = (i++ % 3 == 0) ? 0.5f : 8.0f;
    s.home->prevFormationFromX = 25.0f;
    s.home->prevFormationToX = 70.0f;
    s.away->prevFormationFromX = 20.0f;
    s.away->prevFormationToX = 65.0f;
}

// Noise renewal, both sides' lines and shapes, and a jiggled dead-ball move.
Outcome shapeWork(ShapeScene& s) {
    Ref<v3d> ball = makeRef<v3d>(12.0f, -8.0f, 0.0f);
    s.home->UpdateOffsetSeeds();
    s.away->UpdateOffsetSeeds();
    s.home->AttackingBackline(ball, false);
    s.away->DefendingFrontline(ball);
    s.away->DefendingBackline(ball, false);
    s.home->AttackingFrontline(ball);
    s.home->AttackingWidth(ball);
    s.away->DefendingWidth(ball);
    s.home->CalculateWidePlayerAttackingInfluences();
    s.away->CalculateWidePlayerAttackingInfluences();
    s.away->BuildDefaultFormation(true, ball, TeamID::HOME);
    s.home->BuildDefaultFormation(false, ball, TeamID::HOME);
    s.away->UpdateFormationOffset(ball, false);
    s.home->UpdateFormationOffset(ball, true);
    cFormationOptions options;  // every target jiggled
    s.away->formationToBallPos(ball, TeamID::HOME, &options);

    Outcome o;
    o.seed = s.seed();
    for (cTeam* t : {s.home, s.away}) {
        const FormationReport& r = t->formationReport;
        o.values.insert(o.values.end(), {r.formationEdges.backline, r.formationEdges.frontline, r.midfieldSqueeze,
                                         r.midfieldPush, r.midfieldSway, r.defensiveSqueeze});
        for (const v2d& p : r.formationPositions) o.values.insert(o.values.end(), {p.x, p.y});
        for (const auto& [pos, p] : t->teamPos) {
            o.values.insert(o.values.end(), {p->noiseSeedUpdateTime, p->formationNoise.x, p->formationNoise.y});
            if (t == s.away) o.values.insert(o.values.end(), {p->lastFormationFromBallPos->vx, p->lastFormationFromBallPos->vy});
        }
    }
    return o;
}

// Formation runs (the runners' draw, a paused pass), the onside cap and the
// line-holding step.
Outcome runsAndPlans(ShapeScene& s) {
    Ref<v3d> ball = makeRef<v3d>(5.0f, 3.0f, 0.0f);
    for (const auto& [pos, p] : s.home->teamPos) {
        p->playerDecisions = p->attackingPlayerDecisions;
        p->playerDecisions->bestDecisionIndex =
            static_cast<int>(pos % 2 == 0 ? eAttackingDecisions::LOOK_FOR_SPACE : eAttackingDecisions::FOLLOW_FORMATION);
    }
    cFormationOptions options;
    options.maxTime = 1.0f;
    s.home->PlayersToFormationPositions(ball, true, &options);
    s.home->StoreStateEndPositions(true);
    s.home->StayOnside(ball);
    s.home->RevertFormationRuns();
    s.home->PlayersToFormationPositions(ball, false, &options);
    cFormationOptions paused;
    paused.pause = cRange(0.2f, 0.6f);
    s.away->PlayersToFormationPositions(ball, false, &paused);
    s.away->StoreStateEndPositions(false);
    s.away->KeepOffsideLine();

    Outcome o;
    o.seed = s.seed();
    for (cTeam* t : {s.home, s.away}) {
        for (const v2d& p : t->formationReport.formationPositions) o.values.insert(o.values.end(), {p.x, p.y});
        for (const auto& [pos, p] : t->teamPos)
            o.values.insert(o.values.end(), {p->formationSpeed, p->run->stop, p->stateEndPosition->vx,
                                             p->stateEndPosition->vy});
    }
    return o;
}

}  // namespace

TEST(ShapeDraws, TheSameSeedGivesTheSameShapeAndDraws) {
    ShapeScene a(23);
    ShapeScene b(23);
    stage(a);
    stage(b);
    const Outcome first = shapeWork(a);
    const Outcome second = shapeWork(b);
    EXPECT_NE(first.seed, ShapeScene(23).seed());  // it did draw
    EXPECT_TRUE(first == second);
}

TEST(ShapeDraws, ARollbackSimulatesTheSameShapeAndDrawsAgain) {
    ShapeScene s(23);
    stage(s);
    // A state that went before: it moved the report's carried values on.
    s.home->formationReport.midfieldPush = 0.6f;
    s.away->formationReport.midfieldSway = -0.4f;
    s.saveForRollback();
    const Outcome first = shapeWork(s);

    s.rollBack();
    const Outcome again = shapeWork(s);
    EXPECT_TRUE(first == again);
}

TEST(ShapeDraws, RunsAndPlansDrawTheSameWithTheSameSeedAndAfterARollback) {
    // The shape work's state is saved and the next state starts from it. One
    // engine at a time: a rollback brings back the persons of the running match.
    auto prepared = [](ShapeScene& s) {
        stage(s);
        shapeWork(s);
        s.saveForRollback();
        s.rollBack();
        s.refreshSides();
    };
    Outcome first, again, other;
    int seedBefore = 0;
    {
        ShapeScene a(31, 1.0f);
        prepared(a);
        seedBefore = a.seed();
        first = runsAndPlans(a);
        a.rollBack();
        a.refreshSides();
        again = runsAndPlans(a);
    }
    {
        ShapeScene b(31, 1.0f);
        prepared(b);
        other = runsAndPlans(b);
    }
    EXPECT_NE(first.seed, seedBefore);  // it did draw
    EXPECT_TRUE(first == again);
    EXPECT_TRUE(first == other);
}
