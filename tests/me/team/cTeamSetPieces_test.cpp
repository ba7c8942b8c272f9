// Corners, free kicks and penalties on a staged pitch: the free-kick kind and
// the wall's size, the corner positions at all four corners, the penalty
// takers and spot, and the restarts' safe handling of what a pause may hold
// and of a player who never leaves the area.
#include "support/PitchScene.h"

#include "me/flow/cStateInfo.h"
#include "me/flow/engineStates.h"
#include "me/interaction/InteractionPause.h"
#include "me/interaction/MatchInputDribble.h"
#include "me/interaction/MatchInputPass.h"
#include "me/interaction/MatchInteractions.h"
#include "me/player/cPlayResult.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace ME;
using scene::PitchScene;
using FK = cTeam::freeKickTypes;

namespace {

void answerPause(PitchScene& s, Ref<MatchInput> input) {
    Ref<InteractionPause> pause = makeRef<InteractionPause>();
    pause->interacted = true;
    pause->stateTime = s.m->time;
    pause->input = input;
    s.m->interactions->pendingPauses.push_back(pause);
}

// Everybody of both sides spread over the pitch, away from the ball.
void spread(PitchScene& s) {
    for (TeamID side : {TeamID::HOME, TeamID::AWAY})
        for (int pos = 1; pos <= 11; ++pos) {
            const float x = (side == TeamID::HOME ? -1.0f : 1.0f) * (5.0f + 3.0f * static_cast<float>(pos));
            s.place(s.player(side, pos), x, -25.0f + 4.5f * static_cast<float>(pos));
        }
}

}  // namespace

TEST(SetPieces, FreeKickKindsByPlaceAndSkillForBothEnds) {
    PitchScene s;
    cPlayer* taker = s.player(TeamID::HOME, 10);
    struct Case {
        float x, y, skill;
        FK kind;
    };
    const Case cases[] = {{30, 0, 0, FK::DIRECT},   {26, 0, 0, FK::INDIRECT}, {26, 0, 1, FK::DIRECT},
                          {22, 24, 1, FK::INDIRECT}, {40, 30, 0, FK::WIDE},    {30, 30, 0, FK::INDIRECT},
                          {46, 0, 0, FK::WIDE},      {-20, 0, 1, FK::INDIRECT}};
    for (const Case& c : cases) {
        taker->attributes->longshots.value = c.skill;
        taker->attributes->freekicks.value = c.skill;
        for (int dir : {1, -1}) {
            SCOPED_TRACE(testing::Message() << c.x << "," << c.y << " skill " << c.skill << " dir " << dir);
            Ref<v3d> at = makeRef<v3d>(c.x * static_cast<float>(dir), c.y * static_cast<float>(dir), 0.0f);
            EXPECT_EQ(s.home->getFreeKickType(at, taker, dir), c.kind);
        }
    }
}

TEST(SetPieces, TheWallHasTwoOrFourAndKeepsItsNumbers) {
    struct Case {
        float x;
        std::size_t size;
    };
    for (const Case& c : {Case{22.0f, 2}, Case{28.0f, 4}}) {
        SCOPED_TRACE(c.x);
        PitchScene s;
        spread(s);
        Ref<v3d> kick = makeRef<v3d>(c.x, 6.0f, 0.0f);
        std::vector<int> wall;
        s.away->buildWall(kick, wall, FK::DIRECT);
        ASSERT_EQ(wall.size(), c.size);
        for (int num : wall) {
            cPlayer* p = s.away->players.get(num);
            ASSERT_NE(p, nullptr);
            EXPECT_NE(p->teamPos, 1);
            Ref<v3d> end = p->newRun->endPosition();
            EXPECT_NEAR(v3d::distXY(end, kick), 9.15f, 1.6f);  // across the line to the near post
        }
        // Every prepare state adds its wall again.
        s.place(s.player(TeamID::AWAY, 11), 30.0f, 30.0f);
        for (int num : wall) s.place(s.away->players.get(num), 40.0f, -20.0f);
        s.away->buildWall(kick, wall, FK::DIRECT);
        EXPECT_EQ(wall.size(), 2 * c.size);
        std::vector<int> indirect;
        s.away->buildWall(kick, indirect, FK::INDIRECT);
        EXPECT_EQ(indirect.size(), 2u);
    }
}

TEST(SetPieces, CornerPositionsMirrorAtAllFourCorners) {
    for (int dir : {1, -1})
        for (float side : {1.0f, -1.0f}) {
            SCOPED_TRACE(testing::Message() << "dir " << dir << " side " << side);
            PitchScene s;
            s.home->setGoalDirection(dir);
            s.away->setGoalDirection(-dir);
            spread(s);
            Ref<v3d> spot = s.home->getCornerPos(makeRef<v3d>(52.0f * static_cast<float>(dir), 20.0f * side, 0.0f));
            EXPECT_FLOAT_EQ(spot->vx, 51.57f * static_cast<float>(dir));
            EXPECT_FLOAT_EQ(spot->vy, 38.12f * side);
            const int taker = s.home->getCornerTaker(spot);
            const cTeam::PositionSet att = s.home->getCornerPreferredAttackingPositions(taker, 0, spot, dir);
            // Everybody but taker and keeper.
            EXPECT_EQ(att.size(), taker == s.home->getKeeperNum() ? 10u : 9u);
            for (const auto& [num, at] : att) {
                EXPECT_NE(num, taker);
                EXPECT_LE(at->vx * static_cast<float>(dir), 50.5f);
            }
            const cTeam::PositionSet def = s.away->getCornerPreferredDefendingPositions(0, att, spot, dir);
            // Every defender but the forwards marks or holds a zone.
            EXPECT_EQ(def.size(), s.away->getBestAerialPlayers(false).size());
            for (const auto& [num, at] : def) {
                EXPECT_GE(v3d::distXY(at, spot), 9.0f) << num;
                EXPECT_LE(std::fabs(at->vy), 39.0f) << num;
                EXPECT_LE(std::fabs(at->vx), 52.0f) << num;
            }
        }
}

// With everybody equally skilled the keeper, first in team order, is not
// sent up the pitch: an outfield player takes the corners and free kicks
// and is ranked before him for penalties. A keeper of more skill still wins.
TEST(SetPieces, AmongEqualTakersTheKeeperComesLast) {
    PitchScene s;
    spread(s);
    const int keeper = s.home->getKeeperNum();
    for (const auto& [num, p] : s.home->players) {
        p->attributes->corners.value = 0.5f;
        p->attributes->freekicks.value = 0.5f;
        p->attributes->penalties.value = 0.5f;
    }
    Ref<v3d> spot = s.home->getCornerPos(makeRef<v3d>(52.0f * static_cast<float>(s.home->goalDirection), 20.0f, 0.0f));
    const int corner = s.home->getCornerTaker(spot);
    EXPECT_NE(corner, keeper);
    cTeam::freeKickTypes kind{};
    Ref<v3d> freeKick = makeRef<v3d>(25.0f * static_cast<float>(s.home->goalDirection), 0.0f, 0.0f);
    EXPECT_NE(s.home->getKickTaker(freeKick, kind), keeper);
    EXPECT_NE(s.home->getBestPenaltyTaker(0), keeper);
    EXPECT_EQ(s.home->getBestPenaltyTaker(static_cast<int>(s.home->players.size()) - 1), keeper);
    // Without the keeper the order among equals is the team order.
    EXPECT_LT(s.home->getBestPenaltyTaker(0), s.home->getBestPenaltyTaker(1));
    s.player(TeamID::HOME, 1)->attributes->corners.value = 0.6f;
    EXPECT_EQ(s.home->getCornerTaker(spot), keeper);
}

TEST(SetPieces, PenaltyTakersAndSpot) {
    PitchScene s;
    int k = 0;
    for (const auto& [num, p] : s.home->players) p->attributes->penalties.value = 0.1f * static_cast<float>(k++ % 4);
    s.player(TeamID::HOME, 7)->attributes->penalties.value = 0.9f;
    EXPECT_EQ(s.home->getBestPenaltyTaker(0), s.player(TeamID::HOME, 7)->playerNum);
    // Equal skill keeps the team order.
    const int second = s.home->getBestPenaltyTaker(1);
    const int third = s.home->getBestPenaltyTaker(2);
    EXPECT_LT(second, third);
    EXPECT_THROW(s.home->getBestPenaltyTaker(40), std::out_of_range);

    cPlayer* taker = s.player(TeamID::HOME, 7);
    for (cPlayer::Foot foot : {cPlayer::Foot::RIGHT, cPlayer::Foot::BOTH})
        for (int dir : {1, -1}) {
            taker->preferredFoot = foot;
            const int before = s.engine->rand->getSeed();
            const auto [runUp, spot] = s.home->getPenaltyBallAndKickerPos(taker, dir);
            EXPECT_EQ(s.stepsSince(before), foot == cPlayer::Foot::BOTH ? 3 : 2);
            EXPECT_FLOAT_EQ(spot->vx, 41.0f * static_cast<float>(dir));
            EXPECT_FLOAT_EQ(spot->vy, 0.0f);
            const float d = v3d::distXY(runUp, spot);
            EXPECT_GE(d, 2.75f - 1e-4f);
            EXPECT_LE(d, 5.5f + 1e-4f);
            EXPECT_LT(std::fabs(runUp->vx), 41.0f);  // behind the spot, away from the goal
        }
}

TEST(SetPieces, AFreeKickInputThatNamesNoKickIsTakenAsWithoutInput) {
    // A dribble, and a pass to a player who is not on the pitch, are no kick:
    // the taker shoots his direct free kick as he would without an input.
    for (int which = 0; which < 2; ++which) {
        SCOPED_TRACE(which);
        PitchScene s;
        spread(s);
        cPlayer* taker = s.player(TeamID::HOME, 10);
        s.place(taker, 29.5f, 0.0f);
        s.stageBall(makeRef<v3d>(30.0f, 0.0f, 0.0f));
        s.m->playerOnBall = taker->playerNum;
        Ref<v3d> dirV = makeRef<v3d>(1.0f, 0.0f, 0.0f);
        Ref<v3d> target = makeRef<v3d>(40.0f, 0.0f, 0.0f);
        if (which == 0) {
            answerPause(s, makeRef<MatchInputDribble>(s.m->time, dirV, target, 0.5f));
        } else {
            Ref<v3d> curl = makeRef<v3d>();
            Ref<MatchInputPass> pass = makeRef<MatchInputPass>(s.m->time, target, curl, 0.5f, true, false);
            pass->playerNum = 99;
            answerPause(s, pass);
        }
        Ref<cPlayResult> r = taker->freeKick(FK::DIRECT, nullptr);
        ASSERT_TRUE(r);
        EXPECT_NE(r->engineState, 0);
    }
}

TEST(SetPieces, ACornerUsesOnlyTheCheckedInput) {
    PitchScene s;
    spread(s);
    cPlayer* taker = s.player(TeamID::HOME, 7);
    Ref<v3d> spot = makeRef<v3d>(51.57f, 38.12f, 0.0f);
    s.place(taker, 51.4f, 38.0f);
    s.stageBall(spot);
    s.m->engineState = engineStates::CORNER;
    Ref<cStateInfo> info = makeRef<cStateInfo>();
    info->set("kickPos", v3d::clone(spot));
    info->set("takerNum", static_cast<std::int32_t>(taker->playerNum));
    info->set("doneRunDown", true);
    s.m->engineStateInfo = info;
    Ref<v3d> huge = makeRef<v3d>(1.0e9f, -1.0e9f, 0.0f);
    Ref<v3d> curl = makeRef<v3d>();
    answerPause(s, makeRef<MatchInputPass>(s.m->time, huge, curl, 0.5f, false, false));
    s.home->processCornerKick();
    const float t = s.m->nextStateTime - s.m->time;
    ASSERT_TRUE(std::isfinite(t));
    EXPECT_LT(t, 100.0f);
    Ref<v3d> ball = s.m->ball->getPosition(t);
    EXPECT_TRUE(std::isfinite(ball->vx) && std::isfinite(ball->vy));
    EXPECT_LE(std::fabs(ball->vx), 60.0f);
    EXPECT_LE(std::fabs(ball->vy), 45.0f);
    EXPECT_EQ(s.m->afterGoalmouthDeadball, 1);
}

TEST(SetPieces, APenaltyStopsWaitingForAPlayerWhoStaysDown) {
    PitchScene s;
    spread(s);
    cPlayer* taker = s.player(TeamID::HOME, 9);
    Ref<v3d> spot = makeRef<v3d>(41.0f, 0.0f, 0.0f);
    s.place(taker, 37.0f, 2.0f);
    s.stageBall(spot);
    cPlayer* down = s.player(TeamID::AWAY, 4);
    s.place(down, 46.0f, 5.0f);
    down->setIndependent(indyTypes::FALLING, -1.0f, 30.0f);  // on the ground for the whole wait
    s.m->engineState = engineStates::PENALTY_PREPARE;
    Ref<cStateInfo> info = makeRef<cStateInfo>();
    info->set("takerNum", static_cast<std::int32_t>(taker->playerNum));
    info->set("doneRunDown", true);
    info->set("waitStart", s.m->time - 1.0f);
    s.m->engineStateInfo = info;
    // Within the limit the taker waits a second at a time.
    s.home->processPenalty();
    EXPECT_FLOAT_EQ(s.m->nextStateTime - s.m->time, 1.0f);
    // Past it the player is sent out and the taker steps up.
    s.place(taker, 37.0f, 2.0f);
    s.place(down, 46.0f, 5.0f);
    down->setIndependent(indyTypes::FALLING, -1.0f, 30.0f);
    info->set("waitStart", s.m->time - 21.0f);
    s.home->processPenalty();
    const float t = s.m->nextStateTime - s.m->time;
    EXPECT_NE(t, 1.0f);
    EXPECT_EQ(s.m->nextEngineState, engineStates::PENALTY_PREPARE);
    Ref<v3d> out = down->newRun->endPosition();
    EXPECT_LE(out->vx, 35.5f);
}
