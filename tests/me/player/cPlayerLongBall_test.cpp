// Long balls: the side's choice of receiver (where the kicker may play one,
// free kicks, the error radius, ties), the option's target pushed on
// towards goal, the shared lofted kick (launch angle from the distance, the
// distance limit, an error mirrored back from behind the goal line,
// throw-ins and keeper kicks), and the same long ball on a second engine
// and after a rollback.
#include "support/PitchScene.h"

#include "me/flow/cStateInfo.h"
#include "me/flow/engineStates.h"
#include "me/player/cActions.h"
#include "me/player/cPlan.h"
#include "me/player/cPlayResult.h"
#include "me/player/cPlayerDecisions.h"
#include "me/setup/MatchDebugSettings.h"
#include "me/setup/cDecisionConstants.h"
#include "me/setup/cMatchSetup.h"
#include "me/team/LongBallEvaluation.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace ME;
using scene::PitchScene;

namespace {

constexpr auto kOpenPlay = cSoccerEngine::specialShotTypes::OPEN_PLAY;
constexpr auto kFreeKick = cSoccerEngine::specialShotTypes::FREE_KICK;
constexpr float kDeg = 0.017453292f;

// A kicker with the ball at his feet, one receiver, AWAY's last two
// defenders on their own goal line so that everybody is onside.
struct LongScene {
    explicit LongScene(int seed = 11) : s(seed) {
        s.m->engineState = engineStates::PLAYER_IN_CONTROL;
        kicker = s.player(TeamID::HOME, 6);
        receiver = s.player(TeamID::HOME, 9);
        s.m->playerOnBall = kicker->playerNum;
        s.place(s.player(TeamID::AWAY, 4), 51.0f, 20.0f);
        s.place(s.player(TeamID::AWAY, 5), 51.5f, -20.0f);
        weight = cMatchSetup::MODDED_LONGBALL_WEIGHT->value;
        cMatchSetup::MODDED_LONGBALL_WEIGHT->value = 1.0f;
        PitchScene::tactics(s.home).passingstyleid.value = 2.0f;
        PitchScene::tactics(s.home).attackingstyle.value = 1.0f;
    }
    ~LongScene() { cMatchSetup::MODDED_LONGBALL_WEIGHT->value = weight; }
    void stage(float kx, float ky, float rx, float ry) {
        s.place(kicker, kx, ky);
        s.stageBall(makeRef<v3d>(kx, ky, 0.0f));
        s.place(receiver, rx, ry);
    }
    Ref<LongBallEvaluation> evaluate(cSoccerEngine::specialShotTypes type = kOpenPlay) {
        return s.home->longBallScore(kicker, type, nullptr, 3.0f, 0.0f);
    }
    cDecisionResult* option() const {
        return kicker->onBallPlayerDecisions->results.at(static_cast<std::size_t>(eOnBallDecisions::LONG_BALL)).get();
    }

    PitchScene s;
    cPlayer* kicker = nullptr;
    cPlayer* receiver = nullptr;
    float weight = 0.0f;
};

Ref<v3d> groundDirection(v3d* from, v3d* to) {
    return v3d::normalize(makeRef<v3d>(to->vx - from->vx, to->vy - from->vy, 0.0f), false);
}

}  // namespace

TEST(LongBall, WhereTheKickerMayPlayOne) {
    struct Case {
        const char* name;
        float kx, ky;
        bool offered;
    } cases[] = {
        {"30 m from goal in the middle", 22.0f, 0.0f, true},
        {"12 m from goal in the middle", 40.0f, 0.0f, false},
        {"near the goal line but wide", 44.0f, 30.0f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LongScene sc;
        sc.stage(c.kx, c.ky, c.kx - 20.0f, c.ky > 0.0f ? c.ky - 10.0f : 20.0f);
        Ref<LongBallEvaluation> r = sc.evaluate();
        EXPECT_EQ(static_cast<bool>(r), c.offered);
        if (r) {
            EXPECT_EQ(r->player, sc.receiver);
        }
    }
}

TEST(LongBall, FreeKicksAndTheErrorRadius) {
    LongScene sc;
    sc.kicker->attributes->longPassing.value = 0.6f;
    sc.kicker->attributes->freekicks.value = 0.5f;
    // Backwards: never from a free kick.
    sc.stage(0.0f, 0.0f, -25.0f, 15.0f);
    EXPECT_TRUE(sc.evaluate());
    EXPECT_FALSE(sc.evaluate(kFreeKick));

    sc.stage(0.0f, 0.0f, 24.0f, 7.0f);
    const float d = 25.0f;  // his point 0.7 s on, standing: 25 m from the kicker
    Ref<LongBallEvaluation> freeKick = sc.evaluate(kFreeKick);
    ASSERT_TRUE(freeKick);
    EXPECT_NEAR(freeKick->errorRadius, 0.1f * d * (3.3f - 1.4f * 0.5f), 1e-4f);
    EXPECT_FALSE(freeKick->actionControl);
    EXPECT_FALSE(freeKick->actionPositionBall);  // a free kick is struck where the ball lies
    EXPECT_FALSE(freeKick->footTurn);

    Ref<LongBallEvaluation> open = sc.evaluate();
    ASSERT_TRUE(open);
    EXPECT_NEAR(open->errorRadius, 0.1f * d * (5.5f - 4.5f * 0.6f), 1e-4f);
    EXPECT_TRUE(open->actionPositionBall);  // he steps beside the ball first
    // A long-ball side kicks with a larger error.
    PitchScene::tactics(sc.s.home).passingstyleid.value = 4.0f;
    EXPECT_NEAR(sc.evaluate()->errorRadius, 1.5f * 0.1f * d * (5.5f - 4.5f * 0.6f), 1e-4f);
    MatchDebugSettings::Instance().debugNoLongballError = true;
    EXPECT_EQ(sc.evaluate()->errorRadius, 0.0f);
    MatchDebugSettings::Instance().debugNoLongballError = false;
}

// Two receivers mirrored across the pitch score the same: the first in the
// side's order keeps the ball.
TEST(LongBall, EqualReceiversGoToTheFirstInOrder) {
    LongScene sc;
    cPlayer* other = sc.s.player(TeamID::HOME, 10);
    sc.stage(0.0f, 0.0f, 24.0f, 12.0f);
    sc.s.place(other, 24.0f, -12.0f);
    Ref<LongBallEvaluation> r = sc.evaluate();
    ASSERT_TRUE(r);
    EXPECT_EQ(r->player, sc.receiver);  // team position 9 comes before 10
    sc.s.place(sc.receiver, 24.0f, -12.0f);
    sc.s.place(other, 24.0f, 12.0f);
    EXPECT_EQ(sc.evaluate()->player, sc.receiver);
}

// The option aims ahead of the receiver: 10 m on from 30 m out, 2.25 m
// from 8 m out, not at all from 3 m.
TEST(LongBall, TheOptionPushesTheTargetTowardsGoal) {
    struct Case {
        float receiverX;
        float push;
    } cases[] = {{22.0f, 10.0f}, {44.0f, 2.25f}, {49.0f, 0.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.receiverX);
        LongScene sc;
        sc.stage(c.receiverX - 25.0f, 20.0f, c.receiverX, 0.0f);
        cPlayer::cPlanData planData;
        sc.option()->Reset();
        ASSERT_TRUE(sc.kicker->getLongBallScore(sc.option(), kOpenPlay, planData, nullptr, 3.0f, 0.0f));
        Ref<cPlan> plan = sc.option()->plan;
        ASSERT_TRUE(plan);
        EXPECT_EQ(plan->intent, subPlan::LONG_BALL);
        EXPECT_EQ(plan->debugSelectedAction, "Longball " + std::to_string(sc.receiver->playerNum));
        ASSERT_EQ(plan->actions.size(), 2u);  // the step beside the ball, then the kick
        EXPECT_EQ(plan->actions[0]->type, cAction::Type::POSITION_BALL);
        auto* kick = dynamic_cast<cActionLongball*>(plan->actions[1].get());
        ASSERT_NE(kick, nullptr);
        EXPECT_NEAR(kick->passPos->vx, c.receiverX + c.push, 1e-4f);
        EXPECT_EQ(kick->receiver, sc.receiver);
        EXPECT_EQ(kick->distLimit, 55.0f);
        EXPECT_EQ(planData.highestScorer, cPlayer::cPlanData::eHighestScorer::LONG_BALL);
        EXPECT_EQ(planData.highScore, sc.option()->scoreData.score);
        EXPECT_EQ(sc.option()->State(), eDecisionState::COMPLETED);
    }
}

TEST(LongKick, TheLaunchAngleAndTheDistanceLimit) {
    struct Case {
        const char* name;
        float targetX;
        float limit;
        float angleDeg;
        float landing;
    } cases[] = {
        {"20 m: the flattest", 20.0f, 1000.0f, 15.0f, 20.0f},
        {"40 m: between", 40.0f, 1000.0f, 18.75f, 40.0f},
        {"70 m: the steepest", 70.0f, 1000.0f, 30.0f, 70.0f},
        {"beyond the limit: shortened", 70.0f, 55.0f, 30.0f, 55.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LongScene sc;
        sc.stage(-30.0f, 0.0f, 0.0f, 30.0f);
        LongKickConfig config;
        config.vTarget = makeRef<v3d>(-30.0f + c.targetX, 0.0f, 0.0f);
        config.angle = -1.0f;
        config.radius = 0.0f;
        config.distLimit = c.limit;
        Ref<cPlayResult> r = sc.kicker->longKick(config);
        ASSERT_TRUE(r);
        EXPECT_NEAR(config.angle, c.angleDeg * kDeg, 1e-5f);
        p3d& flight = *sc.s.m->ball->currentP3d;
        const float T = 2.0f * flight.kickVelocity->vz / 9.81f;
        Ref<v3d> at = flight.position(T);
        EXPECT_NEAR(at->vx - (-30.0f), c.landing, 0.1f);
        EXPECT_NEAR(at->vy, 0.0f, 1e-3f);
        ASSERT_TRUE(r->engineStateInfo);
        EXPECT_TRUE(r->engineStateInfo->has("PassStart"));
        EXPECT_TRUE(r->engineStateInfo->has("PassEnd"));
    }
}

// An error landing behind the goal line comes back the other side of the
// aim: with the aim 1 m short of the line, whatever the direction drawn the
// flight heads for a point on the pitch.
TEST(LongKick, AnErrorBehindTheGoalLineIsMirroredBack) {
    int mirrored = 0;
    for (int seed = 1; seed <= 20; ++seed) {
        SCOPED_TRACE(seed);
        LongScene sc(seed);
        sc.stage(20.0f, 0.0f, 0.0f, 30.0f);
        Ref<v3d> aim = makeRef<v3d>(51.0f, 0.0f, 0.0f);
        // The error the kick will draw.
        cRand probe(sc.s.seed());
        const float r = probe.Float();
        Ref<v3d> offset = probe.randXY(r * 6.0f);
        Ref<v3d> expected = v3d::add(aim, offset, true);
        if (expected->vx > 52.0f) {
            expected->vx = 2.0f * aim->vx - expected->vx;
            ++mirrored;
        }
        sc.kicker->longKick(aim, -1.0f, 6.0f, TeamID::UNDEFINED, nullptr, nullptr, false, 1000.0f, false);
        Ref<v3d> heading = groundDirection(makeRef<v3d>(20.0f, 0.0f, 0.0f), expected);
        Ref<v3d> kicked = groundDirection(makeRef<v3d>(), sc.s.m->ball->currentP3d->kickVelocity);
        EXPECT_NEAR(kicked->vx, heading->vx, 1e-4f);
        EXPECT_NEAR(kicked->vy, heading->vy, 1e-4f);
    }
    EXPECT_GT(mirrored, 0);
}

TEST(LongKick, ThrowInsAndKeeperKicksPlayNoKickAnimation) {
    auto kicks = [](cPlayer* p) {
        int n = 0;
        for (const Ref<cPlayerAnimation>& a : p->animationList)
            if (a->animationID == PlayerAnimation::PASS_LONG) ++n;
        return n;
    };
    struct Case {
        const char* name;
        int state;
        bool throwin;
        int animations;
    } cases[] = {
        {"open play", engineStates::PLAYER_IN_CONTROL, false, 1},
        {"a keeper kick", engineStates::KEEPER_KICK, false, 0},
        {"a throw-in", engineStates::THROW_IN, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LongScene sc;
        sc.stage(0.0f, 38.5f, 15.0f, 20.0f);
        sc.s.m->engineState = c.state;
        sc.kicker->longKick(makeRef<v3d>(20.0f, 20.0f, 0.0f), -1.0f, 0.0f, TeamID::UNDEFINED, nullptr, nullptr, false,
                            1000.0f, c.throwin);
        EXPECT_EQ(kicks(sc.kicker), c.animations);
        EXPECT_FLOAT_EQ(sc.s.m->ball->currentP3d->kickPosition->vz, c.throwin ? sc.kicker->bodyHeight() : 0.0f);
    }
}

// A long ball played: its keys, the kicker turned after it, and the same
// outcome and draws on a second engine and after a rollback.
TEST(LongBall, TheSameLongBallOnASecondEngineAndAfterARollback) {
    struct Outcome {
        float t;
        std::int32_t state;
        TeamID team;
        std::int32_t onBall;
        actions action;
        float endX, endY;
        int steps;
        bool operator==(const Outcome&) const = default;
    };
    auto play = [](LongScene& sc) {
        const int before = sc.s.seed();
        Ref<cActionLongball> a = makeRef<cActionLongball>(makeRef<v3d>(20.0f, 5.0f, 0.0f), 4.0f);
        a->receiver = sc.receiver;
        Ref<cPlayResult> r = sc.kicker->longBall(a);
        Ref<v3d> end = r->engineStateInfo->tryV3d("PassEnd");
        EXPECT_TRUE(end);
        EXPECT_EQ(r->engineStateInfo->tryInt("PassTypeVal").value_or(-1), 2);
        EXPECT_EQ(sc.kicker->rot->flag, 1);
        return Outcome{r->t, r->engineState, r->teamInPlay, r->playerOnBall, r->action, end->vx, end->vy,
                       sc.s.stepsSince(before)};
    };
    LongScene a(23);
    a.stage(-10.0f, 0.0f, 18.0f, 5.0f);
    a.s.saveForRollback();
    const Outcome first = play(a);
    EXPECT_GE(first.steps, 2);  // the error factor and its direction at least
    a.s.rollBack();
    EXPECT_EQ(play(a), first);
    LongScene b(23);
    b.stage(-10.0f, 0.0f, 18.0f, 5.0f);
    EXPECT_EQ(play(b), first);
}

// The touch that sets the ball up for a lofted kick: the kicker runs to the
// spot beside the ball in the time the touch gives him. With the ball at his
// feet the spot is a step from where he stands; a ball some metres off,
// resting or rolling away, is met where the touch sends it, and the run
// there stays a footballer's (the runs' sprint speed, 12 m/s, at no moment
// of it). So it does when the touch, planned with the ball at his feet, is
// played after he has been sent elsewhere.
TEST(LongBall, TheTouchBeforeTheKickIsMetAtARunnersPace) {
    struct Case {
        const char* name;
        float ballX, ballY;   // from the kicker, who stands at (-10, 0)
        float rollX, rollY;   // the ball's speed now, m/s
        float kickerVx;       // his own speed now, m/s
        float awayX, awayY;   // where he stands when the touch is played, if he has left the ball
    } cases[] = {
        {"at his feet", 0.4f, 0.1f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f},
        {"at his feet, both running on", 0.6f, 0.0f, 4.0f, 0.0f, 4.0f, 0.0f, 0.0f},
        {"4 m off, rolling away", -4.3f, 0.2f, -3.0f, 0.0f, 0.0f, 0.0f, 0.0f},
        {"8 m off to the side, resting", 0.0f, 8.0f, 0.0f, 0.0f, 2.0f, 0.0f, 0.0f},
        {"30 m off, rolling across", 20.0f, -22.0f, 0.0f, 5.0f, 0.0f, 0.0f, 0.0f},
        {"planned at his feet, played 10 m from it", 0.4f, 0.0f, 0.0f, 0.0f, 0.0f, -4.0f, 8.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LongScene sc;
        sc.s.place(sc.kicker, -10.0f, 0.0f, c.kickerVx, 0.0f);
        const float bx = -10.0f + c.ballX;
        const float by = c.ballY;
        sc.s.stageBall(makeRef<v3d>(bx, by, 0.0f));
        if (c.rollX != 0.0f || c.rollY != 0.0f)
            sc.s.m->ball->kick(PitchScene::flight(bx, by, 0.0f, c.rollX, c.rollY, 0.0f), true, true);
        Ref<v3d> target = makeRef<v3d>(30.0f, 10.0f, 0.0f);
        Ref<cActionPositionBall> touch =
            sc.kicker->getLongKickOffsetInfo(cPlayer::Foot::RIGHT, target, 0.0f, PlayerAnimation::PASS_LONG, nullptr);
        ASSERT_TRUE(touch);
        ASSERT_GT(touch->time, 0.0f);
        const float gap = std::hypot(c.ballX, c.ballY);
        if (gap < 1.0f) {
            // The step is taken from where he stands.
            EXPECT_NEAR(v3d::distXY(touch->position, makeRef<v3d>(-10.0f, 0.0f, 0.0f)),
                        cMatchSetup::KICK_OFFSET_DISTANCE.Value(), 1e-4f);
        }
        if (c.awayX != 0.0f || c.awayY != 0.0f) sc.s.place(sc.kicker, c.awayX, c.awayY);
        Ref<cPlayResult> played = sc.kicker->positionBall(touch);
        ASSERT_TRUE(played);
        const float T = played->t;
        EXPECT_GE(T, touch->time);  // never hurried beyond the planned touch
        if (gap < 1.0f && c.awayX == 0.0f && c.awayY == 0.0f) {
            EXPECT_EQ(T, touch->time);  // with the ball at his feet the touch is played as planned
        }
        // He ends beside the ball, where the kick is struck from.
        Ref<v3d> end = sc.kicker->getPosition(T);
        Ref<v3d> ballThen = sc.s.m->ball->getPosition(T);
        EXPECT_NEAR(v3d::distXY(v3d::add(end, touch->ballOffset, true), ballThen), 0.0f, 0.05f);
        float fastest = 0.0f;
        constexpr int kSteps = 50;
        for (int i = 0; i <= kSteps; ++i) {
            const float t = T * static_cast<float>(i) / kSteps;
            fastest = std::max(fastest, v3d::length(sc.kicker->getVelocity(t)));
        }
        EXPECT_LE(fastest, 12.0f) << "over a touch of " << T << " s";
    }
}
