#include "me/player/KickTurn.h"

#include "me/flow/cMatch.h"
#include "me/geometry/cNewRun.h"
#include "me/player/cPlayer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

using namespace ME;

namespace {

constexpr float kHalfPi = 1.5707964f;

Ref<v3d> V(float x, float y, float z = 0.0f) { return makeRef<v3d>(x, y, z); }

// A kicker whose kick services answer what the test says and remember what
// they were asked.
struct Kicker : cPlayer {
    Ref<v3d> offset = V(0.3f, 0.0f);
    float reachTime = 0.0f;
    // Asked of the offset service.
    float askedFacing = -99.0f;
    Foot askedFoot = Foot::BOTH;
    float askedTurnTime = -1.0f;
    bool askedAnimate = false;
    // Asked of the reach service.
    Ref<v3d> askedPoint;
    float askedInterval = -1.0f;

    Ref<v3d> getOffsetFromBall(float facing, Foot foot, PlayerAnimation /*animation*/, float turnTime, bool animate) {
        askedFacing = facing;
        askedFoot = foot;
        askedTurnTime = turnTime;
        askedAnimate = animate;
        return v3d::clone(offset);
    }
    float getInterceptPointTime(v3d* point, float interval) {
        askedPoint = v3d::clone(point);
        askedInterval = interval;
        return reachTime;
    }
};

class KickTurnTest : public ::testing::Test {
protected:
    void SetUp() override {
        cMatch::simTime = 0.0f;
        place(10.0f, 0.0f, kHalfPi);  // facing +x, the target's direction
    }
    void TearDown() override { cMatch::simTime = 0.0f; }

    // Standing still at (x, y): the client-visible run answers at every time.
    void place(float x, float y, float facing) {
        kicker.newRun = makeRef<cNewRun>(V(x, y), 0.0f);
        kicker.run = nullptr;
        kicker.rot = cRot::constRot(facing, 0.0f, 0.0f);
    }
    cTurnRes turn(PlayerFoot foot, float interval = 0.0f) {
        result->foot = foot;
        return kick::faceTarget(kicker, kicker.getPosition(interval), target, arc, interval, foot, nullptr, result,
                                PlayerAnimation::PASS_SHORT);
    }

    Kicker kicker;
    Ref<v3d> target = V(30.0f, 0.0f);
    kick::KickArc arc{0.2f, 0.6f};
    Ref<cFootTurnRes> result = makeRef<cFootTurnRes>();
};

}  // namespace

TEST_F(KickTurnTest, AKickerAlreadyFacingAndOnHisSpotDoesNotTurn) {
    const cTurnRes r = turn(PlayerFoot::RIGHT);
    EXPECT_TRUE(r.success);
    EXPECT_EQ(r.time, 0.0f);
    EXPECT_FLOAT_EQ(r.targetAngle, kHalfPi);
    EXPECT_FLOAT_EQ(kicker.askedFacing, kHalfPi);
    EXPECT_EQ(kicker.askedFoot, PlayerFoot::RIGHT);
    EXPECT_EQ(kicker.askedTurnTime, 0.0f);
    EXPECT_TRUE(kicker.askedAnimate);
    // The offset found and the end position are written into the result.
    EXPECT_FLOAT_EQ(result->offsetFromBall->vx, 0.3f);
    ASSERT_TRUE(result->playerPos);
    EXPECT_FLOAT_EQ(result->playerPos->vx, 10.0f);
    // He must reach his position less the offset, asked from now.
    EXPECT_FLOAT_EQ(kicker.askedPoint->vx, 9.7f);
    EXPECT_EQ(kicker.askedInterval, 0.0f);
}

// With an arc {0.2, 0.6} the right foot may face [a - 0.2, a + 0.6] and the
// left foot [a - 0.6, a + 0.2].
TEST_F(KickTurnTest, TheLeftFootMirrorsTheKickArc) {
    struct Case { float facing; PlayerFoot foot; bool turns; float endsOn; };
    const Case cases[] = {
        {kHalfPi - 0.5f, PlayerFoot::RIGHT, true, kHalfPi - 0.2f},
        {kHalfPi - 0.5f, PlayerFoot::LEFT, false, kHalfPi - 0.5f},
        {kHalfPi - 0.5f, PlayerFoot::BOTH, true, kHalfPi - 0.2f},
        {kHalfPi + 0.5f, PlayerFoot::RIGHT, false, kHalfPi + 0.5f},
        {kHalfPi + 0.5f, PlayerFoot::LEFT, true, kHalfPi + 0.2f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "facing " << c.facing << " foot " << static_cast<int>(c.foot));
        place(10.0f, 0.0f, c.facing);
        const cTurnRes r = turn(c.foot);
        EXPECT_EQ(r.time > 0.0f, c.turns);
        EXPECT_NEAR(r.targetAngle, c.endsOn, 1e-5f);
        if (c.turns) {
            // At 3 rad/s and 30 rad/s^2 to the near edge of the arc.
            EXPECT_NEAR(r.time, cRot::turnTime(c.facing, c.endsOn, 0.0f, 3.0f, 30.0f, 0), 1e-6f);
            EXPECT_FLOAT_EQ(kicker.askedTurnTime, r.time);  // the offset is asked for the turn's end
        }
    }
}

TEST_F(KickTurnTest, ReachingTheSpotCanTakeLongerThanTheTurn) {
    kicker.reachTime = 0.6f;  // from now
    cTurnRes r = turn(PlayerFoot::RIGHT, 0.1f);
    EXPECT_FLOAT_EQ(r.time, 0.5f);
    // Just short of a hundredth of a second counts as no turn at all.
    kicker.reachTime = 0.108f;
    r = turn(PlayerFoot::RIGHT, 0.1f);
    EXPECT_EQ(r.time, 0.0f);
    kicker.reachTime = 0.111f;
    r = turn(PlayerFoot::RIGHT, 0.1f);
    EXPECT_NEAR(r.time, 0.011f, 1e-6f);
}

TEST_F(KickTurnTest, AKickPointOffThePitchFailsButKeepsTheTurn) {
    kicker.offset = V(0.0f, 0.0f);
    place(10.0f, 38.9f, kHalfPi - 0.5f);  // 0.1 m inside the touchline
    target = V(30.0f, 38.9f);
    cTurnRes r = turn(PlayerFoot::RIGHT);
    EXPECT_FALSE(r.success);
    EXPECT_GT(r.time, 0.0f);
    EXPECT_NEAR(r.targetAngle, kHalfPi - 0.2f, 1e-5f);
    place(10.0f, 38.7f, kHalfPi);
    target = V(30.0f, 38.7f);
    EXPECT_TRUE(turn(PlayerFoot::RIGHT).success);
    // The ball point, not the kicker, must be on the pitch: the offset moves it off.
    kicker.offset = V(0.0f, -0.2f);
    EXPECT_FALSE(turn(PlayerFoot::RIGHT).success);
}

TEST_F(KickTurnTest, TheOffsetFormReachesTheGivenSpotAndWritesNothing) {
    result->offsetFromBall = V(1.0f, 0.0f);
    Ref<v3d> before = result->offsetFromBall;
    kicker.offset = V(0.3f, 0.0f);
    const cTurnRes r = kick::faceTarget(kicker, kicker.getPosition(0.0f), target, arc, 0.0f, PlayerFoot::LEFT,
                                        result->offsetFromBall, nullptr, PlayerAnimation::SHOOT);
    EXPECT_TRUE(r.success);
    EXPECT_FLOAT_EQ(kicker.askedPoint->vx, 9.0f);  // position less the given offset
    EXPECT_EQ(kicker.askedFoot, PlayerFoot::LEFT);
    EXPECT_EQ(result->offsetFromBall.get(), before.get());
    EXPECT_FALSE(result->playerPos);
}

TEST_F(KickTurnTest, ThePlayersOwnTurnAsksHisOwnKickServices) {
    cPlayer plain;
    plain.newRun = makeRef<cNewRun>(V(10, 0), 0.0f);
    plain.rot = cRot::constRot(kHalfPi, 0.0f, 0.0f);
    EXPECT_THROW(plain.turnToFaceTarget(V(10, 0), target, arc, 0.0f, nullptr, PlayerAnimation::PASS_SHORT),
                 std::invalid_argument);
    EXPECT_THROW(plain.getKickTargetOffset(V(10, 0), target, arc, 0.0f, PlayerFoot::RIGHT, nullptr,
                                           PlayerAnimation::PASS_SHORT),
                 std::invalid_argument);

    // Facing the target already: the offset is the clip's contact point for
    // that facing and foot, and the turn lasts as long as reaching the spot.
    for (PlayerFoot foot : {PlayerFoot::RIGHT, PlayerFoot::LEFT}) {
        SCOPED_TRACE(static_cast<int>(foot));
        Ref<cFootTurnRes> own = makeRef<cFootTurnRes>();
        own->foot = foot;
        const cTurnRes r = plain.turnToFaceTarget(V(10, 0), target, arc, 0.0f, own, PlayerAnimation::PASS_SHORT);
        EXPECT_FLOAT_EQ(r.targetAngle, kHalfPi);
        Ref<v3d> expected = plain.getOffsetFromBall(kHalfPi, foot, PlayerAnimation::PASS_SHORT, 0.0f, false);
        EXPECT_FLOAT_EQ(own->offsetFromBall->vx, expected->vx);
        EXPECT_FLOAT_EQ(own->offsetFromBall->vy, expected->vy);
        ASSERT_TRUE(plain.ballInteractionAnimation);  // timed for the kick
        EXPECT_EQ(plain.ballInteractionAnimation->animationID, PlayerAnimation::PASS_SHORT);
        const float reach = plain.getInterceptPointTime(v3d::sub(V(10, 0), own->offsetFromBall, true), 0.0f);
        EXPECT_FLOAT_EQ(r.time, reach < 0.01f ? 0.0f : reach);
        ASSERT_TRUE(own->playerPos);  // where he is when the turn ends
        EXPECT_FLOAT_EQ(own->playerPos->vx, plain.getPosition(r.time)->vx);
        EXPECT_FLOAT_EQ(own->playerPos->vy, plain.getPosition(r.time)->vy);
    }
    // The two feet meet the ball on either side of the kicker.
    const PlayerAnimation pass = PlayerAnimation::PASS_SHORT;
    const Ref<v3d> right = plain.getOffsetFromBall(kHalfPi, PlayerFoot::RIGHT, pass, 0.0f, false);
    const Ref<v3d> left = plain.getOffsetFromBall(kHalfPi, PlayerFoot::LEFT, pass, 0.0f, false);
    EXPECT_GT(v3d::length(right), 0.0f);
    EXPECT_FLOAT_EQ(right->vx, left->vx);
    EXPECT_FLOAT_EQ(right->vy, -left->vy);

    // The offset form reaches the given spot with his own reach and writes nothing.
    Ref<cFootTurnRes> given = makeRef<cFootTurnRes>();
    given->offsetFromBall = V(-2.0f, 0.0f);
    const cTurnRes r = plain.getKickTargetOffset(V(10, 0), target, arc, 0.0f, PlayerFoot::RIGHT, given,
                                                 PlayerAnimation::PASS_SHORT);
    EXPECT_FLOAT_EQ(r.time, plain.getInterceptPointTime(V(12, 0), 0.0f));
    EXPECT_GT(r.time, 0.0f);
    EXPECT_FLOAT_EQ(given->offsetFromBall->vx, -2.0f);
    EXPECT_FALSE(given->playerPos);
}
