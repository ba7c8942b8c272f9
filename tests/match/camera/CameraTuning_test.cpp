// The broadcast camera's tuning values and their developer panel, the
// viewport offset that keeps a camera's framing in a cut viewport, and the
// scoring record of a candidate camera position.
#include "match/camera/CameraOptionsDebug.h"
#include "match/camera/CameraPosition.h"
#include "match/camera/CameraViewportOffsetter.h"
#include "platform/render/SceneCamera.h"
#include "support/CameraRigScene.h"

namespace {

using testsupport::CameraRigScene;
using CameraTuningTest = CameraRigScene;

TEST_F(CameraTuningTest, WithoutAPanelTheDefaultsHoldAndAPanelsSlidersRule) {
    EXPECT_EQ(CameraOptionsDebug::Instance(), nullptr);
    EXPECT_EQ(CameraOptionsDebug::CameraHeightVal, 15.0f);
    EXPECT_EQ(CameraOptionsDebug::CameraDistFromPlayerVal, 18.0f);
    EXPECT_EQ(CameraOptionsDebug::CornerDistanceFromLineVal, -21.0f);
    EXPECT_EQ(CameraOptionsDebug::OppPossessionOffsetVal, 5.0f);
    EXPECT_TRUE(CameraOptionsDebug::HoverOverGoal);
    GameObject* holder = GameObject::Create("CameraOptions");
    // The holder is switched off before the panel is added, so Instance() is asked for a component
    // that has not yet been on an active object.
    holder->SetActive(false);
    auto* panel = holder->AddComponent<CameraOptionsDebug>();
    EXPECT_EQ(CameraOptionsDebug::Instance(), panel);  // found although inactive
    holder->SetActive(true);
    EXPECT_EQ(panel->CornerDistanceFromLine.label, "Corner dist from line: ");
    EXPECT_EQ(panel->CornerDistanceFromLine.minValue, -30.0f);
    EXPECT_EQ(panel->CornerDistanceFromLine.Value, -21.0f);
    // A slider's new value is looked for in the static only after a frame has run.
    panel->ShotZoom.Value = 9.0f;
    panel->HoverOverGoalButton.Click();
    frame();
    EXPECT_EQ(CameraOptionsDebug::ShotZoomVal, 9.0f);
    EXPECT_FALSE(CameraOptionsDebug::HoverOverGoal);
    // The option just switched off has a red button; the flip option, which was not clicked, has a
    // green one.
    EXPECT_EQ(panel->HoverOverGoalButton.image, (Color{1, 0, 0, 1}));
    EXPECT_EQ(panel->AvoidFlipButton.image, (Color{0, 1, 0, 1}));
    // The display button shows the buttons and sliders, then hides them.
    panel->DisplayUI.Click();
    EXPECT_TRUE(panel->displayUI && panel->ShotZoom.shown && panel->AvoidFlipButton.shown);
    panel->DisplayUI.Click();
    EXPECT_FALSE(panel->displayUI || panel->ShotZoom.shown || panel->AvoidFlipButton.shown);
    CameraOptionsDebug::DebugSlider s;
    // The start value -1 lies below the range 5 to 20, so Init raises it to the lower bound, 5.
    s.Init("x", 5, 20, -1);
    EXPECT_EQ(s.Value, 5.0f);
}

TEST_F(CameraTuningTest, ACutViewportKeepsTheFullScreensFraming) {
    GameObject* full = GameObject::Create("Full");
    auto* reference = full->AddComponent<render::SceneCamera>();
    GameObject* cut = GameObject::Create("Cut");
    auto* camera = cut->AddComponent<render::SceneCamera>();
    auto* offsetter = cut->AddComponent<CameraViewportOffsetter>();
    // Both cameras get one pose, so a difference on screen can come only from the viewport.
    for (auto* c : {reference, camera}) {
        c->transform()->SetPosition({0, 20, -60});
        c->transform()->LookAt(Vector3{0, 0, 0});
        c->SyncPose();
    }
    struct Case {
        Vector2 offset;
        render::ViewportRect rect;
    };
    // A positive offset shortens the rectangle and leaves its origin at 0: y 0.2 gives height 0.8.
    // A negative one also moves the origin by its size: y -0.25 gives y 0.25 and height 0.75. Each
    // axis is worked out on its own.
    for (const Case& c : {Case{{0, 0.2f}, {0, 0, 1, 0.8f}}, Case{{0, -0.25f}, {0, 0.25f, 1, 0.75f}},
                          Case{{0.3f, -0.1f}, {0, 0.1f, 0.7f, 0.9f}}, Case{{-0.2f, 0.1f}, {0.2f, 0, 0.8f, 0.9f}}}) {
        offsetter->viewportOffset = c.offset;
        offsetter->UpdateViewport();
        const render::ViewportRect r = camera->camera.rect;
        EXPECT_NEAR(r.x, c.rect.x, 1e-6f);
        EXPECT_NEAR(r.y, c.rect.y, 1e-6f);
        EXPECT_NEAR(r.width, c.rect.width, 1e-6f);
        EXPECT_NEAR(r.height, c.rect.height, 1e-6f);
        // Points the cut leaves on screen are drawn where the full screen draws them.
        for (const Vector3& p : {Vector3{0, 0, 0}, Vector3{10, 2, 5}, Vector3{-5, 0, -8}}) {
            const Vector3 a = reference->camera.WorldToScreenPoint(p);
            const Vector3 b = camera->camera.WorldToScreenPoint(p);
            EXPECT_NEAR(a.x, b.x, 1e-2f) << c.offset.x << "," << c.offset.y;
            EXPECT_NEAR(a.y, b.y, 1e-2f) << c.offset.x << "," << c.offset.y;
        }
    }
    offsetter->viewportOffset = {0, -1};
    offsetter->UpdateViewport();
    // A whole screen's offset would leave a height of 1 - 1 = 0; the height is held at 0.001
    // instead, while the origin still goes to 1.
    EXPECT_NEAR(camera->camera.rect.height, 0.001f, 1e-7f);
    EXPECT_EQ(camera->camera.rect.y, 1.0f);
}

TEST(CameraPositionTest, TheWeightCountsDotsAtTheLimitAndIsKeptOnceWorkedOut) {
    CameraPosition none(0.25f);
    EXPECT_EQ(none.GetWeight(), 0.0f);
    CameraPosition p(0.5f);
    EXPECT_EQ(p.ProgressThroguhCurve, 0.5f);
    // 0.5 sits exactly at the limit and counts, while 0.2 and -1 add nothing, so the weight is 0.5
    // + 0.9 = 1.4.
    for (float d : {0.2f, 0.5f, 0.9f, -1.0f}) p.AddDotProd(d);
    EXPECT_NEAR(p.GetWeight(), 1.4f, 1e-6f);
    // The first GetWeight fixed the result, so this dot does not raise it to 2.4. Dots have to be
    // added before the weight is first read.
    p.AddDotProd(1.0f);
    EXPECT_NEAR(p.GetWeight(), 1.4f, 1e-6f);
}

}  // namespace
