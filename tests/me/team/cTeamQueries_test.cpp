#include "support/TeamTestSupport.h"

#include "me/flow/engineStates.h"
#include "me/geometry/cNewRun.h"
#include "me/setup/cInstructions.h"
#include "me/setup/cMatchStats.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>
#include <vector>

using namespace ME;
using namespace teamtest;

namespace {

constexpr float kInf = std::numeric_limits<float>::infinity();

class TeamQueriesTest : public ::testing::Test {
protected:
    void SetUp() override {
        fixture = fixtureWithSeed(77);
        engine = serverEngine(*fixture);
        match = engine->match.get();
        team = match->team(TeamID::HOME);
        g = static_cast<float>(team->goalDirection);
        // Everyone far away unless a test places him.
        for (const auto& [num, p] : team->players) place(num, 45.0f * g, 35.0f);
        int i = 0;
        for (const auto& [pos, p] : team->teamPos) team->quickTeamPos[static_cast<std::size_t>(i++)] = p;
        team->quickTeamLength = i;
    }

    // Stands the player at (x, y) for the whole state, now and as shown.
    cPlayer* place(int num, float x, float y) {
        cPlayer* p = team->players.get(num);
        p->newRun = makeRef<cNewRun>(makeRef<v3d>(x, y, 0.0f), 0.0f);
        if (p->run) p->run->used = false;
        p->startPosition = makeRef<v3d>(x, y, 0.0f);
        p->stateEndPosition = makeRef<v3d>(x, y, 0.0f);
        p->livePosition = makeRef<v3d>(x, y, 0.0f);
        return p;
    }

    std::unique_ptr<SeFixtureInfo> fixture;
    std::unique_ptr<cSoccerEngine> engine;
    cMatch* match = nullptr;
    cTeam* team = nullptr;
    float g = 1.0f;
};

Ref<v3d> V(float x, float y, float z = 0.0f) { return makeRef<v3d>(x, y, z); }

}  // namespace

TEST_F(TeamQueriesTest, ClosePlayerIsMeasuredAlongTheAxes) {
    place(2, 3.0f, 3.0f);  // 6 along the axes, 4.24 straight
    place(3, 5.0f, 0.0f);  // 5 along the axes, 5 straight
    EXPECT_EQ(team->getClosePlayer(V(0, 0), 0.0f, nullptr), 3);
    cNearest n = team->getClosePlayer2(V(0, 0), 0.0f, nullptr);
    EXPECT_EQ(n.player->playerNum, 3);
    EXPECT_FLOAT_EQ(n.dist, 5.0f);
    const std::vector<int> three{3};
    EXPECT_EQ(team->getClosePlayer(V(0, 0), 0.0f, &three), 2);
}

TEST_F(TeamQueriesTest, EveryoneIgnoredGivesNoPlayer) {
    const std::vector<int> all = team->getPlayersOnPitch(nullptr);
    EXPECT_EQ(team->getClosePlayer(V(0, 0), 0.0f, &all), 0);
    cNearest n = team->getClosePlayer2(V(0, 0), 0.0f, &all);
    EXPECT_EQ(n.player, nullptr);
    EXPECT_EQ(n.dist, kInf);
    EXPECT_TRUE(team->getPlayersOnPitch(&all).empty());
}

TEST_F(TeamQueriesTest, NearestQuickUsesSquaredDistancesAndALimit) {
    place(4, 1.0f, 2.0f);
    cNearest n = team->GetNearestPlayerQuick(V(0, 0), -1, true);
    EXPECT_EQ(n.player->playerNum, 4);
    EXPECT_FLOAT_EQ(n.dist, 5.0f);
    // Skipping the team position of player 4.
    n = team->GetNearestPlayerQuick(V(0, 0), team->players.get(4)->teamPos, false);
    EXPECT_NE(n.player->playerNum, 4);
    // Nobody within about 316 m: no player, and the starting squared distance.
    n = team->GetNearestPlayerQuick(V(400, 0), -1, true);
    EXPECT_EQ(n.player, nullptr);
    EXPECT_EQ(n.dist, 100000.0f);
}

TEST_F(TeamQueriesTest, ClosestPlayersKeepTheSecondBehindTheLimit) {
    place(2, 10.0f * g, 0.0f);
    place(3, -5.0f * g, 0.0f);
    place(4, 20.0f * g, 0.0f);
    Ref<v3d> point = V(9.0f * g, 0.0f);  // player 2 at 1 m, player 3 at 14 m, player 4 at 11 m
    std::array<int, 2> r = team->getClosestPlayers(point, nullptr, nullptr, nullptr, 0.0f);
    EXPECT_EQ(r[0], 2);
    EXPECT_EQ(r[1], 3);  // player 4 is nearer but ahead of the limit
    r = team->getClosestPlayers(point, nullptr, nullptr, nullptr, 100.0f);
    EXPECT_EQ(r[0], 2);
    EXPECT_EQ(r[1], 4);
    // Without a limit the nearest comes first; the second is only a placeholder.
    r = team->getClosestPlayers(point, nullptr, nullptr, nullptr, -kInf);
    EXPECT_EQ(r[0], 2);

    // Overrides: by player number first, then by team position.
    std::map<int, v2d> byNumber{{5, v2d(9.0f * g, 0.5f)}};
    r = team->getClosestPlayers(point, nullptr, &byNumber, nullptr, 100.0f);
    EXPECT_EQ(r[0], 5);
    EXPECT_EQ(r[1], 2);

    std::vector<int> allButOne = team->getPlayersOnPitch(nullptr);
    allButOne.pop_back();
    EXPECT_THROW(team->getClosestPlayers(point, &allButOne, nullptr, nullptr, 0.0f), std::logic_error);
}

TEST_F(TeamQueriesTest, CirclesAndCrowding) {
    place(6, 3.0f, 0.0f);
    place(7, 0.0f, 4.0f);
    Ref<v3d> origin = V(0, 0);
    EXPECT_EQ(team->getPlayersInCircle(origin, 4.0f, nullptr, 0.0f), (std::vector<int>{6}));  // strict
    EXPECT_EQ(team->getPlayersInCircle(origin, 4.01f, nullptr, 0.0f), (std::vector<int>{6, 7}));
    EXPECT_EQ(team->CountPlayersInCircle(V(0, 0, 3), 4.0f, 0.0f), 0);  // all three axes count
    EXPECT_EQ(team->GetPlayersInCircle(origin, 5.0f, 0.0f).size(), 2u);
    EXPECT_EQ(team->GetPlayersInCircleQuick(origin, 5.0f, team->players.get(7)->teamPos, true).size(), 1u);

    // Nobody near: the search radius. One player: his distance.
    EXPECT_EQ(team->GetScaledClosePlayerDistanceQuick(V(-30, -30), 10.0f, 0.5f, -1, true), 10.0f);
    EXPECT_FLOAT_EQ(team->GetScaledClosePlayerDistanceQuick(V(3, 2), 2.5f, 0.5f, -1, true), 2.0f);
    // Two: the nearest distance scaled down, in collection order: f = 0.65, then 0.525.
    EXPECT_FLOAT_EQ(team->GetScaledClosePlayerDistanceQuick(origin, 10.0f, 0.5f, -1, false), 0.525f * 3.0f);
    // A missing start position is taken from the player's run.
    team->players.get(6)->startPosition = nullptr;
    EXPECT_FLOAT_EQ(team->GetScaledClosePlayerDistanceQuick(V(3, 2), 2.5f, 0.5f, -1, true), 2.0f);
    ASSERT_TRUE(team->players.get(6)->startPosition);
    EXPECT_EQ(team->players.get(6)->startPosition->vx, 3.0f);
}

// A player on the quick list with no end position stored (a substitute who
// came on after the side's end positions were last stored: a match stopped
// on it) is read where his run has him at the state's end, as the scaled
// distance reads him; a missing start position likewise.
TEST_F(TeamQueriesTest, AMissingEndPositionIsReadWhereTheStateEndsHim) {
    cMatch::simTime = 10.0f;
    match->time = 10.0f;
    match->nextStateTime = 12.0f;
    cPlayer* sub = place(8, 0.0f, 0.0f);
    sub->newRun = makeRef<cNewRun>(V(0, 0), 10.0f);
    sub->newRun->addSection(4.0f, V(0, 0), V(2, 0));  // 4 m on at the state's end
    sub->stateEndPosition = nullptr;
    Ref<v3d> origin = V(0, 0);
    EXPECT_TRUE(team->GetPlayersInCircleQuick(origin, 3.0f, -1, false).empty());
    ASSERT_TRUE(sub->stateEndPosition);
    EXPECT_FLOAT_EQ(sub->stateEndPosition->vx, 4.0f);
    EXPECT_EQ(team->GetPlayersInCircleQuick(V(4, 0), 1.0f, -1, false), (std::vector<cPlayer*>{sub}));
    // A missing start position likewise, where he is at the state's start.
    sub->startPosition = nullptr;
    EXPECT_EQ(team->GetPlayersInCircleQuick(origin, 1.0f, -1, true), (std::vector<cPlayer*>{sub}));
    ASSERT_TRUE(sub->startPosition);
    EXPECT_FLOAT_EQ(sub->startPosition->vx, 0.0f);
    cMatch::simTime = 0.0f;
}

// The crowding query works on locals and writes the side's loop fields once
// at its end: they must hold what a loop writing them at every step leaves
// (the last slot looked at, the last distance measured, the count), also when
// the last slots are empty or ignored; a missing end place is taken from the
// run at the state's end, before it is measured.
TEST_F(TeamQueriesTest, TheCrowdingQueryLeavesTheLoopFieldsAsItsLastStep) {
    cPlayer* near = place(6, 3.0f, 0.0f);
    cPlayer* last = place(7, 0.0f, 4.0f);
    // The two last, each once; the ignored last one is looked at, not measured.
    int length = 0;
    for (const auto& [pos, p] : team->teamPos)
        if (p != near && p != last) team->quickTeamPos[static_cast<std::size_t>(length++)] = p;
    team->quickTeamPos[static_cast<std::size_t>(length++)] = near;
    team->quickTeamPos[static_cast<std::size_t>(length++)] = last;
    team->quickTeamLength = length;
    near->stateEndPosition = nullptr;
    match->nextStateTime = match->time + 1.0f;
    EXPECT_FLOAT_EQ(team->GetScaledClosePlayerDistanceQuick(V(0, 0), 5.0f, 0.5f, last->teamPos, false), 3.0f);
    ASSERT_TRUE(near->stateEndPosition);
    EXPECT_EQ(near->stateEndPosition->vx, 3.0f);
    EXPECT_EQ(team->cPICQplayer, last);
    EXPECT_EQ(team->gPICQdist, 9.0f);
    EXPECT_EQ(team->gPICQrad2, 25.0f);
    EXPECT_EQ(team->cPICQIndex, length);

    // An empty last slot is the last one looked at; with nobody measured the
    // distance stays as it was.
    team->quickTeamPos[static_cast<std::size_t>(length - 1)] = nullptr;
    team->gPICQdist = -1.0f;
    EXPECT_EQ(team->GetScaledClosePlayerDistanceQuick(V(0, 0), 2.0f, 0.5f, -1, true), 2.0f);
    EXPECT_EQ(team->cPICQplayer, nullptr);
    EXPECT_EQ(team->gPICQdist, 9.0f);
    team->quickTeamLength = 0;
    team->gPICQdist = -1.0f;
    team->cPICQplayer = near;
    EXPECT_EQ(team->GetScaledClosePlayerDistanceQuick(V(0, 0), 2.0f, 0.5f, -1, true), 2.0f);
    EXPECT_EQ(team->gPICQdist, -1.0f);
    EXPECT_EQ(team->cPICQplayer, near);
    EXPECT_EQ(team->cPICQIndex, 0);
}

TEST_F(TeamQueriesTest, KeeperCaptainAndLivePositions) {
    EXPECT_EQ(team->getKeeperNum(), team->teamPos.get(1)->playerNum);
    team->inst->captain.value = 6;  // team position 7
    EXPECT_EQ(team->GetCaptain(), team->teamPos.get(7));
    team->teamPos.erase(7);  // sent off
    EXPECT_EQ(team->GetCaptain(), team->teamPos.get(team->teamPos.front().first));

    place(8, 1.0f, 1.0f);
    EXPECT_EQ(team->getClosestPlayerLive(V(0, 0)), 8);
    team->teamPos.erase(1);
    EXPECT_THROW(team->getKeeperNum(), std::logic_error);
}

TEST_F(TeamQueriesTest, OffThePitchAndIndependentRuns) {
    EXPECT_FALSE(team->allPlayersOffPitch());
    for (const auto& [num, p] : team->players) place(num, 0.0f, -45.0f);
    EXPECT_TRUE(team->allPlayersOffPitch());
    EXPECT_TRUE(team->getIndependentPlayers().empty());
    team->players.get(9)->setIndependent(indyTypes::SLIDING, 0.0f, 2.0f);
    EXPECT_EQ(team->getIndependentPlayers(), (std::vector<int>{9}));

    Ref<v3d> f = cTeam::flipCoords(V(3, -4, 1), true);
    EXPECT_EQ(f->vx, -3.0f);
    EXPECT_EQ(f->vy, 4.0f);
    EXPECT_EQ(f->vz, 1.0f);
}

TEST_F(TeamQueriesTest, PreviousTeammateFollowsPossession) {
    match->teamInPlay = TeamID::HOME;
    match->prevPlayerOnBall = 6;
    team->UpdatePreviousTeammate();
    EXPECT_EQ(team->previousTeammate, team->players.get(6));
    match->prevPlayerOnBall = 14;  // not on the pitch: kept
    team->UpdatePreviousTeammate();
    EXPECT_EQ(team->previousTeammate, team->players.get(6));

    match->teamInPlay = TeamID::AWAY;
    for (int s : {engineStates::GOAL, engineStates::HITTING_POST, engineStates::FREE_BALL,
                  engineStates::KEEPER_MAKING_SAVE}) {
        match->engineState = s;
        team->UpdatePreviousTeammate();
        EXPECT_EQ(team->previousTeammate, team->players.get(6)) << s;
    }
    match->engineState = engineStates::PLAYER_IN_CONTROL;
    team->UpdatePreviousTeammate();
    EXPECT_EQ(team->previousTeammate, nullptr);
}

TEST_F(TeamQueriesTest, GoalDifferenceAndAttackingSide) {
    match->matchStats->team(TeamID::HOME).score = 1;
    match->matchStats->team(TeamID::AWAY).score = 3;
    EXPECT_EQ(team->getGoalDifference(), -2);
    EXPECT_EQ(team->OtherTeam()->getGoalDifference(), 2);

    match->teamIntentsCalculated = false;
    match->fiftyFiftyState = false;
    match->teamInPlay = TeamID::UNDEFINED;
    match->nextTeamInPlay = TeamID::AWAY;
    EXPECT_FALSE(team->IsAttacking());
    EXPECT_EQ(match->attackersID, TeamID::AWAY);
    // Decided once per state.
    match->teamInPlay = TeamID::HOME;
    EXPECT_FALSE(team->IsAttacking());
    match->teamIntentsCalculated = false;
    match->nextTeamInPlay = TeamID::UNDEFINED;
    match->teamInPlay = TeamID::UNDEFINED;
    EXPECT_TRUE(team->IsAttacking());  // nobody in play: HOME
}
