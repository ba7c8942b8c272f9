// Labels that face the camera: the facing turn, visibility, axis locks,
// the match's close, the club map's labels and the near-camera mesh hide.
#include "match/markers/BillboardObject.h"
#include "match/markers/CamFacingBillboard.h"
#include "match/markers/CurrentMatchCamera.h"
#include "match/markers/DisableObjectIfInfrontOfCamera.h"
#include "match/markers/LookAtCamera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SceneCamera.h"
#include "platform/scene/GameObject.h"
#include "support/ManualFrames.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Compares component by component with a tolerance of 1e-4, because the directions come out of
// quaternion products and rarely match to the last bit. The text tells which vector failed when a
// test checks several.
void ExpectNear(const Vector3& a, const Vector3& b, const char* what) {
    EXPECT_NEAR(a.x, b.x, 1e-4f) << what;
    EXPECT_NEAR(a.y, b.y, 1e-4f) << what;
    EXPECT_NEAR(a.z, b.z, 1e-4f) << what;
}

// The camera is both pitched and yawed and the label stands off its axis, so a label turned
// towards the camera's position would differ from one turned against its view direction.
struct Labels : testsupport::ManualFrames {
    render::SceneCamera* camera = nullptr;
    GameObject* label = nullptr;
    CamFacingBillboard* billboard = nullptr;

    Labels() {
        // The flag is static and outlives a test, so it is cleared before the label exists and
        // again in the destructor.
        CamFacingBillboard::matchQuitting = false;
        GameObject* cam = GameObject::Create("MatchCamera");
        cam->transform()->SetPosition({0, 20, -60});
        cam->transform()->SetEulerAngles({25, 30, 0});
        camera = cam->AddComponent<render::SceneCamera>();
        camera->SyncPose();
        label = GameObject::Create("NameLabel");
        label->transform()->SetPosition({10, 2, 5});
        billboard = label->AddComponent<CamFacingBillboard>();
    }
    ~Labels() override {
        CamFacingBillboard::matchQuitting = false;
        // A test may install a source that refers to its own local camera, so the source must not
        // survive into the next test.
        CurrentMatchCamera::Install(nullptr);
    }
    Vector3 cameraForward() const { return camera->camera.rotation * Vector3::forward(); }
    Vector3 cameraUp() const { return camera->camera.rotation * Vector3::up(); }
    // Gives the label an arbitrary rotation, so that a later check of its forward shows whether a
    // turn was really written.
    void scramble() { label->transform()->SetRotation(Quaternion::Euler(3, 170, 40)); }
};

TEST_F(Labels, ALabelLiesParallelToTheImagePlaneWhereverItStands) {
    frame();
    EXPECT_EQ(billboard->renderCam, &camera->camera);
    // The camera looks along about (0.45, -0.42, 0.79), so the label's forward is about (-0.45,
    // 0.42, -0.79). The direction from the label to the camera would be about (-0.15, 0.26,
    // -0.95), which fails here.
    ExpectNear(label->transform()->forward(), cameraForward() * -1.0f, "forward against the view");
    ExpectNear(label->transform()->up(), cameraUp(), "up along the camera's up");

    // Reversed, with the camera's right as up.
    billboard->facing.reverseFace = true;
    // The axis picks which of the camera's directions becomes the label's up; it does not change
    // where the label's forward points.
    billboard->facing.axis = CamFacingBillboard::Axis::right;
    frame();
    ExpectNear(label->transform()->forward(), cameraForward(), "forward along the view");
    ExpectNear(label->transform()->up(), camera->camera.rotation * Vector3::right(), "up along the camera's right");
    // The value 9 is outside the enum, and GetAxis falls back to up.
    ExpectNear(CamFacingBillboard::GetAxis(static_cast<CamFacingBillboard::Axis>(9)), Vector3::up(), "unknown axis");
}

TEST_F(Labels, AHiddenLabelTurnsOnceAndThenOnlyWhenItIgnoresVisibility) {
    scramble();
    // No frame runs between the scramble and the check below, so the turn has to come from
    // SetVisible itself.
    billboard->SetVisible(false);
    EXPECT_FALSE(label->activeSelf());
    ExpectNear(label->transform()->forward(), cameraForward() * -1.0f, "turned as it was hidden");

    // Not shown but active (its flag cleared by hand): it stays as it is...
    label->SetActive(true);
    // Scrambled again because hiding has just turned the label; otherwise an unwanted turn in the
    // next frame would go unnoticed.
    scramble();
    const Vector3 before = label->transform()->forward();
    frame();
    ExpectNear(label->transform()->forward(), before, "a label not shown keeps its angles");
    // ... unless it ignores its visibility.
    billboard->IgnoreVisibility = true;
    frame();
    ExpectNear(label->transform()->forward(), cameraForward() * -1.0f, "ignoring visibility");

    billboard->IgnoreVisibility = false;
    billboard->SetVisible(true);
    EXPECT_TRUE(label->activeSelf());
    // Scrambled after SetVisible, so that the turn checked is the frame's work and not that of the
    // call.
    scramble();
    frame();
    ExpectNear(label->transform()->forward(), cameraForward() * -1.0f, "shown again");
}

// The lock works on local Euler angles: y keeps its 123 degrees while x and z are taken from
// localEulerFacingCam. Without the lock, y would be about 210, the camera's yaw of 30 turned by
// half a circle.
TEST_F(Labels, ALockedAxisKeepsItsAngle) {
    label->transform()->SetLocalEulerAngles({0, 123, 0});
    billboard->facing.lockY = true;
    frame();
    const Vector3 e = label->transform()->localEulerAngles();
    EXPECT_NEAR(e.y, 123.0f, 1e-3f);
    EXPECT_NEAR(e.x, billboard->facing.localEulerFacingCam.x, 1e-3f);
    EXPECT_NEAR(e.z, billboard->facing.localEulerFacingCam.z, 1e-3f);
    EXPECT_NEAR(billboard->facing.localEulerFacingCam.x, 335.0f, 1e-2f);  // facing back: the camera's pitch mirrored
}

TEST_F(Labels, AfterTheMatchClosesNoLabelTurns) {
    // The label is visible and a camera is present, so the flag alone accounts for the angles
    // staying put.
    CamFacingBillboard::matchQuitting = true;
    scramble();
    const Vector3 before = label->transform()->forward();
    frame();
    ExpectNear(label->transform()->forward(), before, "while the match closes");
}

TEST_F(Labels, TheInstalledMatchCameraIsTheOneFaced) {
    render::Camera other;
    other.rotation = Quaternion::Euler(0, -90, 0);
    // The source is a callback asked for the camera, and it takes precedence over the scene camera
    // that the first test found.
    CurrentMatchCamera::Install([&other] { return &other; });
    frame();
    EXPECT_EQ(billboard->renderCam, &other);
    // A yaw of -90 degrees looks along -x, so the label's forward is +x.
    ExpectNear(label->transform()->forward(), Vector3{1, 0, 0}, "against the installed camera's view");
    // A source without a camera leaves the label alone.
    CurrentMatchCamera::Install([] { return nullptr; });
    scramble();
    const Vector3 before = label->transform()->forward();
    frame();
    ExpectNear(label->transform()->forward(), before, "no camera");
}

TEST_F(Labels, AClubMapLabelFacesTheMapCameraAndOpensItsScreen) {
    render::Camera map;
    map.rotation = Quaternion::Euler(40, 0, 0);
    // Both hooks are static and hold references to locals of this test. The fixture's destructor
    // does not reset them, hence the two assignments at the end.
    GVX::LookAtCamera::mapCamera = [&map] { return &map; };
    std::vector<std::pair<int, bool>> opened;
    GVX::LookAtCamera::changeScreen = [&opened](std::int32_t s, bool back) { opened.emplace_back(s, back); };
    GameObject* clubLabel = GameObject::Create("StadiumLabel");
    auto* look = clubLabel->AddComponent<GVX::LookAtCamera>();
    look->screenPromptID = 3;
    frame();
    EXPECT_EQ(look->renderCamera, &map);
    ExpectNear(clubLabel->transform()->forward(), map.rotation * Vector3{0, 0, -1}, "map label");
    // Passes the label's screenPromptID, here 3, to changeScreen together with true for the second
    // argument.
    look->TestBoI();
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], std::make_pair(3, true));
    GVX::LookAtCamera::mapCamera = nullptr;
    GVX::LookAtCamera::changeScreen = nullptr;
}

TEST_F(Labels, AMeshWithinFiftyMetresOfTheCameraIsHidden) {
    render::MeshRenderer mesh;
    GameObject* stand = GameObject::Create("Stand");
    auto* hide = stand->AddComponent<DisableObjectIfInfrontOfCamera>();
    hide->mr = &mesh;
    // The distances are laid out from the camera's synced position, the same pose that the facing
    // tests read.
    const Vector3 cam = camera->camera.position;
    stand->transform()->SetPosition(cam + Vector3{0, 0, 50});
    hide->CheckToHide();
    EXPECT_TRUE(mesh.enabled) << "exactly 50 m: shown";
    stand->transform()->SetPosition(cam + Vector3{0, 0, 49.9f});
    hide->CheckToHide();
    EXPECT_FALSE(mesh.enabled);
    // This offset is under 50 on each axis but sqrt(900 + 1681), about 50.8 m, in length, so the
    // mesh shows again. The test is on the full distance, and the same call both hides and
    // restores.
    stand->transform()->SetPosition(cam + Vector3{30, 0, 41});
    hide->CheckToHide();
    EXPECT_TRUE(mesh.enabled);
    // Its frame does nothing.
    stand->transform()->SetPosition(cam);
    // The stand is now at the camera itself, where CheckToHide would hide the mesh; a frame alone
    // leaves it enabled.
    frame();
    EXPECT_TRUE(mesh.enabled);
    EXPECT_NE(stand->AddComponent<BillboardObject>(), nullptr);
}

}  // namespace
