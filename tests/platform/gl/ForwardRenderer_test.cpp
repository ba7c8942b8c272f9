// Frames drawn for real under a virtual X server with Mesa's software
// renderer and read back, checked against pictures worked out from the
// camera's lens and pose by hand.
#include "platform/gl/GlRenderer.h"
#include "platform/gl/GlWindow.h"
#include "platform/gl/WorldLabels.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderPipeline.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "support/MesaLeakSuppressions.h"
#include "support/XvfbDisplay.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

using namespace render;

namespace {

constexpr int W = 320, H = 240;

// A w x h rectangle in the x-y plane at z, its front towards -z.
MeshPtr rectangle(float cx, float cy, float w, float h, float z = 0.0f) {
    auto m = std::make_shared<Mesh>();
    const float x0 = cx - w / 2, x1 = cx + w / 2, y0 = cy - h / 2, y1 = cy + h / 2;
    m->SetVertices({{x0, y0, z}, {x1, y0, z}, {x0, y1, z}, {x1, y1, z}});
    m->SetTriangles({0, 2, 1, 1, 2, 3});
    m->RecalculateNormals();
    return m;
}

MaterialPtr unlit(const Color& c) {
    auto m = std::make_shared<Material>("Unlit");
    m->SetColor("_Color", c);
    return m;
}

bool near(const Color& a, const Color& b, float tol = 0.02f) {
    return std::fabs(a.r - b.r) <= tol && std::fabs(a.g - b.g) <= tol && std::fabs(a.b - b.b) <= tol;
}

// The pixels of the target that differ from the expected picture (inside
// the rectangle `inside`, `fg`; elsewhere `bg`), leaving out a band of
// `edge` pixels along the rectangle's border where rasterisation may go
// either way.
int mismatches(const Texture& frame, float x0, float y0, float x1, float y1, const Color& fg, const Color& bg,
               float edge = 1.5f) {
    int bad = 0;
    for (int y = 0; y < frame.height(); ++y)
        for (int x = 0; x < frame.width(); ++x) {
            const float px = static_cast<float>(x) + 0.5f, py = static_cast<float>(y) + 0.5f;
            const bool in = px > x0 + edge && px < x1 - edge && py > y0 + edge && py < y1 - edge;
            const bool out = px < x0 - edge || px > x1 + edge || py < y0 - edge || py > y1 + edge;
            if (in && !near(frame.GetPixel(x, y), fg)) ++bad;
            if (out && !near(frame.GetPixel(x, y), bg)) ++bad;
        }
    return bad;
}

class ForwardRendererTest : public ::testing::Test {
protected:
    testsupport::XvfbDisplay display;
    gl::GlWindow window{"test", W, H, true};
    gl::GlRenderer renderer;
    RenderScene scene;
    RenderTarget target{W, H};
    Camera camera;
    const Color red{1, 0, 0, 1}, blue{0, 0, 1, 1};

    void SetUp() override {
        camera.position = {0, 0, -5};
        camera.fieldOfView = 60.0f;
        camera.targetTexture = &target;
        camera.backgroundColor = blue;
        scene.Add(&camera);
    }
    void TearDown() override { renderer.ReleaseTarget(&target); }
    // Where a quad of half-size `half` centred on the axis at distance d
    // lands, from the lens alone: half the view's height at d is d tan(fov/2).
    float halfPixels(float half, float d, float viewHalfPixels, float aspect = 1.0f) const {
        return half / (d * std::tan(30.0f * 3.14159265f / 180.0f) * aspect) * viewHalfPixels;
    }
};

TEST_F(ForwardRendererTest, ARedQuadLandsWhereTheLensPutsIt) {
    MeshRenderer quad;
    quad.mesh = rectangle(0, 0, 2, 2);
    quad.SetSharedMaterial(unlit(red));
    scene.Add(&quad);
    renderer.Render(scene, W, H);
    ASSERT_EQ(target.drawCount(), 1u);
    const float hy = halfPixels(1.0f, 5.0f, H / 2.0f);
    const float hx = halfPixels(1.0f, 5.0f, W / 2.0f, static_cast<float>(W) / H);
    EXPECT_NEAR(hx, hy, 0.01f);  // square pixels
    EXPECT_EQ(mismatches(target.colour(), W / 2.0f - hx, H / 2.0f - hy, W / 2.0f + hx, H / 2.0f + hy, red, blue), 0);
    // The same corners through the camera's own projection.
    const Vector3 lo = camera.WorldToScreenPoint({-1, -1, 0}), hi = camera.WorldToScreenPoint({1, 1, 0});
    EXPECT_NEAR(lo.x, W / 2.0f - hx, 0.01f);
    EXPECT_NEAR(hi.y, H / 2.0f + hy, 0.01f);
}

TEST_F(ForwardRendererTest, ViewportRectangleAndMovedRendererShiftThePicture) {
    // The camera draws into the right half only; the quad moves 1 m right.
    camera.rect = {0.5f, 0.0f, 0.5f, 1.0f};
    MeshRenderer quad;
    quad.mesh = rectangle(0, 0, 2, 2);
    quad.localToWorld = Matrix4x4::Translate({1, 0, 0});
    quad.SetSharedMaterial(unlit(red));
    scene.Add(&quad);
    // What the left half holds from before: black.
    target.colour().Fill({0, 0, 0, 1});
    renderer.Render(scene, W, H);
    const Vector3 lo = camera.WorldToScreenPoint({0, -1, 0}), hi = camera.WorldToScreenPoint({2, 1, 0});
    // x = 0 is the middle of the right half.
    EXPECT_NEAR(lo.x, W * 0.75f, 0.01f);
    int bad = 0;
    const Texture& f = target.colour();
    for (int y = 0; y < H; ++y)
        for (int x = W / 2 + 1; x < W; ++x) {
            const float px = x + 0.5f, py = y + 0.5f;
            const bool in = px > lo.x + 1.5f && px < hi.x - 1.5f && py > lo.y + 1.5f && py < hi.y - 1.5f;
            const bool out = px < lo.x - 1.5f || px > hi.x + 1.5f || py < lo.y - 1.5f || py > hi.y + 1.5f;
            if ((in && !near(f.GetPixel(x, y), red)) || (out && !near(f.GetPixel(x, y), blue))) ++bad;
        }
    EXPECT_EQ(bad, 0);
    EXPECT_TRUE(near(f.GetPixel(W / 4, H / 2), {0, 0, 0, 1}) || near(f.GetPixel(W / 4, H / 2), blue));
}

TEST_F(ForwardRendererTest, BackFacesAndMaskedLayersAreNotDrawn) {
    MeshRenderer back, masked;
    back.mesh = rectangle(0, 0, 2, 2);
    // Turned half round: the camera sees its back.
    back.localToWorld = Matrix4x4::Rotate(Quaternion::AngleAxis(180.0f, Vector3::up()));
    back.SetSharedMaterial(unlit(red));
    masked.mesh = rectangle(0, 0, 2, 2, -1.0f);
    masked.layer = 5;
    masked.SetSharedMaterial(unlit(red));
    camera.cullingMask = ~(1u << 5);
    scene.Add(&back);
    scene.Add(&masked);
    renderer.Render(scene, W, H);
    EXPECT_EQ(mismatches(target.colour(), 0, 0, 0, 0, red, blue, 0.0f), 0);
    // Double-sided, the back shows.
    back.sharedMaterial()->doubleSided = true;
    renderer.Render(scene, W, H);
    EXPECT_TRUE(near(target.colour().GetPixel(W / 2, H / 2), red));
}

TEST_F(ForwardRendererTest, GpuSkinningMatchesTheCpuReference) {
    // Two bones; the upper half of the quad follows bone 1, which is moved
    // up and right, the lower half bone 0, left in place.
    auto mesh = rectangle(0, 0, 2, 2);
    std::vector<BoneWeight> w(4);
    w[2].boneIndex = {1, 0, 0, 0};
    w[3].boneIndex = {1, 0, 0, 0};
    mesh->SetBoneWeights(w);
    mesh->SetBindposes({Matrix4x4::identity(), Matrix4x4::Translate({0, -1, 0})});
    SkinnedMeshRenderer skin;
    skin.sharedMesh = mesh;
    skin.bones = {Matrix4x4::identity(), Matrix4x4::Translate({0.5f, 1.5f, 0})};
    skin.SetSharedMaterial(unlit(red));
    scene.Add(&skin);
    renderer.Render(scene, W, H);
    const std::vector<Vector3> v = skin.BakeVertices();
    ASSERT_EQ(v.size(), 4u);
    EXPECT_NEAR(v[3].x, 1.5f, 1e-5f);
    EXPECT_NEAR(v[3].y, 1.5f, 1e-5f);
    // The picture's red rows reach as high as the CPU's top vertices project.
    const float top = camera.WorldToScreenPoint(v[2]).y;
    int highestRed = -1;
    for (int y = 0; y < H; ++y)
        if (near(target.colour().GetPixel(W / 2 + 20, y), red)) highestRed = y;
    EXPECT_NEAR(static_cast<float>(highestRed) + 0.5f, top, 1.5f);
    // The top-right corner's pixel is red, past where the unskinned quad ends.
    const Vector3 corner = camera.WorldToScreenPoint({1.4f, 1.4f, 0});
    EXPECT_TRUE(near(target.colour().GetPixel(static_cast<int>(corner.x), static_cast<int>(corner.y)), red));
}

TEST_F(ForwardRendererTest, StackedCameraDrawsOverItsBaseAndOverlayGoesOnTop) {
    MeshRenderer far, nearQuad;
    far.mesh = rectangle(0, 0, 2, 2, 5.0f);
    far.SetSharedMaterial(unlit(red));
    nearQuad.mesh = rectangle(0, 0, 0.5f, 0.5f, 5.0f);
    nearQuad.layer = 3;
    nearQuad.SetSharedMaterial(unlit({0, 1, 0, 1}));
    camera.cullingMask = 1u;
    Camera overlay;
    overlay.position = camera.position;
    overlay.cullingMask = 1u << 3;
    camera.cameraStack.push_back(&overlay);
    scene.Add(&overlay);
    scene.Add(&far);
    scene.Add(&nearQuad);
    renderer.Render(scene, W, H);
    // The overlay's quad stands at the same depth and still shows: its depth was cleared.
    EXPECT_TRUE(near(target.colour().GetPixel(W / 2, H / 2), {0, 1, 0, 1}));
    EXPECT_TRUE(near(target.colour().GetPixel(W / 2 + 15, H / 2), red));
    EXPECT_TRUE(near(target.colour().GetPixel(5, 5), blue));

    OverlayBatch ui;
    ui.AddQuad(10, 20, 30, 40, {1, 1, 1, 1});
    renderer.DrawOverlay(ui, W, H, &target);
    // Overlay pixels count from the top-left corner.
    EXPECT_TRUE(near(target.colour().GetPixel(25, H - 40), {1, 1, 1, 1}));
    EXPECT_TRUE(near(target.colour().GetPixel(25, H - 65), blue));
    EXPECT_TRUE(near(target.colour().GetPixel(45, H - 40), blue));
}

TEST_F(ForwardRendererTest, LitSurfaceTakesAmbientPlusTheLightFacingIt) {
    MeshRenderer quad;
    quad.mesh = rectangle(0, 0, 2, 2);
    auto lit = std::make_shared<Material>("Lit");
    lit->SetColor("_Color", {1, 1, 1, 1});
    quad.SetSharedMaterial(lit);
    Light sun;
    sun.color = {1, 1, 1, 1};
    sun.intensity = 0.5f;  // shining along +z, straight onto the quad's front
    scene.ambientLight = {0.25f, 0.25f, 0.25f, 1};
    scene.Add(&sun);
    scene.Add(&quad);
    renderer.Render(scene, W, H);
    EXPECT_TRUE(near(target.colour().GetPixel(W / 2, H / 2), {0.75f, 0.75f, 0.75f, 1}, 0.01f));
    // A texture's pixels round-trip through PNG encoding.
    const std::vector<std::uint8_t> png = target.colour().EncodeToPNG();
    Texture back(1, 1);
    ASSERT_TRUE(back.LoadImage(png));
    EXPECT_EQ(back.width(), W);
    EXPECT_TRUE(near(back.GetPixel(W / 2, H / 2), target.colour().GetPixel(W / 2, H / 2), 0.0f));
    EXPECT_TRUE(near(back.GetPixel(3, 3), blue, 0.0f));
}

// The render pipeline in force: how many of the scene's lights the frame
// takes (the first ones listed), and how many of a vertex's heaviest bone
// weights move it (scaled to sum to one).
TEST_F(ForwardRendererTest, TheRenderPipelineInForceSetsTheLightsAndTheBonesDrawn) {
    RenderPipeline::Reset();
    MeshRenderer quad;
    quad.mesh = rectangle(0, 0, 2, 2);
    auto lit = std::make_shared<Material>("Lit");
    lit->SetColor("_Color", {1, 1, 1, 1});
    quad.SetSharedMaterial(lit);
    Light first, second;  // both shining along +z onto the quad's front
    first.color = second.color = {1, 1, 1, 1};
    first.intensity = 0.25f;
    second.intensity = 0.5f;
    scene.ambientLight = {0, 0, 0, 1};
    scene.Add(&first);
    scene.Add(&second);
    scene.Add(&quad);
    struct LightCase {
        int lights;
        float grey;
    };
    for (const LightCase& c : {LightCase{4, 0.75f}, LightCase{2, 0.75f}, LightCase{1, 0.25f}, LightCase{0, 0.0f}}) {
        auto asset = std::make_shared<PipelineAsset>();
        asset->name = "lights " + std::to_string(c.lights);
        asset->maxDirectionalLights = c.lights;
        RenderPipeline::SetActive(asset);
        renderer.Render(scene, W, H);
        EXPECT_TRUE(near(target.colour().GetPixel(W / 2, H / 2), {c.grey, c.grey, c.grey, 1}, 0.01f)) << c.lights;
        EXPECT_EQ(renderer.Applied().pipeline, asset->name);
        EXPECT_EQ(renderer.Applied().directionalLights, c.lights);
    }
    RenderPipeline::SetActive(nullptr);
    scene.Remove(&quad);

    // Every vertex weighted 0.5, 0.3 and 0.2 to bones that stay, move 1 and
    // move 2 to the right: four bones shift the quad 0.7, two 0.375, one 0.
    auto mesh = rectangle(0, 0, 2, 2);
    std::vector<BoneWeight> w(4);
    for (BoneWeight& v : w) {
        v.boneIndex = {0, 1, 2, 0};
        v.weight = {0.5f, 0.3f, 0.2f, 0.0f};
    }
    mesh->SetBoneWeights(w);
    mesh->SetBindposes({Matrix4x4::identity(), Matrix4x4::identity(), Matrix4x4::identity()});
    SkinnedMeshRenderer skin;
    skin.sharedMesh = mesh;
    skin.bones = {Matrix4x4::identity(), Matrix4x4::Translate({1, 0, 0}), Matrix4x4::Translate({2, 0, 0})};
    skin.SetSharedMaterial(unlit(red));
    scene.Add(&skin);
    struct BoneCase {
        int bones;
        float shift;
    };
    for (const BoneCase& c : {BoneCase{4, 0.7f}, BoneCase{2, 0.375f}, BoneCase{1, 0.0f}}) {
        RenderPipeline::SetSkinWeights(c.bones);
        renderer.Render(scene, W, H);
        EXPECT_EQ(renderer.Applied().skinWeights, c.bones);
        int left = -1, right = -1;
        for (int x = 0; x < W; ++x)
            if (near(target.colour().GetPixel(x, H / 2), red)) {
                if (left < 0) left = x;
                right = x;
            }
        ASSERT_GE(left, 0) << c.bones;
        const float centre = (static_cast<float>(left) + static_cast<float>(right) + 1.0f) / 2.0f;
        EXPECT_NEAR(centre, camera.WorldToScreenPoint({c.shift, 0, 0}).x, 1.5f) << c.bones;
    }
    RenderPipeline::Reset();
}

}  // namespace

TEST_F(ForwardRendererTest, AWorldLineShowsItsColourAlongItsPath) {
    const Color yellow{1, 0.85f, 0.1f, 1};
    LineRenderer line;
    line.positions = {{-1.5f, -1.0f, 0}, {0, 0.5f, 0}, {1.5f, -0.5f, 0}};
    line.SetWidth(0.12f);
    line.SetColor(yellow);
    auto m = std::make_shared<Material>("Line");
    m->SetColor("_Color", {1, 1, 1, 1});
    m->transparent = true;
    line.SetSharedMaterial(m);
    scene.Add(&line);
    renderer.Render(scene, W, H);
    const Texture& frame = target.colour();
    for (std::size_t s = 0; s + 1 < line.positions.size(); ++s)
        for (const float t : {0.1f, 0.5f, 0.9f}) {
            const Vector3 a = line.positions[s], b = line.positions[s + 1];
            const Vector3 on = camera.WorldToScreenPoint(a + (b - a) * t);
            EXPECT_TRUE(near(frame.GetPixel(int(on.x), int(on.y)), yellow, 0.03f)) << s << " " << t;
            // Well off the line (the segments are no steeper than 45 degrees): the background.
            EXPECT_TRUE(near(frame.GetPixel(int(on.x), int(on.y) + 12), blue)) << s << " " << t;
            EXPECT_TRUE(near(frame.GetPixel(int(on.x), int(on.y) - 12), blue)) << s << " " << t;
        }
}

TEST_F(ForwardRendererTest, ALabelStandsCentredAboveItsProjectedPoint) {
    renderer.Render(scene, W, H);
    gl::WorldLabels labels;
    gl::WorldLabel name;
    name.world = {0.4f, -0.3f, 0};
    name.text = "Rossi";
    name.plate = {0, 0, 0, 1};
    name.raise = 4.0f;
    gl::WorldLabel behind = name;
    behind.world = {0, 0, -8};  // behind the camera
    OverlayBatch batch;
    labels.Append(camera, W, H, {name, behind}, batch);
    ASSERT_EQ(labels.plates().size(), 2u);
    EXPECT_EQ(labels.plates()[1].width, 0.0f);
    const OverlayClip plate = labels.plates()[0];
    const Vector3 at = camera.WorldToScreenPoint(name.world);
    // Pixels from the top-left corner: centred on the point, its bottom edge 4 px above it.
    EXPECT_NEAR(plate.x + plate.width / 2, at.x, 1.0f);
    EXPECT_NEAR(plate.y + plate.height, float(H) - at.y - 4.0f, 1.0f);
    EXPECT_GT(plate.width, 30.0f);
    EXPECT_GT(plate.height, 10.0f);
    renderer.DrawOverlay(batch, W, H, &target);
    const Texture& frame = target.colour();
    int text = 0, dark = 0, elsewhere = 0;
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            const Color c = frame.GetPixel(x, y);
            const float top = float(H - 1 - y);
            const bool inside = x >= plate.x && x < plate.x + plate.width && top >= plate.y && top < plate.y + plate.height;
            if (!inside) {
                elsewhere += near(c, blue) ? 0 : 1;
                continue;
            }
            if (c.r > 0.8f && c.g > 0.8f && c.b > 0.8f) ++text;
            if (near(c, {0, 0, 0, 1}, 0.05f)) ++dark;
        }
    EXPECT_GT(text, 20);  // the glyphs' strokes
    EXPECT_GT(dark, text);  // on the plate
    EXPECT_LE(elsewhere, 2 * int(plate.width + plate.height));  // at most the plate's edges
}
