// The open-play plans: the onside cap and its draws, who presses the man on
// the ball and where, goal-side marking, the keeper's charge, the intercept
// geometry, and the dormant line-holding step.
#include "support/ShapeScene.h"

#include "me/flow/engineStates.h"
#include "me/geometry/cRand.h"
#include "me/geometry/p3d.h"
#include "me/pitch/RunningEngine.h"
#include "me/pitch/cBall.h"
#include "me/pitch/cPlaces.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace ME;
using scene::ShapeScene;
using TacticalPos = MatchdayTacticsData::TacticalPos;

TEST(StayOnside, CapsRunnersAtTheLineWithOneDrawEachAndLeavesTheOthers) {
    ShapeScene s;
    cTeam* t = s.home;
    // The opponents' second-last target is 15 m into their half.
    std::vector<v2d>& theirs = s.away->formationReport.formationPositions;
    for (v2d& p : theirs) p = v2d(-10.0f, 0.0f);
    theirs[0] = v2d(-52.0f, 0.0f);
    theirs[4] = v2d(-15.0f, 0.0f);
    for (v2d& p : t->formationReport.formationPositions) p = v2d(40.0f, 0.0f);

    s.m->playerOnBall = 9;
    s.player(TeamID::HOME, 10)->currentFormationData.formationAction = formationActions::MARKING;
    t->hasTargettedPass = true;
    t->targettedPassReciever = s.player(TeamID::HOME, 11);

    cRand probe(s.seed());
    const int before = s.seed();
    t->StayOnside(makeRef<v3d>(0.0f, 0.0f, 0.0f));
    EXPECT_EQ(s.stepsSince(before), 7);  // team positions 2 to 8
    for (int pos = 2; pos <= 8; ++pos) {
        const float r = probe.Float();
        const float concentration = s.player(TeamID::HOME, pos)->attributes->concentration.value;
        EXPECT_FLOAT_EQ(t->formationReport.formationPositions[static_cast<std::size_t>(pos - 1)].x,
                        15.0f + (r - 0.35f) * 2.0f * (2.0f - concentration))
            << pos;
    }
    for (int pos : {1, 9, 10, 11}) EXPECT_EQ(t->formationReport.formationPositions[static_cast<std::size_t>(pos - 1)].x, 40.0f) << pos;

    // The ball beyond the line is the line.
    for (v2d& p : t->formationReport.formationPositions) p = v2d(40.0f, 0.0f);
    t->StayOnside(makeRef<v3d>(30.0f, 0.0f, 0.0f));
    EXPECT_GT(t->formationReport.formationPositions[1].x, 28.0f);

    // Fewer than two opponents is a fault.
    s.away->teamPos.clear();
    EXPECT_THROW(t->StayOnside(makeRef<v3d>()), std::logic_error);
}

namespace {

// The home side attacks +x with player 10 on the ball at (20, 0); the away
// side defends the goal at x = +52.
struct Pressing {
    ShapeScene s{11, 1.0f};

    Pressing() {
        s.m->teamInPlay = s.m->nextTeamInPlay = TeamID::HOME;
        s.m->playerOnBall = s.m->nextPlayerOnBall = 10;
        s.place(s.player(TeamID::HOME, 10), 20.0f, 0.0f, 2.0f, 0.0f);
        s.place(s.player(TeamID::AWAY, 3), 32.0f, 2.0f);
        s.place(s.player(TeamID::AWAY, 4), 34.0f, -6.0f);
        s.place(s.player(TeamID::AWAY, 7), 25.0f, 10.0f);
        s.stageBall(makeRef<v3d>(20.5f, 0.0f, 0.0f));
        s.home->StoreStateEndPositions(true);
        s.away->StoreStateEndPositions(false);
    }
    cPlayer* press(bool useIntended, cPlayer* first) {
        return s.away->PressurePlayerOnball(s.away->formationReport.formationPositions, s.away->formationReport,
                                            useIntended, first);
    }
};

}  // namespace

TEST(PressurePlayerOnball, ThePresserIsTheNearestWhoCanStillGetGoalSide) {
    Pressing p;
    cPlayer* presser = p.press(true, nullptr);
    // The centre-backs, 12 m and 14 m behind the ball, would have to come out
    // too far; the midfielder goes.
    ASSERT_EQ(presser, p.s.player(TeamID::AWAY, 7));
    EXPECT_EQ(presser->currentFormationData.formationAction, formationActions::PRESSURE_POB);
    EXPECT_EQ(presser->currentFormationData.formationActionTargetPlayer, p.s.player(TeamID::HOME, 10));
    const v2d& aim = p.s.away->formationReport.formationPositions[6];
    EXPECT_LE(std::fabs(aim.x), 51.0f);
    EXPECT_LE(std::fabs(aim.y), 37.0f);
    // He aims near the man on the ball (the away frame negates x and y).
    EXPECT_NEAR(-aim.x, 20.0f, 6.0f);
    EXPECT_NEAR(-aim.y, 0.0f, 6.0f);
}

TEST(PressurePlayerOnball, NobodyPressesAKeeperOrATeamMate) {
    Pressing p;
    EXPECT_EQ(p.s.home->PressurePlayerOnball(p.s.home->formationReport.formationPositions, p.s.home->formationReport,
                                             true, nullptr),
              nullptr);
    p.s.m->ball->Sections().back()->player = p.s.player(TeamID::HOME, 1);
    EXPECT_EQ(p.press(true, nullptr), nullptr);
}

TEST(PressurePlayerOnball, ASecondPresserIsNotTheFirstAndOnlyWhenTheFirstIsNotWellGoalSide) {
    Pressing p;
    // The first man 3 m goal-side of the ball, not yet well past it.
    p.s.place(p.s.player(TeamID::AWAY, 7), 23.0f, 10.0f);
    p.s.place(p.s.player(TeamID::AWAY, 8), 28.0f, -10.0f);
    p.s.away->StoreStateEndPositions(false);
    cPlayer* first = p.press(true, nullptr);
    ASSERT_EQ(first, p.s.player(TeamID::AWAY, 7));
    EXPECT_EQ(p.press(false, first), p.s.player(TeamID::AWAY, 8));
    // A first presser far goal-side of the man on the ball is enough.
    p.s.place(first, 40.0f, 10.0f);
    EXPECT_EQ(p.press(false, first), nullptr);
}

TEST(StayGoalside, ADangerousAttackerIsMarkedGoalSideAndOptionsAddUp) {
    ShapeScene s;
    cPlayer* d = s.player(TeamID::HOME, 3);  // a centre-back
    cPlayer* a = s.player(TeamID::AWAY, 10);
    s.place(d, -40.0f, 0.0f);
    s.place(a, -38.0f, 1.0f);
    d->formationPosBaseShape = makeRef<v3d>(-40.0f, 0.0f, 0.0f);
    a->threat = 1.0f;
    a->markingRequirement = cPlayer::MarkingType::TIGHT;
    s.m->playerOnBall = 5;
    s.home->formationReport.formationEdges.backline = 10.0f;
    s.away->formationReport.formationEdges.frontline = 60.0f;
    s.home->StoreStateEndPositions(false);
    s.away->StoreStateEndPositions(true);

    s.home->StayGoalside();
    ASSERT_EQ(d->currentFormationData.formationActionTargetPlayer, a);
    EXPECT_EQ(d->currentFormationData.formationAction, formationActions::MARKING);
    // Tight marking: 4.5 m from the attacker towards the goal line point he threatens.
    Ref<v3d> g = RunningEngine::places("test", s.m).GetClosestGoalLinePoint(0, a);
    Ref<v3d> toGoal = v3d::normalize(v3d::sub(g, a->stateEndPosition, true), false);
    const v2d& mark = s.home->formationReport.formationPositions[2];
    EXPECT_NEAR(mark.x, -38.0f + toGoal->vx * 4.5f, 1e-4f);
    EXPECT_NEAR(mark.y, 1.0f + toGoal->vy * 4.5f, 1e-4f);
    EXPECT_EQ(d->currentFormationData.markingOptions.size(), 1u);
    EXPECT_EQ(a->currentFormationData.markingOptions.size(), 1u);

    // The second round appends to the same lists.
    s.home->StayGoalside();
    EXPECT_EQ(a->currentFormationData.markingOptions.size(), 2u);
}

TEST(StayGoalside, AttackersWhoAreNoThreatOrOnTheBallAreLeftAlone) {
    ShapeScene s;
    cPlayer* d = s.player(TeamID::HOME, 7);  // a midfielder
    cPlayer* a = s.player(TeamID::AWAY, 8);
    s.place(d, -10.0f, 0.0f);
    s.place(a, -8.0f, 0.0f);
    d->formationPosBaseShape = makeRef<v3d>(-10.0f, 0.0f, 0.0f);
    s.home->StoreStateEndPositions(false);
    s.away->StoreStateEndPositions(true);
    a->threat = 0.1f;  // below the midfielder's 0.175
    s.home->StayGoalside();
    EXPECT_TRUE(d->currentFormationData.markingOptions.empty());
    a->threat = 1.0f;
    s.m->playerOnBall = a->playerNum;  // the man on the ball is pressed, not marked
    s.home->StayGoalside();
    EXPECT_TRUE(d->currentFormationData.markingOptions.empty());
}

TEST(KeeperCharge, NothingHappensWithoutAPlayerOnTheBall) {
    ShapeScene s;
    s.m->currentlyPlayerWithBall = false;
    s.home->formationReport.formationPositions[0] = v2d(-51.0f, 0.0f);
    s.home->KeeperCharge(makeRef<v3d>(-45.0f, 0.0f, 0.0f));
    EXPECT_EQ(s.player(TeamID::HOME, 1)->currentFormationData.formationAction, formationActions::NONE);
    EXPECT_EQ(s.home->formationReport.formationPositions[0].x, -51.0f);
    EXPECT_EQ(s.home->keeperCharging, 0);
}

TEST(KeeperCharge, HeComesOutToAnAttackerThroughOnGoalOrOnTopOfIt) {
    struct Case {
        const char* what;
        float ax;          // the attacker, running at the home goal
        actions action;    // of the state
        bool outOfPlay;    // the next state stops play
        float deepest;     // the home defenders' line
        bool charges;
    };
    const Case cases[] = {
        {"through on goal", -36.0f, actions::DRIBBLE, false, -20.0f, true},
        {"through, but passing", -36.0f, actions::PASS, false, -20.0f, false},
        {"not beyond the last defender", -36.0f, actions::DRIBBLE, false, -40.0f, false},
        {"too far out to be through", -25.0f, actions::DRIBBLE, false, -10.0f, false},
        {"on top of the goal", -48.0f, actions::PASS, false, -49.0f, true},
        {"on top of the goal, play stopping", -48.0f, actions::PASS, true, -49.0f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ShapeScene s;
        for (int pos = 2; pos <= 11; ++pos) s.place(s.player(TeamID::HOME, pos), c.deepest, -20.0f + 4.0f * pos);
        cPlayer* keeper = s.player(TeamID::HOME, 1);
        s.place(keeper, -51.0f, 0.0f);
        cPlayer* a = s.player(TeamID::AWAY, 9);
        s.place(a, c.ax, 0.0f);
        s.stageBall(makeRef<v3d>(c.ax - 0.3f, 0.0f, 0.0f));
        s.away->StoreStateEndPositions(true);
        s.m->playerWithBall = a;
        s.m->currentlyPlayerWithBall = true;
        s.m->action = c.action;
        s.m->nextEngineState = c.outOfPlay ? engineStates::OUT_OF_PLAY : engineStates::PLAYER_IN_CONTROL;
        s.home->formationReport.formationPositions[0] = v2d(-51.0f, 0.0f);
        s.home->keeperCharging = 0;
        s.home->KeeperCharge(makeRef<v3d>(c.ax, 0.0f, 0.0f));
        EXPECT_EQ(keeper->currentFormationData.formationAction == formationActions::KEEPER_CHARGE, c.charges);
        EXPECT_EQ(s.home->keeperCharging, c.charges ? 4 : 0);
        // He goes for the point 1 m goal-side of the attacker.
        if (c.charges) {
            EXPECT_NEAR(s.home->formationReport.formationPositions[0].x, c.ax - 1.0f, 1e-4f);
        } else {
            EXPECT_EQ(s.home->formationReport.formationPositions[0].x, -51.0f);
        }
    }
}

TEST(FirstOrderIntercept, MeetsAMovingTargetOrBlocksItsWay) {
    Ref<v3d> origin = makeRef<v3d>();
    Ref<v3d> still = makeRef<v3d>();
    Ref<v3d> away = makeRef<v3d>(2.0f, 0.0f, 0.0f);
    Ref<v3d> target = makeRef<v3d>(10.0f, 0.0f, 0.0f);
    Ref<v3d> block = makeRef<v3d>(-52.0f, 0.0f, 0.0f);

    Ref<v3d> p = cTeam::FirstOrderIntercept(origin, still, 4.0f, target, still, block, 3.0f);
    EXPECT_FLOAT_EQ(p->vx, 10.0f);  // a standing target is met where it stands
    p = cTeam::FirstOrderIntercept(origin, still, 4.0f, target, away, block, 3.0f);
    EXPECT_NEAR(p->vx, 20.0f, 1e-4f);  // 10 + 2t = 4t after 5 s
    Ref<v3d> further = makeRef<v3d>(12.0f, 0.0f, 0.0f);
    p = cTeam::FirstOrderIntercept(origin, still, 4.0f, further, away, block, 3.0f);
    EXPECT_NEAR(p->vx, 15.0f, 1e-4f);  // 6 s is too long: stand 3 m off it, away from the goal

    Ref<v3d> behind = makeRef<v3d>(-10.0f, 0.0f, 0.0f);
    Ref<v3d> coming = makeRef<v3d>(3.0f, 0.0f, 0.0f);
    EXPECT_NEAR(cTeam::FirstOrderInterceptTime(3.0f, behind, coming), 100.0f / 60.0f, 1e-4f);
    EXPECT_EQ(cTeam::FirstOrderInterceptTime(1.0f, target, makeRef<v3d>(5.0f, 0.0f, 0.0f)), 0.0f);  // out of reach
}

TEST(KeepOffsideLine, RaisesStragglersToTheLineWithADrawForEveryPlayer) {
    ShapeScene s;
    cTeam* t = s.home;
    s.place(s.player(TeamID::HOME, 1), -50.0f, 0.0f);
    s.place(s.player(TeamID::HOME, 2), -30.0f, 10.0f);
    for (int pos = 3; pos <= 11; ++pos) s.place(s.player(TeamID::HOME, pos), -20.0f, 0.0f);
    s.stageBall(makeRef<v3d>(10.0f, 0.0f, 0.0f));
    t->StoreStateEndPositions(true);
    t->formationReport.formationEdges.backline = 10.0f;
    for (v2d& p : t->formationReport.formationPositions) p = v2d(-45.0f, 0.0f);
    s.player(TeamID::HOME, 6)->currentFormationData.formationAction = formationActions::PRESSURE_POB;

    cRand probe(s.seed());
    const int before = s.seed();
    t->KeepOffsideLine();
    EXPECT_EQ(s.stepsSince(before), 11);
    for (int pos = 1; pos <= 11; ++pos) {
        const float u = probe.Float();
        const float x = t->formationReport.formationPositions[static_cast<std::size_t>(pos - 1)].x;
        if (pos == 1 || pos == 6) {
            EXPECT_EQ(x, -45.0f) << pos;
            continue;
        }
        const float concentration = s.player(TeamID::HOME, pos)->attributes->concentration.value;
        EXPECT_FLOAT_EQ(x, -30.0f + (u - 0.8f) * 1.5f * 3.0f * (1.0f - concentration)) << pos;
    }

    // A back line held far beyond the players drops the line to 35.5 m out.
    for (v2d& p : t->formationReport.formationPositions) p = v2d(-45.0f, 0.0f);
    t->formationReport.formationEdges.backline = 30.0f;
    t->KeepOffsideLine();
    EXPECT_LT(t->formationReport.formationPositions[2].x, -33.0f);
}
