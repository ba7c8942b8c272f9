// Crosses: the crossing line by the wingers' instruction and the width
// limit, the receiver's point capped at the depth limit in both playing
// directions, the cross weight with support round the target, the launch
// angle from the distance, and the shorter, lower cross.
#include "support/PitchScene.h"

#include "me/flow/engineStates.h"
#include "me/player/cActions.h"
#include "me/player/cPlan.h"
#include "me/player/cPlayerDecisions.h"
#include "me/setup/cDecisionConstants.h"
#include "me/setup/cMatchSetup.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace ME;
using scene::PitchScene;

namespace {

constexpr auto kOpenPlay = cSoccerEngine::specialShotTypes::OPEN_PLAY;
constexpr float kDeg = 0.017453292f;
constexpr int kWorkIntoBox = 4;

// A crosser of the side given and up to three team-mates, positions given
// in that side's attacking frame; AWAY's defenders on their goal line.
struct CrossScene {
    explicit CrossScene(int seed = 11, TeamID side = TeamID::HOME) : s(seed), side(side) {
        s.m->engineState = engineStates::PLAYER_IN_CONTROL;
        team = s.m->team(side);
        g = static_cast<float>(team->goalDirection);
        crosser = s.player(side, 7);
        mates = {s.player(side, 9), s.player(side, 10), s.player(side, 11)};
        s.m->teamInPlay = side;
        s.m->playerOnBall = crosser->playerNum;
        cTeam* other = s.m->team(cSoccerEngine::otherTeam(side));
        s.place(other->teamPos.get(4), g * 51.0f, 25.0f);
        s.place(other->teamPos.get(5), g * 51.5f, -25.0f);
        weight = cMatchSetup::MODDED_CROSS_WEIGHT->value;
        cMatchSetup::MODDED_CROSS_WEIGHT->value = 1500.0f;
    }
    ~CrossScene() { cMatchSetup::MODDED_CROSS_WEIGHT->value = weight; }
    void at(cPlayer* p, float x, float y) { s.place(p, g * x, g * y); }
    void crosserAt(float x, float y) {
        at(crosser, x, y);
        s.stageBall(makeRef<v3d>(g * x, g * y, 0.0f));
    }
    cDecisionResult* option() const {
        return crosser->onBallPlayerDecisions->results.at(static_cast<std::size_t>(eOnBallDecisions::CROSS)).get();
    }
    static cActionLongball* kickOf(cPlan* plan) {
        return plan ? dynamic_cast<cActionLongball*>(plan->actions.back().get()) : nullptr;
    }
    bool cross() {
        option()->Reset();
        planData = cPlayer::cPlanData();
        crosser->getCrossScore(option(), kOpenPlay, planData, nullptr, 3.0f, 0.0f);
        return option()->State() == eDecisionState::COMPLETED;
    }

    PitchScene s;
    TeamID side;
    cTeam* team = nullptr;
    float g = 1.0f;
    cPlayer* crosser = nullptr;
    std::array<cPlayer*, 3> mates{};
    float weight = 0.0f;
    cPlayer::cPlanData planData;
};

}  // namespace

// With the instruction to work the ball into the box, a winger 25 m from
// the goal line crosses only in the one case in five where the line is 22 m.
TEST(Cross, TheCrossingLineAndTheWidthLimit) {
    int crossed = 0, held = 0;
    for (int seed = 1; seed <= 20; ++seed) {
        SCOPED_TRACE(seed);
        CrossScene sc(seed);
        PitchScene::tactics(sc.team).attwingers.value = static_cast<float>(kWorkIntoBox);
        sc.crosserAt(27.0f, 30.0f);
        sc.at(sc.mates[0], 40.0f, 2.0f);
        const bool lineAt22 = sc.s.peekFloat() >= 0.8f;
        EXPECT_EQ(sc.cross(), lineAt22);
        (lineAt22 ? crossed : held) += 1;
        if (!lineAt22) {
            EXPECT_EQ(sc.option()->State(), eDecisionState::IGNORED);
        }
        // Inside the width limit, never.
        CrossScene narrow(seed);
        PitchScene::tactics(narrow.team).attwingers.value = static_cast<float>(kWorkIntoBox);
        narrow.crosserAt(45.0f, 19.0f);
        narrow.at(narrow.mates[0], 40.0f, 2.0f);
        EXPECT_FALSE(narrow.cross());
        EXPECT_EQ(narrow.option()->State(), eDecisionState::IGNORED);
    }
    EXPECT_GT(crossed, 0);
    EXPECT_GT(held, 0);
}

TEST(Cross, TheReceiversPointIsCappedInBothDirections) {
    for (TeamID side : {TeamID::HOME, TeamID::AWAY}) {
        SCOPED_TRACE(static_cast<int>(side));
        CrossScene sc(11, side);
        sc.crosserAt(30.0f, 30.0f);
        sc.at(sc.mates[0], 49.0f, 1.0f);
        Ref<cPlan> plan = sc.crosser->crossBall(13.0f, nullptr, 0.0f);
        ASSERT_TRUE(plan);
        cActionLongball* kick = CrossScene::kickOf(plan);
        EXPECT_EQ(kick->receiver, sc.mates[0]);
        // 4 m past the capped point (44, 1), away from the crosser.
        Ref<v3d> target = makeRef<v3d>(sc.g * 44.0f, sc.g * 1.0f, 0.0f);
        Ref<v3d> from = makeRef<v3d>(sc.g * 30.0f, sc.g * 30.0f, 0.0f);
        EXPECT_NEAR(v3d::dist(kick->passPos, target), 4.0f, 1e-4f);
        EXPECT_NEAR(v3d::dist(kick->passPos, from), v3d::dist(target, from) + 4.0f, 1e-3f);
    }
    // Nobody in the box: no cross.
    CrossScene empty;
    empty.crosserAt(30.0f, 30.0f);
    EXPECT_FALSE(empty.crosser->crossBall(13.0f, nullptr, 0.0f));
}

// Three team-mates in the box, two of them within 8 m of the chosen target.
TEST(Cross, SupportRoundTheTargetRaisesTheWeight) {
    CrossScene sc;
    sc.crosserAt(30.0f, 30.0f);
    sc.at(sc.mates[0], 40.0f, 2.0f);   // the receiver: his point (44, 2) is nearest the aim
    sc.at(sc.mates[1], 42.0f, -5.0f);  // 7.3 m from (44, 2)
    sc.at(sc.mates[2], 40.0f, 6.0f);   // 5.7 m from it
    Ref<cPlan> plan = sc.crosser->crossBall(13.0f, nullptr, 0.0f);
    ASSERT_TRUE(plan);
    EXPECT_EQ(CrossScene::kickOf(plan)->receiver, sc.mates[0]);
    EXPECT_FLOAT_EQ(CrossScene::kickOf(plan)->crossWeight, 1500.0f + 2 * 40.0f + 2 * 100.0f);
    // Only the receiver: the weight alone.
    sc.at(sc.mates[1], 0.0f, 0.0f);
    sc.at(sc.mates[2], 0.0f, 10.0f);
    EXPECT_FLOAT_EQ(CrossScene::kickOf(sc.crosser->crossBall(13.0f, nullptr, 0.0f))->crossWeight, 1500.0f);
}

// The angle rises with the distance to the target, or is the flattest
// when the first draw asks for a flatter ball.
TEST(Cross, TheLaunchAngleFromTheDistance) {
    struct Case {
        float distance;
        float angleDeg;
    } cases[] = {{40.0f, 18.75f}, {60.0f, 30.0f}, {20.0f, 15.0f}};
    for (const Case& c : cases) {
        for (int seed = 1; seed <= 6; ++seed) {
            SCOPED_TRACE(c.distance);
            CrossScene sc(seed);
            sc.at(sc.mates[0], 40.0f, 2.0f);
            sc.crosserAt(44.0f - c.distance, 2.0f);
            const bool flatter = sc.s.peekFloat() < 0.3f;
            // The plan owns the kick; keep it alive while the kick is read.
            Ref<cPlan> plan = sc.crosser->crossBall(13.0f, nullptr, 0.0f);
            cActionLongball* kick = CrossScene::kickOf(plan.get());
            ASSERT_NE(kick, nullptr);
            EXPECT_NEAR(kick->angle, (flatter ? 15.0f : c.angleDeg) * kDeg, 1e-5f);
            EXPECT_NEAR(kick->errorRadius, c.distance * (5.0f - 3.0f * sc.crosser->attributes->crossing.value) * 0.03f,
                        1e-3f);
        }
    }
}

// One cross in four within 30 m is played lower and shorter: the same
// receiver and error, 60 % of the way, at 10 degrees.
TEST(Cross, TheShorterLowerCross) {
    int shortened = 0, full = 0;
    for (int seed = 1; seed <= 24; ++seed) {
        SCOPED_TRACE(seed);
        auto stage = [](CrossScene& sc) {
            PitchScene::tactics(sc.team).attwingers.value = 2.0f;  // overlapping runs: the line at 35.5 m or 22 m
            sc.crosserAt(36.0f, 25.0f);
            sc.at(sc.mates[0], 40.0f, 2.0f);
        };
        // The plain cross and the draw after it, on a twin.
        CrossScene twin(seed);
        stage(twin);
        twin.s.engine->rand->Float();  // the crossing line's draw
        Ref<cPlan> plain = twin.crosser->crossBall(13.0f, nullptr, 0.0f);
        ASSERT_TRUE(plain);
        cActionLongball* plainKick = CrossScene::kickOf(plain);
        const bool lower = twin.s.peekFloat() < 0.25f;

        CrossScene sc(seed);
        stage(sc);
        ASSERT_TRUE(sc.cross());
        Ref<cPlan> plan = sc.option()->plan;
        EXPECT_EQ(plan->debugSelectedAction, "Cross");
        EXPECT_EQ(plan->actions.front()->type, cAction::Type::POSITION_BALL);
        cActionLongball* kick = CrossScene::kickOf(plan);
        EXPECT_EQ(kick->receiver->playerNum, plainKick->receiver->playerNum);
        EXPECT_FLOAT_EQ(kick->errorRadius, plainKick->errorRadius);
        EXPECT_FLOAT_EQ(sc.option()->scoreData.score, kick->crossWeight);
        EXPECT_EQ(sc.planData.highestScorer, cPlayer::cPlanData::eHighestScorer::CROSS);
        Ref<v3d> from = makeRef<v3d>(36.0f, 25.0f, 0.0f);
        if (lower) {
            EXPECT_NEAR(kick->angle, 10.0f * kDeg, 1e-6f);
            Ref<v3d> expected = v3d::Lerp(from, plainKick->passPos, 0.6f);
            EXPECT_NEAR(kick->passPos->vx, expected->vx, 1e-4f);
            EXPECT_NEAR(kick->passPos->vy, expected->vy, 1e-4f);
            ++shortened;
        } else {
            EXPECT_FLOAT_EQ(kick->angle, plainKick->angle);
            EXPECT_FLOAT_EQ(kick->passPos->vx, plainKick->passPos->vx);
            ++full;
        }
    }
    EXPECT_GT(shortened, 0);
    EXPECT_GT(full, 0);
}
