// What every restart shares: fetching a loose dead ball, passing it to the
// taker, the ball on its spot, the protected circle and the free-kick wait,
// keeping players out of the circle, group moves and the corner templates.
#include "support/ShapeScene.h"

#include "me/flow/cMatch.h"
#include "me/geometry/cNewRun.h"
#include "me/geometry/cRun.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

using namespace ME;
using scene::kStateTime;
using scene::ShapeScene;

namespace {

Ref<v3d> at(float x, float y) { return makeRef<v3d>(x, y, 0.0f); }

float distXY(v3d* a, v3d* b) { return std::hypot(a->vx - b->vx, a->vy - b->vy); }

// A ball rolling from the centre spot at speed along +x, kicked now.
void roll(ShapeScene& s, float speed) {
    s.stageBall(at(0.0f, 0.0f));
    s.m->ball->kick(ShapeScene::flight(0.0f, 0.0f, 0.0f, speed, 0.0f, 0.0f), true, true);
}

}  // namespace

TEST(DeadBall, ABallNobodyReachesIsFetchedWhereItStops) {
    ShapeScene s;
    cPlayer* fetcher = s.player(TeamID::HOME, 7);
    cPlayer* taker = s.player(TeamID::HOME, 8);
    s.place(fetcher, 5.0f, 25.0f);
    s.place(taker, -30.0f, 0.0f);
    roll(s, 2.0f);
    Ref<v3d> kickPos = at(-20.0f, 10.0f);
    const cDeadballPlayerNum r = s.home->retrieveDeadball(taker, kickPos);
    EXPECT_EQ(r.playerNum, fetcher->playerNum);
    EXPECT_EQ(r.state, 0);
    // He jogs the 25 m or so to where the ball comes to rest.
    EXPECT_GT(r.time, 25.0f / 6.0f);
    Ref<v3d> rest = s.m->ball->getPosition(8.0f);
    EXPECT_LT(distXY(fetcher->newRun->endPosition(), rest), 0.05f);
    // The taker walks to the kick position meanwhile.
    EXPECT_LT(distXY(taker->newRun->endPosition(), kickPos), 0.05f);
}

TEST(DeadBall, TheFetcherWhoTakesTheKickHasNoSecondRun) {
    ShapeScene s;
    cPlayer* fetcher = s.player(TeamID::HOME, 7);
    s.place(fetcher, 5.0f, 25.0f);
    roll(s, 2.0f);
    const cDeadballPlayerNum r = s.home->retrieveDeadball(fetcher, at(-20.0f, 10.0f));
    EXPECT_EQ(r.playerNum, fetcher->playerNum);
    EXPECT_LT(distXY(fetcher->newRun->endPosition(), s.m->ball->getPosition(8.0f)), 0.05f);
}

TEST(DeadBall, APlayerOnTheBallsPathTakesItThere) {
    ShapeScene s;
    cPlayer* near = s.player(TeamID::HOME, 7);
    s.place(near, 3.0f, 0.5f);
    roll(s, 4.0f);
    const cDeadballPlayerNum r = s.home->retrieveDeadball(near, at(0.0f, 0.0f));
    EXPECT_EQ(r.playerNum, near->playerNum);
    EXPECT_GT(r.time, 0.0f);
    EXPECT_LT(r.time, 2.0f);
    // He arrives exactly as the ball does.
    EXPECT_LT(distXY(near->getPosition(r.time), s.m->ball->getPosition(r.time)), 0.05f);
}

// The fetcher who meets a loose dead ball gets there by a run in that time,
// which arrives moving; he stops at the ball, so that the next state's run
// (to the spot, often back the way he came) starts from there and does not
// first carry him on past it (through the boards when the ball lay by them).
TEST(DeadBall, TheFetcherWhoMeetsTheBallStopsAtIt) {
    const float starts[][2] = {{6.0f, 4.0f}, {9.0f, -3.0f}, {2.0f, 6.0f}};
    for (const auto& from : starts) {
        ShapeScene s;
        cPlayer* fetcher = s.player(TeamID::HOME, 7);
        s.place(fetcher, from[0], from[1]);
        roll(s, 4.0f);
        const cDeadballPlayerNum r = s.home->retrieveDeadball(fetcher, at(0.0f, 0.0f));
        ASSERT_EQ(r.playerNum, fetcher->playerNum) << from[0] << ", " << from[1];
        ASSERT_GT(r.time, 0.0f);
        Ref<v3d> met = fetcher->getPosition(r.time);
        EXPECT_LT(distXY(met, s.m->ball->getPosition(r.time)), 0.05f) << from[0] << ", " << from[1];
        EXPECT_LT(v3d::length(fetcher->newRun->endVelocity()), 1e-3f) << from[0] << ", " << from[1];
        EXPECT_LT(distXY(fetcher->newRun->endPosition(), met), 1e-3f) << from[0] << ", " << from[1];
    }
}

// The fetcher of a ball lying by the tunnel-side boards still stands at it
// when the next state begins and cuts his run at its start: the state's time
// (its start plus the arrival) and his run's (its sections' durations added
// up) may differ in their last bit, and a stand begun a rounding after the
// state's start was cut off with the rest, so the thrower set off from the
// ball at his arrival speed, on through the boards (1.7-2.2 m behind them,
// more than 10 m beyond the touch line), before his run to the spot turned
// him. From near and far, running at the ball or standing.
TEST(DeadBall, TheFetcherStillStandsAtTheBallWhenTheNextStateBegins) {
    struct Case {
        float x, y, vx, vy;
    };
    const Case starts[] = {{20.9f, -33.4f, 0.9f, -6.6f}, {23.0f, -40.0f, -1.0f, -5.0f}, {12.0f, -44.0f, 6.0f, -1.0f},
                           {20.0f, -20.0f, 0.0f, 0.0f},  {35.0f, -30.0f, -3.0f, -3.0f}, {21.0f, -45.0f, 0.0f, -7.0f},
                           {5.0f, -36.0f, 5.0f, -2.0f},  {19.0f, -41.5f, 0.3f, -6.0f}};
    for (const Case& c : starts) {
        SCOPED_TRACE(std::to_string(c.x) + ", " + std::to_string(c.y));
        ShapeScene s;
        cPlayer* fetcher = s.player(TeamID::HOME, 7);
        s.place(fetcher, c.x, c.y, c.vx, c.vy);
        s.stageBall(at(20.0f, -46.8f));
        const cDeadballPlayerNum r = s.home->retrieveDeadball(fetcher, at(30.0f, -39.25f));
        ASSERT_EQ(r.playerNum, fetcher->playerNum);
        // The next state, at the time the state's clock gives it.
        const float next = s.m->time + r.time;
        s.m->time = next;
        cMatch::simTime = next;
        fetcher->syncToState();
        EXPECT_LT(distXY(fetcher->newRun->endPosition(), at(20.0f, -46.8f)), 0.05f);
        EXPECT_LT(v3d::length(fetcher->newRun->endVelocity()), 1e-3f);
    }
}

// A ball that flew over the boards and lies behind them, at each of the four
// walls (the tunnel side's stand far behind its boards), is given back at
// rest half a metre inside the boards, and the fetcher runs there, not
// through the wall.
TEST(DeadBall, NobodyFetchesABallFromBehindTheBoards) {
    struct Case {
        float x, y;          // where the ball lies
        float insideX, insideY;  // where it is given back
    };
    for (const Case& c : {Case{0.0f, -60.0f, 0.0f, -46.8f}, Case{66.0f, 10.0f, 55.2f, 10.0f},
                          Case{-70.0f, -20.0f, -55.2f, -20.0f}, Case{-20.0f, 55.0f, -20.0f, 42.2f}}) {
        SCOPED_TRACE(std::to_string(c.x) + ", " + std::to_string(c.y));
        ShapeScene s;
        cPlayer* fetcher = s.player(TeamID::HOME, 7);
        s.place(fetcher, c.insideX * 0.8f, c.insideY * 0.8f);
        s.stageBall(at(c.x, c.y));
        const cDeadballPlayerNum r = s.home->retrieveDeadball(fetcher, at(c.insideX * 0.7f, c.insideY * 0.7f));
        EXPECT_EQ(r.playerNum, fetcher->playerNum);
        for (float t : {0.1f, 8.0f}) {
            Ref<v3d> ball = s.m->ball->getPosition(t);
            EXPECT_NEAR(ball->vx, c.insideX, 0.01f) << "at " << t << " s";
            EXPECT_NEAR(ball->vy, c.insideY, 0.01f) << "at " << t << " s";
            EXPECT_NEAR(ball->vz, 0.0f, 0.01f) << "at " << t << " s";
        }
        Ref<v3d> end = fetcher->newRun->endPosition();
        EXPECT_LT(distXY(end, at(c.insideX, c.insideY)), 0.05f);
        Ref<v3d> inside = cMatch::clampInsideWalls(v3d::clone(end), 0.0f);
        EXPECT_TRUE(inside->vx == end->vx && inside->vy == end->vy) << "his run ends behind the boards";
    }
}

// The player on a dead ball by the boards, still running at it from the
// state before, stops at his pass to the taker instead of running on
// through the wall.
TEST(DeadBall, ThePasserStopsAtHisPass) {
    ShapeScene s;
    cPlayer* passer = s.player(TeamID::HOME, 6);
    cPlayer* taker = s.player(TeamID::HOME, 8);
    s.place(passer, 20.0f, -46.3f, 0.0f, -6.0f);
    s.place(taker, 20.0f, -30.0f);
    s.stageBall(at(20.0f, -46.8f));
    s.home->giveBallToPlayer(passer, taker, at(20.0f, -39.25f), 0.0f);
    for (float t : {0.5f, 3.0f}) {
        Ref<v3d> p = passer->getPosition(t);
        EXPECT_LT(distXY(p, at(20.0f, -46.3f)), 0.1f) << "at " << t << " s";
    }
}

// A taker out of reach of the pass takes the ball where it is after six
// seconds, or when he gets there at a jog if that is later; he jogs there and
// stands, never running faster (sent there in the six seconds, a taker 70 m
// off ran 14 m/s, and on past the ball).
TEST(DeadBall, APassToATakerOutOfReachIsTakenAfterSixSeconds) {
    struct Case {
        const char* what;
        bool parked;         // left where the scene parks him, far off the pitch
        float takerX, kickX;  // else on a line 25 m off the middle, behind the pass to the kick
    };
    for (const Case& c : {Case{"parked far off the pitch", true, 0.0f, 10.0f},
                          Case{"behind the pass", false, -10.0f, 200.0f}}) {
        SCOPED_TRACE(c.what);
        ShapeScene s;
        cPlayer* passer = s.player(TeamID::HOME, 6);
        cPlayer* taker = s.player(TeamID::HOME, 8);
        s.place(passer, -0.5f, 25.0f);
        if (!c.parked) s.place(taker, c.takerX, 25.0f);
        Ref<v3d> from = v3d::clone(taker->getPosition(0.0f));
        s.stageBall(at(0.0f, 25.0f));
        const float t = s.home->giveBallToPlayer(passer, taker, at(c.kickX, 25.0f), 0.01f);
        Ref<v3d> rest = s.m->ball->getPosition(6.0f);
        // Not before the six seconds, nor before he gets there at a jog.
        EXPECT_GE(t, 6.0f);
        EXPECT_GE(t, distXY(from, rest) / cRun::jogSpeed);
        for (float when : {t, t + 5.0f}) {
            EXPECT_LT(distXY(taker->getPosition(when), rest), 0.05f) << "at " << when << " s";
            Ref<v3d> v = taker->getVelocity(when);
            EXPECT_LT(std::hypot(v->vx, v->vy), 1e-3f) << "at " << when << " s";
        }
        for (float when = 0.1f; when < t; when += 0.1f) {
            Ref<v3d> v = taker->getVelocity(when);
            ASSERT_LE(std::hypot(v->vx, v->vy), cRun::jogSpeed + 0.05f) << "at " << when << " s";
        }
    }
    // A taker within reach meets the pass, never before the minimum time.
    ShapeScene q;
    cPlayer* p2 = q.player(TeamID::HOME, 6);
    cPlayer* t2 = q.player(TeamID::HOME, 8);
    q.place(p2, -0.5f, 0.0f);
    q.place(t2, 12.0f, 0.0f);
    q.stageBall(at(0.0f, 0.0f));
    const float soon = q.home->giveBallToPlayer(p2, t2, at(12.0f, 0.0f), 0.01f);
    EXPECT_GT(soon, 0.01f);
    EXPECT_LT(soon, 6.0f);
    ShapeScene w;
    cPlayer* p3 = w.player(TeamID::HOME, 6);
    cPlayer* t3 = w.player(TeamID::HOME, 8);
    w.place(p3, -0.5f, 0.0f);
    w.place(t3, 12.0f, 0.0f);
    w.stageBall(at(0.0f, 0.0f));
    EXPECT_FLOAT_EQ(w.home->giveBallToPlayer(p3, t3, at(12.0f, 0.0f), 7.5f), 7.5f);
}

TEST(DeadBall, TheBallOnItsSpotAndItsCircle) {
    ShapeScene s;
    s.stageBall(at(10.0f, 5.0f));
    EXPECT_TRUE(s.home->ballOnSpot(at(10.2f, 5.1f)));
    EXPECT_FALSE(s.home->ballOnSpot(at(10.4f, 5.0f)));  // 0.16 m^2 away
    // Rolling since a second before the state: not at rest.
    cMatch::simTime = kStateTime - 1.0f;
    s.m->ball->kick(ShapeScene::flight(10.0f, 5.0f, 0.0f, 1.0f, 0.0f, 0.0f), true, true);
    cMatch::simTime = kStateTime;
    EXPECT_FALSE(s.home->ballOnSpot(s.m->ball->getPosition(0.0f)));

    // The circle is 0.1 m smaller than the distance asked for.
    EXPECT_TRUE(cTeam::tooCloseToDeadBall(9.15f, at(0.0f, 0.0f), at(9.0f, 0.0f)));
    EXPECT_FALSE(cTeam::tooCloseToDeadBall(9.15f, at(0.0f, 0.0f), at(9.1f, 0.0f)));
}

TEST(DeadBall, AFreeKickWaitsForTheWallAtMostTwentySeconds) {
    ShapeScene s;
    Ref<v3d> kick = at(20.0f, 0.0f);
    cPlayer* opponent = s.player(TeamID::AWAY, 4);
    s.place(opponent, 28.5f, 0.0f);  // 8.5 m
    EXPECT_TRUE(s.home->matchReadyForFreeKick(kick, kStateTime - 1.0f));
    s.place(opponent, 28.4f, 0.0f);  // 8.4 m
    EXPECT_FALSE(s.home->matchReadyForFreeKick(kick, kStateTime - 1.0f));
    EXPECT_TRUE(s.home->matchReadyForFreeKick(kick, kStateTime - 20.5f));
    // Team-mates do not count.
    s.place(opponent, 0.0f, 700.0f);
    s.place(s.player(TeamID::HOME, 9), 21.0f, 0.0f);
    EXPECT_TRUE(s.home->matchReadyForFreeKick(kick, kStateTime - 1.0f));
}

TEST(DeadBall, EncroachersAreMovedOutAndKeptOnThePitch) {
    ShapeScene s;
    // Near the corner flag a push straight away from the ball would leave the
    // pitch; each axis that would is turned back.
    Ref<v3d> ball = at(50.0f, 37.0f);
    cPlayer* p = s.player(TeamID::HOME, 7);
    s.place(p, 51.0f, 38.0f);
    cPlayer* keeper = s.player(TeamID::HOME, 1);
    s.place(keeper, 50.5f, 37.5f);
    const int before = s.seed();
    const float t = s.home->fixEncroachment(ball, 9.15f, 2.0f, "freekick");
    EXPECT_GT(t, 0.0f);
    EXPECT_EQ(s.stepsSince(before), 1);  // one jog speed, for him alone
    Ref<v3d> to = p->newRun->endPosition();
    EXPECT_NEAR(distXY(to, ball), 9.15f, 0.05f);
    EXPECT_LE(std::fabs(to->vx), 52.0f);
    EXPECT_LE(std::fabs(to->vy), 39.0f);
    // The keeper is never moved.
    EXPECT_LT(distXY(keeper->newRun->endPosition(), at(50.5f, 37.5f)), 1e-4f);

    // For a penalty both areas are cleared, whichever end it is taken at.
    ShapeScene q;
    cPlayer* inBox = q.player(TeamID::HOME, 7);
    q.place(inBox, 40.0f, 5.0f);
    q.home->fixEncroachment(at(-41.0f, 0.0f), 9.15f, 2.0f, "pen");
    EXPECT_NEAR(inBox->newRun->endPosition()->vx, 35.0f, 1e-3f);
    EXPECT_NEAR(inBox->newRun->endPosition()->vy, 5.0f, 1e-3f);
}

// At a free kick in their half the defenders standing deep are pulled up
// towards the free-kick line. Each stands at his point once there, however
// long the preparation lasts, whether he stood or was running on towards his
// goal line; one not deep enough keeps his place (a free kick's wait can last
// 20 s, and a pull-up ending at speed jogged on through the boards).
TEST(DeadBall, TheDeepDefendersPulledUpStandAtTheirPoint) {
    struct Case {
        const char* what;
        float x, y, vx, vy;
    };
    for (const Case& c : {Case{"standing deep", 50.0f, -20.0f, 0.0f, 0.0f},
                          Case{"running to his goal line", 47.0f, 25.0f, 5.0f, 2.0f},
                          Case{"running across", 46.0f, 5.0f, 0.0f, -6.0f}}) {
        SCOPED_TRACE(c.what);
        ShapeScene s;
        // The home side attacks +x; the away side defends there.
        Ref<v3d> kick = at(25.0f, 10.0f);
        Ref<v3d> L = s.home->getFreeKickLineStart(kick);
        cPlayer* deep = s.player(TeamID::AWAY, 4);
        cPlayer* level = s.player(TeamID::AWAY, 5);
        s.place(deep, c.x, c.y, c.vx, c.vy);
        s.place(level, L->vx + 6.0f, -5.0f);
        s.away->fixDeepDefenders(kick, 0.0f);

        Ref<v3d> point = at(L->vx + 0.25f * (c.x - L->vx), L->vy + 0.25f * (c.y - L->vy));
        const float arrives = deep->newRun->stop - kStateTime;
        ASSERT_GT(arrives, 0.5f);
        ASSERT_LT(arrives, 12.0f);
        for (float t : {arrives, arrives + 2.0f, 20.0f}) {
            EXPECT_LT(distXY(deep->getPosition(t), point), 0.05f) << "at " << t << " s";
            Ref<v3d> v = deep->getVelocity(t);
            EXPECT_LT(std::hypot(v->vx, v->vy), 1e-3f) << "at " << t << " s";
        }
        EXPECT_LT(distXY(level->getPosition(20.0f), at(L->vx + 6.0f, -5.0f)), 1e-4f);
    }
}

TEST(DeadBall, GroupMovesLeaveAlonePlayersWithARunOfTheirOwn) {
    ShapeScene s;
    cPlayer* a = s.player(TeamID::HOME, 7);
    cPlayer* b = s.player(TeamID::HOME, 8);
    s.place(a, 0.0f, 0.0f);
    s.place(b, 5.0f, 0.0f);
    b->runStandStill(1.0f);  // his own run this state
    const cTeam::PositionSet targets{{a->playerNum, at(10.0f, 0.0f)}, {b->playerNum, at(10.0f, 10.0f)}};
    const int before = s.seed();
    const float t = s.home->moveMulti(targets);
    EXPECT_EQ(s.stepsSince(before), 1);
    EXPECT_GT(t, 1.0f);
    EXPECT_LT(distXY(a->newRun->endPosition(), at(10.0f, 0.0f)), 1e-3f);
    EXPECT_TRUE(a->runFromFormation);
    EXPECT_LT(distXY(b->newRun->endPosition(), at(5.0f, 0.0f)), 1e-3f);

    ShapeScene q;
    cPlayer* c = q.player(TeamID::HOME, 7);
    q.place(c, 0.0f, 0.0f);
    const float h = q.home->headForMulti({{c->playerNum, at(0.0f, 12.0f)}}, 3.0f, true);
    EXPECT_GT(h, 0.0f);
    // He arrives within the time and brakes to rest just beyond.
    EXPECT_LT(distXY(c->newRun->endPosition(), at(0.0f, 12.0f)), 2.5f);
    EXPECT_FLOAT_EQ(v3d::length(c->newRun->endVelocity()), 0.0f);
    EXPECT_TRUE(c->runFromFormation);
}

TEST(DeadBall, CornerTemplatesMirrorWithTheBall) {
    ShapeScene s;
    using Pos = cMatchSetup::cCornerPos;
    Ref<v3d> left = at(52.0f, -34.0f);
    Ref<v3d> right = at(52.0f, 34.0f);
    // The near post is on the ball's side of the goal attacked (+x).
    Ref<v3d> nearL = s.home->getPosFromRel(Pos(1.0f, 0.0f, 2, -2), left, 1);
    Ref<v3d> nearR = s.home->getPosFromRel(Pos(1.0f, 0.0f, 2, -2), right, 1);
    EXPECT_FLOAT_EQ(nearL->vy, -3.66f);
    EXPECT_FLOAT_EQ(nearR->vy, 3.66f);
    // Positive x points away from the goal attacked.
    EXPECT_FLOAT_EQ(nearL->vx, 51.0f);
    EXPECT_FLOAT_EQ(s.home->getPosFromRel(Pos(1.0f, 0.0f, 2, -2), at(-52.0f, 34.0f), -1)->vx, -51.0f);
    // The far post, the penalty spot and the centre spot.
    EXPECT_FLOAT_EQ(s.home->getPosFromRel(Pos(0.0f, 0.0f, 3, -2), right, 1)->vy, -3.66f);
    EXPECT_FLOAT_EQ(s.home->getPosFromRel(Pos(2.0f, 0.0f, 1, -2), right, 1)->vx, 39.0f);
    EXPECT_FLOAT_EQ(s.home->getPosFromRel(Pos(2.0f, 0.0f, 7, -2), right, 1)->vx, -2.0f);
    // The rules that turn the y offset over.
    const struct {
        int plusYDir;
        float ballY;
        float y;
    } flips[] = {{1, 34.0f, -4.0f}, {1, -34.0f, 4.0f}, {-1, 34.0f, -4.0f}, {3, 34.0f, 4.0f}, {3, -34.0f, -4.0f},
                 {0, 34.0f, 4.0f},  {2, 34.0f, -4.0f}, {5, 34.0f, 4.0f}};
    for (const auto& f : flips)
        EXPECT_FLOAT_EQ(s.home->getPosFromRel(Pos(0.0f, 4.0f, 0, f.plusYDir), at(52.0f, f.ballY), 1)->vy, f.y)
            << f.plusYDir << " " << f.ballY;
    // HOME attacks +x here; for a side attacking -x the own-direction rules turn.
    EXPECT_FLOAT_EQ(s.away->getPosFromRel(Pos(0.0f, 4.0f, 0, 0), right, -1)->vy, -4.0f);
    EXPECT_FLOAT_EQ(s.away->getPosFromRel(Pos(0.0f, 4.0f, 0, 2), right, -1)->vy, 4.0f);
}
