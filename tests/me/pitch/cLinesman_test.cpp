#include "me/pitch/cLinesman.h"

#include "me/geometry/cDebugMatch.h"
#include "me/pitch/OfficialsFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

using namespace ME;
using namespace ME::test;

namespace {

using es = engineStates;
using Patrol = cLinesman::PatrolArea;

class LinesmanTest : public OfficialsTest {
protected:
    // Persons standing at the given points, as one side's players on the pitch.
    std::vector<std::unique_ptr<cPerson>> squad;
    std::vector<cPerson*> standing(std::initializer_list<std::pair<float, float>> points) {
        std::vector<cPerson*> out;
        for (auto [x, y] : points) {
            squad.push_back(std::make_unique<cPerson>());
            squad.back()->newRun = makeRef<cNewRun>(V(x, y), 0.0f);
            out.push_back(squad.back().get());
        }
        return out;
    }
    void placeAt(cLinesman& l, float x, float y) {
        cMatch::simTime = 10.0f;
        l.newRun = makeRef<cNewRun>(V(x, y), 10.0f);
    }
};

TEST_F(LinesmanTest, EachLinesmanFollowsTheSideDefendingItsHalf) {
    struct Case {
        int homeDir;
        bool left;
        Patrol patrol;
        TeamID follows;
        float lineY;
    };
    const Case cases[] = {
        {1, true, Patrol::BOTTOM_LEFT, TeamID::HOME, 40.5f},
        {1, false, Patrol::TOP_RIGHT, TeamID::AWAY, -40.5f},
        {-1, true, Patrol::TOP_LEFT, TeamID::AWAY, -40.5f},
        {-1, false, Patrol::BOTTOM_RIGHT, TeamID::HOME, 40.5f},
    };
    for (const Case& c : cases) {
        setHomeDirection(c.homeDir);
        cLinesman l(&engine);
        l.isOnLeftOfPitch = c.left;
        cTeam* t = l.GetTeamToFollow();
        EXPECT_EQ(l.currentPatrol, c.patrol);
        EXPECT_EQ(t->homeAway, c.follows);
        EXPECT_EQ(l.GetLinesmanYPosition(), c.lineY);
    }
}

TEST_F(LinesmanTest, KickOffPositionAndChangeOfEnds) {
    cLinesman l(&engine);
    l.initState();
    EXPECT_EQ(l.personType, personTypes::LINESMAN);
    EXPECT_EQ(l.patrolTeam, home);
    expectVec(l.getPosition(0.0f), 0.0f, 40.5f);
    EXPECT_EQ(eventsOf(&l), std::vector<float>{0.1f});
    // After the sides change ends the next step patrols the tunnel side.
    setHomeDirection(-1);
    cOfficialsView v = view(es::KICK_OFF_PREPARE);
    placeAt(l, 0.0f, 40.5f);
    l.linesmanRunState(v);
    EXPECT_EQ(l.currentPatrol, Patrol::TOP_LEFT);
    EXPECT_EQ(l.patrolTeam, away);
    EXPECT_EQ(l.GetLinesmanYPosition(), -40.5f);
}

TEST_F(LinesmanTest, ThrowInsAreTakenOnlyOnTheirOwnStretchOfLine) {
    struct Case {
        float x, y;
        Patrol taker;
    };
    const Case cases[] = {
        {-20.0f, -39.0f, Patrol::TOP_LEFT},
        {-20.0f, 39.0f, Patrol::BOTTOM_LEFT},
        {20.0f, -39.0f, Patrol::TOP_RIGHT},
        {20.0f, 39.0f, Patrol::BOTTOM_RIGHT},
    };
    for (const Case& c : cases) {
        Ref<cStateInfo> throwIn = info();
        throwIn->set("pPos", V(c.x, c.y));
        for (Patrol p : {Patrol::TOP_LEFT, Patrol::TOP_RIGHT, Patrol::BOTTOM_LEFT, Patrol::BOTTOM_RIGHT}) {
            cLinesman l(&engine);
            l.currentPatrol = p;
            EXPECT_EQ(l.CheckIfNeededForThrow(view(es::THROW_IN_PREPARE, throwIn)), p == c.taker)
                << c.x << " " << c.y << " " << static_cast<int>(p);
        }
    }
    // Without a throw-in position nobody goes.
    cLinesman l(&engine);
    EXPECT_FALSE(l.CheckIfNeededForThrow(view(es::THROW_IN_PREPARE, info())));
}

TEST_F(LinesmanTest, TheTakerRunsToTheThrowInAndTheOtherFollowsPlay) {
    Ref<cStateInfo> throwIn = info();
    throwIn->set("pPos", V(-20.0f, 39.0f));  // bottom-left stretch: HOME attacking +x
    cOfficialsView v = view(es::OUT_OF_PLAY, throwIn, es::THROW_IN_PREPARE);
    cLinesman left(&engine);
    placeAt(left, -5.0f, 40.5f);
    left.linesmanRunState(v);
    EXPECT_EQ(left.lineState, linesmanStates::THROW_IN);
    expectVec(left.newRun->endPosition(), -20.0f, 40.5f);

    cLinesman right(&engine);
    right.isOnLeftOfPitch = false;
    placeAt(right, 5.0f, -40.5f);
    right.lineState = linesmanStates::OFFSIDE;
    right.linesmanRunState(v);
    EXPECT_EQ(right.lineState, linesmanStates::NONE);

    // Out of play before anything but a throw-in: nothing changes.
    cLinesman idle(&engine);
    placeAt(idle, -5.0f, 40.5f);
    idle.lineState = linesmanStates::THROW_IN;
    EXPECT_EQ(idle.linesmanRunState(view(es::OUT_OF_PLAY, throwIn, es::GOAL_KICK_PREPARE)), 0.1f);
    EXPECT_EQ(idle.lineState, linesmanStates::THROW_IN);
    EXPECT_EQ(idle.newRun->sectionsCount(), 1);
}

// Out of play before a goal kick or a corner nothing plans his run until the
// restart, and each step carries it on as it ends. Following play he arrives
// on the move: carried on, he would go along the line for the whole wait,
// tens of metres past the goal line. He slows to a stop where he is.
TEST_F(LinesmanTest, OutOfPlayBeforeAnythingButAThrowInHeSlowsToAStop) {
    for (int next : {es::GOAL_KICK_PREPARE, es::CORNER_PREPARE}) {
        cLinesman l(&engine);
        cMatch::simTime = 10.0f;
        l.newRun = makeRef<cNewRun>(V(-40.0f, 40.5f), 9.0f);
        l.newRun->addSection(1.0f, V(-40.0f, 40.5f), V(-3.4f, 0.0f));  // at (-43.4, 40.5), 3.4 m/s at 10
        EXPECT_EQ(l.linesmanRunState(view(es::OUT_OF_PLAY, info(), next)), 0.1f) << next;
        l.syncToLiveTime(20.0f);  // ten seconds of waiting, carried on as the run ends
        // Braking at 8 m/s^2 from 3.4 m/s takes 0.7225 m.
        expectVec(l.getPosition(0.0f), -43.4f - 0.7225f, 40.5f);
        EXPECT_EQ(v3d::length(l.newRun->velocity(0.0f)), 0.0f) << next;
    }
}

TEST_F(LinesmanTest, AnOffsideIsFlaggedByTheLeftLinesmanInTheOtherHalf) {
    Ref<cStateInfo> offside = info();
    offside->set("type", std::string("offside"));
    offside->set("foulPos", V(30.0f, 5.0f));
    cLinesman left(&engine);
    placeAt(left, -10.0f, 40.5f);
    left.linesmanRunState(view(es::FREE_KICK_PREPARE, offside));
    EXPECT_EQ(left.lineState, linesmanStates::OFFSIDE);
    expectVec(left.newRun->endPosition(), 30.0f, 40.5f);
    EXPECT_NEAR(v3d::length(left.newRun->endVelocity()), 0.0f, 1e-4f);
    // The caller's position is left alone.
    EXPECT_EQ(offside->getV3d("foulPos")->vy, 5.0f);

    cLinesman right(&engine);
    right.isOnLeftOfPitch = false;
    placeAt(right, 10.0f, -40.5f);
    right.linesmanRunState(view(es::FREE_KICK_PREPARE, offside));
    EXPECT_EQ(right.lineState, linesmanStates::NONE);

    // The flag stays up in the state after, while its previous information says offside.
    cOfficialsView after = view(es::FREE_KICK, info());
    after.prevEngineStateInfo = offside;
    left.lineState = linesmanStates::NONE;
    left.linesmanRunState(after);
    EXPECT_EQ(left.lineState, linesmanStates::OFFSIDE);
}

TEST_F(LinesmanTest, FollowingPlayKeepsLevelWithTheLastDefender) {
    cOfficialsView v = view(es::PLAYER_IN_CONTROL);
    // HOME defends -x: the keeper at -50, the last defender at -30, others ahead or in the other half.
    v.onPitch[0] = standing({{-50.0f, 0.0f}, {-30.0f, 10.0f}, {-20.0f, -5.0f}, {10.0f, 0.0f}});
    cLinesman l(&engine);
    placeAt(l, -25.0f, 40.5f);
    l.linesmanRunState(v);
    EXPECT_EQ(l.patrolTeam, home);
    expectVec(l.newRun->endPosition(), -30.0f, 40.5f);

    // Fewer than two in their own half: the halfway line.
    cOfficialsView few = view(es::PLAYER_IN_CONTROL);
    few.onPitch[0] = standing({{-50.0f, 0.0f}, {10.0f, 0.0f}});
    Ref<v3d> p = l.getLastManPos(few, home, 2.0f);
    expectVec(p, 0.0f, 40.5f);
}

TEST_F(LinesmanTest, FollowingPlayAsksForNoMoreThanTopSpeedAndActsAtLeastOnceASecond) {
    cOfficialsView v = view(es::PLAYER_IN_CONTROL);
    v.onPitch[0] = standing({{-50.0f, 0.0f}, {-45.0f, 10.0f}});
    cLinesman l(&engine);
    placeAt(l, 30.0f, 40.5f);  // 75 m away, 2 s to go: out of reach
    const float t = l.linesmanRunState(v);
    EXPECT_LE(t, 1.0f);
    float top = 0.0f;
    for (float s = 0.0f; s < 12.0f; s += 0.05f) top = std::max(top, v3d::length(l.newRun->velocity(s)));
    EXPECT_LE(top, l.maxiSpeed + 1e-3f);
    EXPECT_GT(top, l.maxiSpeed - 0.5f);
    expectVec(l.newRun->endPosition(), -45.0f, 40.5f);
}

TEST_F(LinesmanTest, DepartureSubstitutionAndTutorialStates) {
    struct Case {
        int state;
        float fromX, fromY;
        float x, y;
    };
    const Case cases[] = {
        {es::HALF_END_DEPART, 0.0f, -40.5f, 0.0f, -50.3f},  // at the tunnel mouth: into the tunnel
        {es::MATCH_END_DEPART, 20.0f, 40.5f, 0.0f, -65.3f},  // elsewhere: to the tunnel's end
        {es::MATCH_FIRST_STATE, 5.0f, 30.0f, 0.0f, 40.5f},
        {es::SUB_START, 0.0f, 40.5f, 10.0f, 40.5f},
        {es::TUTORIAL_END, 0.0f, 40.5f, 52.0f, 0.0f},
    };
    for (const Case& c : cases) {
        cLinesman l(&engine);
        l.GetTeamToFollow();
        placeAt(l, c.fromX, c.fromY);
        l.linesmanRunState(view(c.state));
        expectVec(l.newRun->endPosition(), c.x, c.y, 0.01f);
    }
}

// Walking off he re-plans only once he arrives, and the state's written
// message carries his run as it stands then; its reader carries that run on
// until the next state's sections, some seconds later. Arriving in the
// braking of his run, carried on he would brake past rest and race back
// round the end of the tunnel, hundreds of metres. He stands where he
// arrives: at the tunnel's end from the pitch, at its mouth from there.
TEST_F(LinesmanTest, WalkingOffHeStandsWhereHeArrives) {
    struct Case {
        int state;
        float fromX, fromY;
        float x, y;
    };
    const Case cases[] = {
        {es::HALF_END_DEPART, 4.3f, -40.5f, 0.0f, -65.3f},
        {es::HALF_END_DEPART, 0.0f, -65.3f, 0.0f, -50.3f},
        {es::MATCH_END_DEPART, -33.0f, -40.5f, 0.0f, -65.3f},
    };
    for (const Case& c : cases) {
        cLinesman l(&engine);
        l.GetTeamToFollow();
        placeAt(l, c.fromX, c.fromY);
        const float t = l.linesmanRunState(view(c.state));
        // Re-planned as he arrives.
        EXPECT_NEAR(10.0f + t, l.newRun->stop - 0.1f, 1e-3f) << c.state;
        // Read ten seconds past the run's end: still there, at rest.
        const float later = l.newRun->stop + 10.0f - cMatch::simTime;
        expectVec(l.newRun->position(later), c.x, c.y, 0.01f);
        EXPECT_EQ(v3d::length(l.newRun->velocity(later)), 0.0f) << c.state;
    }
}

TEST_F(LinesmanTest, StepsAndAlerts) {
    cLinesman l(&engine);
    l.initState();
    // A kicked ball leaves the linesmen's plan alone.
    l.alert(alerts::BALL_KICKED, 3.0f);
    EXPECT_EQ(eventsOf(&l), std::vector<float>{0.1f});
    l.alert(alerts::KICK_OFF, 4.0f);
    EXPECT_EQ(eventsOf(&l), std::vector<float>{4.0f});
    expectVec(l.getPosition(0.0f), 0.0f, 40.5f);
    // Only the line state is saved.
    l.lineState = linesmanStates::OFFSIDE;
    Ref<cLinesmanState> s = l.saveState();
    l.lineState = linesmanStates::NONE;
    l.loadState(s);
    EXPECT_EQ(l.lineState, linesmanStates::OFFSIDE);
}

TEST_F(LinesmanTest, TheDeveloperDumpRefusesNamesThatCouldLeadElsewhere) {
    cLinesman l(&engine);
    for (const char* bad : {"", "../x", "a/b", "c:\\d", "x.txt"})
        EXPECT_THROW(l.debugDumpStats(bad), std::invalid_argument) << bad;
    EXPECT_EQ(l.statsCount, 0);
}

// The developer's test move runs to the debug target, alternately arriving
// at a standstill and at speed.
TEST_F(LinesmanTest, TheTestMoveRunsToTheDebugTarget) {
    cLinesman l(&engine);
    Ref<v3d> saved = cDebugMatch::refTarget;
    cDebugMatch::refTarget = V(20.0f, 10.0f);
    placeAt(l, 0.0f, 0.0f);
    const float t0 = l.testMovex();
    EXPECT_GT(t0, 1.0f);
    EXPECT_EQ(l.endSpeed, 10);
    expectVec(l.newRun->endPosition(), 20.0f, 10.0f);
    EXPECT_NEAR(v3d::length(l.newRun->endVelocity()), 0.0f, 1e-4f);
    // From the start again, arriving at speed this time (his top speed of 9 m/s caps the 10 asked for).
    placeAt(l, 0.0f, 0.0f);
    l.testMovex();
    EXPECT_EQ(l.endSpeed, 0);
    EXPECT_NEAR(v3d::length(l.newRun->endVelocity()), 9.0f, 1e-3f);
    expectVec(l.newRun->endPosition(), 20.0f, 10.0f);
    cDebugMatch::refTarget = saved;
}

}  // namespace
