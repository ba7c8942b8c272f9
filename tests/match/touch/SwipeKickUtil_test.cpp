// The swipe kick's geometry against a set-up match: angles, the swipe
// range by rating, the swipe-area, shot and box tests at their bounds,
// ray casts onto players and the pitch, and the nearest-player searches.
#include "match/touch/CapsuleCollider.h"
#include "match/touch/KickTutorialGate.h"
#include "match/touch/SwipeKickAngles.h"
#include "match/touch/SwipeKickRaycast.h"
#include "match/touch/SwipeKickUtil.h"
#include "me/geometry/v3d.h"
#include "me/pitch/cBall.h"
#include "me/setup/cMatchSetup.h"
#include "support/SwipeKickScene.h"

#include <cmath>

namespace {

using namespace touchtest;
using GVX::SwipeKickAngles;
using GVX::SwipeKickRaycast;
using GVX::SwipeKickUtil;

// Runs the swipe kick's static helpers on real match and scene objects and compares their results
// just inside and just outside each bound. Which end a side attacks comes from the match setup, so
// tests take it from goalX and sign and multiply their x coordinates by that sign, which keeps the
// cases valid for either direction. The helpers take much of their input from shared state: the
// next kicker on the match, the SwipeTarget hook and the installed tutorial gate. A test therefore
// sets these before it calls a helper, and a change to one shows up in the next call.
class SwipeKickUtilTest : public SwipeKickScene {
protected:
    float goalX(TeamID side) const { return SwipeKickUtil::AttackedGoal(side)->vx; }
    float sign(TeamID side) const { return goalX(side) > 0 ? 1.0f : -1.0f; }
    // The goal vector's vy is its width across the pitch; the shot bounds are fractions of it.
    float goalWidth() const { return m->matchSetup->dimensions.goal->vy; }
    // A scene point at the pitch position.
    static Vector3 at(float x, float y) { return {x, 0.0f, -y}; }
};

TEST_F(SwipeKickUtilTest, YawsPointAlongThePitchAsTheSceneTurnsForward) {
    // The yaw is measured from pitch -y towards +x, so (0, 0) to (10, 0) gives 90. Straight along
    // +y must give -180, not 180: EXPECT_NEAR compares plain numbers and does not wrap angles.
    struct Case { Vector2 from, to; float yaw; };
    for (const Case& c : {Case{{0, 0}, {10, 0}, 90.0f}, Case{{0, 0}, {-10, 0}, -90.0f}, Case{{0, 0}, {0, -10}, 0.0f},
                          Case{{5, 5}, {5, 15}, -180.0f}, Case{{0, 0}, {10, -10}, 45.0f}})
        EXPECT_NEAR(SwipeKickAngles::GetAngleToPoint(c.from, c.to), c.yaw, 1e-4f) << c.to.x << "," << c.to.y;
    Ref<InteractionPause> pause = pauseOf(TeamID::HOME, 10.0f, {0, 0, 0}, {0, -20, 0});
    EXPECT_NEAR(SwipeKickAngles::GetAngleToPoint(*pause), 0.0f, 1e-4f);
    // A yaw turns the scene's forward (0, 0, 1) to (sin, 0, cos): 0 is pitch -y.
    EXPECT_NEAR(SwipeKickUtil::SceneToPitch({0, 0, 1})->vy, -1.0f, 1e-6f);
}

TEST_F(SwipeKickUtilTest, TheGoalAndBallAnglesUseTheAttackedAndOwnGoalsAndTheClampedBall) {
    // 38 lies beyond the clamp at 35, so the plain and the clamped ball angle have to differ here.
    ballAt(0.0f, 38.0f);
    const float own = SwipeKickUtil::OwnGoal(TeamID::HOME)->vx;
    EXPECT_EQ(own, -goalX(TeamID::HOME));
    // This angle runs from the ball to the attacked goal, while the ball angle below starts at the
    // side's own goal and runs to the ball.
    EXPECT_NEAR(SwipeKickAngles::GetAngleToOpponentsGoal(TeamID::HOME),
                SwipeKickAngles::GetAngleToPoint(Vector2{0, 38}, Vector2{goalX(TeamID::HOME), 0}), 1e-4f);
    EXPECT_NEAR(SwipeKickAngles::GetAngleToBall(TeamID::HOME),
                SwipeKickAngles::GetAngleToPoint(Vector2{own, 0}, Vector2{0, 38}), 1e-4f);
    // Far from the goal the ball keeps its whole width, clamped to 35.
    EXPECT_NEAR(SwipeKickAngles::GetAngleToBallClamped(TeamID::HOME),
                SwipeKickAngles::GetAngleToPoint(Vector2{own, 0}, Vector2{0, 35}), 1e-4f);
    // ballPosition is static and holds what the last clamped call worked out, so it has to be read
    // right after that call.
    EXPECT_FLOAT_EQ(SwipeKickAngles::ballPosition.y, 35.0f);
    // Near the goal line the width is halved (and more), and x kept 1.5 inside the line.
    const float nearX = own - (own > 0 ? 1.0f : -1.0f) * 0.5f;
    // With the own goal at x = 50, say, the ball lies at 49.5 and is pulled back to 48.5, while
    // its y of 20 becomes 10.
    ballAt(nearX, 20.0f);
    // The returned angle is dropped; the call is made to refresh ballPosition.
    SwipeKickAngles::GetAngleToBallClamped(TeamID::HOME);
    EXPECT_NEAR(SwipeKickAngles::ballPosition.y, 10.0f, 1e-4f);
    EXPECT_NEAR(std::fabs(SwipeKickAngles::ballPosition.x), std::fabs(own) - 1.5f, 1e-4f);
}

TEST_F(SwipeKickUtilTest, TheSwipeRangeGrowsWithTheNextKickersRating) {
    const int kicker = onPitch(TeamID::HOME).front();
    // GetSwipeAngleRange takes no argument: it finds the kicker through these two match fields.
    m->nextTeamInPlay = TeamID::HOME;
    m->nextPlayerOnBall = kicker;
    struct Case { int rating; float range; };
    // The range is flat at 90 up to rating 58 and at 160 from 95, and linear between: 76 gives 90
    // + 70 * 18 / 37 = 124.054. It is the full width, so 90 means 45 degrees to either side.
    for (const Case& c : {Case{40, 90.0f}, Case{58, 90.0f}, Case{76, 124.05405f}, Case{95, 160.0f}, Case{99, 160.0f}}) {
        player(TeamID::HOME, kicker)->attributes->rating = c.rating;
        EXPECT_NEAR(SwipeKickAngles::GetSwipeAngleRange(), c.range, 1e-3f) << c.rating;
    }
}

TEST_F(SwipeKickUtilTest, AShotAtGoalLiesStrictlyInsideOneAndAHalfGoalWidthsAndPastTheDepth) {
    // w is measured from the goal's centre to one side, so 0.75 goal widths each way make the one
    // and a half.
    const float gx = goalX(TeamID::HOME), s = sign(TeamID::HOME), w = 0.75f * goalWidth();
    struct Case { Vector3 target; bool shot; };
    // Both bounds are exclusive: a target exactly w to the side, or exactly 2 in front of the goal
    // line, is no shot, while 0.01 further in is one.
    for (const Case& c : {Case{at(gx, 0.0f), true}, Case{at(gx, w), false}, Case{at(gx, -w), false},
                          Case{at(gx, w - 0.01f), true}, Case{at(gx - s * 2.0f, 0.0f), false},
                          Case{at(gx - s * 1.99f, 0.0f), true}, Case{at(-gx, 0.0f), false}})
        EXPECT_EQ(SwipeKickUtil::IsShotAtGoal(TeamID::HOME, c.target), c.shot) << c.target.x << "," << c.target.z;
    // The other side attacks the other end.
    EXPECT_TRUE(SwipeKickUtil::IsShotAtGoal(TeamID::AWAY, at(-gx, 0.0f)));
}

TEST_F(SwipeKickUtilTest, AShotFromTheBoxCountsOnTheEnlargedAreasEdgeAndNeverInTheTutorialsPassStages) {
    const float gx = goalX(TeamID::HOME), s = sign(TeamID::HOME);
    const float depth = m->matchSetup->dimensions.penaltyarea.x, width = m->matchSetup->dimensions.penaltyarea.y;
    Ref<InteractionPause> pause = pauseOf(TeamID::HOME, 10.0f, {gx - s * 10, 0, 0}, {gx, 0, 0});
    const Vector3 goal = at(gx, 0.0f);
    struct Case { Vector3 start; bool shot; };
    // The area is enlarged by 1.2: the depth directly, the width as 0.6 to each side of the
    // centre. Its edge counts as inside, unlike the bounds of the shot test, and a start behind
    // the goal line is outside.
    for (const Case& c : {Case{at(gx - s * 1.2f * depth, 0.0f), true}, Case{at(gx - s * 20.0f, 0.0f), false},
                          Case{at(gx - s * 5.0f, 0.6f * width), true}, Case{at(gx - s * 5.0f, 0.6f * width + 0.1f), false},
                          Case{at(gx + s * 1.0f, 0.0f), false}})
        EXPECT_EQ(SwipeKickUtil::IsShotAtGoalAndPlayerInBox(*pause, c.start, goal), c.shot) << c.start.x << "," << c.start.z;
    // The start is well inside the box, so it is the target, 20 to the side of the goal's centre,
    // that makes this no shot.
    EXPECT_FALSE(SwipeKickUtil::IsShotAtGoalAndPlayerInBox(*pause, at(gx - s * 5.0f, 0.0f), at(gx, 20.0f)));

    struct StageGate : GVX::KickTutorialGate {
        eStage stage = eStage::PassTap;
        eStage GetStage(InteractionPause&) override { return stage; }
    };
    // The test keeps its own pointer to the installed gate, so setting the stage below changes
    // what the helper sees without another Install.
    auto gate = std::make_shared<StageGate>();
    GVX::KickTutorialGate::Install(gate);
    for (auto stage : {GVX::KickTutorialGate::eStage::PassTap, GVX::KickTutorialGate::eStage::PassDragOnto,
                       GVX::KickTutorialGate::eStage::Dribble}) {
        gate->stage = stage;
        EXPECT_FALSE(SwipeKickUtil::IsShotAtGoalAndPlayerInBox(*pause, at(gx - s * 5.0f, 0.0f), goal));
    }
    // Same start and target as in the loop, so the refusals there came from the stage and not from
    // the geometry.
    gate->stage = GVX::KickTutorialGate::eStage::Shot;
    EXPECT_TRUE(SwipeKickUtil::IsShotAtGoalAndPlayerInBox(*pause, at(gx - s * 5.0f, 0.0f), goal));
    // The gate is shared by the whole program; left installed, it would go on answering for later
    // tests.
    GVX::KickTutorialGate::Install(nullptr);
}

TEST_F(SwipeKickUtilTest, TheSwipeAreaIsWithinAFixedAngleOfTheGoalSeenFromTheTarget) {
    // The target lies on y = 0, level with the goal's centre, so the goal is straight along x from
    // it and the degrees passed to off are the very angle under test.
    const Vector3 target = at(-10.0f, 0.0f);
    SwipeKickUtil::SwipeTarget = [target] { return std::optional<Vector3>(target); };
    const float s = sign(TeamID::HOME);
    auto off = [&](float degrees) {
        const float r = degrees / 57.29578f;
        return target + Vector3{s * std::cos(r) * 10.0f, 0.0f, std::sin(r) * 10.0f};
    };
    EXPECT_TRUE(SwipeKickUtil::IsPointInSwipeArea(off(70.3f), TeamID::HOME));
    EXPECT_FALSE(SwipeKickUtil::IsPointInSwipeArea(off(70.4f), TeamID::HOME));
    EXPECT_TRUE(SwipeKickUtil::IsPointInSwipeArea(off(-70.3f), TeamID::HOME));
    // The server variant is handed its target instead of asking the hook, and its limit is about
    // two degrees wider: 71 degrees would pass here and fail above.
    EXPECT_TRUE(SwipeKickUtil::IsPointInSwipeAreaServer(target, off(72.4f), TeamID::HOME));
    EXPECT_FALSE(SwipeKickUtil::IsPointInSwipeAreaServer(target, off(72.6f), TeamID::HOME));
    // Without a target no point is in the area, not even one straight towards the goal.
    SwipeKickUtil::SwipeTarget = nullptr;
    EXPECT_FALSE(SwipeKickUtil::IsPointInSwipeArea(off(0.0f), TeamID::HOME));
}

TEST_F(SwipeKickUtilTest, NearestPlayerSearchesSkipWhoStandsOnThePointAndWhoIsOutsideTheArea) {
    SwipeKickUtil::SwipeTarget = [] { return std::optional<Vector3>(Vector3{}); };
    const float s = sign(TeamID::HOME);
    const std::vector<int> home = onPitch(TeamID::HOME);
    // Everybody far away, behind the target, but three.
    for (int num : home) putModel(TeamID::HOME, num, at(-s * 40.0f, 30.0f));
    const Vector3 query = at(s * 10.0f, 0.0f);
    putModel(TeamID::HOME, home[0], query + Vector3{0.5f, 0.0f, 0.0f});   // 0.25 m2: on the point
    putModel(TeamID::HOME, home[1], query + Vector3{0.0f, 0.0f, 3.0f});   // 9 m2, in the area
    putModel(TeamID::HOME, home[2], at(-s * 2.0f, 0.0f));                 // 144 m2, behind the target
    // Distances are squared, 0.5 * 0.5 = 0.25, and this search does count the player standing on
    // the point.
    EXPECT_FLOAT_EQ(SwipeKickUtil::GetClosestPlayerDistanceToPoint(TeamID::HOME, query), 0.25f);
    const std::optional<Vector3> inArea = SwipeKickUtil::GetClosestPlayerDistanceToPointWithinSwipeArea(TeamID::HOME, query);
    ASSERT_TRUE(inArea);
    EXPECT_FLOAT_EQ(inArea->z, query.z + 3.0f);
    // With this player moved behind the target, the one left in the area stands on the point and
    // is skipped, so the result is empty.
    putModel(TeamID::HOME, home[1], at(-s * 3.0f, 0.0f));
    EXPECT_FALSE(SwipeKickUtil::GetClosestPlayerDistanceToPointWithinSwipeArea(TeamID::HOME, query));
    Ref<InteractionPause> pause = pauseOf(TeamID::HOME, 10.0f, {0, 0, 0}, {s * 20, 0, 0});
    // The search for the player himself does not skip whoever stands on the point.
    EXPECT_EQ(SwipeKickUtil::GetClosestPlayerToPoint(*pause, query), player(TeamID::HOME, home[0]));
    // A side with nobody on the pitch.
    team(TeamID::AWAY)->players.clear();
    // Infinity stands for nobody found, so a caller comparing distances needs no special case.
    EXPECT_TRUE(std::isinf(SwipeKickUtil::GetClosestPlayerDistanceToPoint(TeamID::AWAY, query)));
}

TEST_F(SwipeKickUtilTest, RaysHitCapsulesOnThePlayersLayerAndThePitchSurface) {
    GameObject* go = GameObject::Create("Capsule");
    go->layer = SwipeKickRaycast::PITCH_PLAYERS_LAYER;
    go->transform()->SetPosition({100.0f, 0.0f, 0.0f});
    auto* c = go->AddComponent<CapsuleCollider>();
    c->center = {0.0f, 0.9f, 0.0f};
    c->radius = 1.25f;
    c->height = 3.0f;
    FrameLoop::Instance().RunFrame();
    // The capsule's top is at 0.9 + 3 / 2 = 2.4, so a ray falling from 10 travels 7.6.
    const auto top = SwipeKickRaycast::Cast({{100.0f, 10.0f, 0.0f}, {0, -1, 0}}, SwipeKickRaycast::PITCH_PLAYERS);
    ASSERT_TRUE(top);
    EXPECT_NEAR(top->distance, 7.6f, 1e-4f);
    EXPECT_EQ(top->gameObject, go);
    // Level with the centre the ray meets the side at 100 - 1.25 = 98.75, which is 8.75 from its
    // start. The next ray passes 2 to the side, beyond the radius, and misses.
    const auto side = SwipeKickRaycast::Cast({{90.0f, 0.9f, 0.0f}, {1, 0, 0}}, SwipeKickRaycast::PITCH_PLAYERS);
    ASSERT_TRUE(side);
    EXPECT_NEAR(side->distance, 8.75f, 1e-4f);
    EXPECT_FALSE(SwipeKickRaycast::Cast({{90.0f, 0.9f, 2.0f}, {1, 0, 0}}, SwipeKickRaycast::PITCH_PLAYERS));
    c->SetEnabled(false);
    // No frame runs after the switch: a disabled capsule is out of the casts at once.
    EXPECT_FALSE(SwipeKickRaycast::Cast({{100.0f, 10.0f, 0.0f}, {0, -1, 0}}, SwipeKickRaycast::PITCH_PLAYERS));
    // Falling 10 at 0.8 per unit takes 12.5 units, and 12.5 * 0.6 = 7.5 along x.
    const auto floor = SwipeKickRaycast::Cast({{0.0f, 10.0f, 0.0f}, {0.6f, -0.8f, 0.0f}}, SwipeKickRaycast::PITCH_MARKINGS);
    ASSERT_TRUE(floor);
    EXPECT_NEAR(floor->point.x, 7.5f, 1e-4f);
    EXPECT_FALSE(SwipeKickRaycast::Cast({{0.0f, 10.0f, 0.0f}, {0, 1, 0}}, SwipeKickRaycast::PITCH_MARKINGS));
}

TEST_F(SwipeKickUtilTest, ATapTouchesOnlyAnOnPitchPlayerOfThePausesSide) {
    const float s = sign(TeamID::HOME);
    const int mate = onPitch(TeamID::HOME)[3];
    const int rival = onPitch(TeamID::AWAY)[3];
    int sub = 0;
    // A substitute is in playerCache but not in players; the loop keeps the last one it finds, and
    // 0 means there was none.
    for (const auto& [num, p] : team(TeamID::HOME)->playerCache)
        if (!team(TeamID::HOME)->players.contains(num)) sub = num;
    ASSERT_GT(sub, 0);
    // Everyone is parked far behind first, so the rays below can meet only the three players
    // placed next.
    for (TeamID side : {TeamID::HOME, TeamID::AWAY})
        for (int num : onPitch(side)) putModel(side, num, at(-s * 45.0f, side == TeamID::HOME ? 35.0f : -35.0f));
    putModel(TeamID::HOME, mate, at(s * 10.0f, 0.0f));
    putModel(TeamID::AWAY, rival, at(s * 10.0f, 10.0f));
    putModel(TeamID::HOME, sub, at(s * 10.0f, -10.0f));
    // AddPlayerColliders takes no side, so the side in play is set on the match beforehand.
    m->nextTeamInPlay = TeamID::HOME;
    SwipeKickUtil::AddPlayerColliders();
    SwipeKickUtil::AddPlayerColliders();  // once per player
    EXPECT_EQ(model(TeamID::HOME, mate)->GetComponents<CapsuleCollider>().size(), 1u);
    EXPECT_FALSE(model(TeamID::HOME, mate)->GetComponent<CapsuleCollider>()->enabled());
    // The substitute has a capsule too, so his refusal below is due to his not being on the pitch,
    // not to a ray that found nothing.
    EXPECT_TRUE(model(TeamID::HOME, sub)->GetComponent<CapsuleCollider>());
    // The rival gets a capsule of his own so that the ray does hit him.
    model(TeamID::AWAY, rival)->AddComponent<CapsuleCollider>()->height = 3.0f;
    SwipeKickUtil::EnablePlayerColliders();
    FrameLoop::Instance().RunFrame();
    lookDownAt(at(s * 10.0f, 0.0f));
    Ref<InteractionPause> pause = pauseOf(TeamID::HOME, 10.0f, {0, 0, 0}, {s * 20, 0, 0});

    // The aim is 1 above the ground, at the capsule's body and not at the player's feet.
    const auto touched = SwipeKickUtil::GetPlayerTouched(*pause, screenOf(at(s * 10.0f, 0.0f) + Vector3{0, 1, 0}), camera);
    ASSERT_TRUE(touched);
    EXPECT_EQ(touched->player, player(TeamID::HOME, mate));
    EXPECT_FALSE(SwipeKickUtil::GetPlayerTouched(*pause, screenOf(at(s * 10.0f, 10.0f) + Vector3{0, 1, 0}), camera));
    EXPECT_FALSE(SwipeKickUtil::GetPlayerTouched(*pause, screenOf(at(s * 10.0f, -10.0f) + Vector3{0, 1, 0}), camera));
    EXPECT_FALSE(SwipeKickUtil::GetPlayerTouched(*pause, screenOf(at(s * 10.0f, 25.0f)), camera));
    // The same screen point that touched no player does reach the pitch; z is -25 because scene z
    // is minus pitch y.
    const auto floor = SwipeKickUtil::GetFloorHit(screenOf(at(s * 10.0f, 25.0f)), camera);
    ASSERT_TRUE(floor);
    EXPECT_NEAR(floor->point.z, -25.0f, 1e-2f);
    SwipeKickUtil::DisablePlayerColliders();
    FrameLoop::Instance().RunFrame();
    // This is the tap that found the team-mate before; only the switched-off capsules make it
    // miss.
    EXPECT_FALSE(SwipeKickUtil::GetPlayerTouched(*pause, screenOf(at(s * 10.0f, 0.0f) + Vector3{0, 1, 0}), camera));
}

TEST_F(SwipeKickUtilTest, TheSetPieceStatesAndTheCloseToGoalTest) {
    for (int state : {6, 7, 8, 9, 10, 11, 12, 60, 101, 102, 103, 104, 106, 111, 205})
        EXPECT_TRUE(SwipeKickUtil::IsSpecialEngineState(state)) << state;
    // Some of these sit right beside or between listed states, such as 13 and 105, so a plain
    // range check would fail.
    for (int state : {0, 1, 2, 13, 100, 105, 200, 700})
        EXPECT_FALSE(SwipeKickUtil::IsSpecialEngineState(state)) << state;
    // Both conditions must hold, on either side of the centre: |x| at least 47 and |y| at least
    // 11. A spot straight in front of the goal, with a small y, therefore does not count as close.
    EXPECT_TRUE(SwipeKickUtil::IsPositionCloseToGoal(at(47.0f, 11.0f)));
    EXPECT_TRUE(SwipeKickUtil::IsPositionCloseToGoal(at(-50.0f, -20.0f)));
    EXPECT_FALSE(SwipeKickUtil::IsPositionCloseToGoal(at(46.9f, 20.0f)));
    EXPECT_FALSE(SwipeKickUtil::IsPositionCloseToGoal(at(50.0f, 10.9f)));
}

}  // namespace
