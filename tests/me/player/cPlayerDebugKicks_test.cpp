// The developer kicks: the long ball to a test spot only while the match
// asks for one, each spot where its kind puts it, and the touch into a
// player's own goal only near it and never by the keeper.
#include "support/PitchScene.h"

#include "me/player/cActions.h"
#include "me/player/cPlan.h"
#include "me/setup/MatchDebugSettings.h"
#include "platform/Random.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

using namespace ME;
using scene::PitchScene;

namespace {

struct SpotKickScene : PitchScene {
    cPlayer* taker = player(TeamID::HOME, 7);
    int savedType = MatchDebugSettings::Instance().debugSpotType;
    bool savedSide = MatchDebugSettings::Instance().debugSpotSide;

    SpotKickScene() {
        place(taker, 20.0f, 10.0f);
        stageBall(makeRef<v3d>(20.0f, 10.0f, 0.0f));
    }
    ~SpotKickScene() {
        MatchDebugSettings::Instance().debugSpotType = savedType;
        MatchDebugSettings::Instance().debugSpotSide = savedSide;
    }
};

}  // namespace

TEST(DebugSpotKicks, NothingWhileTheMatchAsksForNoSpotKick) {
    SpotKickScene s;
    s.m->debugSpot = false;
    s.taker->cccount = 3;
    const int before = s.seed();
    EXPECT_FALSE(s.taker->debugSpotKicks());
    EXPECT_EQ(s.seed(), before) << "no draw is made";
    EXPECT_EQ(s.taker->cccount, 3);
}

// Every kind the runtime's draw gives, over enough draws to see all four:
// the flag and counter are cleared, the kick is one exact long ball, and its
// spot follows the kind and the side the toss picked.
TEST(DebugSpotKicks, EachKindKicksToItsSpot) {
    std::set<int> seen;
    for (unsigned draw = 1; draw <= 200 && seen.size() < 4; ++draw) {
        SpotKickScene s;
        Random::InitState(draw);
        s.m->debugSpot = true;
        s.m->debugFreeKick = false;
        s.taker->cccount = 5;
        Ref<cPlan> plan = s.taker->debugSpotKicks();
        ASSERT_TRUE(plan);
        EXPECT_FALSE(s.m->debugSpot);
        EXPECT_EQ(s.taker->cccount, 0);
        EXPECT_EQ(plan->intent, subPlan::LONG_BALL);
        ASSERT_EQ(plan->actions.size(), 1u);
        auto* kick = dynamic_cast<cActionLongball*>(plan->actions.front().get());
        ASSERT_TRUE(kick);
        EXPECT_FLOAT_EQ(kick->errorRadius, 0.1f);
        EXPECT_FLOAT_EQ(kick->distLimit, 100.0f);

        const int type = MatchDebugSettings::Instance().debugSpotType;
        ASSERT_GE(type, 0);
        ASSERT_LE(type, 3);
        seen.insert(type);
        ASSERT_NE(s.m->debugSpotHomeAway, TeamID::UNDEFINED);
        // The home side attacks +x in the scene; the toss may turn it round.
        const float d = s.m->debugSpotHomeAway == TeamID::HOME ? 1.0f : -1.0f;
        const v3d& t = *kick->passPos;
        switch (type) {
            case 0:
                EXPECT_FLOAT_EQ(t.vx, 65.0f * d);
                EXPECT_FLOAT_EQ(std::fabs(t.vy), 0.5f);
                break;
            case 1:
                EXPECT_FLOAT_EQ(t.vx, -20.0f);
                EXPECT_FLOAT_EQ(t.vy, 0.0f);
                EXPECT_TRUE(s.m->debugFreeKick);
                break;
            case 2:
                EXPECT_FLOAT_EQ(t.vx, 20.0f);
                EXPECT_FLOAT_EQ(t.vy, 45.0f);
                break;
            case 3:
                EXPECT_FLOAT_EQ(t.vx, -65.0f * d);
                EXPECT_FLOAT_EQ(t.vy, -0.5f);
                break;
        }
        if (type != 1) {
            EXPECT_FALSE(s.m->debugFreeKick);
        }
        EXPECT_EQ(MatchDebugSettings::Instance().debugSpotSide, t.vy > 0.0f);
    }
    EXPECT_EQ(seen.size(), 4u) << "the runtime's draw gives every kind";
}

// A hard touch from his own position into his own goal inside the near
// post, for a field player within 30 m of his goal's centre only.
TEST(DebugForceOwnGoals, ATouchIntoHisOwnGoalOnlyNearIt) {
    PitchScene s;
    cPlayer* back = s.player(TeamID::HOME, 4);
    cPlayer* keeper = s.player(TeamID::HOME, 1);

    s.place(back, -30.0f, 5.0f);  // 22.6 m from the centre of his goal line at x -52
    Ref<cPlan> plan = back->debugForceOwnGoals();
    ASSERT_TRUE(plan);
    EXPECT_EQ(plan->intent, subPlan::DEFLECTION);
    ASSERT_EQ(plan->actions.size(), 1u);
    auto* touch = dynamic_cast<cActionDeflection*>(plan->actions.front().get());
    ASSERT_TRUE(touch);
    EXPECT_NEAR(v3d::length(touch->velocity), 50.0f, 1e-3f);
    // Along the line from (-30, 5) to (-52, 2.3).
    EXPECT_NEAR(touch->velocity->vy / touch->velocity->vx, (2.3f - 5.0f) / (-52.0f + 30.0f), 1e-5f);
    EXPECT_LT(touch->velocity->vx, 0.0f);
    EXPECT_EQ(touch->height, controlHeight::FOOT);
    EXPECT_FLOAT_EQ(touch->ballPosY, 0.5f);

    s.place(back, -10.0f, 0.0f);  // 42 m out
    EXPECT_FALSE(back->debugForceOwnGoals());
    s.place(keeper, -50.0f, 0.0f);
    EXPECT_FALSE(keeper->debugForceOwnGoals()) << "the keeper never turns it in";
}
