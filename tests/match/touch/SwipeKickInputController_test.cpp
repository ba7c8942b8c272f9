// The swipe input at a pause, fed through the runtime's touch input: the
// zone it builds, swipes with their power and curl, taps on team-mates and
// on the pitch, camera drags, and what it refuses.
#include "me/interaction/PauseOverlay.h"
#include "support/SwipeKickScene.h"

#include <cmath>

namespace {

using namespace touchtest;
using GVX::SwipeKickInputController;

class SwipeKickInput : public SwipeInputScene {
protected:
    float s = 1.0f;  // the direction along x the home side attacks
    Ref<InteractionPause> pause;

    void SetUp() override {
        SwipeInputScene::SetUp();
        s = GVX::SwipeKickUtil::AttackedGoal(TeamID::HOME)->vx > 0 ? 1.0f : -1.0f;
        nextKicker(TeamID::HOME, 58);  // a +-45 degree zone
        ballAt(0.0f, 0.0f);
        // Nobody near the kick but whom a test places.
        for (TeamID side : {TeamID::HOME, TeamID::AWAY})
            for (int num : onPitch(side)) putModel(side, num, at(-s * 45.0f, side == TeamID::HOME ? 35.0f : -35.0f));
        aimCamera(at(s * 12.0f, 0.0f));
        pause = pauseOf(TeamID::HOME, 10.0f, {0, 0, 0}, {s * 20.0f, 0, 0});
    }
    static Vector3 at(float x, float y) { return {x, 0.0f, -y}; }
    // A point `degrees` off the pause's direction, `d` from the ball spot.
    Vector3 off(float degrees, float d) const {
        const float r = degrees / 57.29578f;
        return at(s * std::cos(r) * d, std::sin(r) * d);
    }
    std::vector<Vector3> straight(float to) const {
        return {at(0, 0), at(s * 0.5f, 0), at(s * to * 0.33f, 0), at(s * to * 0.66f, 0), at(s * to, 0)};
    }
};

TEST_F(SwipeKickInput, ShowingAPauseBuildsTheZoneAroundTheBallSpot) {
    showFor(pause.get());
    EXPECT_TRUE(input->Running());
    EXPECT_EQ(input->CurrentInteraction(), pause.get());
    EXPECT_EQ(input->Target(), GVX::SwipeKickInputController::PositionHelper());
    const auto& zone = input->ZonePoints();
    ASSERT_EQ(zone.size(), 32u);
    EXPECT_NEAR(Vector3::Distance(zone[0], {0, 0.01f, 0}), 50.0f, 1e-3f);
    EXPECT_NEAR(zone[0].x, s * 50.0f, 1e-3f);
    EXPECT_NEAR(Vector3::Distance(zone[16], {0, 0.01f, 0}), 2.5f, 1e-3f);
    // Point 10 lies at the zone's edge, 45 degrees off.
    EXPECT_NEAR(std::fabs(std::atan2(zone[10].z, zone[10].x * s)) * 57.29578f, 45.0f, 1e-2f);
    EXPECT_EQ(area->Widget().positionCount(), 32);
    EXPECT_TRUE(area->swipeZone->activeSelf());
    EXPECT_FLOAT_EQ(area->StartPointRadius, 3.0f);
    EXPECT_FALSE(dribbleArea->activeSelf());
    ASSERT_TRUE(dribbleArea->transform()->GetChild(1)->gameObject()->GetComponent<MeshFilter>()->mesh);
    EXPECT_EQ(dribbleArea->transform()->GetChild(1)->gameObject()->GetComponent<MeshFilter>()->mesh->vertexCount(), 90);
    EXPECT_TRUE(area->transform()->GetChild(1)->gameObject()->activeSelf());
    // The kicking side's players are touchable, by capsules switched off.
    EXPECT_TRUE(model(TeamID::HOME, onPitch(TeamID::HOME)[2])->GetComponent<CapsuleCollider>());
    EXPECT_FALSE(model(TeamID::AWAY, onPitch(TeamID::AWAY)[2])->GetComponent<CapsuleCollider>());
    // The orbit starts along the pause, limited 72.5 either side.
    EXPECT_NEAR(input->OrbitAngle(), 90.0f * s, 1e-3f);
    EXPECT_NEAR(input->GetOrbitProgress(), 0.5f, 1e-4f);
    // A kick-off's zone reaches 25, a throw-in's 15.
    Ref<InteractionPause> kickOff = pauseOf(TeamID::HOME, 20.0f, {0, 0, 0}, {s * 20, 0, 0}, eInteractionType::Pass,
                                            engineStates::KICK_OFF);
    input->Show(true, kickOff.get());
    EXPECT_NEAR(input->ZonePoints()[0].x, s * 25.0f, 1e-3f);
    Ref<InteractionPause> throwIn = pauseOf(TeamID::HOME, 30.0f, {0, 0, 0}, {s * 20, 0, 0}, eInteractionType::Pass,
                                            engineStates::THROW_IN_PREPARE);
    input->Show(true, throwIn.get());
    EXPECT_NEAR(input->ZonePoints()[0].x, s * 15.0f, 1e-3f);
}

TEST_F(SwipeKickInput, ASwipeFromTheBallSpotGivesOneRecordWithItsPowerFromItsDuration) {
    showFor(pause.get());
    struct Case { float seconds, power; };
    for (const Case& c : {Case{0.2f, 1.0f}, Case{0.675f, 0.5f}, Case{1.5f, 0.0f}}) {
        records.clear();
        gesture(straight(15.0f), c.seconds);
        ASSERT_EQ(records.size(), 1u) << c.seconds;
        const auto& r = records.front();
        EXPECT_NEAR(r.Speed, c.power, 2e-3f) << c.seconds;
        EXPECT_EQ(r.PlayerNum, -1);
        EXPECT_FALSE(r.Dribble);
        EXPECT_NEAR(r.HitPoint.x, s * 15.0f, 1e-2f);
        EXPECT_NEAR(r.StartHitPoint.x, 0.0f, 1e-2f);
        EXPECT_NEAR(r.Curl->vx, 0.0f, 1e-4f);  // a straight line bends nothing
        EXPECT_TRUE(input->Fading());
    }
    // The line fades for 2.5 s, then is gone.
    EXPECT_EQ(input->GetWidget()->positionCount(), 4);  // one point per move
    for (int i = 0; i < 26; ++i) frame(0.1f);
    EXPECT_FALSE(input->Fading());
    EXPECT_EQ(input->GetWidget()->positionCount(), 0);
}

TEST_F(SwipeKickInput, TheCurlFollowsTheTurnOfTheLineOnTheScreen) {
    using P = std::vector<Vector3>;
    EXPECT_EQ(SwipeKickInputController::CalcPolyLineCurvature(P{{0, 0, 1}, {10, 0, 1}}, false)->vx, 0.0f);
    EXPECT_EQ(SwipeKickInputController::CalcPolyLineCurvature(P{{0, 0, 1}}, false)->vx, 0.0f);
    EXPECT_EQ(SwipeKickInputController::CalcPolyLineCurvature(P{{0, 0, 1}, {10, 0, 1}, {20, 0, 1}}, false)->vx, 0.0f);
    const P left{{0, 0, 1}, {10, 0, 1}, {20, 2, 1}, {30, 6, 1}, {38, 12, 1}};
    const P right{{0, 0, 1}, {10, 0, 1}, {20, -2, 1}, {30, -6, 1}, {38, -12, 1}};
    const float ccw = SwipeKickInputController::CalcPolyLineCurvature(left, false)->vx;
    EXPECT_GT(ccw, 0.0f);
    EXPECT_NEAR(SwipeKickInputController::CalcPolyLineCurvature(right, false)->vx, -ccw, 1e-6f);
    EXPECT_EQ(SwipeKickInputController::CalcPolyLineCurvature(left, false)->vy, 0.0f);
    // The mean bend is a twentieth of the curl, at most 1 either way.
    const P hook{{0, 0, 1}, {10, 0, 1}, {10, 10, 1}, {0, 10, 1}, {0, 1, 1}};
    EXPECT_EQ(std::fabs(SwipeKickInputController::CalcPolyLineCurvature(hook, false)->vx), 1.0f);
    // With calcY a line that ends below its highest point lifts the ball.
    const P dipping{{0, 10, 1}, {10, 20, 1}, {20, 5, 1}};
    EXPECT_NEAR(SwipeKickInputController::CalcPolyLineCurvature(dipping, true)->vy, 0.4f, 1e-6f);
}

TEST_F(SwipeKickInput, ASwipeOutsideTheRatedZoneIsRefused) {
    showFor(pause.get());
    gesture({at(0, 0), off(46.0f, 0.5f), off(46.0f, 6.0f), off(46.0f, 12.0f)}, 0.3f);
    EXPECT_TRUE(records.empty());
    EXPECT_EQ(input->GetWidget()->positionCount(), 0);  // not fading: emptied
    gesture({at(0, 0), off(44.0f, 0.5f), off(44.0f, 6.0f), off(44.0f, 12.0f)}, 0.3f);
    EXPECT_EQ(records.size(), 1u);
    // The zone's far radius is not part of the test; three from the spot is.
    records.clear();
    gesture({at(0, 0), off(0.0f, 0.5f), off(0.0f, 1.5f), off(0.0f, 2.9f)}, 0.3f);
    EXPECT_TRUE(records.empty());
}

TEST_F(SwipeKickInput, ADragOffTheStartCircleOrbitsTheCameraAndMakesNoRecord) {
    showFor(pause.get());
    const float startAngle = input->OrbitAngle();
    const Vector3 from = interactionCamera().WorldToScreenPoint(at(s * 15.0f, 10.0f));
    Input::ReportTouchDown(0, {from.x, from.y});
    frame();
    EXPECT_EQ(input->StartTouchState(), SwipeKickInputController::eInputState::InsideArea);
    Input::ReportTouchMove(0, {from.x + 5.0f, from.y});
    frame();
    EXPECT_FALSE(input->CameraDrag());  // within 10 pixels
    Input::ReportTouchMove(0, {from.x + 40.0f, from.y});
    frame();
    EXPECT_TRUE(input->CameraDrag());
    EXPECT_NEAR(input->OrbitAngle(), startAngle - 7.0f, 1e-3f);
    Input::ReportTouchMove(0, {from.x + 2000.0f, from.y});
    frame();
    EXPECT_NEAR(input->OrbitAngle(), input->LowerOrbitLimit(), 1e-3f);
    Input::ReportTouchUp(0, {from.x + 2000.0f, from.y});
    frame();
    EXPECT_FALSE(input->CameraDrag());
    EXPECT_TRUE(records.empty());

    // From the ball spot a drag never orbits, however far it goes.
    const float angle = input->OrbitAngle();
    const Vector3 spot = interactionCamera().WorldToScreenPoint(at(0, 0));
    Input::ReportTouchDown(0, {spot.x, spot.y});
    frame();
    EXPECT_EQ(input->StartTouchState(), SwipeKickInputController::eInputState::InsideStartPoint);
    Vector3 last;
    for (float d : {0.5f, 8.0f, 20.0f}) {
        last = interactionCamera().WorldToScreenPoint(at(s * d, 0));
        Input::ReportTouchMove(0, {last.x, last.y});
        frame();
        EXPECT_FALSE(input->CameraDrag());
    }
    EXPECT_GT(Vector3::Distance({last.x, last.y, 0}, {spot.x, spot.y, 0}), 100.0f);
    EXPECT_EQ(input->OrbitAngle(), angle);
    Input::ReportTouchUp(0, {last.x, last.y});
    frame();
    EXPECT_EQ(records.size(), 1u);
}

TEST_F(SwipeKickInput, ATapOnATeamMatePassesToHimOutsideTheTutorialsShotAndDribbleStages) {
    const int mate = onPitch(TeamID::HOME)[4];
    putModel(TeamID::HOME, mate, at(s * 15.0f, 3.0f));
    showFor(pause.get());
    tap(at(s * 15.0f, 3.0f) + Vector3{0, 1, 0});
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].PlayerNum, mate);
    EXPECT_FLOAT_EQ(records[0].Speed, 0.5f);
    EXPECT_FALSE(records[0].Dribble);
    EXPECT_EQ(records[0].HitPoint, records[0].StartHitPoint);
    EXPECT_GT(records[0].HitPoint.y, 0.0f);
    // The capsules are off again after the one cast.
    EXPECT_FALSE(model(TeamID::HOME, mate)->GetComponent<CapsuleCollider>()->enabled());

    struct Stage : GVX::KickTutorialGate {
        eStage stage = eStage::Shot;
        eStage CurrentStage() const override { return stage; }
    };
    auto gate = std::make_shared<Stage>();
    GVX::KickTutorialGate::Install(gate);
    for (auto stage : {GVX::KickTutorialGate::eStage::Shot, GVX::KickTutorialGate::eStage::Dribble}) {
        records.clear();
        gate->stage = stage;
        tap(at(s * 15.0f, 3.0f) + Vector3{0, 1, 0});
        EXPECT_TRUE(records.empty());
    }
    gate->stage = GVX::KickTutorialGate::eStage::PassDragNear;
    tap(at(s * 15.0f, 3.0f) + Vector3{0, 1, 0});
    EXPECT_EQ(records.size(), 1u);
}

TEST_F(SwipeKickInput, ATapOnThePitchDribblesThereWithinReachOutsideSetPieces) {
    showFor(pause.get());
    tap(at(s * 20.0f, -5.0f));
    ASSERT_EQ(records.size(), 1u);
    EXPECT_TRUE(records[0].Dribble);
    EXPECT_EQ(records[0].PlayerNum, -1);
    EXPECT_FLOAT_EQ(records[0].Speed, 1.0f);
    EXPECT_NEAR(records[0].HitPoint.x, s * 20.0f, 1e-2f);
    EXPECT_NEAR(records[0].HitPoint.z, 5.0f, 1e-2f);
    EXPECT_TRUE(tapped->gameObject()->activeSelf());
    EXPECT_EQ(tapped->defaultClipPlays, 1);
    EXPECT_NEAR(tapped->transform()->position().y, 0.015f, 1e-6f);
    records.clear();
    tap(at(s * 50.5f, 0.0f));  // 50 or more from the ball
    EXPECT_TRUE(records.empty());
    tap(at(-s * 10.0f, 0.0f));  // behind the ball
    EXPECT_TRUE(records.empty());

    Ref<InteractionPause> throwIn = pauseOf(TeamID::HOME, 20.0f, {0, 0, 0}, {s * 20, 0, 0}, eInteractionType::Pass,
                                            engineStates::THROW_IN);
    input->Show(true, throwIn.get());
    tap(at(s * 10.0f, -3.0f));
    EXPECT_TRUE(records.empty());
}

TEST_F(SwipeKickInput, TheTutorialMatchsOpeningStatesDrawNoLine) {
    showFor(pause.get());
    m->engineState = engineStates::TUTORIAL_FIRST_PASS;
    EXPECT_FALSE(input->IsSwipePassAllowed());
    // The release of a swipe is a tap where it ends: a dribble there.
    gesture(straight(15.0f), 0.3f);
    ASSERT_EQ(records.size(), 1u);
    EXPECT_TRUE(records[0].Dribble);
    EXPECT_NEAR(records[0].HitPoint.x, s * 15.0f, 1e-2f);
    EXPECT_EQ(input->GetWidget()->positionCount(), 0);
}

TEST_F(SwipeKickInput, HidingTheInputHoldsTheCameraForAMomentAndBlockingIgnoresTouches) {
    showFor(pause.get());
    input->Show(false, pause.get());
    EXPECT_FALSE(input->Running());
    EXPECT_EQ(input->CurrentInteraction(), nullptr);
    EXPECT_EQ(input->Target(), GameObject::Find("BallSprite")->transform());
    EXPECT_FALSE(area->transform()->GetChild(1)->gameObject()->activeSelf());
    auto& cameras = GVX::InteractionCameraSeam::Current();
    EXPECT_FALSE(cameras.allowMovement());
    for (int i = 0; i < 14; ++i) frame(0.1f);
    EXPECT_FALSE(cameras.allowMovement());
    frame(0.1f);
    frame(0.1f);
    EXPECT_TRUE(cameras.allowMovement());
    // After a shot 2 s.
    pause->afterPauseInteractionType = eInteractionType::Shot;
    showFor(pause.get());
    input->Show(false, pause.get());
    for (int i = 0; i < 19; ++i) frame(0.1f);
    EXPECT_FALSE(cameras.allowMovement());
    frame(0.1f);
    frame(0.1f);
    EXPECT_TRUE(cameras.allowMovement());
    // The start circle hides itself once there is no pause.
    EXPECT_FALSE(area->swipeZone->activeSelf());

    // Blocked, and idle, touches make nothing.
    showFor(pause.get());
    input->SetInputBlocked(true);
    gesture(straight(15.0f), 0.3f);
    EXPECT_TRUE(records.empty());
    input->SetInputBlocked(false);
    input->Show(false, pause.get());
    gesture(straight(15.0f), 0.3f);
    EXPECT_TRUE(records.empty());
}

TEST_F(SwipeKickInput, ThePauseLogicDrivesTheInputThroughItsOverlaySeam) {
    PauseOverlay& overlay = PauseOverlay::current();
    std::vector<InteractionOverlay::SwipeData> swipes;
    overlay.SetCurrentInteraction(pause.get());
    overlay.SetupCamera(pause.get());
    EXPECT_EQ(input->CurrentInteraction(), pause.get());
    overlay.SetSwipeEndCallback(pause.get(), [&](const InteractionOverlay::SwipeData& d) { swipes.push_back(d); });
    overlay.Show(true, pause.get());
    EXPECT_TRUE(input->Running());
    gesture(straight(15.0f), 0.2f);
    ASSERT_EQ(swipes.size(), 1u);
    EXPECT_NEAR(swipes[0].HitPoint->vx, s * 15.0f, 1e-2f);
    EXPECT_NEAR(swipes[0].Speed, 1.0f, 1e-3f);
    overlay.Show(false, pause.get());
    EXPECT_FALSE(input->Running());
}

}  // namespace

namespace {

TEST_F(SwipeKickInput, TheMouseSwipesAsATouchDoes) {
    showFor(pause.get());
    const auto screen = [&](float d) {
        const Vector3 p = interactionCamera().WorldToScreenPoint(at(s * d, 0));
        return Vector2{std::round(p.x), std::round(p.y)};
    };
    Input::ReportMouseMove(screen(0.0f));
    Input::ReportMouseButton(0, true);
    frame();
    for (float d : {0.5f, 6.0f, 12.0f}) {
        Input::ReportMouseMove(screen(d));
        frame(0.05f);
    }
    Input::ReportMouseButton(0, false);
    frame(0.05f);
    ASSERT_EQ(records.size(), 1u);
    EXPECT_FALSE(records[0].Dribble);
    EXPECT_NEAR(records[0].HitPoint.x, s * 12.0f, 0.2f);
}

}  // namespace

namespace {

TEST_F(SwipeKickInput, AQuickShortTouchOverATeamMateIsATapOnHim) {
    const int mate = onPitch(TeamID::HOME)[4];
    putModel(TeamID::HOME, mate, at(s * 4.5f, 0.0f));
    showFor(pause.get());
    // Within 0.5 s, ending 2.5 m on the pitch from where its line began.
    gesture({at(s * 1.5f, 0), at(s * 2.0f, 0), at(s * 3.5f, 0), at(s * 4.5f, 0)}, 0.3f);
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].PlayerNum, mate);
    // Slower, the same touch is a swipe into space.
    records.clear();
    gesture({at(s * 1.5f, 0), at(s * 2.0f, 0), at(s * 3.5f, 0), at(s * 4.5f, 0)}, 0.8f);
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].PlayerNum, -1);
}

}  // namespace

namespace {

// A quick click: the mouse goes down and up between two frames, so that one
// frame reads both. The press and the release both count, in the order
// they came.
TEST_F(SwipeKickInput, AClickWhosePressAndReleaseShareAFrameIsATap) {
    const int mate = onPitch(TeamID::HOME)[4];
    putModel(TeamID::HOME, mate, at(s * 15.0f, 3.0f));
    showFor(pause.get());
    const auto screen = [&](const Vector3& p) {
        const Vector3 v = interactionCamera().WorldToScreenPoint(p);
        return Vector2{v.x, v.y};
    };
    struct Case {
        const char* name;
        Vector3 point;
        int player;  // -1: a dribble
    };
    for (const Case& c : {Case{"on a team-mate", at(s * 15.0f, 3.0f) + Vector3{0, 1, 0}, mate},
                          Case{"on the pitch", at(s * 20.0f, -5.0f), -1}}) {
        SCOPED_TRACE(c.name);
        records.clear();
        Input::ReportMouseMove(screen(c.point));
        Input::ReportMouseButton(0, true);
        Input::ReportMouseButton(0, false);
        frame();
        ASSERT_EQ(records.size(), 1u);
        EXPECT_EQ(records[0].PlayerNum, c.player);
        EXPECT_EQ(records[0].Dribble, c.player < 0);
        frame();
        EXPECT_EQ(records.size(), 1u) << "one click, one record";
    }

    // Held since an earlier frame, then released and pressed again within
    // one frame: the first press ends there (a swipe from the ball spot),
    // the second goes on.
    records.clear();
    Input::ReportMouseMove(screen(at(0, 0)));
    Input::ReportMouseButton(0, true);
    frame();
    for (float d : {0.5f, 6.0f, 12.0f}) {
        Input::ReportMouseMove(screen(at(s * d, 0)));
        frame(0.05f);
    }
    Input::ReportMouseButton(0, false);
    Input::ReportMouseButton(0, true);
    frame(0.05f);
    ASSERT_EQ(records.size(), 1u);
    EXPECT_FALSE(records[0].Dribble);
    EXPECT_NEAR(records[0].HitPoint.x, s * 12.0f, 0.2f);
    // The second press, released where it went down, is a tap on the pitch there.
    Input::ReportMouseButton(0, false);
    frame();
    ASSERT_EQ(records.size(), 2u) << "the second press went on";
    EXPECT_TRUE(records[1].Dribble);
    EXPECT_NEAR(records[1].HitPoint.x, s * 12.0f, 0.2f);
}

}  // namespace
