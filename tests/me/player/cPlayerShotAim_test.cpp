// The shot's kind, aim and launch angle: the height classes, the aim's
// draws by distance and blockers, the tap-in rules on both goals, the
// header's power, the pressure count and the launch angle's limits.
#include "support/ShotScene.h"

#include "me/setup/cMatchSetup.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace ME;
using scene::ShotScene;
using shotTypes = cSoccerEngine::shotTypes;
using aimWidth = cSoccerEngine::shotAimWidth;

namespace {

Ref<v3d> toGoal(ShotScene& t, int g = 1) {
    Ref<v3d> b = t.s.m->ball->getPosition(0.0f);
    return makeRef<v3d>(52.0f * static_cast<float>(g) - b->vx, -b->vy, -b->vz);
}

float distOf(v3d* v) { return v3d::length(v); }

}  // namespace

TEST(ShotType, ByTheBallsHeight) {
    ShotScene t;
    struct Case {
        float z;
        shotTypes type;
    };
    for (const Case& c : {Case{0.0f, shotTypes::KICK}, Case{0.2f, shotTypes::KICK}, Case{0.21f, shotTypes::VOLLEY},
                          Case{0.8f, shotTypes::VOLLEY}, Case{1.0f, shotTypes::DIVING_HEADER},
                          Case{1.2f, shotTypes::DIVING_HEADER}, Case{1.5f, shotTypes::HEADER}}) {
        t.ballAt(30.0f, 0.0f, c.z);
        EXPECT_EQ(t.shooter->selectShotType(0.0f), c.type) << "height " << c.z;
    }
}

// Draws of one aim with nobody in the way: none for the side, the height
// class by distance, four for the power, one for the offset, one for the spot.
TEST(ShotAim, DrawsAndHeightByDistance) {
    struct Case {
        float x;
        int draws;
        bool low;  // the height class is LOW for certain
    };
    for (const Case& c : {Case{49.0f, 6, true}, Case{46.0f, 7, false}, Case{40.0f, 7, false}, Case{25.0f, 7, false}}) {
        ShotScene t;
        t.ballAt(c.x, 0.0f);
        Ref<v3d> v = toGoal(t);
        const int before = t.s.seed();
        cShotAimRes aim = t.shooter->GetShotAim(1, v, distOf(v), shotTypes::KICK, 0.0f);
        EXPECT_EQ(t.s.stepsSince(before), c.draws) << "from x = " << c.x;
        EXPECT_FLOAT_EQ(aim.aimPos->vx, 52.0f);
        EXPECT_FLOAT_EQ(aim.aimPos->vy, 0.0f);  // nobody in the way: the middle
        if (c.low) {
            EXPECT_LT(aim.aimPos->vz, 2.44f / 3.0f);
        }
        EXPECT_FLOAT_EQ(aim.pressure, 0.0f);
        const cRange& range = distOf(v) <= 20.0f ? t.s.m->matchSetup->kick.strike : t.s.m->matchSetup->kick.drive;
        EXPECT_EQ(aim.shotType, distOf(v) <= 20.0f ? shotTypes::PLACED : shotTypes::DRIVE);
        EXPECT_GE(aim.speed, range.min);
        EXPECT_LE(aim.speed, range.max);
        EXPECT_FALSE(aim.pos);  // the struck point is the execution's
    }
}

// Blocked in the middle with both posts open: one draw picks a side, and
// the aim is 2.16 to 3.16 m out towards that post.
TEST(ShotAim, ABlockerInTheMiddleSendsTheShotToASide) {
    ShotScene t;
    t.ballAt(42.0f, 0.0f);
    t.s.place(t.s.player(TeamID::AWAY, 5), 45.0f, 0.0f);
    Ref<v3d> v = toGoal(t);
    const int before = t.s.seed();
    cShotAimRes aim = t.shooter->GetShotAim(1, v, distOf(v), shotTypes::KICK, 0.0f);
    EXPECT_EQ(t.s.stepsSince(before), 8);  // side, height pick, power, offset, spot
    EXPECT_GE(std::fabs(aim.aimPos->vy), 2.16f - 1e-4f);
    EXPECT_LE(std::fabs(aim.aimPos->vy), 3.16f + 1e-4f);
}

TEST(ShotAim, SelectShotSideByBlockers) {
    ShotScene t;
    auto blocked = [](float ratio) {
        cInterceptors b;
        b.bestRatio = ratio;
        b.interceptors.emplace_back(3, nullptr, ratio, 0.0f, 0.0f, 0.0f, 0.0f);
        return b;
    };
    const cInterceptors open;
    int before = t.s.seed();
    EXPECT_EQ(t.shooter->selectShotSide(open, blocked(2.0f), blocked(2.0f)), aimWidth::MIDDLE);
    EXPECT_EQ(t.shooter->selectShotSide(blocked(2.0f), open, blocked(2.0f)), aimWidth::LEFT);
    EXPECT_EQ(t.shooter->selectShotSide(blocked(2.0f), blocked(2.0f), open), aimWidth::RIGHT);
    EXPECT_EQ(t.s.stepsSince(before), 0);
    // Every way blocked: the least blocked, two draws.
    before = t.s.seed();
    EXPECT_EQ(t.shooter->selectShotSide(blocked(5.0f), blocked(1.0f), blocked(3.0f)), aimWidth::LEFT);
    EXPECT_EQ(t.shooter->selectShotSide(blocked(5.0f), blocked(4.0f), blocked(1.0f)), aimWidth::RIGHT);
    EXPECT_EQ(t.shooter->selectShotSide(blocked(1.0f), blocked(4.0f), blocked(5.0f)), aimWidth::MIDDLE);
    EXPECT_EQ(t.s.stepsSince(before), 6);
}

// On the goal line just outside a post the shot is placed 1 m inside it; a
// yard further out it is an ordinary close shot at the middle. Both goals.
TEST(ShotAim, TapInsFromBesideThePost) {
    struct Case {
        int g;
        float x, y;
        float aimY;
    };
    for (const Case& c : {Case{1, 51.5f, -4.16f, -2.66f}, Case{1, 51.5f, 4.16f, 2.66f}, Case{1, 51.5f, -5.16f, 0.0f},
                          Case{1, 51.0f, 1.0f, 1.0f}, Case{-1, -51.5f, 4.16f, 2.66f},
                          Case{-1, -51.5f, -5.16f, 0.0f}}) {
        ShotScene t;
        cPlayer* p = c.g > 0 ? t.shooter : t.s.player(TeamID::AWAY, 9);
        t.s.stageBall(makeRef<v3d>(c.x, c.y, 0.0f));
        t.s.place(p, c.x - 0.5f * static_cast<float>(c.g), c.y);
        Ref<v3d> v = toGoal(t, c.g);
        cShotAimRes aim = p->GetShotAim(c.g, v, distOf(v), shotTypes::KICK, 0.0f);
        EXPECT_EQ(aim.shotType, shotTypes::PLACED);
        EXPECT_NEAR(aim.aimPos->vy, c.aimY, 1e-5f) << "ball at " << c.x << ", " << c.y;
        EXPECT_FLOAT_EQ(aim.aimPos->vx, 52.0f * static_cast<float>(c.g));
    }
}

TEST(ShotAim, AHeadersPower) {
    ShotScene t;
    const cRange& head = t.s.m->matchSetup->kick.head;
    // Away from goal: 9 to 17 m/s.
    t.passing(40.0f, 0.0f, 2.0f, -8.0f, 0.0f, 2.0f);
    Ref<v3d> v = toGoal(t);
    const int before = t.s.seed();
    cShotAimRes away = t.shooter->GetShotAim(1, v, distOf(v), shotTypes::HEADER, 0.0f);
    EXPECT_EQ(t.s.stepsSince(before), 4);  // the height pick, the power, the offset, the spot
    EXPECT_EQ(away.shotType, shotTypes::HEADER);
    EXPECT_GE(away.speed, head.min);
    EXPECT_LE(away.speed, head.max);
    // Goalwards: 0.4 of the ball's pace is added, never above 25 m/s.
    t.passing(40.0f, 0.0f, 2.0f, 30.0f, 0.0f, 0.0f);
    cShotAimRes quick = t.shooter->GetShotAim(1, toGoal(t), 12.0f, shotTypes::HEADER, 0.0f);
    EXPECT_GE(quick.speed, head.min + 12.0f);
    EXPECT_LE(quick.speed, 25.0f);
    t.passing(40.0f, 0.0f, 2.0f, 50.0f, 0.0f, 0.0f);
    EXPECT_FLOAT_EQ(t.shooter->GetShotAim(1, toGoal(t), 12.0f, shotTypes::HEADER, 0.0f).speed, 25.0f);
    // A diving header: the lowest strike, nothing drawn but the offset and the spot.
    const int beforeDive = t.s.seed();
    cShotAimRes dive = t.shooter->GetShotAim(1, toGoal(t), 12.0f, shotTypes::DIVING_HEADER, 0.0f);
    EXPECT_EQ(t.s.stepsSince(beforeDive), 2);
    EXPECT_EQ(dive.shotType, shotTypes::DIVING_HEADER);
    EXPECT_FLOAT_EQ(dive.speed, t.s.m->matchSetup->kick.strike.min);
}

TEST(ShotAim, PressureNeedsTwoOpponentsOnTheBall) {
    ShotScene t;
    t.ballAt(30.0f, 0.0f);
    t.s.place(t.s.player(TeamID::AWAY, 4), 30.5f, 0.3f);
    Ref<v3d> v = toGoal(t);
    EXPECT_FLOAT_EQ(t.shooter->GetShotAim(1, v, distOf(v), shotTypes::KICK, 0.0f).pressure, 0.0f);
    t.s.place(t.s.player(TeamID::AWAY, 5), 30.6f, -0.3f);
    EXPECT_FLOAT_EQ(t.shooter->GetShotAim(1, v, distOf(v), shotTypes::KICK, 0.0f).pressure, 1.0f);
    // Behind the ball they put no pressure on the shot.
    t.s.place(t.s.player(TeamID::AWAY, 4), 29.5f, 0.3f);
    EXPECT_FLOAT_EQ(t.shooter->GetShotAim(1, v, distOf(v), shotTypes::KICK, 0.0f).pressure, 0.0f);
}

TEST(ShotAngle, Limits) {
    struct Case {
        float d;
        float x, y, z;
        float angle;
    };
    for (const Case& c : {Case{15.0f, 15.0f, 0.0f, 0.0f, 0.0f}, Case{60.0f, 60.0f, 0.0f, 0.0f, 0.20943952f},
                          Case{90.0f, 90.0f, 0.0f, 0.0f, 0.20943952f},
                          Case{30.0f, 30.0f, 0.0f, 2.0f, 3.1415927f * 15.0f / (15.0f * 40.0f)},
                          Case{10.0f, 10.0f, 0.0f, 0.0f, 0.01f}, Case{10.0f, 6.0f, 8.0f, 5.0f, 0.4636476f},
                          Case{5.0f, 2.0f, 0.0f, 5.0f, 0.55f}}) {
        Ref<v3d> v = makeRef<v3d>(c.x, c.y, c.z);
        EXPECT_NEAR(cPlayer::getShotAngle(c.d, v), c.angle, 1e-6f) << "distance " << c.d;
    }
}

// A direct free kick aims just inside a post between 1.5 m and the bar,
// driven, with an error across and up that grows for a poorer taker.
TEST(ShotAim, ADirectFreeKick) {
    for (int seed = 1; seed <= 10; ++seed) {
        ShotScene t(seed);
        t.ballAt(27.0f, 3.0f);
        t.shooter->attributes->freekicks.value = 0.0f;
        const int before = t.s.seed();
        cShotAimRes aim = t.shooter->selectFreekickAim(nullptr, 1.0f);
        EXPECT_EQ(t.s.stepsSince(before), 8);  // side, height, four for the power, error length, its direction
        EXPECT_FLOAT_EQ(std::fabs(aim.aimPos->vy), 3.51f);
        EXPECT_GE(aim.aimPos->vz, 1.5f);
        EXPECT_LE(aim.aimPos->vz, 2.44f);
        EXPECT_EQ(aim.shotType, shotTypes::DRIVE);
        EXPECT_FLOAT_EQ(aim.pos->vx, 52.0f);
        EXPECT_NEAR(aim.pos->vy - aim.aimPos->vy, aim.errorH, 1e-5f);
        EXPECT_NEAR(aim.pos->vz - aim.aimPos->vz, aim.errorV, 1e-5f);
        EXPECT_LE(std::hypot(aim.errorH, aim.errorV), 3.0f + 1e-4f);
        const cRange& drive = t.s.m->matchSetup->kick.drive;
        EXPECT_GE(aim.speed, drive.min);
        EXPECT_LE(aim.speed, drive.max);
    }
}
