// Formation places and the dead-ball move into them: grid rounding, the
// keeper's place, the offside and touchline caps, mirrored sides, who is
// jiggled, who is left alone, stretched runs and the standstill.
#include "support/ShapeScene.h"

#include "me/geometry/cRunSection.h"
#include "me/team/cFormation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace ME;
using scene::kStateTime;
using scene::ShapeScene;
using TacticalPos = MatchdayTacticsData::TacticalPos;
using PlayerRoles = MatchdayTacticsData::PlayerRoles;

namespace {

cFormationOptions noJiggle() {
    cFormationOptions o;
    o.jiggleDist = 0.0001f;  // nobody is that close to the ball
    return o;
}

}  // namespace

TEST(FormationGrid, HalvesRoundToTheEvenNeighbourAndTheDeepestRowStaysAtZero) {
    ShapeScene s;
    cTeam* t = s.home;
    // Four rows and columns: rows 0, 2, 3 give 12.5, 62.5 and 87.5 (12, 62, 88),
    // columns 0, 1, 3 give 12.5, 37.5 and 87.5 (12, 38, 88).
    const std::vector<FormationPosData> cells{{0, 0}, {1, 2}, {3, 3}};
    t->formationGridToPercentage({4, 4, cells});
    ASSERT_EQ(t->formation.size(), 3u);
    // x = max(r - 28, 0) = 0, 34, 60, then scaled by 100 / 60: 56.67 rounds to 57.
    EXPECT_EQ(t->formation[0].x, 0.0f);
    EXPECT_EQ(t->formation[1].x, 57.0f);
    EXPECT_EQ(t->formation[2].x, 100.0f);
    EXPECT_EQ(t->formation[0].y, 88.0f);
    EXPECT_EQ(t->formation[1].y, 62.0f);
    EXPECT_EQ(t->formation[2].y, 12.0f);

    // 13.5 (column 13 of 100) goes up to 14.
    const std::vector<FormationPosData> more{{13, 0}, {0, 1}};
    t->formationGridToPercentage({2, 100, more});
    EXPECT_EQ(t->formation[0].y, 86.0f);
    EXPECT_EQ(t->formation[1].y, 100.0f);
}

TEST(FormationPositions, KeeperPlacesForTheBall) {
    ShapeScene s;
    cPlayer* keeper = s.player(TeamID::HOME, 1);
    struct Case {
        float bx, by;
        PlayerRoles role;
        float x, y;
    };
    const float post = 7.32f / 2.0f + 0.5f;  // 4.16
    const Case cases[] = {
        // 5 m out and 15 m wide: on the line from the goal's centre to the ball.
        {-47.0f, 15.0f, PlayerRoles::KEEPER, 5.0f * post / 15.0f - 52.0f, post},
        {-47.0f, -15.0f, PlayerRoles::KEEPER, 5.0f * post / 15.0f - 52.0f, -post},
        // 10 m out in the middle: 6 m out on the arc.
        {-42.0f, 0.0f, PlayerRoles::KEEPER, -48.0f, 0.0f},
        // Halfway: the penalty spot distance caps the depth.
        {0.0f, 0.0f, PlayerRoles::KEEPER, -52.0f + std::min(52.0f / 104.0f * 16.5f, 11.0f), 0.0f},
        // Far up the pitch a modern keeper stands further out.
        {20.0f, 10.0f, PlayerRoles::KEEPER, -41.0f, 10.0f / 78.0f * 7.32f},
        {20.0f, 10.0f, PlayerRoles::MODERN_KEEPER, 72.0f / 104.0f * 16.5f * 1.05f - 52.0f, 10.0f / 78.0f * 7.32f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "ball " << c.bx << ", " << c.by);
        keeper->currentTacticalRole = c.role;
        Ref<v3d> ball = makeRef<v3d>(c.bx, c.by, 0.0f);
        cFormation::CalculateKeeperFormationPosition(keeper, ball);
        EXPECT_NEAR(keeper->formationPosition->vx, c.x, 1e-4f);
        EXPECT_NEAR(keeper->formationPosition->vy, c.y, 1e-4f);

        // The dead-ball target is the same place.
        Ref<v3d> target = s.home->GetBallFormationPosition(keeper, ball, v2d(), noJiggle(), nullptr);
        ASSERT_TRUE(target);
        EXPECT_NEAR(target->vx, c.x, 1e-4f);
        EXPECT_NEAR(target->vy, c.y, 1e-4f);
    }
}

TEST(FormationPositions, AKeeperNearHisGoalRunsAtTheDistanceSpeed) {
    ShapeScene s;
    cPlayer* keeper = s.player(TeamID::HOME, 1);
    Ref<v3d> ball = makeRef<v3d>(-42.0f, 0.0f, 0.0f);
    s.place(keeper, -47.0f, 0.0f);
    keeper->formationRunSpeed = 0.0f;
    cFormation::CalculateKeeperFormationPosition(keeper, ball);
    EXPECT_EQ(keeper->formationRunSpeed, 5.0f);
    EXPECT_TRUE(keeper->formationPosChanged);

    s.place(keeper, -40.0f, 0.0f);
    keeper->formationRunSpeed = 0.0f;
    cFormation::CalculateKeeperFormationPosition(keeper, ball);
    EXPECT_EQ(keeper->formationRunSpeed, 0.0f);
}

TEST(FormationPositions, TargetsStopAtTheOffsideLineAndInsideTheTouchlines) {
    ShapeScene s;
    // Two opponents deep in their half (their frame x -5 and -8): their line
    // is 5 m into their half, so no target may pass 1 m in this side's frame.
    s.place(s.player(TeamID::AWAY, 2), 5.0f, 3.0f);
    s.place(s.player(TeamID::AWAY, 3), 8.0f, -3.0f);
    cFormationOptions options = noJiggle();
    Ref<v3d> ball = makeRef<v3d>(0.0f, 30.0f, 0.0f);
    s.home->formationToBallPos(ball, TeamID::HOME, &options);

    EXPECT_FLOAT_EQ(s.home->lastOffsideLine, 1.0f);
    bool someoneCapped = false;
    for (const auto& [pos, p] : s.home->teamPos) {
        SCOPED_TRACE(pos);
        ASSERT_TRUE(p->lastFormationFromBallPos);
        EXPECT_LE(p->lastFormationFromBallPos->vx, 1.0f);
        EXPECT_LE(std::fabs(p->lastFormationFromBallPos->vy), 37.0f);
        if (p->lastFormationFromBallPos->vx == 1.0f) someoneCapped = true;
        EXPECT_TRUE(p->formationPosChanged);
        EXPECT_TRUE(p->runFromFormation);
    }
    EXPECT_TRUE(someoneCapped);
    EXPECT_EQ(s.home->offsideTrapLine, -52.0f);
}

TEST(FormationPositions, AMirroredSideGetsMirroredTargets) {
    std::vector<v3d> forward;
    std::vector<v3d> backward;
    for (int direction : {1, -1}) {
        ShapeScene s;
        s.home->setGoalDirection(direction);
        s.away->setGoalDirection(-direction);
        const float d = static_cast<float>(direction);
        cFormationOptions options = noJiggle();
        Ref<v3d> ball = makeRef<v3d>(10.0f * d, 5.0f * d, 0.0f);
        s.home->formationToBallPos(ball, TeamID::HOME, &options);
        for (const auto& [pos, p] : s.home->teamPos)
            (direction > 0 ? forward : backward).push_back(*p->lastFormationFromBallPos);
    }
    ASSERT_EQ(forward.size(), backward.size());
    for (std::size_t i = 0; i < forward.size(); ++i) {
        EXPECT_FLOAT_EQ(forward[i].vx, -backward[i].vx) << i;
        EXPECT_FLOAT_EQ(forward[i].vy, -backward[i].vy) << i;
    }
}

TEST(FormationPositions, OnlyTargetsNearTheBallAreJiggled) {
    ShapeScene s;
    cPlayer* p = s.player(TeamID::HOME, 3);
    p->currentTacticalPos = TacticalPos::DC;
    p->currentTacticalRole = PlayerRoles::GENERAL_DEF;
    cFormationOptions options;
    options.jiggleDist = 30.0f;
    Ref<v3d> ball = makeRef<v3d>(0.0f, 0.0f, 0.0f);

    int before = s.seed();
    s.home->GetBallFormationPosition(p, ball, v2d(-40.0f, 0.0f), options, nullptr);
    EXPECT_EQ(s.stepsSince(before), 0);

    before = s.seed();
    Ref<v3d> near = s.home->GetBallFormationPosition(p, ball, v2d(-10.0f, 0.0f), options, nullptr);
    EXPECT_EQ(s.stepsSince(before), 2);
    ASSERT_TRUE(near);

    // Team positions outside 1..11 have no target.
    p->teamPos = 12;
    EXPECT_FALSE(s.home->GetBallFormationPosition(p, ball, v2d(-10.0f, 0.0f), options, nullptr));
}

TEST(FormationPositions, OverriddenAndOccupiedPlayersKeepTheirRuns) {
    ShapeScene s;
    cPlayer* overridden = s.player(TeamID::HOME, 4);
    cPlayer* occupied = s.player(TeamID::HOME, 5);
    s.place(overridden, -20.0f, 0.0f, 2.0f, 0.0f);
    s.place(occupied, -25.0f, 5.0f);
    overridden->overrideFormations = true;
    occupied->setIndependent(indyTypes::OCCUPIED, 0.0f, 2.0f);
    const float stopA = overridden->newRun->stop;
    const std::size_t sectionsA = overridden->newRun->sections.size();
    const float stopB = occupied->newRun->stop;

    cFormationOptions options = noJiggle();
    s.home->formationToBallPos(makeRef<v3d>(0.0f, 0.0f, 0.0f), TeamID::HOME, &options);

    EXPECT_EQ(overridden->newRun->stop, stopA);
    EXPECT_EQ(overridden->newRun->sections.size(), sectionsA);
    EXPECT_EQ(occupied->newRun->stop, stopB);
    for (cPlayer* p : {overridden, occupied}) {
        EXPECT_TRUE(p->makingIndependentRun);
        EXPECT_TRUE(p->formationPosChanged);
        EXPECT_FALSE(p->runFromFormation);
    }
    // The others were sent on their way.
    EXPECT_GT(s.player(TeamID::HOME, 6)->newRun->stop, kStateTime);
}

TEST(FormationPositions, ShortRunsAreStretchedToTheMaximumTime) {
    ShapeScene s;
    cFormationOptions options = noJiggle();
    // Everybody starts at his own target, so every natural run is short.
    Ref<v3d> ball = makeRef<v3d>(0.0f, 0.0f, 0.0f);
    s.home->formationToBallPos(ball, TeamID::HOME, &options);
    for (const auto& [pos, p] : s.home->teamPos) s.place(p, p->lastFormationFromBallPos->vx, p->lastFormationFromBallPos->vy);

    options.maxTime = 5.0f;
    const float longest = s.home->formationToBallPos(ball, TeamID::HOME, &options);
    EXPECT_LT(longest, 5.0f);
    for (const auto& [pos, p] : s.home->teamPos) {
        SCOPED_TRACE(pos);
        // He gets there at the maximum time and stands there a moment.
        EXPECT_NEAR(p->newRun->stop, kStateTime + 5.1f, 1e-3f);
        Ref<v3d> there = p->newRun->position(5.0f, nullptr);
        EXPECT_NEAR(there->vx, p->lastFormationFromBallPos->vx, 1e-3f);
        EXPECT_NEAR(there->vy, p->lastFormationFromBallPos->vy, 1e-3f);
        Ref<v3d> end = p->newRun->endPosition();
        EXPECT_NEAR(end->vx, p->lastFormationFromBallPos->vx, 1e-3f);
        EXPECT_NEAR(end->vy, p->lastFormationFromBallPos->vy, 1e-3f);
    }
}

// A stretched run arrives in its time still moving; a run followed past its
// end goes on at the velocity it ends with. A player whose state lasts
// longer than his stretched run must wait at his place, not walk on past it
// (a card decision's shape by the touch line walked players off the pitch).
TEST(FormationPositions, AStretchedRunEndsAtRestAtThePlace) {
    struct Start {
        const char* what;
        float dx, dy, vx, vy;  // from his place, and his velocity
    };
    const Start starts[] = {
        {"standing 7 m short", 0.0f, 7.0f, 0.0f, 0.0f},
        {"running onto it", -9.0f, 0.0f, 3.0f, 0.0f},
        {"running across it", 2.0f, -5.0f, 0.0f, -4.0f},
    };
    for (const Start& start : starts) {
        SCOPED_TRACE(start.what);
        ShapeScene s;
        cFormationOptions options = noJiggle();
        Ref<v3d> ball = makeRef<v3d>(0.0f, 0.0f, 0.0f);
        cPlayer* p = s.player(TeamID::HOME, 6);
        s.home->formationToBallPos(ball, TeamID::HOME, &options);
        const Ref<v3d> place = v3d::clone(p->lastFormationFromBallPos);
        s.place(p, place->vx + start.dx, place->vy + start.dy, start.vx, start.vy);

        options.maxTime = 8.0f;
        const float natural = s.home->formationToBallPos(ball, TeamID::HOME, &options);
        ASSERT_LT(natural, options.maxTime) << "his run is not stretched";
        ASSERT_NEAR(p->lastFormationFromBallPos->vx, place->vx, 1e-4f);
        ASSERT_NEAR(p->lastFormationFromBallPos->vy, place->vy, 1e-4f);

        // The state lasts seconds longer: the match follows his run on to
        // its end and past it (queries from then, times from the state's start).
        const float later = options.maxTime + 6.0f;
        p->syncToLiveTime(kStateTime + later);
        for (float t : {options.maxTime, options.maxTime + 0.5f, later}) {
            SCOPED_TRACE(t);
            Ref<v3d> at = p->newRun->position(t - later, nullptr);
            EXPECT_NEAR(at->vx, place->vx, 1e-3f);
            EXPECT_NEAR(at->vy, place->vy, 1e-3f);
        }
        Ref<v3d> still = p->newRun->velocity(0.0f, nullptr);
        EXPECT_NEAR(std::hypot(still->vx, still->vy), 0.0f, 1e-4f);
    }
}

// A player in the middle of a slide or a fall keeps the action he is on
// when the others' short runs are stretched to the maximum time: his run of
// this state is what he follows until it ends, so it must stay in use.
TEST(FormationPositions, APlayerOnHisOwnActionKeepsItWhenRunsAreStretched) {
    ShapeScene s;
    cFormationOptions options = noJiggle();
    Ref<v3d> ball = makeRef<v3d>(0.0f, 0.0f, 0.0f);
    cPlayer* slider = s.player(TeamID::HOME, 6);
    s.home->formationToBallPos(ball, TeamID::HOME, &options);
    const Ref<v3d> place = v3d::clone(slider->lastFormationFromBallPos);
    options.maxTime = 5.0f;
    for (indyTypes own : {indyTypes::SLIDING, indyTypes::FALLING}) {
        SCOPED_TRACE(static_cast<int>(own));
        // A few metres short of his place, so his run there is short.
        s.place(slider, place->vx - 4.0f, place->vy, 6.0f, 0.0f);
        slider->run = cRun::runToStop(slider->startPosition, slider->startVelocity, 30.0f);
        slider->run->stop += 1.0f;
        slider->moved = true;
        slider->setIndependent(own, 0.0f, slider->run->stop);
        const Ref<cRun> action = slider->run;
        const Ref<v3d> at = cRun::position(action, 0.5f);

        s.home->formationToBallPos(ball, TeamID::HOME, &options);
        // The state ends: what he follows is his action, not a run to his place.
        slider->runToNewRun(kStateTime, kStateTime + 2.0f);
        EXPECT_TRUE(slider->run->used) << "his action was dropped for a formation run";
        Ref<v3d> shown = slider->newRun->position(0.5f, nullptr);
        EXPECT_NEAR(shown->vx, at->vx, 1e-4f);
        EXPECT_NEAR(shown->vy, at->vy, 1e-4f);
    }
}

TEST(FormationPositions, APauseWaitsADrawnTimeBeforeEachRun) {
    ShapeScene s;
    cFormationOptions options = noJiggle();
    options.pause = cRange(1.0f, 2.0f);
    const int before = s.seed();
    s.home->formationToBallPos(makeRef<v3d>(0.0f, 0.0f, 0.0f), TeamID::HOME, &options);
    EXPECT_EQ(s.stepsSince(before), static_cast<int>(s.home->teamPos.size()));
}

TEST(FormationPositions, StandstillStopsWhoeverHasNotMoved) {
    ShapeScene s;
    cPlayer* running = s.player(TeamID::HOME, 7);
    cPlayer* busy = s.player(TeamID::HOME, 8);
    s.place(running, 10.0f, 0.0f, 3.0f, 0.0f);
    s.place(busy, 0.0f, 0.0f, 3.0f, 0.0f);
    busy->moved = true;
    Ref<cRun> busyRun = busy->run;

    const float t = s.home->standstill(nullptr, 1.0f);
    EXPECT_GE(t, 0.1f);
    // He brakes to rest along his way (towards the point 1.5 m + 1 m on).
    Ref<v3d> end = cRun::position(running->run, running->run->stop);
    Ref<v3d> still = cRun::velocity(running->run, running->run->stop);
    EXPECT_GT(end->vx, 10.0f);
    EXPECT_LE(end->vx, 12.5f);
    EXPECT_NEAR(end->vy, 0.0f, 1e-4f);
    EXPECT_NEAR(v3d::length(still), 0.0f, 1e-4f);
    EXPECT_TRUE(running->runFromFormation);
    EXPECT_EQ(busy->run.get(), busyRun.get());
}

TEST(FormationPositions, QuickArrayFollowsTheTeamPositionMap) {
    ShapeScene s;
    cTeam* t = s.home;
    t->teamPos.clear();
    t->teamPos.set(3, t->players.get(3));
    t->teamPos.set(1, t->players.get(1));
    t->CreateQuickTeamPos();
    EXPECT_EQ(t->quickTeamLength, 2);
    EXPECT_EQ(t->quickTeamPos[0], t->players.get(3));
    EXPECT_EQ(t->quickTeamPos[1], t->players.get(1));
    EXPECT_EQ(t->quickTeamPos[2], nullptr);
    EXPECT_EQ(t->players.get(1)->quickTeamPos, 1);
    EXPECT_FALSE(t->teamSetupChanged);
}

TEST(FormationPositions, FlippedFormationsAndPlaces) {
    ShapeScene s;
    const std::vector<v2d> places{{1.0f, 2.0f}, {-3.0f, 4.0f}};
    s.home->setGoalDirection(1);
    EXPECT_EQ(s.home->formationFlip(places)[1].x, -3.0f);
    EXPECT_EQ(s.home->getFormationPos(1, places)->vy, 4.0f);
    s.home->setGoalDirection(-1);
    EXPECT_EQ(s.home->formationFlip(places)[1].x, 3.0f);
    EXPECT_EQ(s.home->formationFlip(places)[1].y, -4.0f);
    Ref<v3d> p = s.home->getFormationPos(0, places);
    EXPECT_EQ(p->vx, -1.0f);
    EXPECT_EQ(p->vy, -2.0f);
    EXPECT_THROW(s.home->getFormationPos(2, places), std::out_of_range);
}
