// The placeholder art: solids that face outwards, a figure of the asked
// size on the named skeleton, pitch lines where the engine's pitch has them,
// shirt numbers, and clip files that are the generator's output and load
// into the animator's clips; the whistle, crowd and ball sounds that are
// their generators' output, the crowd's loops joining without a click.
#include "match/art/BallKickSound.h"
#include "match/art/CrowdSounds.h"
#include "match/art/FigureArt.h"
#include "match/art/FigureClipJson.h"
#include "match/art/FigureClips.h"
#include "match/art/FigureSkeleton.h"
#include "match/art/MeshBuilder.h"
#include "match/art/PitchArt.h"
#include "match/art/WhistleSound.h"
#include "platform/anim/ClipJson.h"
#include "platform/anim/Pose.h"
#include "platform/render/SkinnedMeshRenderer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>

namespace {

// Faces whose normal points towards the centre of their solid (none should).
int inwardFaces(const render::Mesh& m, const Vector3& centre) {
    int bad = 0;
    const auto& v = m.vertices();
    const auto& t = m.GetTriangles(0);
    for (std::size_t i = 0; i < t.size(); i += 3) {
        const Vector3 a = v[t[i]], b = v[t[i + 1]], c = v[t[i + 2]];
        const Vector3 n = Vector3::Cross(b - a, c - a);
        if (n.sqrMagnitude() < 1e-14f) continue;  // a pole's sliver
        if (Vector3::Dot(n, (a + b + c) / 3.0f - centre) <= 0.0f) ++bad;
    }
    return bad;
}

TEST(MeshBuilderTest, SolidsFaceOutwards) {
    const Vector3 c{1, 2, 3};
    art::MeshBuilder box, tube, ball;
    box.Box(c, {1, 0.5f, 2}, {1, 1, 1, 1}, 0, Quaternion::Euler(10, 20, 30));
    tube.Tube(c - Vector3(0, 1, 0.3f), c + Vector3(0, 1, 0.3f), 0.4f, 0.3f, 12, 3, {1, 1, 1, 1});
    ball.Ellipsoid(c, {0.5f, 0.7f, 0.4f}, 14, 10, {1, 1, 1, 1});
    for (const art::MeshBuilder* b : {&box, &tube, &ball}) {
        const render::MeshPtr m = b->Build();
        EXPECT_GT(m->triangleCount(), 0);
        EXPECT_EQ(inwardFaces(*m, c), 0);
    }
    // Ground pieces face up.
    art::MeshBuilder ground;
    ground.GroundArc({0, 0, 0}, 1, 2, 0, 3.14f, 8, {1, 1, 1, 1});
    const render::MeshPtr flat = ground.Build();
    for (const Vector3& n : flat->normals()) EXPECT_GT(n.y, 0.99f);
}

TEST(FigureArtTest, FigureOfTheAskedSizeOnTheNamedSkeleton) {
    const art::FigureSkeleton& s = art::FigureSkeleton::Standard();
    for (const char* name : {"head", "jaw", "RightShoulder", "rightArm", "rightForeArm", "rightHand", "leftHand",
                             "spine", "spine2", "neck", "hips", "leftFoot", "rightFoot"})
        EXPECT_GE(s.Find(name), 0) << name;
    for (int b = 1; b < s.boneCount(); ++b) EXPECT_LT(s.parents[static_cast<std::size_t>(b)], b);
    const render::MeshPtr mesh = art::FigureMesh();
    EXPECT_GE(mesh->triangleCount(), 1500);
    EXPECT_LE(mesh->triangleCount(), 2000);
    EXPECT_EQ(mesh->boneWeights().size(), mesh->vertices().size());
    ASSERT_EQ(mesh->bindposes().size(), static_cast<std::size_t>(s.boneCount()));
    // Standing about 1.8 m tall on the origin.
    EXPECT_NEAR(mesh->bounds().min().y, 0.0f, 0.02f);
    EXPECT_NEAR(mesh->bounds().max().y, 1.8f, 0.08f);
    // Posed in the bind pose at a place, the skinned figure is the mesh moved there.
    render::SkinnedMeshRenderer r;
    r.sharedMesh = mesh;
    r.bones = s.Pose({}, render::Matrix4x4::Translate({10, 0, -5}));
    const std::vector<Vector3> v = r.BakeVertices();
    for (std::size_t i = 0; i < v.size(); i += 97) {
        EXPECT_NEAR(v[i].x, mesh->vertices()[i].x + 10, 1e-4f);
        EXPECT_NEAR(v[i].z, mesh->vertices()[i].z - 5, 1e-4f);
    }
    // A running pose moves the feet apart.
    const art::FigurePose run = art::SampleClip(art::FigureClip::Run, 0.15f);
    const auto bones = s.Pose(run.rotations, render::Matrix4x4::identity());
    const float lz = bones[static_cast<std::size_t>(s.Find("leftFoot"))](2, 3);
    const float rz = bones[static_cast<std::size_t>(s.Find("rightFoot"))](2, 3);
    EXPECT_GT(std::fabs(lz - rz), 0.3f);
}

TEST(FigureArtTest, KitMaterialAndNumber) {
    art::KitColours kit;
    kit.shirt = {1, 0, 0, 1};
    const render::MaterialPtr m = art::KitMaterial(kit, 7);
    EXPECT_EQ(m->shader(), "Kit");
    EXPECT_EQ(m->GetColor("_ShirtPrimary"), (Color{1, 0, 0, 1}));
    const render::TexturePtr seven = m->GetTexture("_PlayerNumber");
    ASSERT_TRUE(seven);
    int covered = 0;
    for (int y = 0; y < seven->height(); ++y)
        for (int x = 0; x < seven->width(); ++x) covered += seven->GetPixel(x, y).a > 0.5f;
    // "7": a bar of 3 cells and four single cells of 3 x 3 pixels.
    EXPECT_EQ(covered, 7 * 9);
    const render::TexturePtr none = art::KitNumberTexture(100, {1, 1, 1, 1});
    EXPECT_EQ(none->GetPixel(16, 16).a, 0.0f);
}

TEST(PitchArtTest, LinesLieOnTheEnginesPitch) {
    const render::MeshPtr lines = art::MarkingsMesh();
    const render::Bounds b = lines->bounds();
    // 104 m by 78 m to the lines' middles, plus half a line either side.
    EXPECT_NEAR(b.size().x, 104.12f, 0.01f);
    EXPECT_NEAR(b.size().z, 78.12f, 0.01f);
    EXPECT_NEAR(b.center.y, 0.01f, 1e-4f);
    // The penalty spot 11 m out from the goal line is marked.
    const Vector3 spot = art::PitchToScene(52.0f - 11.0f, 0.0f, 0.0f);
    bool found = false;
    for (const Vector3& v : lines->vertices()) found = found || Vector3::Distance({v.x, 0, v.z}, spot) < 0.16f;
    EXPECT_TRUE(found);
    EXPECT_EQ(art::PitchToScene(1, 2, 3), (Vector3{1, 3, -2}));
    EXPECT_GT(art::GoalFramesMesh()->bounds().max().y, 2.44f);
}

TEST(FigureClipFilesTest, DataFilesAreTheGeneratorsOutputAndLoadAsClips) {
    for (const art::FigureClip clip : {art::FigureClip::Idle, art::FigureClip::Jog, art::FigureClip::Run,
                                       art::FigureClip::Kick, art::FigureClip::Dive}) {
        const std::string path = std::string(TEST_DATA_DIR) + "/animation/" + art::ClipFileName(clip);
        std::ifstream in(path);
        ASSERT_TRUE(in) << path;
        const nlohmann::json stored = nlohmann::json::parse(in);
        EXPECT_EQ(stored, art::ClipToJson(clip)) << path << ": run make-art-data again";
        std::string error;
        const auto loaded = LoadAnimationClip(stored, error);
        ASSERT_TRUE(loaded) << error;
        EXPECT_EQ(loaded->name, art::ClipName(clip));
        EXPECT_EQ(loaded->loop, art::ClipLoops(clip));
        // Sampled at a key, the loaded clip gives the procedural rotation.
        Pose pose;
        const float t = art::ClipLength(clip) * 4.0f / std::round(art::ClipLength(clip) * art::CLIP_KEY_RATE);
        loaded->Sample(t, pose);
        const art::FigurePose expected = art::SampleClip(clip, t);
        const int arm = art::FigureSkeleton::Standard().Find("rightArm");
        const auto it = pose.bones.find(art::BonePath(arm));
        ASSERT_NE(it, pose.bones.end());
        EXPECT_NEAR(Quaternion::Dot(it->second.rotation, expected.rotations[static_cast<std::size_t>(arm)]), 1.0f, 1e-4f);
    }
}

}  // namespace

namespace {

TEST(WhistleSoundTest, DataFileIsTheGeneratorsOutput) {
    const audio::AudioClip whistle = art::WhistleClip();
    EXPECT_NEAR(whistle.length(), art::WHISTLE_LENGTH, 1e-3f);
    std::string error;
    const auto stored = audio::LoadWav(std::string(TEST_DATA_DIR) + "/audio/whistle.wav", error);
    ASSERT_TRUE(stored) << error;
    EXPECT_EQ(stored->samples, whistle.samples) << "run make-art-data again";
    // Its pitch, from the zero crossings.
    int crossings = 0;
    for (std::size_t i = 1; i < whistle.samples.size(); ++i)
        crossings += (whistle.samples[i - 1] < 0) != (whistle.samples[i] < 0);
    EXPECT_NEAR(crossings / 2.0 / whistle.length(), art::WHISTLE_PITCH, 150.0);
}

}  // namespace

namespace {

TEST(CrowdSoundsTest, TheShippedFilesAreTheGeneratorsOutputAndTheLoopsJoinSmoothly) {
    std::vector<audio::AudioClip> clips = art::CrowdSoundClips();
    clips.push_back(art::BallKickClip());
    std::vector<std::string> names;
    for (const audio::AudioClip& clip : clips) {
        names.push_back(clip.name);
        std::string error;
        const auto stored = audio::LoadWav(std::string(TEST_DATA_DIR) + "/audio/" + clip.name + ".wav", error);
        ASSERT_TRUE(stored) << error;
        EXPECT_EQ(stored->samples, clip.samples) << clip.name << ": run make-art-data again";
        EXPECT_EQ(clip.sampleRate, 22050) << clip.name;
        EXPECT_GT(clip.length(), 0.1f) << clip.name;
        EXPECT_LE(clip.length(), 3.0f) << clip.name;
    }
    EXPECT_EQ(names, (std::vector<std::string>{"crowd", "roar", "goal", "miss", "far-miss", "jeer", "boo", "clapping",
                                               "ball"}));
    // The looping ones: the step from the end back to the start is like the
    // steps inside, and neither fades in or out.
    for (const audio::AudioClip& loop : {clips[0], clips[1]}) {
        const auto& s = loop.samples;
        int largest = 0;
        for (std::size_t i = 1; i < s.size(); ++i) largest = std::max(largest, std::abs(s[i] - s[i - 1]));
        EXPECT_LE(std::abs(s.front() - s.back()), largest) << loop.name;
        const auto rms = [&s](std::size_t from, std::size_t to) {
            double sum = 0;
            for (std::size_t i = from; i < to; ++i) sum += static_cast<double>(s[i]) * s[i];
            return std::sqrt(sum / static_cast<double>(to - from));
        };
        const std::size_t tenth = 2205;
        EXPECT_GT(rms(0, tenth), 0.5 * rms(0, s.size())) << loop.name << " starts loud";
        EXPECT_GT(rms(s.size() - tenth, s.size()), 0.5 * rms(0, s.size())) << loop.name << " ends loud";
    }
}

}  // namespace
