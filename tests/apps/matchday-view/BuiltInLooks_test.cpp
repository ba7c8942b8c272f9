// The project's own art in the window's picture, checked as pixels under a
// virtual X server: the stands' roofs, the town behind the stands and the
// dugouts are drawn where the stadium puts them (each part taken away changes what
// that point of the picture shows, and the roof is light metal); a keeper
// of the built-in fixture wears his hair and beard, and his gloves in their
// colour; and the crowd rises and bobs by what its side acts out.
#include "WindowMatchScene.h"
#include "match/art/StadiumArt.h"
#include "match/models/SkinnedMesh.h"
#include "match/stadium/BuiltInCrowdMotion.h"
#include "match/stadium/StadiumCrowd.h"
#include "match/stadium/StadiumPieceModel.h"
#include "match/stadium/StadiumRenderer.h"
#include "platform/Time.h"
#include "platform/render/Texture.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace {


float spread(const Color& c) { return std::max({c.r, c.g, c.b}) - std::min({c.r, c.g, c.b}); }
using viewtest::chroma;
using viewtest::distance;

struct BuiltInLooks : viewtest::WindowMatchScene {
    void SetUp() override {
        StartMatch(3);
        ME::MatchSceneController& c = match->controller();
        for (int n = 0; n < 20000 && c.MatchTime() < 30.0f; ++n) Frame();
        ASSERT_TRUE(c.visuals());
        Frame();
    }
    void Frame() { Step(); }
    // The picture as the window shows it, then seen through a camera of the test's.
    render::Texture Draw(const Vector3& from, const Vector3& at, float fieldOfView = 50.0f) {
        scene.Show(match->match(), *match->controller().visuals(), 1.0f / 30.0f, nullptr, W, H);
        render::Camera& camera = scene.camera();
        camera.position = from;
        camera.fieldOfView = fieldOfView;
        camera.nearClipPlane = 0.1f;
        camera.LookAt(at);
        return Render();
    }
    Vector3 Screen(const Vector3& world) { return scene.camera().WorldToScreenPoint(world); }
    static void Save(const render::Texture& frame, const std::string& name) {
        WindowMatchScene::Save(frame, "built-in-looks", name);
    }
};

GameObject* pitchExtras() { return GameObject::Find("PitchExtras"); }

TEST_F(BuiltInLooks, TheStandsHaveRoofsAndTheTownStandsBehindThem) {
    GameObject* extras = pitchExtras();
    ASSERT_NE(extras, nullptr);
    // The north stand's roof, seen from high over the pitch.
    StadiumPieceModel* north = nullptr;
    for (StadiumPieceModel* m : extras->GetComponentsInChildren<StadiumPieceModel>())
        if (!m->isEmpty && m->transform()->parent()->gameObject()->name == "StandN") north = m;
    ASSERT_NE(north, nullptr);
    ASSERT_TRUE(north->roof && north->roof->renderer);
    ASSERT_TRUE(north->roof->gameObject()->activeInHierarchy());
    const render::Bounds roof = north->roof->renderer->worldBounds();
    const Vector3 roofTop{roof.center.x, art::ROOF_HEIGHT + 0.2f, roof.center.z + 2.0f};
    const Vector3 from{0.0f, 45.0f, 40.0f};
    const render::Texture with = Draw(from, roofTop);
    const Vector3 p = Screen(roofTop);
    north->roof->renderer->enabled = false;
    const render::Texture without = Draw(from, roofTop);
    north->roof->renderer->enabled = true;
    Save(with, "roof.png");
    const Color seen = with.GetPixel(static_cast<int>(p.x), static_cast<int>(p.y));
    EXPECT_GT(distance(seen, without.GetPixel(static_cast<int>(p.x), static_cast<int>(p.y))), 0.15f);
    // Light metal: bright and grey.
    EXPECT_LT(spread(seen), 0.12f);
    EXPECT_GT(seen.r, 0.45f);

    // The town behind the east stand, seen from over the west goal.
    Transform* east = extras->transform()->Find("StadiumTownBackground/BackgroundE");
    ASSERT_NE(east, nullptr);
    auto* town = east->gameObject()->GetComponent<StadiumRenderer>();
    ASSERT_TRUE(town && town->renderer);
    const render::Bounds b = town->renderer->worldBounds();
    EXPECT_GT(b.center.x, 80.0f);  // beyond the stand
    const Vector3 aim{b.center.x, b.max().y * 0.8f, 0.0f};
    const Vector3 eye{-40.0f, 30.0f, 0.0f};
    const render::Texture townWith = Draw(eye, aim, 40.0f);
    Save(townWith, "town.png");
    town->renderer->enabled = false;
    const render::Texture townWithout = Draw(eye, aim, 40.0f);
    town->renderer->enabled = true;
    int changed = 0;
    for (int y = H / 2; y < H; y += 2)
        for (int x = 0; x < W; x += 2)
            changed += distance(townWith.GetPixel(x, y), townWithout.GetPixel(x, y)) > 0.1f;
    EXPECT_GT(changed, 400) << "the town shows over the east stand";

    // The home dugout by the halfway line, its smallest size shown.
    Transform* dugout = extras->transform()->Find("Benches/HomeDugout");
    ASSERT_NE(dugout, nullptr);
    ASSERT_EQ(dugout->childCount(), 3);
    EXPECT_TRUE(dugout->GetChild(0)->gameObject()->activeSelf());
    EXPECT_FALSE(dugout->GetChild(1)->gameObject()->activeSelf());
    EXPECT_FALSE(dugout->GetChild(2)->gameObject()->activeSelf());
    auto* bench = dugout->GetChild(0)->gameObject()->GetComponent<StadiumRenderer>();
    ASSERT_TRUE(bench && bench->renderer);
    const render::Bounds d = bench->renderer->worldBounds();
    const Vector3 bench0{d.center.x, 1.0f, d.center.z};
    const Vector3 over = bench0 + Vector3(2.0f, 4.0f, -14.0f);
    const render::Texture dugoutWith = Draw(over, bench0, 40.0f);
    Save(dugoutWith, "dugout.png");
    bench->renderer->enabled = false;
    const render::Texture dugoutWithout = Draw(over, bench0, 40.0f);
    bench->renderer->enabled = true;
    const Vector3 p2 = Screen(bench0);
    int near = 0;
    for (int dy = -20; dy <= 20; ++dy)
        for (int dx = -40; dx <= 40; ++dx) {
            const int x = static_cast<int>(p2.x) + dx, y = static_cast<int>(p2.y) + dy;
            if (x >= 0 && y >= 0 && x < W && y < H)
                near += distance(dugoutWith.GetPixel(x, y), dugoutWithout.GetPixel(x, y)) > 0.1f;
        }
    EXPECT_GT(near, 200) << "the dugout shows where it stands";
}

TEST_F(BuiltInLooks, AKeeperWearsHisHairBeardAndGloves) {
    // The home keeper's model and its parts.
    const ME::MatchSceneVisuals::PersonVisual* keeper = nullptr;
    for (const matchview::Placed& p : (scene.Show(match->match(), *match->controller().visuals(), 1.0f / 30.0f),
                                       scene.placed()))
        if (p.kind == "player" && p.keeper && p.side == ME::TeamID::HOME)
            keeper = match->controller().visuals()->GetPlayerVisual(p.number, true);
    ASSERT_TRUE(keeper && keeper->object);
    SkinnedMesh *body = nullptr, *hair = nullptr, *gloves = nullptr;
    for (SkinnedMesh* m : keeper->object->GetComponentsInChildren<SkinnedMesh>()) {
        const std::string& name = m->gameObject()->name;
        if (name == "Player_Body") body = m;
        if (name.rfind("Hair_M_", 0) == 0) hair = m;
        if (name == "Player_Goalkeeper_Gloves") gloves = m;
    }
    ASSERT_TRUE(body && hair && gloves);
    // Both copies of the hair (the second, shadowless one in its level of
    // detail) painted in the hair's colour.
    int hairCopies = 0;
    for (SkinnedMesh* m : keeper->object->GetComponentsInChildren<SkinnedMesh>()) {
        if (m->gameObject()->name.rfind("Hair_M_", 0) != 0) continue;
        ++hairCopies;
        ASSERT_FALSE(m->sharedMaterials().empty());
        const render::MaterialPtr& material = m->sharedMaterials().front();
        EXPECT_EQ(material->shader(), "Kit") << m->gameObject()->name;
        EXPECT_TRUE(material->HasProperty("_Hair_Colour")) << m->gameObject()->name;
    }
    EXPECT_EQ(hairCopies, 2);
    // Bound to his own head and hands.
    ASSERT_EQ(hair->bones.size(), 1u);
    EXPECT_EQ(hair->bones[0]->gameObject()->name, "head");
    EXPECT_EQ(hair->bones[0]->root(), keeper->object->transform()->root());
    ASSERT_EQ(gloves->bones.size(), 2u);
    EXPECT_EQ(gloves->bones[0]->gameObject()->name, "leftHand");
    EXPECT_EQ(gloves->bones[1]->gameObject()->name, "rightHand");

    // Seen close, from in front of him.
    const Vector3 head = hair->bones[0]->position();
    const Vector3 facing = body->bones.front()->rotation() * Vector3::forward();
    const Vector3 chest = head - Vector3(0, 0.45f, 0);
    const Vector3 eye = chest + Vector3(facing.x, 0, facing.z).normalized() * 2.2f;
    const render::Texture dressed = Draw(eye, chest, 50.0f);
    Save(dressed, "keeper.png");
    hair->renderer().enabled = gloves->renderer().enabled = false;
    const render::Texture bare = Draw(eye, chest, 50.0f);
    hair->renderer().enabled = gloves->renderer().enabled = true;
    // The hair changes the head; the gloves show in their own colour at his hands.
    auto changedNear = [&](const Vector3& world, int radius, const std::function<bool(const Color&)>& like) {
        const Vector3 s = Screen(world);
        int n = 0;
        for (int dy = -radius; dy <= radius; ++dy)
            for (int dx = -radius; dx <= radius; ++dx) {
                const int x = static_cast<int>(s.x) + dx, y = static_cast<int>(s.y) + dy;
                if (x < 0 || y < 0 || x >= W || y >= H) continue;
                const Color c = dressed.GetPixel(x, y);
                if (distance(c, bare.GetPixel(x, y)) > 0.08f && like(c)) ++n;
            }
        return n;
    };
    EXPECT_GT(changedNear(head + Vector3(0, 0.15f, 0), 30, [](const Color&) { return true; }), 30);
    const Color glove = chroma({0.78f, 0.95f, 0.25f, 1});
    for (Transform* hand : gloves->bones)
        EXPECT_GT(changedNear(hand->position() + Vector3(0, -0.06f, 0), 14,
                              [&](const Color& c) { return distance(chroma(c), glove) < 0.25f; }),
                  8)
            << hand->gameObject()->name;
}

TEST_F(BuiltInLooks, TheCrowdRisesAndBobsByItsSidesAction) {
    using A = StadiumCrowd::Action;
    EXPECT_EQ(BuiltInCrowdMotion::Rise(static_cast<int>(A::SITTING), 3.0f, 1.0f), 0.0f);
    EXPECT_GT(BuiltInCrowdMotion::Rise(static_cast<int>(A::STANDING), 3.0f, 1.0f), 0.0f);
    EXPECT_LT(BuiltInCrowdMotion::Rise(static_cast<int>(A::DISAPPOINTED), 3.0f, 1.0f), 0.0f);
    float low = 10.0f, high = -10.0f;
    for (float t = 0.0f; t < 2.0f; t += 0.05f) {
        const float r = BuiltInCrowdMotion::Rise(static_cast<int>(A::CHEERING), t, 1.0f);
        low = std::min(low, r), high = std::max(high, r);
    }
    EXPECT_GT(high - low, 0.15f) << "a cheering crowd bobs";
    // In the played match: every stand's crowd is given its side and moves with it.
    GameObject* extras = pitchExtras();
    ASSERT_NE(extras, nullptr);
    auto* crowd = extras->GetComponentInChildren<StadiumCrowd>();
    ASSERT_NE(crowd, nullptr);
    int stands = 0;
    for (StadiumPieceModel* m : extras->GetComponentsInChildren<StadiumPieceModel>()) {
        if (m->isEmpty) continue;
        ++stands;
        ASSERT_EQ(m->crowd.size(), 1u);
        const bool away = m->transform()->parent()->gameObject()->name == "StandE";
        EXPECT_EQ(m->crowd[0].material, away ? crowd->awayCrowd : crowd->homeCrowd);
    }
    EXPECT_EQ(stands, 4);
    // Each frame the blocks stand where their side's action puts them (the
    // match scene moves the sides between their actions).
    for (int k = 0; k < 3; ++k) {
        Frame();
        for (StadiumPieceModel* m : extras->GetComponentsInChildren<StadiumPieceModel>()) {
            if (m->isEmpty) continue;
            const bool away = m->transform()->parent()->gameObject()->name == "StandE";
            const A action = away ? crowd->AwayCurrentAction() : crowd->HomeCurrentAction();
            EXPECT_FLOAT_EQ(m->crowd[0].object->transform()->localPosition().y,
                            BuiltInCrowdMotion::Rise(static_cast<int>(action), Time::time(), crowd->crowdSpeed()));
        }
    }
}

}  // namespace
