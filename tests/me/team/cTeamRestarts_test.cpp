// Throw-ins, goal kicks and keeper kicks: the goal-kick spot and its drawn
// plan, the keeper's choice of distribution by his side's rating, the
// throw-in's receiver chosen by trial throws, and the thrower's first state.
#include "support/ShapeScene.h"

#include "me/flow/cStateInfo.h"
#include "me/flow/engineStates.h"
#include "me/interaction/InteractionPause.h"
#include "me/interaction/MatchInputPass.h"
#include "me/interaction/MatchInteractions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <vector>

using namespace ME;
using scene::kStateTime;
using scene::ShapeScene;

namespace {

Ref<v3d> at(float x, float y) { return makeRef<v3d>(x, y, 0.0f); }

}  // namespace

TEST(GoalKick, TheSpotIsOnTheGoalAreaLineOnTheSideTheBallWentOut) {
    ShapeScene s;
    struct Case { cTeam* side; float y; float x, spotY; };
    const Case cases[] = {{s.home, 0.0f, -46.5f, 8.15f}, {s.home, -3.0f, -46.5f, -8.15f},
                          {s.away, 20.0f, 46.5f, 8.15f}, {s.away, -0.1f, 46.5f, -8.15f}};
    for (const Case& c : cases) {
        Ref<v3d> spot = c.side->getGoalKickPos(at(0.0f, c.y));
        EXPECT_NEAR(spot->vx, c.x, 1e-4f);
        EXPECT_NEAR(spot->vy, c.spotY, 1e-4f);
        EXPECT_EQ(spot->vz, 0.0f);
    }
}

TEST(GoalKick, ALongPlanGoesToTheStylesFlankUnmirroredAndAShortOneToTheCentreSpot) {
    for (TeamID side : {TeamID::HOME, TeamID::AWAY}) {
        int shorts = 0, longs = 0;
        for (int seed = 1; seed <= 40; ++seed) {
            ShapeScene s(seed);
            s.m->teamInPlay = side;
            cTeam* t = s.m->team(side);
            // Left flank in force; a change to the right flank waits for a stoppage and is not followed.
            s.m->squad(side)->currentInst->attackingstyle.value = 3;
            Ref<cInstructions> waiting = makeRef<cInstructions>();
            waiting->copy(s.m->squad(side)->currentInst.get());
            waiting->attackingstyle.value = 4;
            s.m->squad(side)->pendingChanges = makeRef<cTactics>(0.0f, waiting.get(), nullptr, true);
            const bool expectShort = s.peekFloat() < 0.2f;
            const int before = s.seed();
            cTeam::eGoalKickType kind = cTeam::eGoalKickType::MID;
            Ref<v3d> target;
            t->getGoalKickTargetPos(kind, target);
            ASSERT_TRUE(target);
            if (expectShort) {
                ++shorts;
                EXPECT_EQ(kind, cTeam::eGoalKickType::SHORT);
                EXPECT_EQ(v3d::length(target), 0.0f);
                EXPECT_EQ(s.stepsSince(before), 1);
            } else {
                ++longs;
                EXPECT_EQ(kind, cTeam::eGoalKickType::LONG);
                EXPECT_GE(target->vy, -35.0f);
                EXPECT_LE(target->vy, -25.0f);
                const float x = target->vx * static_cast<float>(t->goalDirection);
                EXPECT_GE(x, 2.5f);
                EXPECT_LE(x, 7.5f);
                EXPECT_EQ(s.stepsSince(before), 3);
            }
        }
        EXPECT_GT(shorts, 0);
        EXPECT_GT(longs, 0);
    }
}

TEST(KeeperKick, ASideRatedThirtyOrLessAlwaysKicksLongAfterAHold) {
    for (int seed : {3, 5, 8}) {
        ShapeScene s(seed);
        s.m->teamInPlay = TeamID::HOME;
        for (const auto& [pos, p] : s.home->teamPos) p->attributes->rating = 30;
        cPlayer* keeper = s.player(TeamID::HOME, 1);
        s.place(keeper, -45.0f, 2.0f);
        s.m->playerOnBall = keeper->playerNum;
        s.m->engineState = engineStates::KEEPER_KICK_PREPARE;
        s.m->engineStateInfo = nullptr;
        s.home->runState();
        ASSERT_EQ(s.m->nextEngineState, engineStates::KEEPER_KICK_PREPARE);
        const cStateInfo& info = *s.m->nextEngineStateInfo;
        EXPECT_EQ(info.getEnum("kickType", eInfoDictionaryTypes::kkType), 2);
        EXPECT_EQ(info.getEnum("subState", eInfoDictionaryTypes::keeperKickStates), 1);
        EXPECT_EQ(info.getString("type"), "keeperKick");
        EXPECT_NEAR(info.getV3d("targetPos")->vx, 15.0f, 1e-4f);
        const float hold = s.m->nextStateTime - kStateTime;
        EXPECT_GE(hold, 3.0f);
        EXPECT_LE(hold, 9.0f);
        // He walks to his run-up point inside the area, arriving as the hold ends.
        Ref<v3d> end = keeper->newRun->endPosition();
        EXPECT_LE(end->vx, -44.5f + 1e-3f);
        EXPECT_LE(std::fabs(end->vy), 11.15f + 1e-3f);
        EXPECT_EQ(s.m->currentSetPiece, eFormationSetPiece::KEEPER_KICK);
    }
}

TEST(KeeperKick, AFullBackIsFreeOnlyWhenNoOpponentGetsToHimWithinTwoSeconds) {
    ShapeScene s;
    cPlayer* back = s.player(TeamID::HOME, 2);
    cPlayer* forward = s.player(TeamID::AWAY, 9);
    s.place(back, -40.0f, 25.0f);
    s.place(forward, -40.0f, 27.0f);
    std::vector<cPlayer*> list;
    EXPECT_FALSE(s.home->checkAndAddFullback(back, list));
    EXPECT_TRUE(list.empty());
    s.place(forward, 10.0f, 27.0f);
    EXPECT_TRUE(s.home->checkAndAddFullback(back, list));
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0], back);
}

TEST(ThrowScore, TheNearestTeamMateNoOpponentReachesIsChosenAndTheThrowerKeepsTheBall) {
    ShapeScene s;
    cPlayer* thrower = s.player(TeamID::HOME, 7);
    cPlayer* tooClose = s.player(TeamID::HOME, 8);
    cPlayer* marked = s.player(TeamID::HOME, 9);
    cPlayer* free = s.player(TeamID::HOME, 10);
    cPlayer* marker = s.player(TeamID::AWAY, 4);
    s.place(thrower, 0.0f, 39.25f);
    s.place(tooClose, 0.0f, 36.9f);   // receive point within 3 m: never thrown to
    s.place(marked, 8.0f, 31.0f);
    s.place(marker, 8.0f, 31.5f);     // stands where the marked team-mate takes the throw
    s.place(free, -14.0f, 26.0f);
    const std::optional<cPlayerPos> best = thrower->getBestThrowScore();
    ASSERT_TRUE(best);
    EXPECT_EQ(best->player, free);
    // He comes towards the ball to take it.
    EXPECT_LT(v3d::distXY(best->position, thrower->getPosition(0.0f)),
              v3d::distXY(free->getPosition(0.0f), thrower->getPosition(0.0f)) + 0.01f);
    EXPECT_EQ(s.m->ball->player, thrower);

    // Nobody within 25 m: no receiver, and the ball stays the thrower's.
    s.place(free, -30.0f, 0.0f);
    s.place(marked, 30.0f, 0.0f);
    s.place(tooClose, 0.0f, 600.0f);
    EXPECT_FALSE(thrower->getBestThrowScore());
    EXPECT_EQ(s.m->ball->player, thrower);
}

TEST(ThrowIn, APositionFromTheBallIsClampedWhileTheCrossingPointIsNot) {
    struct Case { bool crossing; float x, y; float spotX, spotY; };
    const Case cases[] = {{true, 49.0f, 39.5f, 49.0f, 39.25f}, {false, 49.0f, 41.0f, 45.0f, 39.25f},
                          {false, -48.0f, -40.0f, -45.0f, -39.25f}, {true, 10.0f, 0.0f, 10.0f, 39.25f}};
    for (const Case& c : cases) {
        ShapeScene s;
        s.m->teamInPlay = TeamID::HOME;
        cPlayer* taker = s.player(TeamID::HOME, 7);
        s.place(taker, c.x - 20.0f, 0.0f);
        s.stageBall(at(c.x, c.y));
        s.m->playerOnBall = taker->playerNum;
        Ref<cStateInfo> info = makeRef<cStateInfo>();
        if (c.crossing) info->set("pPos", at(c.x, c.y));
        s.m->engineStateInfo = info;
        s.m->engineState = engineStates::THROW_IN_PREPARE;
        s.home->runState();
        ASSERT_EQ(s.m->nextEngineState, engineStates::THROW_IN_PREPARE);
        const cStateInfo& next = *s.m->nextEngineStateInfo;
        EXPECT_EQ(next.getString("type"), "throwin");
        EXPECT_FALSE(next.getBool("doneRunDown"));
        Ref<v3d> spot = next.getV3d("kickPos");
        EXPECT_NEAR(spot->vx, c.spotX, 1e-4f);
        EXPECT_NEAR(spot->vy, c.spotY, 1e-4f);
        EXPECT_EQ(s.m->currentSetPiece, eFormationSetPiece::THROW_IN);
        EXPECT_GT(s.m->nextStateTime, kStateTime);
    }
}

TEST(ThrowIn, TheFirstStateAtTheSpotWaitsHalfASecondAfterDrawingTheRoutine) {
    ShapeScene s;
    s.m->teamInPlay = TeamID::HOME;
    cPlayer* thrower = s.player(TeamID::HOME, 7);
    cPlayer* mate = s.player(TeamID::HOME, 8);
    s.place(thrower, 10.0f, 39.25f);
    s.place(mate, 4.0f, 30.0f);
    s.m->ball->setPlayer(thrower);
    s.stageBall(at(10.0f, 39.25f));
    s.m->playerOnBall = thrower->playerNum;
    Ref<cStateInfo> info = makeRef<cStateInfo>();
    info->set("kickPos", at(10.0f, 39.25f));
    info->set("takerNum", static_cast<std::int32_t>(thrower->playerNum));
    s.m->engineStateInfo = info;
    s.m->engineState = engineStates::THROW_IN_PREPARE;
    const float r = s.peekFloat();
    s.home->runState();
    ASSERT_EQ(s.m->nextEngineState, engineStates::THROW_IN_PREPARE);
    EXPECT_FLOAT_EQ(s.m->nextStateTime - kStateTime, 0.5f);
    const cStateInfo& next = *s.m->nextEngineStateInfo;
    const int expected = r < 0.33f ? 3 : (r < 0.66f ? 4 : 1);
    EXPECT_EQ(next.getEnum("throwAction", eInfoDictionaryTypes::throwInType), expected);
    EXPECT_TRUE(next.getBool("doneRunDown"));
    EXPECT_TRUE(next.getBool("endDeadballSpeedUp"));
    EXPECT_FLOAT_EQ(next.getFloat("totalWait"), 0.5f);
}

// A fetcher runs to the loose ball within the state; when the next state is
// prepared he must still be where that run took him, or the next state finds
// him away from the ball and sends somebody else, state after state.
TEST(ThrowIn, TheFetcherOfALooseBallIsAtItWhenTheNextStateStarts) {
    for (float ballX : {20.0f, -35.0f}) {
        SCOPED_TRACE(ballX);
        ShapeScene s;
        s.m->teamInPlay = TeamID::HOME;
        s.place(s.player(TeamID::HOME, 7), ballX - 12.0f, 30.0f, 2.0f, 0.0f);
        s.place(s.player(TeamID::HOME, 8), ballX + 6.0f, 20.0f);
        s.stageBall(at(ballX, 42.0f));
        s.m->playerOnBall = s.player(TeamID::HOME, 7)->playerNum;
        Ref<cStateInfo> info = makeRef<cStateInfo>();
        info->set("pPos", at(ballX - 3.0f, 39.0f));
        s.m->engineStateInfo = info;
        s.m->engineState = engineStates::THROW_IN_PREPARE;
        s.home->runState();
        ASSERT_EQ(s.m->nextEngineState, engineStates::THROW_IN_PREPARE);
        cPlayer* fetcher = s.home->players.get(s.m->nextPlayerOnBall);
        ASSERT_TRUE(fetcher);
        const float length = s.m->nextStateTime - kStateTime;
        Ref<v3d> ballThen = s.m->ball->getPosition(length);
        EXPECT_LT(v3d::distXY(fetcher->getPosition(length), ballThen), 0.1f);

        // The next state, as the match prepares it.
        s.home->prepareNextState(length);
        s.away->prepareNextState(length);
        cMatch::simTime = s.m->nextStateTime;
        EXPECT_LT(v3d::distXY(fetcher->getPosition(0.0f), ballThen), 0.1f);
        EXPECT_LT(v3d::distXY(fetcher->startPosition, ballThen), 0.1f);
    }
}

namespace {

// What a kick left behind: the next state and where the ball's flight goes.
struct KickOutcome {
    int state;
    float length;
    int onBall;
    int seed;
    float ballX, ballY;
    bool operator==(const KickOutcome&) const = default;
};

// A restart's kick with the user's pass at the kick's state answered by the
// given target, or with no answer; the input is attached to the pause as it
// stands, as if it had come in by some way other than the match's intake.
enum class Restart { GoalKick, KeeperKickLong, KeeperKickThrow };

KickOutcome kickWith(Restart kind, std::optional<Ref<v3d>> userTarget) {
    ShapeScene s(17);
    s.m->teamInPlay = TeamID::HOME;
    cPlayer* keeper = s.player(TeamID::HOME, 1);
    s.place(s.player(TeamID::HOME, 2), -30.0f, 25.0f);
    s.place(s.player(TeamID::HOME, 9), 10.0f, 5.0f);
    s.place(s.player(TeamID::HOME, 11), 35.0f, 25.0f);
    s.place(s.player(TeamID::AWAY, 9), 20.0f, 0.0f);
    Ref<cStateInfo> info = makeRef<cStateInfo>();
    if (kind == Restart::GoalKick) {
        Ref<v3d> spot = at(-46.5f, 8.15f);
        s.place(keeper, spot->vx, spot->vy);
        s.stageBall(spot);
        info->set("type", std::string("goalKick"));
        info->set("kickPos", spot);
        info->setEnum("kickType", eInfoDictionaryTypes::gkType, 2);
        info->set("targetPos", at(5.0f, 0.0f));
        info->set("doneRunDown", true);
        info->set("waitStart", -1.0f);
        s.m->engineState = engineStates::GOAL_KICK_PREPARE;
    } else {
        s.place(keeper, -40.0f, 3.0f);
        s.stageBall(at(-39.5f, 3.0f));
        info->set("type", std::string("keeperKick"));
        info->set("targetPos", at(kind == Restart::KeeperKickLong ? 15.0f : -34.666668f, 0.0f));
        info->setEnum("kickType", eInfoDictionaryTypes::kkType, kind == Restart::KeeperKickLong ? 2 : 1);
        info->setEnum("subState", eInfoDictionaryTypes::keeperKickStates, 3);
        s.m->engineState = engineStates::KEEPER_KICK_PREPARE;
    }
    s.m->playerOnBall = keeper->playerNum;
    s.m->engineStateInfo = info;
    if (userTarget) {
        Ref<MatchInputPass> input = makeRef<MatchInputPass>(kStateTime, userTarget->get(), at(0.0f, 0.0f).get(), 0.8f,
                                                            false, false);
        Ref<InteractionPause> pause = makeRef<InteractionPause>();
        pause->interacted = true;
        pause->stateTime = kStateTime;
        pause->input = input;
        s.m->interactions->pendingPauses.push_back(pause);
    }
    s.home->runState();
    const float length = s.m->nextStateTime - kStateTime;
    Ref<v3d> ball = s.m->ball->getPosition(length);
    return {s.m->nextEngineState, length, s.m->nextPlayerOnBall, s.seed(), ball->vx, ball->vy};
}

}  // namespace

// A user's kick reaches a restart only as the match takes inputs in: a target
// off the pitch (but in the stadium) plays as the same target brought onto
// it, and one that is not a number or lies beyond the stadium is no answer,
// so the computer's kick is played.
TEST(RestartInput, AnOffPitchTargetIsBroughtOnAndANonFiniteOneIsNoAnswer) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    for (Restart kind : {Restart::GoalKick, Restart::KeeperKickLong, Restart::KeeperKickThrow}) {
        SCOPED_TRACE(static_cast<int>(kind));
        const KickOutcome offPitch = kickWith(kind, at(58.0f, 30.0f));
        const KickOutcome onTheLine = kickWith(kind, at(52.0f, 30.0f));
        EXPECT_TRUE(offPitch == onTheLine);
        EXPECT_LE(std::fabs(offPitch.ballX), 52.5f);
        EXPECT_LE(std::fabs(offPitch.ballY), 39.5f);

        const KickOutcome computer = kickWith(kind, std::nullopt);
        EXPECT_FALSE(onTheLine == computer);  // the user's kick is played
        for (const Ref<v3d>& bad : {at(nan, 10.0f), at(20.0f, inf), at(400.0f, 30.0f)}) {
            const KickOutcome played = kickWith(kind, bad);
            EXPECT_TRUE(played == computer);
            EXPECT_TRUE(std::isfinite(played.ballX) && std::isfinite(played.ballY));
        }
    }
}
