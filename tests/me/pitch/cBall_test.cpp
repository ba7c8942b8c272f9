#include "me/pitch/cBall.h"

#include "me/flow/cMatch.h"
#include "me/flow/cSoccerEngine.h"
#include "me/geometry/cDebugMatch.h"
#include "me/pitch/cPerson.h"
#include "me/player/cPlayer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <vector>

using namespace ME;

namespace {

Ref<v3d> vec(float x, float y, float z) { return makeRef<v3d>(x, y, z); }

// A holder that walks in a straight line: position p0 + v * absolute time.
class WalkingPlayer : public cPlayer {
public:
    float px = 5.0f, py = 6.0f, vx = 2.0f, vy = 0.0f;
    Ref<v3d> getPosition(float interval) override {
        const float at = cMatch::simTime + interval;
        return v3d::cache.Get(px + vx * at, py + vy * at, 0.0f);
    }
    Ref<v3d> getVelocity(float) override { return v3d::cache.Get(vx, vy, 0.0f); }
};

// Records what it is told.
class Listener : public cPerson {
public:
    std::vector<std::pair<alerts, float>> heard;
    void alert(alerts type, float liveTime) override { heard.emplace_back(type, liveTime); }
};

class BallTest : public ::testing::Test {
protected:
    void SetUp() override { cMatch::simTime = 0.0f; }
    void TearDown() override { cMatch::simTime = 0.0f; }

    // Kicks a piece that starts at absolute time t.
    void kickAt(float t, float vx = 10.0f, float vz = 0.0f) {
        cMatch::simTime = t;
        ball.kickP3d(vec(0, 0, 0), vec(vx, 0, vz), false, false);
    }
    std::vector<float> starts() {
        std::vector<float> r;
        for (auto& p : ball.Sections()) r.push_back(p->t);
        return r;
    }

    cBall ball{nullptr};
};

TEST_F(BallTest, ConstructionAndInitStatePutTheBallAtRestOnTheCentreSpot) {
    EXPECT_TRUE(ball.Sections().empty());
    ASSERT_EQ(ball.posList->size(), cBall::POS_LIST_SIZE);
    for (auto& s : *ball.posList) EXPECT_EQ(s->vx + s->vy + s->vz, 0.0f);
    EXPECT_EQ(ball.currentP3d->kickForce->vz, -9.81f);

    cMatch::simTime = 3.0f;
    ball.initState();
    ASSERT_EQ(ball.Sections().size(), 1u);
    for (float t : {0.0f, 1.0f, 50.0f}) {
        Ref<v3d> p = ball.getPosition(t);
        EXPECT_EQ(p->vx, 0.0f);
        EXPECT_EQ(p->vy, 0.0f);
        EXPECT_EQ(p->vz, 0.0f);
        EXPECT_EQ(v3d::length(ball.getVelocity(t)), 0.0f);
    }
    EXPECT_EQ(ball.getPlayer(0.0f), nullptr);
    // A stand-alone ball stamps its kicks with the simulation time.
    EXPECT_EQ(ball.getStartTime(), 3.0f);
}

TEST_F(BallTest, MoveCopiesThePositionAndLeavesTheCallersVectorAlone) {
    Ref<v3d> under = vec(4, 5, -1);
    ball.move(under);
    EXPECT_EQ(under->vz, -1.0f);
    Ref<v3d> p = ball.getPosition(2.0f);
    EXPECT_EQ(p->vx, 4.0f);
    EXPECT_EQ(p->vy, 5.0f);
    EXPECT_EQ(p->vz, 0.0f);  // lifted onto the ground by the piece
}

TEST_F(BallTest, KickPrecomputesAndQueriesFollowTheFlightAtAnyTime) {
    kickAt(0.0f, 10.0f, 10.0f);
    p3d* piece = ball.currentP3d;
    ASSERT_FALSE(piece->sections.empty());
    EXPECT_EQ(ball.Sections().back().get(), piece);
    // Lands after about 2.04 s near x = 16 (the flight piece's own arc).
    Ref<v3d> landing = ball.getPosition(2.0387f);
    EXPECT_NEAR(landing->vx, 15.97f, 0.02f);
    EXPECT_NEAR(landing->vz, 0.0f, 0.01f);

    // The same moment asked from a later simulation time, and absolutely.
    for (float now : {0.5f, 1.0f, 1.9f}) {
        cMatch::simTime = now;
        Ref<v3d> rel = ball.getPosition(2.0387f - now);
        Ref<v3d> abs = ball.getPositionAbs(2.0387f);
        EXPECT_EQ(cMatch::simTime, now);  // restored after the absolute query
        EXPECT_FLOAT_EQ(rel->vx, abs->vx);
        EXPECT_FLOAT_EQ(rel->vz, abs->vz);
        EXPECT_NEAR(rel->vx, landing->vx, 1e-4f);
        Ref<v3d> vRel = ball.getVelocity(1.0f - now);
        Ref<v3d> vAbs = ball.getVelocityAbs(1.0f);
        EXPECT_FLOAT_EQ(vRel->vx, vAbs->vx);
        EXPECT_FLOAT_EQ(vRel->vz, vAbs->vz);
    }

    // With dest the position is written into it.
    cMatch::simTime = 0.0f;
    Ref<v3d> dest = vec(0, 0, 0);
    Ref<v3d> got = ball.getPosition(1.0f, dest);
    EXPECT_EQ(got.get(), dest.get());
    EXPECT_GT(dest->vz, 0.0f);
    EXPECT_EQ(ball.maxHeight(0.0f), piece->maxHeight(0.0f));
}

TEST_F(BallTest, AKickDropsEveryPieceThatWouldStartAfterIt) {
    kickAt(0.0f);
    kickAt(1.0f);
    kickAt(2.0f);
    kickAt(3.0f);
    kickAt(1.5f);  // before the pieces at 2 and 3
    EXPECT_EQ(starts(), (std::vector<float>{0.0f, 1.0f, 1.5f}));
    kickAt(1.5f);  // a piece at the same start stays
    EXPECT_EQ(starts(), (std::vector<float>{0.0f, 1.0f, 1.5f, 1.5f}));
    kickAt(-1.0f);  // before everything
    EXPECT_EQ(starts(), (std::vector<float>{-1.0f}));

    ball.chopEnd(-2.0f);
    EXPECT_TRUE(ball.Sections().empty());
    EXPECT_THROW(ball.findSection(0.0f), std::logic_error);
}

TEST_F(BallTest, AddSectionAppendsWithoutPrecomputingOrStamping) {
    WalkingPlayer holder;
    ball.setPlayer(&holder);
    Ref<p3d> raw = makeRef<p3d>(vec(0, 0, 0), vec(1, 0, 0));
    ball.AddSection(raw);
    EXPECT_TRUE(raw->sections.empty());
    EXPECT_EQ(raw->player, nullptr);
    EXPECT_EQ(ball.Sections().size(), 1u);
}

TEST_F(BallTest, FindSectionSearchesFromTheNearerEnd) {
    struct Case {
        std::vector<float> starts;
        float t;
        int expected;
    };
    const Case cases[] = {
        {{0, 1, 2}, -5.0f, 0},  // before every start: the first
        {{0, 1, 2}, 0.5f, 0},
        {{0, 1, 2}, 1.5f, 1},
        {{0, 1, 2}, 9.0f, 2},
        {{0, 1, 3}, 1.0f, 1},  // forward search: an equal start selects that piece
        {{0, 1, 2}, 1.0f, 0},  // backward search: an equal start selects the one before
        {{0, 2, 3}, 2.0f, 0},
    };
    for (const Case& c : cases) {
        cBall b(nullptr);
        std::vector<p3d*> pieces;
        for (float s : c.starts) {
            cMatch::simTime = s;
            Ref<p3d> p = makeRef<p3d>(vec(0, 0, 0), vec(0, 0, 0));
            pieces.push_back(p);
            b.AddSection(p);
        }
        EXPECT_EQ(b.findSection(c.t), pieces[c.expected]) << "t = " << c.t << " case expects " << c.expected;
    }
}

TEST_F(BallTest, ChopStartKeepsTheLastPiece) {
    kickAt(0.0f);
    kickAt(1.0f);
    kickAt(2.0f);
    EXPECT_FALSE(ball.chopStart(1.0f));  // not after the second start
    EXPECT_TRUE(ball.chopStart(1.5f));
    EXPECT_EQ(starts(), (std::vector<float>{1.0f, 2.0f}));
    EXPECT_TRUE(ball.chopStart(100.0f));
    EXPECT_EQ(starts(), (std::vector<float>{2.0f}));
    EXPECT_FALSE(ball.chopStart(1000.0f));
    EXPECT_EQ(ball.Sections().size(), 1u);
}

TEST_F(BallTest, AHeldBallIsAtTheHolderOneMetreUpUntilReleased) {
    WalkingPlayer holder;
    ball.initState();
    kickAt(0.0f, 3.0f, 0.0f);  // rolling away

    cMatch::simTime = 1.0f;
    ball.setPlayer(&holder);
    ball.kickP3d(ball.getPosition(0.0f), ball.getVelocity(0.0f), false, false);
    EXPECT_EQ(ball.currentP3d->player, &holder);
    // Searching back from the end, a time equal to a piece's start still
    // finds the piece before it (the position is the same there).
    EXPECT_EQ(ball.getPlayer(0.0f), nullptr);
    EXPECT_EQ(ball.getPlayer(0.001f), &holder);
    EXPECT_EQ(ball.getPlayerAbs(0.5f), nullptr);  // before the hold began
    for (float t : {0.001f, 0.7f, 4.0f}) {
        Ref<v3d> p = ball.getPosition(t);
        EXPECT_FLOAT_EQ(p->vx, 5.0f + 2.0f * (1.0f + t));
        EXPECT_FLOAT_EQ(p->vy, 6.0f);
        EXPECT_EQ(p->vz, 1.0f);
        EXPECT_EQ(ball.getVelocity(t)->vx, 2.0f);
    }
    // The piece before the hold is still the free roll.
    EXPECT_LT(ball.getPositionAbs(0.5f)->vx, 2.0f);

    // Release: the holder is not stamped on the next piece.
    cMatch::simTime = 2.0f;
    ball.setPlayer(nullptr);
    ball.stop();
    EXPECT_EQ(ball.getPlayer(0.001f), nullptr);
    EXPECT_EQ(ball.getPlayer(-0.5f), &holder);
    for (float t : {0.001f, 3.0f}) {
        Ref<v3d> p = ball.getPosition(t);
        EXPECT_FLOAT_EQ(p->vx, 9.0f);
        EXPECT_FLOAT_EQ(p->vy, 6.0f);
        EXPECT_EQ(p->vz, 0.0f);
        EXPECT_EQ(v3d::length(ball.getVelocity(t)), 0.0f);
    }
}

TEST_F(BallTest, StopRestsAFlyingBallOnTheGroundWhereItIs) {
    kickAt(0.0f, 10.0f, 10.0f);
    cMatch::simTime = 1.0f;
    Ref<v3d> before = ball.getPosition(0.0f);
    ball.stop();
    EXPECT_EQ(ball.Sections().size(), 2u);
    Ref<v3d> after = ball.getPosition(2.0f);
    EXPECT_FLOAT_EQ(after->vx, before->vx);
    EXPECT_EQ(after->vz, 0.0f);
    EXPECT_EQ(v3d::length(ball.getVelocity(2.0f)), 0.0f);
}

TEST_F(BallTest, OutOfRangeKicksReachTheDebugHookAndAreStillMade) {
    struct Case {
        float px, vx;
        bool hook;
    };
    const Case cases[] = {{0, 10, false}, {0, 101, true}, {151, 0, true}, {150, 100, false}};
    for (const Case& c : cases) {
        cDebugMatch::breakFlag = true;
        const std::size_t n = ball.Sections().size();
        ball.kickP3d(vec(c.px, 0, 0), vec(c.vx, 0, 0), false, false);
        EXPECT_EQ(cDebugMatch::breakFlag, !c.hook) << c.px << " " << c.vx;
        EXPECT_EQ(ball.Sections().size(), n + 1);
    }
    cDebugMatch::breakFlag = false;
}

TEST_F(BallTest, SaveAndLoadShareThePiecesAndSamples) {
    WalkingPlayer holder;
    kickAt(0.0f);
    ball.posListLength = 7;
    ball.setPlayer(&holder);
    Ref<cBallState> saved = ball.saveState();
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->currentP3d.get(), ball.currentP3d.get());
    EXPECT_EQ(saved->player, &holder);
    EXPECT_EQ(saved->posListLength, 7);
    // New containers holding the same objects.
    EXPECT_NE(saved->sections.get(), ball.sections.get());
    EXPECT_EQ((*saved->sections)[0].get(), ball.Sections()[0].get());
    EXPECT_NE(saved->posList.get(), ball.posList.get());
    ASSERT_EQ(saved->posList->size(), cBall::POS_LIST_SIZE);
    EXPECT_EQ((*saved->posList)[599].get(), (*ball.posList)[599].get());

    // Filling an existing record reuses it.
    EXPECT_EQ(ball.saveState(saved).get(), saved.get());

    ball.setPlayer(nullptr);
    kickAt(1.0f);
    kickAt(2.0f);
    ball.posListLength = 0;
    ball.loadState(saved);
    EXPECT_EQ(starts(), (std::vector<float>{0.0f}));
    EXPECT_EQ(ball.player, &holder);
    EXPECT_EQ(ball.posListLength, 7);
    EXPECT_EQ(ball.sections.get(), saved->sections.get());
    EXPECT_EQ(ball.posList.get(), saved->posList.get());
}

TEST_F(BallTest, LoadingAMissingOrBrokenRecordFailsAndChangesNothing) {
    kickAt(0.0f);
    kickAt(1.0f);
    Ref<cBallState> broken = makeRef<cBallState>();
    broken->sections = makeRef<cBall::PieceList>();
    EXPECT_THROW(ball.loadState(nullptr), std::invalid_argument);
    EXPECT_THROW(ball.loadState(broken), std::invalid_argument);  // no sample buffer
    broken->posList = makeRef<cBall::SampleArray>();
    broken->posList->resize(3);  // missing vectors
    EXPECT_THROW(ball.loadState(broken), std::invalid_argument);
    EXPECT_EQ(starts(), (std::vector<float>{0.0f, 1.0f}));
    EXPECT_EQ(ball.posList->size(), cBall::POS_LIST_SIZE);
}

TEST_F(BallTest, InAMatchKicksAreStampedWithTheStateTimeAndAlertEveryPerson) {
    cSoccerEngine engine{1234, nullptr};
    Listener listener;  // joins the engine's match
    cMatch& m = *engine.match;
    cBall matchBall(&m);
    m.time = 7.0f;
    cMatch::simTime = 7.5f;
    matchBall.kickP3d(vec(0, 0, 0), vec(5, 0, 0), false, false);
    EXPECT_EQ(matchBall.getStartTime(), 7.0f);
    EXPECT_EQ(matchBall.currentP3d->t, 7.5f);
    ASSERT_EQ(listener.heard.size(), 1u);
    EXPECT_EQ(listener.heard[0].first, alerts::BALL_KICKED);
    EXPECT_EQ(listener.heard[0].second, 7.0f);

    // A stand-alone ball tells nobody.
    ball.kickP3d(vec(0, 0, 0), vec(5, 0, 0), false, false);
    EXPECT_EQ(listener.heard.size(), 1u);
}

}  // namespace

// A rollback puts the holder back with the flight: a keeper holds the ball he
// caught from state to state, and the next kick after the rollback must be
// stamped with him again, not with nobody.
TEST_F(BallTest, ARollbackPutsBackTheHolderAsItStoodBeforeTheEventsAtItsTime) {
    WalkingPlayer keeper;
    ball.initState();
    cMatch::simTime = 1.0f;
    ball.setPlayer(&keeper);
    ball.kickP3d(ball.getPosition(0.0f), ball.getVelocity(0.0f), false, false);

    ball.noteEnds(5.0f);
    // The abandoned future lets go of the ball at 5 s.
    cMatch::simTime = 5.0f;
    ball.setPlayer(nullptr);
    ball.kickP3d(vec(0, 0, 0), vec(10, 0, 0), false, false);
    ASSERT_EQ(ball.player, nullptr);

    ASSERT_TRUE(ball.rollBackTo(5.0f));
    EXPECT_EQ(ball.player, &keeper);
    EXPECT_EQ(starts(), std::vector<float>({0.0f, 1.0f}));
    // Simulated again, the next piece he kicks while holding it is his.
    ball.kickP3d(ball.getPosition(0.0f), ball.getVelocity(0.0f), false, false);
    EXPECT_EQ(ball.currentP3d->player, &keeper);

    // Without a record the flight is cut and the holder left to the caller.
    ball.setPlayer(nullptr);
    EXPECT_FALSE(ball.rollBackTo(3.0f));
    EXPECT_EQ(ball.player, nullptr);
    EXPECT_EQ(starts(), std::vector<float>({0.0f, 1.0f}));
}

// The time of the last kick goes back with the flight: no load of a state
// sets it, and a keeper's save reads how long the shot has been on its way,
// so after a rollback it must not be the abandoned future's last kick.
TEST_F(BallTest, ARollbackPutsBackTheTimeOfTheLastKick) {
    ball.initState();
    cMatch::simTime = 1.0f;
    ball.kickP3d(vec(0, 0, 0), vec(20, 0, 0), false, false);  // the shot
    ball.noteEnds(1.4f);
    // The abandoned future saves the shot and plays on.
    cMatch::simTime = 1.4f;
    ball.kickP3d(vec(8, 0, 0), vec(-10, 5, 0), false, false);
    cMatch::simTime = 20.0f;
    ball.kickP3d(vec(0, 0, 0), vec(10, 0, 0), false, false);
    ASSERT_EQ(ball.getStartTime(), 20.0f);

    ASSERT_TRUE(ball.rollBackTo(1.4f));
    EXPECT_EQ(ball.getStartTime(), 1.0f);
}
