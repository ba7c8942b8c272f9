// The staged moments of a side: the walk-out with the intro, the walk to
// the kick-off places, and the goal celebration.
#include "support/ShapeScene.h"

#include "me/flow/SeController.h"
#include "me/flow/cStateInfo.h"
#include "me/flow/engineStates.h"
#include "me/setup/EngineHooks.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

using namespace ME;
using scene::kStateTime;
using scene::ShapeScene;

namespace {

float distXY(v3d* a, v3d* b) { return std::hypot(a->vx - b->vx, a->vy - b->vy); }

// Where the player stands once his run of this state is over.
Ref<v3d> runEnd(cPlayer* p) { return p->getPosition(p->getRunStateInterval() + 5.0f); }

}  // namespace

TEST(Lineup, TheWalkOutAsksForTheIntroUnlessItIsSkipped) {
    const struct {
        int highlightMode;
        bool reconnect;
        bool intro;
    } cases[] = {{SeController::HIGHLIGHT_KEY, false, true},
                 {SeController::HIGHLIGHT_NONE, false, false},  // played out quickly
                 {SeController::HIGHLIGHT_GVX, false, false},   // the online highlight mode
                 {SeController::HIGHLIGHT_KEY, true, false}};   // resumed after a reconnection
    for (const auto& c : cases) {
        ShapeScene s;
        s.m->seController->highlightMode = c.highlightMode;
        s.engine->hooks.connectionWasReconnect = [&c] { return c.reconnect; };
        s.m->engineState = engineStates::KICKOFF_LINEUP_SHAKE;
        s.m->playerOnBall = 4;
        const int before = EngineHooks::HeadlessIntroRequests();
        s.away->runState();
        EXPECT_EQ(EngineHooks::HeadlessIntroRequests(), before);  // not the side in play
        s.home->runState();
        EXPECT_EQ(EngineHooks::HeadlessIntroRequests() - before, c.intro ? 1 : 0) << c.highlightMode;
        EXPECT_EQ(s.m->nextEngineState, engineStates::KICKOFF_LINEUP_TO_FORMATION);
        EXPECT_FLOAT_EQ(s.m->nextStateTime, kStateTime + 12.0f);
        EXPECT_EQ(s.m->nextTeamInPlay, TeamID::HOME);
        EXPECT_EQ(s.m->nextPlayerOnBall, 4);
        EXPECT_FALSE(s.m->nextEngineStateInfo);
    }
    // A scene takes the request itself; its callback changes nothing.
    ShapeScene s;
    std::function<void()> done;
    s.engine->hooks.startGameIntro = [&done](std::function<void()> onDone) { done = std::move(onDone); };
    s.m->engineState = engineStates::KICKOFF_LINEUP_SHAKE;
    const int before = EngineHooks::HeadlessIntroRequests();
    s.home->runState();
    EXPECT_EQ(EngineHooks::HeadlessIntroRequests(), before);
    ASSERT_TRUE(done);
    done();
    EXPECT_EQ(s.m->nextEngineState, engineStates::KICKOFF_LINEUP_TO_FORMATION);
}

TEST(Lineup, BothSidesSprintToTheirKickOffPlaces) {
    ShapeScene s;
    for (TeamID side : {TeamID::HOME, TeamID::AWAY})
        for (const auto& [pos, p] : s.m->team(side)->teamPos) s.place(p, 0.0f, -30.0f);
    s.m->engineState = engineStates::KICKOFF_LINEUP_TO_FORMATION;
    const int before = s.seed();
    s.home->runState();
    // One sprint speed per player.
    EXPECT_EQ(s.stepsSince(before), 22);
    EXPECT_EQ(s.m->nextEngineState, engineStates::KICK_OFF_PREPARE);
    float longest = 0.0f;
    for (TeamID side : {TeamID::HOME, TeamID::AWAY})
        for (const auto& [pos, p] : s.m->team(side)->teamPos) {
            longest = std::max(longest, p->run->stop);
            EXPECT_TRUE(p->runFromFormation);
        }
    EXPECT_GT(longest, 3.0f);
    EXPECT_FLOAT_EQ(s.m->nextStateTime, kStateTime + longest);
}

TEST(Lineup, KickOffPlacesKeepTheOtherSideOutOfTheCircle) {
    ShapeScene s;
    const std::array<int, 2> K = s.home->returnPlayersToKickOffPositions(0, TeamID::HOME, nullptr, true, true, false);
    s.away->returnPlayersToKickOffPositions(0, TeamID::HOME, nullptr, true, true, false);
    Ref<v3d> centre = makeRef<v3d>(0.0f, 0.0f, 0.0f);
    for (const auto& [pos, p] : s.away->teamPos) {
        EXPECT_GE(distXY(p->startPosition, centre), 9.15f - 1e-3f) << pos;
        // Each in his own half.
        EXPECT_GE(p->startPosition->vx, -1e-3f) << pos;
        // Placed at once, and still free to be given a run.
        EXPECT_FALSE(p->moved) << pos;
    }
    // The kicker of the side in play stands 1 m behind the spot, his partner outside the circle.
    cPlayer* kicker = s.home->players.get(K[0]);
    ASSERT_TRUE(kicker);
    EXPECT_NEAR(kicker->startPosition->vx, -1.0f, 1e-5f);
    EXPECT_NEAR(kicker->startPosition->vy, 0.0f, 1e-5f);
    for (const auto& [pos, p] : s.home->teamPos) {
        if (p == kicker) continue;
        EXPECT_GE(distXY(p->startPosition, centre), 9.15f - 1e-3f) << pos;
    }
    // Everybody ends up facing the centre spot.
    cPlayer* keeper = s.away->teamPos.get(1);
    EXPECT_NEAR(keeper->rot->angle(keeper->rot->stop), cRot::vectorToAngle(keeper->startPosition, centre), 1e-3f);
}

TEST(Lineup, AKickerWhoMayNotMoveKeepsHisSpot) {
    ShapeScene s;
    for (const auto& [pos, p] : s.home->teamPos) s.place(p, -20.0f, 10.0f + static_cast<float>(pos));
    float longest = 0.0f;
    const std::array<int, 2> K = s.home->returnPlayersToKickOffPositions(2, TeamID::HOME, &longest, false, false, true);
    cPlayer* kicker = s.home->players.get(K[0]);
    ASSERT_TRUE(kicker);
    EXPECT_LT(distXY(runEnd(kicker), makeRef<v3d>(-20.0f, 10.0f + static_cast<float>(kicker->teamPos), 0.0f)),
              1e-3f);
    EXPECT_GT(longest, 1.0f);
    for (const auto& [pos, p] : s.home->teamPos) {
        if (p == kicker) continue;
        EXPECT_GT(distXY(runEnd(p), p->startPosition), 1.0f) << pos;
    }
}

// ---- celebrations ----------------------------------------------------------------------

namespace {

Ref<cStateInfo> celebration(int scorer, int goalDirection, bool shootout) {
    Ref<cStateInfo> info = makeRef<cStateInfo>();
    info->set("goalDirection", static_cast<std::int32_t>(goalDirection));
    info->set("celebrator", static_cast<std::int32_t>(scorer));
    if (shootout) info->set("shootout", true);
    return info;
}

int flourishing(cTeam* t) {
    int n = 0;
    for (const auto& [pos, p] : t->teamPos)
        for (const Ref<cPlayerAnimation>& a : p->animationList)
            if (a->animationID == PlayerAnimation::BACKRGOUND_FLOURISH) ++n;
    return n;
}

}  // namespace

TEST(Celebration, TheScorerRunsToTheFarthestPointAndThreeToSixFollow) {
    for (int seed : {3, 11, 29, 57}) {
        SCOPED_TRACE(seed);
        ShapeScene s(seed);
        for (const auto& [pos, p] : s.home->teamPos) s.place(p, 20.0f + static_cast<float>(pos), 5.0f);
        cPlayer* scorer = s.player(TeamID::HOME, 9);
        s.place(scorer, 40.0f, 20.0f);
        Ref<cStateInfo> info = celebration(scorer->playerNum, 1, false);
        const int before = s.seed();
        const float length = s.home->celebrateGoal(info, 0);
        // Four draws, the count, and four for each team-mate who follows.
        const int mates = flourishing(s.home);
        EXPECT_GE(mates, 3);
        EXPECT_LE(mates, 6);
        EXPECT_EQ(s.stepsSince(before), 5 + 4 * mates);
        // The point farthest from where he started, towards the goal he attacks.
        Ref<v3d> point = info->getV3d("celebPoint");
        EXPECT_FLOAT_EQ(point->vy, -36.5f);
        EXPECT_TRUE(point->vx == 49.5f || point->vx == 27.0f);
        EXPECT_EQ(info->getInt("celebCount"), 0);
        EXPECT_TRUE(info->has("celebType"));
        EXPECT_FLOAT_EQ(info->getV3d("runStartPoint")->vx, 40.0f);
        // His run decides the length: two seconds of it to spare, four to eight in all.
        EXPECT_FLOAT_EQ(s.home->CELEBRATE_END_TIME, scorer->run->stop + 2.0f);
        EXPECT_FLOAT_EQ(length, std::clamp(scorer->run->stop + 4.0f, 4.0f, 8.0f));
        EXPECT_GE(length, 4.0f);
        EXPECT_LE(length, 8.0f);
        EXPECT_TRUE(scorer->moved);
    }
}

TEST(Celebration, InAShootoutEverybodyJoinsWithoutACountDraw) {
    ShapeScene s;
    for (const auto& [pos, p] : s.home->teamPos) s.place(p, 0.0f, -10.0f + static_cast<float>(pos));
    cPlayer* scorer = s.player(TeamID::HOME, 9);
    s.place(scorer, 41.0f, 0.0f);
    Ref<cStateInfo> info = celebration(scorer->playerNum, 1, true);
    const int before = s.seed();
    const float length = s.home->celebrateGoal(info, 1);
    EXPECT_EQ(flourishing(s.home), 10);
    // Four draws, the point's side and its spread, and four for each of the ten.
    EXPECT_EQ(s.stepsSince(before), 6 + 40);
    Ref<v3d> point = info->getV3d("celebPoint");
    EXPECT_NEAR(std::fabs(point->vy), 19.5f, 2.0f);
    EXPECT_NEAR(point->vx, 48.5f, 2.0f);
    EXPECT_GE(length, 4.0f);
    EXPECT_LE(length, 8.0f);
}

TEST(Celebration, AScorerWhoIsNotOnThePitchLeavesTheLastPoint) {
    ShapeScene s;
    Ref<cStateInfo> info = celebration(15, -1, false);  // a substitute
    const float length = s.home->celebrateGoal(info, 0);
    EXPECT_FLOAT_EQ(length, 8.0f);  // five seconds and the four after
    Ref<v3d> point = info->getV3d("celebPoint");
    EXPECT_FLOAT_EQ(point->vx, -49.5f);
    EXPECT_FLOAT_EQ(point->vy, -24.0f);
    EXPECT_FALSE(info->has("runStartPoint"));
}
