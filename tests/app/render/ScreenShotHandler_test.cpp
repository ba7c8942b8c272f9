// The badge capture drawn for real under a virtual X server and read back
// from the file it writes.
#include "app/images/AppDataFolder.h"
#include "app/render/ScreenShotHandler.h"
#include "platform/FrameLoop.h"
#include "platform/gl/GlRenderer.h"
#include "platform/gl/GlWindow.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SceneCamera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "support/MesaLeakSuppressions.h"
#include "support/XvfbDisplay.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <unistd.h>

using namespace render;

namespace {

constexpr int W = 200, H = 100;

MeshPtr Square(float x0, float y0, float size) {
    auto m = std::make_shared<Mesh>();
    m->SetVertices({{x0, y0, 0}, {x0 + size, y0, 0}, {x0, y0 + size, 0}, {x0 + size, y0 + size, 0}});
    // Two triangles share the diagonal between corners 1 and 2, both wound clockwise as seen from
    // the camera's side.
    m->SetTriangles({0, 2, 1, 1, 2, 3});
    m->RecalculateNormals();
    return m;
}

MaterialPtr Unlit(const Color& c) {
    auto m = std::make_shared<Material>("Unlit");
    m->SetColor("_Color", c);
    return m;
}

// Gives the tests a component to start the capture coroutine on; it needs no behaviour of its own.
class Host : public Component {};

// Colours come back through 8-bit channels, so they are compared with a margin of 0.02, about five
// steps of 255. Alpha is not compared.
bool Near(const Color& a, const Color& b) {
    return std::fabs(a.r - b.r) < 0.02f && std::fabs(a.g - b.g) < 0.02f && std::fabs(a.b - b.b) < 0.02f;
}

// Builds a small scene whose positions work out to whole pixels, runs the capture on a clock moved
// by hand, and reads back the saved picture. Members are constructed in the order they are
// declared, so the display has to come before the window, and the window before the renderer that
// draws with it.
class ScreenShotTest : public ::testing::Test {
protected:
    testsupport::XvfbDisplay display;
    gl::GlWindow window{"badge", W, H, true};
    gl::GlRenderer renderer;
    RenderScene scene;
    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>();
    // The process ID keeps test processes running at the same time out of each other's folder.
    std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("badge-capture-" + std::to_string(::getpid()));
    MeshRenderer badge, backdrop;
    SceneCamera* camera = nullptr;
    GameObject* corner = nullptr;
    Host* host = nullptr;

    void SetUp() override {
        FrameLoop::Instance().Reset(clock);
        std::filesystem::remove_all(folder);
        AppDataFolder::Set(folder);
        // An orthographic camera 10 x 5 world units over the 200 x 100 window:
        // 20 pixels a unit, the world's origin at the window's centre.
        GameObject* anchor = GameObject::Create("CameraAnchor");
        GameObject* cam = GameObject::Create("GameCamera", anchor->transform());
        cam->transform()->SetPosition({0, 0, -10});
        camera = cam->AddComponent<SceneCamera>();
        camera->SetScene(&scene);
        camera->camera.orthographic = true;
        // This is half the height of the view: 5 units over 100 pixels gives 20 pixels a unit.
        camera->camera.orthographicSize = 2.5f;
        camera->camera.backgroundColor = {0, 0, 1, 1};
        camera->camera.SetSurfaceSize(W, H);
        scene.Add(&camera->camera);
        // These statics point into the fixture, so TearDown must clear them before the objects go.
        GVX::ScreenShotHandler::cameraAnchor = anchor->transform();
        GVX::ScreenShotHandler::renderer = &renderer;

        badge.mesh = Square(1, 0.5f, 1);  // pixels 120-140 across, 60-80 up
        badge.layer = 15;
        badge.SetSharedMaterial(Unlit({1, 0, 0, 1}));
        // Fills the view with green, so a capture that failed to leave out layer 0 would show it
        // in place of the clear colour.
        backdrop.mesh = Square(-5, -2.5f, 10);  // the whole view, on another layer
        backdrop.layer = 0;
        backdrop.SetSharedMaterial(Unlit({0, 1, 0, 1}));
        scene.Add(&backdrop);
        scene.Add(&badge);
        corner = GameObject::Create("BadgeCorner");
        corner->transform()->SetPosition({0.5f, 0, 0});  // pixel (110, 50)
        host = GameObject::Create("Host")->AddComponent<Host>();
    }
    void TearDown() override {
        GVX::ScreenShotHandler::renderer = nullptr;
        GVX::ScreenShotHandler::cameraAnchor = nullptr;
        FrameLoop::Instance().Reset();
        std::filesystem::remove_all(folder);
    }
    // Runs one capture to its end and returns the picture decoded from the file, so the saved
    // bytes are what gets tested. The checks are EXPECTs because a fatal gtest assertion cannot be
    // used in a function that returns a value.
    Texture Capture() {
        RoutineHandle run = host->StartCoroutine(GVX::ScreenShotHandler::StartScreenShot(40, 40, corner));
        // The manual clock stands still unless advanced, so each turn moves it before running a
        // frame. The limit of three makes a capture that never ends fail the check below instead
        // of hanging.
        for (int i = 0; i < 3 && run.IsRunning(); ++i) {
            clock->Advance(0.02);
            FrameLoop::Instance().RunFrame();
        }
        EXPECT_FALSE(run.IsRunning());
        std::ifstream in(GVX::ScreenShotHandler::SavedBadgePath(), std::ios::binary);
        // The extra parentheses around the first iterator keep this from being parsed as a
        // function declaration.
        std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        Texture picture(1, 1);
        EXPECT_TRUE(picture.LoadImage(bytes));
        return picture;
    }
};

TEST_F(ScreenShotTest, CapturesLayerFifteenAroundTheReferenceAndRestoresTheCamera) {
    // The reference marks the lower-left corner of the capture, which spans pixels 110-150 by
    // 50-90. Taken as the centre it would give 90-130 by 30-70, and the pixel at (20, 20) would be
    // blue.
    Texture first = Capture();
    ASSERT_EQ(first.width(), 40);
    ASSERT_EQ(first.height(), 40);
    // The badge square sits 10 to 30 pixels into the capture both ways; the
    // backdrop on layer 0 is left out, so the rest is the clear colour.
    EXPECT_TRUE(Near(first.GetPixel(20, 20), {1, 0, 0, 1}));
    EXPECT_TRUE(Near(first.GetPixel(12, 28), {1, 0, 0, 1}));
    EXPECT_TRUE(Near(first.GetPixel(5, 5), {0, 0, 1, 1}));
    EXPECT_TRUE(Near(first.GetPixel(35, 20), {0, 0, 1, 1}));
    EXPECT_TRUE(Near(first.GetPixel(20, 35), {0, 0, 1, 1}));
    // The capture narrows the view to layer 15 and draws off screen, so both settings must be back
    // at the values the camera had in SetUp.
    EXPECT_EQ(camera->camera.cullingMask, 0xFFFFFFFFu);
    EXPECT_EQ(camera->camera.targetTexture, nullptr);

    // A second capture replaces the file with its own picture.
    badge.SetSharedMaterial(Unlit({1, 1, 0, 1}));
    Texture second = Capture();
    EXPECT_TRUE(Near(second.GetPixel(20, 20), {1, 1, 0, 1}));
    int files = 0;
    for ([[maybe_unused]] auto& f : std::filesystem::directory_iterator(folder / "Images")) ++files;
    // SetUp removed the folder, so one file after two captures means that the second reused the
    // first one's name.
    EXPECT_EQ(files, 1);
}

}  // namespace
