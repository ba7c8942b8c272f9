// The headless presentation model: camera maths, material copies, meshes,
// skinning on the CPU, ribbons and the camera draw order.
#include "platform/render/Camera.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderScene.h"
#include "platform/render/RenderTarget.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/render/SpriteRenderer.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace render;

namespace {

void expectNear(const Vector3& a, const Vector3& b, float tol = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, tol);
    EXPECT_NEAR(a.y, b.y, tol);
    EXPECT_NEAR(a.z, b.z, tol);
}

TEST(CameraTest, WorldViewportScreenAndRayRoundTrip) {
    struct Case {
        bool ortho;
        ViewportRect rect;
        Vector3 position;
        Quaternion rotation;
    };
    const Case cases[] = {
        {false, {0, 0, 1, 1}, {0, 0, -10}, Quaternion::identity()},
        {false, {0.25f, 0.1f, 0.5f, 0.6f}, {3, 12, -40}, Quaternion::Euler(20, 35, 0)},
        {true, {0, 0, 1, 1}, {0, 50, 0}, Quaternion::Euler(90, 0, 0)},
    };
    const Vector3 points[] = {{0, 0, 0}, {1.5f, -2, 3}, {-7, 4, 9}};
    for (const Case& c : cases) {
        Camera cam;
        cam.orthographic = c.ortho;
        cam.orthographicSize = 20;
        cam.rect = c.rect;
        cam.position = c.position;
        cam.rotation = c.rotation;
        cam.SetSurfaceSize(1280, 720);
        for (const Vector3& p : points) {
            const Vector3 v = cam.WorldToViewportPoint(p);
            expectNear(cam.ViewportToWorldPoint(v), p);
            const Vector3 s = cam.WorldToScreenPoint(p);
            expectNear(cam.ScreenToWorldPoint(s), p);
            // The ray through the point's screen position passes through it.
            const Ray ray = cam.ScreenPointToRay(s);
            const Vector3 to = p - ray.origin;
            const float along = Vector3::Dot(to, ray.direction);
            expectNear(ray.GetPoint(along), p);
            EXPECT_GT(along, 0.0f);
        }
    }
}

TEST(CameraTest, ProjectionFollowsLensAndRectangle) {
    Camera cam;
    cam.position = {0, 0, -10};
    cam.fieldOfView = 90.0f;
    cam.SetSurfaceSize(200, 100);
    // At 90 degrees a point 10 m away and 10 m up is on the top edge.
    expectNear(cam.WorldToViewportPoint({0, 10, 0}), {0.5f, 1.0f, 10.0f});
    expectNear(cam.WorldToScreenPoint({0, 10, 0}), {100, 100, 10});
    EXPECT_FLOAT_EQ(cam.aspect(), 2.0f);
    cam.rect = {0.5f, 0, 0.5f, 1};
    EXPECT_FLOAT_EQ(cam.aspect(), 1.0f);
    EXPECT_EQ(cam.pixelWidth(), 100);
    expectNear(cam.WorldToScreenPoint({0, 0, 0}), {150, 50, 10});
    // A point behind the camera has a negative depth.
    EXPECT_LT(cam.WorldToViewportPoint({0, 0, -20}).z, 0.0f);
    // A render target's size is used instead of the surface's.
    RenderTarget rt(64, 32);
    cam.targetTexture = &rt;
    EXPECT_EQ(cam.pixelWidth(), 32);
    cam.LookAt({10, 0, -10});
    expectNear(cam.forward(), {1, 0, 0});
}

TEST(CameraTest, ASetProjectionStandsInForTheLensUntilReset) {
    Camera cam;
    cam.position = {0, 0, -10};
    cam.fieldOfView = 90.0f;
    cam.SetSurfaceSize(100, 100);
    // Half the scale: the top-edge point is drawn half way up.
    cam.SetProjectionMatrix(Matrix4x4::Scale({0.5f, 0.5f, 1.0f}) * cam.projectionMatrix());
    expectNear(cam.WorldToViewportPoint({0, 10, 0}), {0.5f, 0.75f, 10.0f});
    cam.fieldOfView = 30.0f;  // the lens no longer counts
    expectNear(cam.WorldToViewportPoint({0, 10, 0}), {0.5f, 0.75f, 10.0f});
    cam.fieldOfView = 90.0f;
    cam.ResetProjectionMatrix();
    expectNear(cam.WorldToViewportPoint({0, 10, 0}), {0.5f, 1.0f, 10.0f});
}

TEST(MaterialTest, RendererCopiesItsMaterialOnFirstWrite) {
    auto shared = std::make_shared<Material>("Kit");
    shared->SetColor("_ShirtPrimary", {1, 0, 0, 1});
    MeshRenderer a, b;
    a.SetSharedMaterial(shared);
    b.SetSharedMaterial(shared);
    EXPECT_FALSE(a.HasInstance(0));
    a.material()->SetColor("_ShirtPrimary", {0, 0, 1, 1});
    EXPECT_TRUE(a.HasInstance(0));
    EXPECT_EQ(a.material(), a.material());  // the copy stays its own
    EXPECT_EQ(shared->GetColor("_ShirtPrimary"), (Color{1, 0, 0, 1}));
    EXPECT_EQ(b.sharedMaterial(), shared);
    EXPECT_EQ(a.material()->shader(), "Kit");
    // Writing the shared material reaches every renderer still sharing it.
    shared->SetFloat("_UseKitText", 1);
    EXPECT_EQ(b.sharedMaterial()->GetFloat("_UseKitText"), 1.0f);
    EXPECT_EQ(a.material()->GetFloat("_UseKitText"), 0.0f);
    // Unset properties read as the defaults.
    EXPECT_FALSE(shared->HasProperty("_Missing"));
    EXPECT_EQ(shared->GetTexture("_Missing"), nullptr);
    // Giving a new shared material ends the copy.
    a.SetSharedMaterial(shared);
    EXPECT_FALSE(a.HasInstance(0));
    MeshRenderer none;
    EXPECT_EQ(none.material(), nullptr);
}

TEST(MeshTest, BoundsNormalsAppendAndBadInput) {
    Mesh m;
    m.SetVertices({{-1, 0, 2}, {3, 1, 2}, {0, 5, 2}});
    EXPECT_EQ(m.bounds(), Bounds::MinMax({-1, 0, 2}, {3, 5, 2}));
    m.SetTriangles({0, 2, 1});
    m.RecalculateNormals();
    // Clockwise seen from -z: the normal faces -z.
    expectNear(m.normals()[0], {0, 0, -1});
    EXPECT_THROW(m.SetTriangles({0, 1, 3}), std::out_of_range);
    EXPECT_THROW(m.SetTriangles({0, 1}), std::invalid_argument);
    EXPECT_THROW(m.SetColors({{1, 1, 1, 1}}), std::invalid_argument);
    EXPECT_EQ(m.GetTriangles(0).size(), 3u);  // left as it was
    Mesh sum;
    sum.Append(m, Matrix4x4::Translate({10, 0, 0}));
    sum.Append(m);
    EXPECT_EQ(sum.vertexCount(), 6);
    EXPECT_EQ(sum.GetTriangles(0)[3], 3u);
    EXPECT_EQ(sum.bounds(), Bounds::MinMax({-1, 0, 2}, {13, 5, 2}));
    const auto v = sum.version();
    sum.MarkChanged();
    EXPECT_GT(sum.version(), v);
    // A moved renderer's box.
    MeshRenderer r;
    r.mesh = std::make_shared<Mesh>(m);
    r.localToWorld = Matrix4x4::TRS({0, 0, 1}, Quaternion::AngleAxis(90, Vector3::up()), {2, 2, 2});
    const Bounds wb = r.worldBounds();
    expectNear(wb.size(), {0, 10, 8});
}

TEST(SkinningTest, BlendShapesThenWeightedBonesOnTheCpu) {
    auto mesh = std::make_shared<Mesh>();
    mesh->SetVertices({{0, 1, 0}, {0, 2, 0}});
    mesh->SetNormals({{1, 0, 0}, {1, 0, 0}});
    std::vector<BoneWeight> w(2);
    w[1].boneIndex = {0, 1, 0, 0};
    w[1].weight = {0.5f, 0.5f, 0, 0};
    mesh->SetBoneWeights(w);
    // Bone 1 was bound at y = 2.
    mesh->SetBindposes({Matrix4x4::identity(), Matrix4x4::Translate({0, -2, 0})});
    mesh->AddBlendShape({"Stretch", {{0, 0, 0}, {0, 1, 0}}, {}});
    EXPECT_EQ(mesh->GetBlendShapeIndex("Stretch"), 0);
    EXPECT_THROW(mesh->AddBlendShape({"Short", {{0, 0, 0}}, {}}), std::invalid_argument);
    SkinnedMeshRenderer skin;
    skin.sharedMesh = mesh;
    // Bone 1 now stands at y = 2 turned 90 degrees about z.
    skin.bones = {Matrix4x4::identity(),
                  Matrix4x4::TRS({0, 2, 0}, Quaternion::AngleAxis(90, Vector3::forward()), Vector3::one())};
    skin.boneNames = {"hips", "spine"};
    EXPECT_EQ(skin.FindBone("spine"), 1);
    EXPECT_EQ(skin.FindBone("head"), -1);
    std::vector<Vector3> normals;
    std::vector<Vector3> v = skin.BakeVertices(&normals);
    expectNear(v[0], {0, 1, 0});
    // Half at rest (0, 2, 0), half turned: offset 0 from the bone, so (0, 2, 0).
    expectNear(v[1], {0, 2, 0});
    skin.SetBlendShapeWeight(0, 100);
    skin.SetBlendShapeWeight(7, 100);  // no such shape: ignored
    EXPECT_EQ(skin.GetBlendShapeWeight(7), 0.0f);
    v = skin.BakeVertices(&normals);
    // Moved to y = 3 first; bone 0 leaves it there, bone 1 turns its 1 m
    // above the bone to 1 m along -x: the mean of (0, 3) and (-1, 2).
    expectNear(v[1], {-0.5f, 2.5f, 0});
    expectNear(normals[0], {1, 0, 0});
    expectNear(normals[1], Vector3(0.5f, 0.5f, 0).normalized());
}

TEST(LineRendererTest, RibbonFacesTheEyeWithBlendedWidthAndColour) {
    LineRenderer line;
    line.positions = {{0, 0, 0}, {10, 0, 0}};
    line.startWidth = 2;
    line.endWidth = 1;
    line.startColor = {1, 0, 0, 1};
    line.endColor = {0, 0, 1, 1};
    const Mesh ribbon = line.BuildRibbon({5, 10, 0});  // seen from above
    ASSERT_EQ(ribbon.vertexCount(), 4);
    EXPECT_NEAR(Vector3::Distance(ribbon.vertices()[0], ribbon.vertices()[1]), 2.0f, 1e-5f);
    EXPECT_NEAR(Vector3::Distance(ribbon.vertices()[2], ribbon.vertices()[3]), 1.0f, 1e-5f);
    EXPECT_NEAR(ribbon.vertices()[0].y, 0.0f, 1e-5f);  // spread across, flat to the eye
    EXPECT_EQ(ribbon.colors()[3], (Color{0, 0, 1, 1}));
    EXPECT_EQ(ribbon.triangleCount(), 2);
    line.positions.resize(1);
    EXPECT_EQ(line.BuildRibbon({0, 10, 0}).vertexCount(), 0);
}

TEST(SpriteRendererTest, QuadSizeFromPixelsPerUnitAndPivot) {
    SpriteRenderer s;
    s.sprite.texture = std::make_shared<Texture>(200, 100);
    s.sprite.pivot = {0, 0};
    const Mesh q = s.BuildQuad();
    EXPECT_EQ(q.bounds(), Bounds::MinMax({0, 0, 0}, {2, 1, 0}));
    s.sprite.x = 100, s.sprite.width = 100, s.sprite.height = 100;
    s.flipX = true;
    const Mesh part = s.BuildQuad();
    EXPECT_FLOAT_EQ(part.uv()[0].x, 1.0f);
    EXPECT_FLOAT_EQ(part.uv()[1].x, 0.5f);
}

TEST(RenderSceneTest, BaseCamerasByDepthWithoutTheStackedOnes) {
    Camera a, b, c, off;
    a.depth = 2;
    b.depth = -1;
    off.enabled = false;
    b.cameraStack.push_back(&c);
    RenderScene scene;
    for (Camera* cam : {&a, &b, &c, &off}) scene.Add(cam);
    scene.Add(&a);  // once only
    EXPECT_EQ(scene.cameras().size(), 4u);
    EXPECT_EQ(scene.BaseCamerasInDrawOrder(), (std::vector<Camera*>{&b, &a}));
    scene.Remove(&c);
    EXPECT_TRUE(b.cameraStack.empty());
}

TEST(TextureTest, PixelsReadBackAndPngRoundTrip) {
    Texture t(3, 2);
    t.SetPixel(2, 1, {1, 0.5f, 0, 1});
    t.SetPixel(9, 9, {1, 1, 1, 1});  // ignored
    EXPECT_EQ(t.GetPixel(9, 9), (Color{0, 0, 0, 0}));
    Texture back(1, 1);
    ASSERT_TRUE(back.LoadImage(t.EncodeToPNG()));
    EXPECT_EQ(back.width(), 3);
    EXPECT_NEAR(back.GetPixel(2, 1).g, 128 / 255.0f, 1e-6f);
    EXPECT_FALSE(back.LoadImage(std::vector<std::uint8_t>{1, 2, 3}));
    EXPECT_EQ(back.width(), 3);  // unchanged
    RenderTarget rt(4, 4);
    rt.colour().Fill({0, 1, 0, 1});
    Texture into(2, 2);
    rt.ReadPixels(3, 3, 2, 2, into, 0, 0);
    EXPECT_EQ(into.GetPixel(0, 0), (Color{0, 1, 0, 1}));
    EXPECT_EQ(into.GetPixel(1, 1), (Color{0, 0, 0, 0}));  // outside the target
    EXPECT_THROW(RenderTarget(0, 4), std::invalid_argument);
}

// A new size clears the pixels and keeps the sampling settings; the
// renderer sees the change.
TEST(TextureTest, ReinitializeGivesANewClearSize) {
    Texture t(2, 2);
    t.Fill({1, 0, 0, 1});
    t.name = "kit text";
    t.filter = Texture::Filter::Point;
    const std::uint64_t before = t.version();
    t.Reinitialize(8, 4, TextureFormat::RGBA32);
    EXPECT_EQ(t.width(), 8);
    EXPECT_EQ(t.height(), 4);
    EXPECT_EQ(t.data().size(), 8u * 4u * 4u);
    EXPECT_EQ(t.GetPixel(7, 3), (Color{0, 0, 0, 0}));
    EXPECT_EQ(t.name, "kit text");
    EXPECT_EQ(t.filter, Texture::Filter::Point);
    EXPECT_GT(t.version(), before);
}

}  // namespace
