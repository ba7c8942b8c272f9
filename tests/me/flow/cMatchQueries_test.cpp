/*
 * Checks the questions a match answers about itself: clamped positions, state codes, set-piece
 * watches, stored data slots, goal build-up, tutorial targets, sides and squads. Many tests fill
 * the fields of a bare cMatch by hand and then ask, because those answers rest on a few fields
 * only. Tests that need teams, players or squads use the fixture, which builds a whole engine and
 * borrows its match. Several of the questions also change the match, such as the watches that
 * store an event position or add up time, so the order of calls within a test matters.
 */
#include "me/flow/cMatch.h"
#include "me/flow/cSoccerEngine.h"
#include "me/flow/cState.h"
#include "me/flow/engineStates.h"
#include "me/geometry/cNewRun.h"
#include "me/player/cPlayer.h"
#include "me/setup/SeFixtureInfo.h"
#include "me/setup/cSquad.h"
#include "me/setup/cTactics.h"
#include "me/team/cTeam.h"
#include "platform/Debug.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

using namespace ME;

namespace {

Ref<v3d> V(float x, float y, float z = 0.0f) { return makeRef<v3d>(x, y, z); }

// A null vector ends only this helper, before the dereference; the calling test carries on. A Ref
// made in the call lives until the call is over, so passing temporaries is fine.
void expectVec(const v3d* v, float x, float y, float z) {
    ASSERT_NE(v, nullptr);
    EXPECT_FLOAT_EQ(v->vx, x);
    EXPECT_FLOAT_EQ(v->vy, y);
    EXPECT_FLOAT_EQ(v->vz, z);
}

// Each test gets a newly built engine. The match pointer is borrowed from the engine and is valid
// only as long as the engine lives; the engine is destroyed before the fixture because it is
// declared after it.
class MatchQueriesTest : public ::testing::Test {
protected:
    void SetUp() override {
        fixture = std::make_unique<SeFixtureInfo>();
        fixture->fixtureInfo->seed = 31;
        engine = std::make_unique<cSoccerEngine>(1, *fixture, nullptr);
        match = engine->match.get();
    }

    std::unique_ptr<SeFixtureInfo> fixture;
    std::unique_ptr<cSoccerEngine> engine;
    cMatch* match = nullptr;
};

}  // namespace

TEST(MatchClamps, PitchWallsAndPenaltyArea) {
    Ref<v3d> p = V(60, -45, 2);
    EXPECT_EQ(cMatch::clampToPitch(p, 1.0f).get(), p.get());  // in place
    // The pitch limits are 52 and 39 from the centre, and the margin of 1 is taken off both: 60
    // becomes 51 and -45 becomes -38. The height is left alone.
    expectVec(p, 51, -38, 2);
    expectVec(cMatch::clampInsideWalls(V(0, -50), 0.0f), 0, -47.3f, 0);
    // The walls are not the same distance away on both sides: y stops at -47.3 one way and at 42.7
    // the other.
    expectVec(cMatch::clampInsideWalls(V(0, 45), 0.0f), 0, 42.7f, 0);
    // The margin moves the limit inwards here as well, from -55.7 to -54.7.
    expectVec(cMatch::clampInsideWalls(V(-60, 0), 1.0f), -54.7f, 0, 0);

    cMatch m;
    cMatchSetup setup;
    m.matchSetup = &setup;
    // The point is moved to the nearest edge of the area on each axis separately: x = 0 goes up to
    // 35.5 and y = 30 comes down to 20.15. The last argument chooses the end, so -1 mirrors x
    // only.
    expectVec(m.clampToPenaltyArea(V(0, 30), 0.0f, 1), 35.5f, 20.15f, 0);
    expectVec(m.clampToPenaltyArea(V(0, 30), 0.0f, -1), -35.5f, 20.15f, 0);
    expectVec(m.clampToPenaltyArea(V(45, -3), 0.0f, 1), 45, -3, 0);  // already inside
}

TEST(MatchClamps, VectorCutAtTheLines) {
    Ref<v3d> start = V(0, 0);
    Ref<v3d> inside = V(10, 10);
    // An end that is already inside comes back as the same object and not as a copy, so changing
    // the result changes the caller's vector.
    EXPECT_EQ(cMatch::clampVecToPitch(start, inside, 0.0f).get(), inside.get());
    // The cut keeps the direction of the vector: x = 104 is twice the limit of 52, so y is halved
    // too, from 20 to 10. Clamping each axis alone would have left y at 20.
    expectVec(cMatch::clampVecToPitch(start, V(104, 20), 0.0f), 52, 10, 0);
    expectVec(cMatch::clampVecToPitch(start, V(-20, -78), 0.0f), -10, -39, 0);
    // Beyond both: the touchline result replaces the goal-line one.
    expectVec(cMatch::clampVecToPitch(start, V(80, 45), 0.0f), 80.0f * (39.0f / 45.0f), 39, 0);
    // Parallel to the line that is crossed: the end itself.
    Ref<v3d> along = V(70, 0);
    EXPECT_EQ(cMatch::clampVecToPitch(V(70, -5), along, 0.0f).get(), along.get());
}

TEST(MatchPredicates, StateTables) {
    EXPECT_FALSE(cMatch::isTacticsAllowed(304));
    EXPECT_TRUE(cMatch::isTacticsAllowed(303));
    for (int s : {11, 57, 106, 217, 301, 302, 305, 306, 307, 600, 607}) EXPECT_TRUE(cMatch::isTacticsAllowed(s)) << s;
    // Many of these codes sit right beside allowed ones, such as 300 and 301, 304 and 303, or 607
    // and 608, to pin down the edges of the ranges.
    for (int s : {1, 10, 300, 304, 308, 599, 608}) EXPECT_FALSE(cMatch::isTacticsAllowed(s)) << s;
    EXPECT_TRUE(cMatch::isSubState(501));
    EXPECT_TRUE(cMatch::isSubState(509));
    EXPECT_FALSE(cMatch::isSubState(500));

    cMatch m;
    struct Case {
        int state;
        bool active;
    };
    // The answer does not follow from one threshold: active and inactive codes alternate, so a new
    // state code has to be placed deliberately.
    const Case cases[] = {{1, true},   {5, false},   {6, true},   {60, false},  {62, true},  {99, true},
                          {100, false}, {300, false}, {301, true}, {406, true},  {407, false}, {503, false},
                          {504, true},  {505, true},  {506, false}, {600, false}, {601, true},  {700, true}};
    for (const Case& c : cases) {
        m.engineState = c.state;
        EXPECT_EQ(m.IsBallActive(), c.active) << c.state;
    }
    m.engineState = 101;
    // State 101 alone does not make a cutscene; it depends on the state before it, as 252 gives
    // true and 6 gives false.
    m.prevEngineState = 252;
    EXPECT_TRUE(m.IsCutsceneState());
    EXPECT_FALSE(m.IsFastForwarding());
    m.prevEngineState = 6;
    EXPECT_FALSE(m.IsCutsceneState());
    EXPECT_TRUE(m.subAllowed());
    EXPECT_TRUE(m.CanPauseForTactics());
    m.engineState = 1;
    EXPECT_FALSE(m.subAllowed());
    // forceSub overrides the refusal that state 1 gave just before.
    m.forceSub = true;
    EXPECT_TRUE(m.subAllowed());
    m.engineState = 211;
    EXPECT_TRUE(m.IsLongDurationState());
    EXPECT_FALSE(m.IsInteractiveHighlight(0.0f));
}

TEST(MatchPredicates, CornersOfThePitch) {
    // Zero counts as left on x and as top on y, so a ball exactly on a centre line still gets a
    // definite corner.
    EXPECT_EQ(cMatch::getCorner(V(0, 0)), "topLeft");
    EXPECT_EQ(cMatch::getCorner(V(0, 1)), "bottomLeft");
    EXPECT_EQ(cMatch::getCorner(V(1, 0)), "topRight");
    EXPECT_EQ(cMatch::getCorner(V(1, 1)), "bottomRight");
}

// The watches are not plain queries: asking one also sets matchEventPosition, the started flags or
// the running times, even when the answer is false.
TEST(MatchWatches, EventPositionsAreTakenOnlyFromVectors) {
    cMatch m;
    m.engineState = engineStates::CORNER_PREPARE;
    m.engineStateInfo = makeRef<cStateInfo>();
    Ref<v3d> pPos = V(52, 39);
    m.engineStateInfo->set("pPos", pPos);
    EXPECT_TRUE(m.IsCorner());
    EXPECT_EQ(m.matchEventPosition.get(), pPos.get());  // the very vector
    m.engineStateInfo->set("pPos", v2d(1, 2));           // not a 3D vector
    // The answer is no, but the call still replaces the stored position: the entry is now a 2D
    // vector, so the old corner position is dropped for null and does not linger.
    EXPECT_FALSE(m.IsThrowIn());
    EXPECT_EQ(m.matchEventPosition.get(), nullptr);
    m.SetMatchEventPos(7, "pPos");
    EXPECT_EQ(m.matchEventPosition.get(), nullptr);

    m.engineState = engineStates::GOAL_KICK;
    EXPECT_TRUE(m.IsGoalkick(0.25f));
    EXPECT_TRUE(m.IsGoalkick(0.25f));
    // Each call adds its time step, so two calls with 0.25 give 0.5. Asking twice in one frame
    // would count that frame twice.
    EXPECT_FLOAT_EQ(m.timeAfterGoalKick, 0.5f);

    m.engineState = engineStates::FREE_KICK;
    EXPECT_TRUE(m.IsFreeKick(0.5f));
    EXPECT_TRUE(m.freeKickStarted);
    m.engineState = engineStates::PLAYER_IN_CONTROL;
    EXPECT_FALSE(m.IsFreeKick(0.5f));
    // The flag is cleared by the next call that finds another state, so the watch has to keep
    // being asked after the kick.
    EXPECT_FALSE(m.freeKickStarted);

    m.nextEngineStateInfo = makeRef<cStateInfo>();
    Ref<v3d> kickPos = V(41, 0);
    m.nextEngineStateInfo->set("kickPos", kickPos);
    // The penalty is recognised here from the previous state while the current one is still
    // PLAYER_IN_CONTROL, and its position comes from "kickPos" in the next state's info, not from
    // "pPos" in the current one.
    m.prevEngineState = engineStates::PENALTY;
    EXPECT_TRUE(m.IsPenalty(1.0f));
    EXPECT_TRUE(m.penaltyStarted);
    EXPECT_EQ(m.matchEventPosition.get(), kickPos.get());
    m.prevEngineState = engineStates::GOAL;
    EXPECT_FALSE(m.IsPenalty(1.0f));
    EXPECT_FALSE(m.penaltyStarted);
    EXPECT_TRUE(m.IsGoal());  // the previous state was the goal
}

TEST(MatchGatheredData, SlotSelection) {
    cMatch m;
    m.time = 10.0f;
    // The first request creates the 20 slots. A time of -1 marks a slot as empty, and whoever
    // receives one has to fill it and set its time, as done below.
    auto fill = m.GetGatheredDataAtTime(10.0f);
    EXPECT_EQ(m.gatheredData.size(), 20u);
    EXPECT_EQ(fill->time, -1.0f);
    fill->time = 10.0f;
    // A filled slot serves requests up to, but not including, half a second after its time: 10.49
    // still finds the one from 10, and 10.5 gets a new one.
    for (float asked : {10.0f, 10.25f, 10.49f}) EXPECT_EQ(m.GetGatheredDataAtTime(asked).get(), fill.get()) << asked;
    Ref<cMatch::cMatchGatheredData> next = m.GetGatheredDataAtTime(10.5f);
    EXPECT_NE(next.get(), fill.get());
    EXPECT_EQ(next->time, -1.0f);

    // Slot 0 holds a later time than the one asked: the earlier valid slot
    // is not chosen and the oldest slot is handed out for refilling.
    cMatch n;
    n.time = 10.0f;
    // Creates the slots without asking for one, so that their times can be set by hand. Slots 1
    // and 2 keep their -1.
    n.CheckGatheredDataIsPopulated();
    n.gatheredData[0]->time = 12.0f;
    n.gatheredData[3]->time = 10.1f;
    for (std::size_t i = 4; i < n.gatheredData.size(); ++i) n.gatheredData[i]->time = 11.0f;
    Ref<cMatch::cMatchGatheredData> slot = n.GetGatheredDataAtTime(10.2f);
    EXPECT_FALSE(n.foundValidData);
    EXPECT_EQ(slot.get(), n.gatheredData[1].get());  // empty slots count as the oldest
    EXPECT_EQ(n.gatheredData[3]->time, 10.1f);

    // Records older than the match time minus 60 s expire.
    n.time = 80.0f;
    // The limit is 80 - 60 = 20, so the records at 10.1 and 12 both expire. This happens inside
    // the request, which is why its result is not needed.
    n.GetGatheredDataAtTime(80.0f);
    EXPECT_EQ(n.gatheredData[3]->time, -1.0f);
    EXPECT_EQ(n.gatheredData[0]->time, -1.0f);
}

TEST(MatchGoalBuildup, FirstSetPieceInTheWindow) {
    cMatch m;
    // Appends to the history, so the calls below must run in time order; the build-up type depends
    // on which set piece comes first.
    auto state = [&](float t, float next, int code, float ballY) {
        Ref<cState> s = makeRef<cState>();
        s->time = t;
        s->nextStateTime = next;
        s->engineState = code;
        s->prevBallPos = V(50, ballY);
        m.stateHistory.push_back(s);
    };
    state(0, 2, engineStates::PLAYER_IN_CONTROL, 0);
    state(2, 4, engineStates::CORNER_PREPARE, 30);
    state(4, 6, engineStates::PENALTY, 0);
    EXPECT_EQ(m.GetGoalBuildupType(10, 10).buildupType, cMatch::eGoalBuildup::CORNER);
    // The side is read from the ball's position saved with the corner state, where y is 30.
    EXPECT_TRUE(m.GetGoalBuildupType(10, 10).positiveY);
    // Windows that hold only the first state.
    EXPECT_EQ(m.GetGoalBuildupType(10, 3).buildupType, cMatch::eGoalBuildup::OPEN_PLAY);
    EXPECT_EQ(m.GetGoalBuildupType(1, 10).buildupType, cMatch::eGoalBuildup::OPEN_PLAY);
    // With the corner gone the penalty is the first set piece left, which shows that it was passed
    // over before only because of its place in the history.
    m.stateHistory.erase(m.stateHistory.begin() + 1);
    EXPECT_EQ(m.GetGoalBuildupType(10, 10).buildupType, cMatch::eGoalBuildup::PENALTY);
}

TEST(MatchTutorial, MarkersTargetsAndScript) {
    cMatch m;
    EXPECT_TRUE(m.WasSwipeResultCloseEnoughToPassMarker(V(-29, -3)));  // exactly 6 m
    EXPECT_FALSE(m.WasSwipeResultCloseEnoughToPassMarker(V(-28.9f, -3)));
    // The error count runs on across tests, so only the increase is compared.
    long errors = Debug::ErrorCount();
    EXPECT_FALSE(m.WasSwipeResultCloseEnoughToPassMarker(nullptr));
    EXPECT_EQ(Debug::ErrorCount(), errors + 1);
    EXPECT_TRUE(m.WasFirstPassCloseEnough(V(-6, 20.5f)));
    EXPECT_FALSE(m.WasFirstPassCloseEnough(V(-6, 20.6f)));
    EXPECT_TRUE(m.WasResultCloseEnoughToDribbleMarker(V(-20, 15, 0)));
    EXPECT_FALSE(m.WasResultCloseEnoughToDribbleMarker(V(-20, 19, 4.1f)));

    EXPECT_EQ(m.GetInteractionTarget().get(), nullptr);
    // The target comes from the saved current state, not from the match's own engineState; without
    // a current state there is none.
    m.currentState = makeRef<cState>();
    m.currentState->engineState = engineStates::TUTORIAL_SECOND_PASS;
    expectVec(m.GetInteractionTarget(), -20, 0, 10);
    m.currentState->engineState = engineStates::TUTORIAL_SHOOT;
    expectVec(m.GetInteractionTarget(), 50, 0, 0);

    EXPECT_EQ(m.GetTutPlayerNum(1), 6);
    ASSERT_EQ(m.tutTestSetup.size(), 15u);
    // Each read moves the index on by one, so reading is not repeatable. std::get throws if the
    // entry holds another type than string.
    EXPECT_EQ(std::get<std::string>(m.TutRead()), "ball");
    EXPECT_EQ(m.tutTestSetupIdx, 1);
}

TEST_F(MatchQueriesTest, SidesAnswers) {
    cTeam* home = match->team(TeamID::HOME);
    // Only the home side's direction is set, and both answers turn with it. The side returned is
    // the one attacking that line, not the one defending it; a number that is neither line gives
    // UNDEFINED.
    home->setGoalDirection(1);
    EXPECT_EQ(match->whoseGoal(0), TeamID::AWAY);
    EXPECT_EQ(match->whoseGoal(1), TeamID::HOME);
    home->setGoalDirection(-1);
    EXPECT_EQ(match->whoseGoal(0), TeamID::HOME);
    EXPECT_EQ(match->whoseGoal(1), TeamID::AWAY);
    EXPECT_EQ(match->whoseGoal(2), TeamID::UNDEFINED);

    match->debugGoal(TeamID::AWAY, 1);
    match->debugGoal(TeamID::HOME, 4);
    match->debugGoal(TeamID::UNDEFINED, 4);
    match->debugGoal(TeamID::HOME, 0);
    EXPECT_EQ(match->debugPensOT, (std::array<int, 2>{0, 1}));
    EXPECT_EQ(match->debugOwnGoals, (std::array<int, 2>{2, 0}));

    EXPECT_FALSE(match->IsBotMatch());
    // One bot side is enough to make it a bot match.
    match->team(TeamID::AWAY)->isBot = true;
    EXPECT_TRUE(match->IsBotMatch());
    EXPECT_FALSE(match->allPlayersOffPitch());
}

TEST_F(MatchQueriesTest, NearestOfBothSidesHomeOnATie) {
    // Puts a player at a point by giving him a new run there from time 0. A run he already has is
    // marked unused so that it does not compete with the new one.
    auto stand = [](cPlayer* p, float x, float y) {
        p->newRun = makeRef<cNewRun>(makeRef<v3d>(x, y, 0.0f), 0.0f);
        if (p->run) p->run->used = false;
    };
    for (TeamID side : {TeamID::HOME, TeamID::AWAY})
        for (const auto& [num, p] : match->team(side)->players) stand(p, 40.0f, 30.0f);
    cPlayer* h = match->team(TeamID::HOME)->players.get(3);
    cPlayer* a = match->team(TeamID::AWAY)->players.get(4);
    stand(h, 2.0f, 0.0f);
    stand(a, 0.0f, -2.0f);
    std::array<cPlayer*, 2> n = match->findNearestPlayer(V(0, 0), 0.0f);
    // Both stand exactly 2 m away, and the tie goes to the home player.
    EXPECT_EQ(n[0], h);
    EXPECT_EQ(n[1], a);
    stand(a, 0.0f, -1.0f);
    n = match->findNearestPlayer(V(0, 0), 0.0f);
    // At 1 m the away player comes first, so the result is ordered by distance and not by side.
    EXPECT_EQ(n[0], a);
    EXPECT_EQ(n[1], h);
}

TEST_F(MatchQueriesTest, TacticsSnapshotOfTheSquad) {
    Ref<cTactics> t = match->getTeamTactics(TeamID::HOME, false);
    ASSERT_TRUE(t->lineUp);
    EXPECT_EQ(t->lineUp->size(), 16u);
    EXPECT_EQ((*t->lineUp)[5], 5);
    EXPECT_FALSE(t->pending);
    EXPECT_EQ(t->time, 0.0f);
    ASSERT_TRUE(t->inst);
    // Because the instructions are a separate object, editing the snapshot does not touch those
    // the squad is playing to.
    EXPECT_NE(t->inst.get(), match->squad(TeamID::HOME)->currentInst.get());  // a copy
}
