// The pass camera's arc (the home side's players in it, the focal point,
// the opposition goal in reach), the far-side view it feeds, and the TV
// target picker's lines and weights.
#include "match/camera/PassCamera.h"
#include "match/camera/TVTargetPicker.h"
#include "me/interaction/InteractionPause.h"
#include "platform/anim/TargetGroup.h"
#include "support/CameraRigScene.h"

#include <cmath>

namespace {

using testsupport::CameraRigScene;
using Player = MatchCameraScene::PlayerOnDisplay;
using TP = ME::MatchdayTacticsData::TacticalPos;

constexpr float RAD = 0.017453292f;

struct PassCameraTest : CameraRigScene {
    ME::InteractionPause pause;
    PassCameraTest() {
        pause.position = ME::makeRef<ME::v3d>(0.0f, 0.0f, 0.0f);
        pause.endPosition = ME::makeRef<ME::v3d>(20.0f, 0.0f, 0.0f);
    }
    // A home player at a distance and an angle (degrees) from the aim (world +x).
    Player at(float distance, float degrees) const {
        return {7, TP::MC, {distance * std::cos(degrees * RAD), 0.0f, distance * std::sin(degrees * RAD)}};
    }
    PassCamera& aimAlongX(float width = 145.0f) {
        PassCamera& pass = *PassCamera::Instance();
        pass.SetUpCameraPath(pause, {0, 90, 0}, width);
        return pass;
    }
};

TEST_F(PassCameraTest, TheArcCountsHomePlayersWithinItsWidthAndReach) {
    struct Case {
        float distance, degrees;
        bool counted;
    };
    for (const Case& c : {Case{45, 0, true}, Case{45.01f, 0, false}, Case{20, 72, true}, Case{20, -72, true},
                          Case{20, 73, false}, Case{20, 180, false}}) {
        scene->players[ME::TeamID::HOME] = {at(c.distance, c.degrees), at(30, 10)};
        const PassCamera& pass = aimAlongX();
        EXPECT_EQ(pass.validPlayerPositions.size(), c.counted ? 3u : 2u) << c.distance << " at " << c.degrees;
    }
    EXPECT_NEAR(PassCamera::Instance()->dotLimit, std::cos(72.5f * RAD), 1e-4f);
}

TEST_F(PassCameraTest, TheFocalPointIsTheMeanOfThePlayersInTheArc) {
    // One player: the pause position itself.
    scene->players[ME::TeamID::HOME] = {at(20, 0)};
    EXPECT_EQ(aimAlongX().focalPoint, Vector3(0, 0, 0));
    // Two: their mean; ordered by the right edge's dot product, then the pause.
    scene->players[ME::TeamID::HOME] = {at(20, 30), at(10, -30)};
    const PassCamera& two = aimAlongX();
    const Vector3 mean = (at(20, 30).position + at(10, -30).position) / 2.0f;
    EXPECT_NEAR((two.focalPoint - mean).magnitude(), 0.0f, 1e-4f);
    ASSERT_EQ(two.validPlayerPositions.size(), 3u);
    EXPECT_EQ(two.validPlayerPositions.back(), Vector3(0, 0, 0));
    // None: the ball; the away side's players never count.
    ballObject->transform()->SetPosition({3, 0.2f, 4});
    scene->user = ME::TeamID::AWAY;
    scene->players[ME::TeamID::HOME].clear();
    scene->players[ME::TeamID::AWAY] = {at(10, 0)};
    EXPECT_EQ(aimAlongX().focalPoint, Vector3(3, 0.2f, 4));
}

TEST_F(PassCameraTest, TheOppositionGoalIsInTheArcOnlyWithinThirtyFiveMetres) {
    EXPECT_FALSE(PassCamera::Instance()->IsOppGoalInArc());  // no pause yet
    // The user (home) attacks the goal at x = 52.
    for (const auto& [x, inArc] : {std::pair{17.0f, false}, {17.5f, true}, {30.0f, true}}) {
        pause.position = ME::makeRef<ME::v3d>(x, 0.0f, 0.0f);
        EXPECT_EQ(aimAlongX().IsOppGoalInArc(), inArc) << x;
    }
    // Aiming away from it.
    PassCamera::Instance()->SetUpCameraPath(pause, {0, -90, 0}, 145.0f);
    EXPECT_FALSE(PassCamera::Instance()->IsOppGoalInArc());
}

TEST_F(PassCameraTest, TheFarSideViewFacesTheMirroredGoalWhenTheAimFavoursIt) {
    swipe->pause = &pause;
    // Aiming at -x from the centre: the mirrored goal lies ahead.
    PassCamera::Instance()->SetUpCameraPath(pause, {0, -90, 0}, 145.0f);
    ballObject->transform()->SetPosition({0, 0, 0});
    EXPECT_TRUE(MatchCamera::DoesPositionNeedToBeFlipped());
    const Vector3 f = PassCamera::Instance()->focalPoint;
    const Vector3 flipped = MatchCamera::GetFlippedCameraPosition();
    EXPECT_NEAR(flipped.y, f.y + 15.0f, 1e-4f);
    EXPECT_LT(flipped.x, f.x);
    const Quaternion a = Quaternion::Euler(0, 10, 0), b = Quaternion::Euler(0, 20, 0);
    EXPECT_FALSE(MatchCamera::GetFlippedCameraRotation(a, b) == b);
    // The ball beyond 40 m: no flip; aiming at the real goal: the second rotation.
    ballObject->transform()->SetPosition({41, 0, 0});
    EXPECT_FALSE(MatchCamera::DoesPositionNeedToBeFlipped());
    PassCamera::Instance()->SetUpCameraPath(pause, {0, 90, 0}, 145.0f);
    EXPECT_EQ(MatchCamera::GetFlippedCameraRotation(a, b), b);
    // Another pause than the pass camera's: the first rotation, the origin.
    ME::InteractionPause other;
    swipe->pause = &other;
    EXPECT_EQ(MatchCamera::GetFlippedCameraRotation(a, b), a);
    EXPECT_EQ(MatchCamera::GetFlippedCameraPosition(), Vector3(0, 0, 0));
}

struct TVTargetPickerTest : CameraRigScene {
    ME::TVTargetPicker* picker = nullptr;
    TargetGroup* group = nullptr;
    GameObject* ahead = GameObject::Create("BallAhead");
    TVTargetPickerTest() {
        GameObject* holder = GameObject::Create("TVTargets");
        group = holder->AddComponent<TargetGroup>();
        for (int i = 0; i < 7; ++i)
            group->targets.push_back({GameObject::Create("Target" + std::to_string(i))->transform(), 0.5f, 2.0f});
        picker = holder->AddComponent<ME::TVTargetPicker>();
        for (int i = 0; i < 4; ++i) picker->teamTransforms[i] = GameObject::Create("Line" + std::to_string(i))->transform();
        picker->priorityTarget = {{GameObject::Create("Priority")->transform(), 1.0f, 3.0f}};
        scene->ballAhead = ahead->transform();
        scene->players[ME::TeamID::HOME] = {{2, TP::DC, {-30, 0, 5}}, {3, TP::DC, {-34, 0, -5}}, {9, TP::FC, {10, 0, 0}},
                                            {8, TP::AM, {4, 0, 0}}, {6, TP::MC, {0, 0, 0}}};
        scene->players[ME::TeamID::AWAY] = {{2, TP::DC, {20, 0, 0}}};
    }
    float weight(int i) const { return group->targets[i].weight; }
};

TEST_F(TVTargetPickerTest, TheLinesAndThePenaltySpotsFollowTheBallAhead) {
    scene->started = false;
    frame();
    EXPECT_FALSE(picker->setup);
    scene->started = true;
    struct Case {
        float x, neg, pos;
    };
    for (const Case& c : {Case{10, 0, 0}, Case{-40.5f, 3, 0}, Case{25.25f, 0, 1.5f}, Case{60, 0, 3}, Case{0, 0, 0}}) {
        ahead->transform()->SetPosition({c.x, 0, 0});
        frame();
        EXPECT_NEAR(weight(ME::TVTargetPicker::PENALTY_SPOT_NEG), c.neg, 1e-5f) << c.x;
        EXPECT_NEAR(weight(ME::TVTargetPicker::PENALTY_SPOT_POS), c.pos, 1e-5f) << c.x;
        EXPECT_EQ(group->targets[ME::TVTargetPicker::BALL].target->position(), Vector3(c.x, 0, 0));
    }
    EXPECT_EQ(picker->homeLines[0], -32.0f);
    EXPECT_EQ(picker->homeLines[1], 7.0f);
    EXPECT_EQ(picker->awayLines[0], 20.0f);
    EXPECT_EQ(picker->awayLines[1], 0.0f);  // nobody in attack
    EXPECT_EQ(picker->teamTransforms[0]->position(), Vector3(-32, 0, 0));
    EXPECT_EQ(picker->teamTransforms[3]->position(), Vector3(0, 0, 0));
    // The attack lines keep their authored weights.
    EXPECT_EQ(weight(ME::TVTargetPicker::HOME_ATTACK), 0.5f);
    EXPECT_EQ(scene->tvTargetPicker.get(), picker);
}

TEST_F(TVTargetPickerTest, TheNearerSidesDefenceWeighsInFullAndThePriorityTargetTakesOver) {
    ahead->transform()->SetPosition({-40.5f, 0, 0});  // ball score 1, nearer the home defence
    frame();
    EXPECT_EQ(weight(ME::TVTargetPicker::HOME_DEFENCE), 1.0f);
    EXPECT_EQ(weight(ME::TVTargetPicker::AWAY_DEFENCE), 0.0f);
    ahead->transform()->SetPosition({25.25f, 0, 0});  // ball score 0.5, nearer the away defence
    frame();
    EXPECT_NEAR(weight(ME::TVTargetPicker::HOME_DEFENCE), 0.5f, 1e-5f);
    EXPECT_EQ(weight(ME::TVTargetPicker::AWAY_DEFENCE), 1.0f);
    GameObject* look = GameObject::Create("Referee");
    look->transform()->SetPosition({5, 0, 6});
    scene->lookTarget = look->transform();
    scene->priorityTarget = true;
    frame();
    ASSERT_EQ(group->targets.size(), 1u);
    EXPECT_EQ(group->targets[0].target->position(), Vector3(5, 0, 6));
    scene->priorityTarget = false;
    frame();
    EXPECT_EQ(group->targets.size(), 7u);
    picker->matchQuitting = true;
    scene->priorityTarget = true;
    frame();
    EXPECT_EQ(group->targets.size(), 7u);
    EXPECT_EQ(ME::TVTargetPicker::CalculateDistanceScore(15, 10, 20), 0.5f);
}

}  // namespace
