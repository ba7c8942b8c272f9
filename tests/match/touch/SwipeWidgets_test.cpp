// The swipe widgets on the runtime's frame loop: the zone outline, start
// circle and mesh, the finger-impact ripple, the bouncing arrow, the
// follow camera and the tapped marker.
#include "match/markers/CamFacingBillboard.h"
#include "match/markers/CurrentMatchCamera.h"
#include "match/touch/BounceArrowController.h"
#include "match/touch/FingerImpactUI.h"
#include "match/touch/MeshFilter.h"
#include "match/touch/SwipeKickAreaController.h"
#include "match/touch/SwipeKickAreaMesh.h"
#include "match/touch/SwipeKickCameraController.h"
#include "match/touch/SwipeTappedController.h"
#include "platform/render/Camera.h"
#include "platform/Clock.h"
#include "platform/FrameLoop.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "support/TempDataFolder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace {

// Each test gets its own manual clock. The constructor points the shared frame loop at it and the
// destructor resets the loop, so widgets of one test do not run on in the next and time moves only
// through frame(). The clock is initialised as a member before the constructor body hands it over.
class SwipeWidgets : public ::testing::Test {
protected:
    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>();
    SwipeWidgets() { FrameLoop::Instance().Reset(clock); }
    ~SwipeWidgets() override { FrameLoop::Instance().Reset(); }
    // Advances the clock first, so the frame that follows already sees dt as elapsed; the expected
    // values below count time this way.
    void frame(double dt = 0.1) {
        clock->Advance(dt);
        FrameLoop::Instance().RunFrame();
    }
};

TEST_F(SwipeWidgets, TheStartCircleHidesItselfOnceTheInputHasNoPause) {
    GameObject* root = GameObject::Create("Area");
    auto* area = root->AddComponent<GVX::SwipeKickAreaController>();
    GameObject::Create("Outline", root->transform());
    // Only parented under the area, never handed to it, yet Reset() has to hide it.
    GameObject* zoneMesh = GameObject::Create("ZoneMesh", root->transform());
    area->swipeZone = GameObject::Create("StartCircle");
    area->SetStartPoint({1, 0.01f, 2}, 3.0f);
    EXPECT_TRUE(area->swipeZone->activeSelf());
    EXPECT_EQ(area->swipeZone->transform()->localScale(), (Vector3{3, 3, 3}));
    bool pause = true;
    // Captures the local by reference, so flipping pause changes what the widget reads on its next
    // frame.
    area->inputHasPause = [&] { return pause; };
    frame();
    EXPECT_TRUE(area->swipeZone->activeSelf());
    pause = false;
    frame();
    EXPECT_FALSE(area->swipeZone->activeSelf());
    // Without any input the first frame hides it.
    area->inputHasPause = nullptr;
    area->SetStartPoint({1, 0.01f, 2}, 3.0f);
    frame();
    EXPECT_FALSE(area->swipeZone->activeSelf());

    area->AddShapePoint({0, 0, 0});
    area->AddShapePoint({1, 0, 0});
    EXPECT_EQ(area->GetWidget()->positionCount(), 2);
    EXPECT_FLOAT_EQ(area->GetWidget()->startWidth, 0.1f);
    EXPECT_FLOAT_EQ(area->GetWidget()->endWidth, 0.1f);
    // The start point is (1, 0.01, 2): z 5 is exactly 3 away and still counts as close, while 5.1
    // is 3.1 away and does not.
    EXPECT_TRUE(area->IsCloseToStartPoint({1, 0.01f, 5}));
    EXPECT_FALSE(area->IsCloseToStartPoint({1, 0.01f, 5.1f}));
    // Made active first, so that the inactive state checked after Reset() can only come from
    // Reset().
    zoneMesh->SetActive(true);
    area->Reset();
    EXPECT_EQ(area->GetWidget()->positionCount(), 0);
    EXPECT_FALSE(zoneMesh->activeSelf());
}

TEST_F(SwipeWidgets, TheOutlineTestIsEvenOddInTheGroundPlane) {
    auto* area = GameObject::Create("Area")->AddComponent<GVX::SwipeKickAreaController>();
    // With no outline points yet, nothing is inside.
    EXPECT_FALSE(area->IsPointValid({0, 0, 0}));
    // A U shape: its notch is outside.
    for (Vector3 p : {Vector3{0, 0, 0}, Vector3{6, 0, 0}, Vector3{6, 0, 6}, Vector3{4, 0, 6}, Vector3{4, 0, 2},
                      Vector3{2, 0, 2}, Vector3{2, 0, 6}, Vector3{0, 0, 6}})
        area->AddShapePoint(p);
    // Height is ignored: y is 5 here while the outline lies at 0, and x 1, z 1 falls in the left
    // arm.
    EXPECT_TRUE(area->IsPointValid({1, 5, 1}));
    EXPECT_TRUE(area->IsPointValid({5, 0, 5}));
    // Between the arms: a ray towards +x crosses the edges at x 4 and x 6, an even count, so the
    // point is outside although the bounding box holds it.
    EXPECT_FALSE(area->IsPointValid({3, 0, 4}));
    EXPECT_FALSE(area->IsPointValid({7, 0, 1}));
}

TEST_F(SwipeWidgets, TheZoneMeshIsBuiltOnceAndLaterPausesOnlyMoveItsVertices) {
    GameObject* go = GameObject::Create("ZoneMesh");
    auto* filter = go->AddComponent<MeshFilter>();
    auto* zone = go->AddComponent<SwipeKickAreaMesh>();
    std::vector<Vector3> points;
    // The points lie on one straight line, so the triangle count cannot depend on the outline
    // enclosing an area.
    for (int k = 0; k < 32; ++k) points.push_back({static_cast<float>(k), 0.01f, 0.0f});
    zone->GenerateMesh(points);
    ASSERT_TRUE(zone->initialised);
    // Holding a reference keeps the first mesh alive, so the later pointer comparison really
    // proves that the same mesh was reused.
    const std::shared_ptr<render::Mesh> first = filter->mesh;
    ASSERT_TRUE(first);
    EXPECT_EQ(first->name, "SwipeZoneMesh");
    // 32 outline points give 32 - 2 = 30 triangles.
    EXPECT_EQ(first->triangleCount(), 30);
    const auto& uv = first->uv();
    // Stops the test on a wrong size, since the checks below index up to 31.
    ASSERT_EQ(uv.size(), 32u);
    for (int k : {0, 10, 11, 21, 22})
        EXPECT_EQ(uv[static_cast<std::size_t>(k)].x, 0.0f) << k;
    EXPECT_EQ(uv[31].x, 1.0f);
    EXPECT_EQ(uv[1].x, 1.0f);
    EXPECT_EQ(uv[5].y, 1.0f);
    EXPECT_EQ(uv[16].y, 0.0f);
    EXPECT_EQ(uv[25].y, 1.0f);
    EXPECT_EQ(first->GetTriangles()[0], 16u);
    EXPECT_EQ(first->GetTriangles().back(), 0u);

    for (Vector3& p : points) p.z = 5.0f;
    zone->GenerateMesh(points);
    EXPECT_EQ(filter->mesh, first);
    EXPECT_EQ(first->vertices()[7], (Vector3{7.0f, 0.01f, 5.0f}));
    EXPECT_EQ(first->triangleCount(), 30);
    // A wrong count changes nothing.
    zone->GenerateMesh({{0, 0, 0}});
    EXPECT_EQ(first->vertexCount(), 32);
}

TEST_F(SwipeWidgets, TheFingerImpactPeaksAtItsTurnAndHidesAtItsEnd) {
    GameObject* go = GameObject::Create("FingerImpact");
    auto* ui = go->AddComponent<FingerImpactUI>();
    ui->startScale = {1, 1, 1};
    ui->endScale = {3, 3, 3};
    ui->effectLength = 1.0f;
    // Opacity climbs from 0 to 1 until 0.4 s, then falls back to 0 at effectLength. After 0.2 s it
    // is 0.2 / 0.4 = 0.5.
    ui->pointToReduceTransparency = 0.4f;
    EXPECT_EQ(FingerImpactUI::Instance(), ui);
    frame();
    ui->ShowImpactEffect({2, 0, 3});
    EXPECT_EQ(go->transform()->position(), (Vector3{2, 0, 3}));
    EXPECT_FLOAT_EQ(ui->sr.color.a, 0.0f);
    frame(0.2);
    EXPECT_NEAR(ui->sr.color.a, 0.5f, 1e-5f);
    ui->Hide();  // running: no effect
    EXPECT_TRUE(go->activeSelf());
    frame(0.2);
    EXPECT_NEAR(ui->sr.color.a, 1.0f, 1e-5f);
    // Scale runs over the whole length, not just up to the turn: 1 + (3 - 1) * 0.4 = 1.8.
    EXPECT_NEAR(go->transform()->localScale().x, 1.8f, 1e-5f);
    frame(0.3);
    // At 0.7 s the fade is halfway: 1 - (0.7 - 0.4) / (1.0 - 0.4) = 0.5.
    EXPECT_NEAR(ui->sr.color.a, 0.5f, 1e-5f);
    EXPECT_TRUE(ui->running);
    frame(0.3);
    EXPECT_FALSE(ui->running);
    EXPECT_FALSE(go->activeSelf());
    EXPECT_NEAR(go->transform()->localScale().x, 3.0f, 1e-5f);
}

TEST_F(SwipeWidgets, WithoutOneInTheSceneTheFingerImpactIsMadeFromTheShippedResource) {
    TempDataFolder data;
    FingerImpactUI* ui = FingerImpactUI::Instance();
    ASSERT_NE(ui, nullptr);
    EXPECT_EQ(FingerImpactUI::Instance(), ui);  // one per scene
    EXPECT_FALSE(ui->gameObject()->activeSelf());  // hidden until shown
    EXPECT_LT(ui->startScale.x, ui->endScale.x);
    // The turn has to come before the end, or no time would be left to fade out.
    EXPECT_GT(ui->effectLength, ui->pointToReduceTransparency);
    ui->ShowImpactEffect({1, 0, 1});
    EXPECT_TRUE(ui->gameObject()->activeSelf());
    // Bounded at 60 frames of 0.05 s, or 3 s, so an effect that never ends fails the checks below
    // instead of hanging the test.
    for (int i = 0; i < 60 && ui->running; ++i) frame(0.05);
    EXPECT_FALSE(ui->running);
    EXPECT_FALSE(ui->gameObject()->activeSelf());
}

TEST_F(SwipeWidgets, TheArrowBouncesAboveItsBaseAndTheFollowCameraClosesATenth) {
    GameObject* arrow = GameObject::Create("Arrow");
    arrow->transform()->SetPosition({4, 2, 5});
    auto* bounce = arrow->AddComponent<BounceArrowController>();
    frame(0.1);
    // The first frame takes the object's own height as the base.
    EXPECT_FLOAT_EQ(bounce->YPos, 2.0f);
    EXPECT_FLOAT_EQ(arrow->transform()->position().y, 3.0f);  // timer 0
    frame(0.1);
    // The first frame was drawn at timer 0, so this one is at 0.1 s; the sine's argument is 0.1 *
    // 5 = 0.5, giving a height of about 2.52.
    EXPECT_NEAR(arrow->transform()->position().y, 3.0f - std::sin(0.5f), 1e-5f);
    EXPECT_EQ(arrow->transform()->position().x, 4.0f);

    GameObject* target = GameObject::Create("Target");
    target->transform()->SetPosition({10, 0, 0});
    GameObject* cam = GameObject::Create("FollowCamera");
    auto* follow = cam->AddComponent<GVX::SwipeKickCameraController>();
    follow->Target = target->transform();
    // At angle 0 the wanted place is the target plus (0, 10, 12).
    follow->SetOrbitAngle(0.0f);
    frame();
    // Wanted (10, 10, 12): a tenth of the way from the origin.
    EXPECT_NEAR(cam->transform()->position().x, 1.0f, 1e-4f);
    EXPECT_NEAR(cam->transform()->position().y, 1.0f, 1e-4f);
    EXPECT_NEAR(cam->transform()->position().z, 1.2f, 1e-4f);
    // The camera must aim from where it has just moved to. From (1, 1, 1.2) the target lies along
    // (9, -1, -1.2); an aim taken from the origin would give a dot product of about 0.985 and
    // fail.
    const Vector3 toTarget = (target->transform()->position() - cam->transform()->position()).normalized();
    EXPECT_NEAR(Vector3::Dot(cam->transform()->forward(), toTarget), 1.0f, 1e-4f);
}

// The marker's label on its own object turns to the camera and shows; hiding
// it hides the marker's object. Without a label only the request is kept.
TEST_F(SwipeWidgets, TheTappedMarkerShowsItsBillboardAndPlaysItsClip) {
    GameObject* object = GameObject::Create("Tapped");
    auto* label = object->AddComponent<CamFacingBillboard>();
    // Starts hidden, so that the visibility checked later must come from Show().
    label->isVisible = false;
    // Added after the label, which the marker has to find on its own object; no frame runs before
    // the check.
    auto* marker = object->AddComponent<SwipeTappedController>();
    ASSERT_EQ(marker->billboard.get(), label);
    render::Camera camera;
    camera.position = {0, 5, -10};
    // The installed getter returns the address of a local, so it must be removed before the test
    // returns. Only EXPECT checks stand in between, because a failing ASSERT would return early
    // and leave a dangling camera behind.
    CurrentMatchCamera::Install([&camera] { return &camera; });
    marker->Show();
    EXPECT_TRUE(marker->billboardVisible);
    EXPECT_TRUE(label->isVisible);
    EXPECT_EQ(label->renderCam, &camera);
    EXPECT_EQ(marker->defaultClipPlays, 1);
    marker->Hide();
    EXPECT_FALSE(marker->billboardVisible);
    EXPECT_FALSE(label->isVisible);
    EXPECT_FALSE(object->activeSelf());
    CurrentMatchCamera::Install(nullptr);

    auto* bare = GameObject::Create("TappedBare")->AddComponent<SwipeTappedController>();
    bare->Show();
    EXPECT_TRUE(bare->billboardVisible);
    bare->Hide();
    EXPECT_FALSE(bare->billboardVisible);
    // Unlike the labelled marker above, the object itself stays active after Hide().
    EXPECT_TRUE(bare->gameObject()->activeSelf());
}

}  // namespace
