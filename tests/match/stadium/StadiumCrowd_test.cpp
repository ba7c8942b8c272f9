// The crowd's two shared materials: the density of the stadium, the action
// each side acts out (one material change, and only on a change), the kit
// colours and the animation speed; a stand's crowd given its side's
// material or hidden with its stewards; and, installed into the match scene
// controller, the halves' actions of a played match reaching the materials.
#include "match/stadium/Stadium3DScene.h"
#include "match/stadium/StadiumCrowd.h"
#include "match/stadium/StadiumPieceModel.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/scene/GameObject.h"
#include "support/ControllerScene.h"
#include "support/StadiumShelf.h"

#include <gtest/gtest.h>

#include <set>

using testsupport::ControllerScene;
using testsupport::StadiumShelf;
using Action = StadiumCrowd::Action;
using Team = StadiumCrowd::Team;

namespace {

StadiumCrowd* makeCrowd() {
    StadiumCrowd* crowd = GameObject::Create("Stadium")->AddComponent<StadiumCrowd>();
    crowd->homeOffsetVector = {9.0f, 0.1f, 0.2f, 0.3f};
    crowd->awayOffsetVector = {9.0f, 0.4f, 0.5f, 0.6f};
    return crowd;
}

}  // namespace

TEST_F(StadiumShelf, TheCrowdsMaterialsAreTwoCopiesOfTheDefaultMadeOnce) {
    auto shelfMaterial = std::make_shared<render::Material>("Crowd");
    StadiumResources::AddMaterial("ParticleCrowd", shelfMaterial);
    StadiumCrowd* crowd = makeCrowd();
    ASSERT_TRUE(crowd->materialsLoaded());  // on waking
    const render::MaterialPtr home = crowd->homeCrowd, away = crowd->awayCrowd;
    EXPECT_EQ(crowd->defaultMaterial, shelfMaterial);
    EXPECT_NE(home, away);
    EXPECT_NE(home, shelfMaterial);
    EXPECT_EQ(home->shader(), "Crowd");
    crowd->LoadMaterials();
    EXPECT_EQ(crowd->homeCrowd, home);
    EXPECT_EQ(crowd->awayCrowd, away);
    EXPECT_EQ(crowd->HomeCurrentAction(), Action::SITTING);
    EXPECT_EQ(crowd->Capacity(), 1.0f);
    EXPECT_EQ(crowd->crowdSpeed(), 1.0f);
}

// The density, clamped; an empty stadium (capacity 0) has no crowd. Both
// materials get the texture and mask, and both sides stand.
TEST_F(StadiumShelf, TheDensityIsTheAttendanceShareAndBothSidesStand) {
    struct Case {
        int capacity, attendance;
        float density;
    };
    for (const Case c : {Case{9000, 9000, 1.0f}, Case{9000, 12000, 1.0f}, Case{9000, 0, 0.0f},
                         Case{10000, 2500, 0.25f}, Case{0, 0, 0.0f}, Case{0, 500, 0.0f}}) {
        SCOPED_TRACE(std::to_string(c.capacity) + " " + std::to_string(c.attendance));
        StadiumCrowd* crowd = makeCrowd();
        crowd->SetCrowdCapacity(c.capacity, c.attendance);
        EXPECT_EQ(crowd->Capacity(), c.density);
        EXPECT_EQ(crowd->HomeCurrentAction(), Action::STANDING);
        EXPECT_EQ(crowd->AwayCurrentAction(), Action::STANDING);
        for (const render::MaterialPtr& m : {crowd->homeCrowd, crowd->awayCrowd}) {
            ASSERT_TRUE(m->GetTexture("_MainTex"));
            EXPECT_EQ(m->GetTexture("_MainTex")->name, "Vexo21Crowd/CrowdTex");
            EXPECT_EQ(m->GetTexture("_MaskTex")->name, "Vexo21Crowd/CrowdMask");
        }
        EXPECT_EQ(crowd->homeCrowd->GetVector("ColumnOffset"), (render::Vector4{0.5f, 0.1f, 0.2f, 0.3f}));
        EXPECT_EQ(crowd->awayCrowd->GetVector("ColumnOffset"), (render::Vector4{0.5f, 0.4f, 0.5f, 0.6f}));
    }
}

TEST_F(StadiumShelf, AnActionIsOneColumnOfTheTextureAndIsWrittenOnlyOnAChange) {
    struct Case {
        Action action;
        float column;
    };
    StadiumCrowd* crowd = makeCrowd();
    for (const Case c : {Case{Action::DISAPPOINTED, 0.25f}, Case{Action::STANDING, 0.5f},
                         Case{Action::CHEERING, 0.75f}, Case{Action::SITTING, 0.0f}, Case{Action(7), 0.0f}}) {
        SCOPED_TRACE(static_cast<int>(c.action));
        crowd->SetCrowdState(Team::AWAY, c.action);
        EXPECT_EQ(crowd->AwayCurrentAction(), c.action);
        EXPECT_EQ(crowd->awayCrowd->GetVector("ColumnOffset"), (render::Vector4{c.column, 0.4f, 0.5f, 0.6f}));
    }
    // The same action again, and the home side left alone throughout.
    const auto awayVersion = crowd->awayCrowd->version();
    const auto homeVersion = crowd->homeCrowd->version();
    crowd->SetCrowdState(Team::AWAY, Action(7));
    crowd->SetCrowdState(Team::HOME, Action::SITTING);
    EXPECT_EQ(crowd->awayCrowd->version(), awayVersion);
    EXPECT_EQ(crowd->homeCrowd->version(), homeVersion);
    EXPECT_FALSE(crowd->homeCrowd->HasProperty("ColumnOffset"));
}

TEST_F(StadiumShelf, ColoursGoToTheSidesMaterialAndTheSpeedToBothOnlyOnAChange) {
    StadiumCrowd* crowd = makeCrowd();
    const Color red{1, 0, 0, 1}, white{1, 1, 1, 1};
    crowd->SetCrowdColours(Team::HOME, red, white);
    EXPECT_EQ(crowd->homeCrowd->GetColor("TeamColour"), red);
    EXPECT_EQ(crowd->homeCrowd->GetColor("TeamColour2"), white);
    EXPECT_EQ(crowd->homeCrowd->GetColor("TeamColour3"), white);
    EXPECT_FALSE(crowd->awayCrowd->HasProperty("TeamColour"));

    const auto version = crowd->homeCrowd->version();
    crowd->SetCrowdSpeed(1.0f);  // the start speed
    EXPECT_EQ(crowd->homeCrowd->version(), version);
    crowd->SetCrowdSpeed(0.0f);
    EXPECT_EQ(crowd->homeCrowd->GetFloat("_TimeSpeed"), 0.0f);
    EXPECT_TRUE(crowd->awayCrowd->HasProperty("_TimeSpeed"));
    EXPECT_EQ(crowd->crowdSpeed(), 0.0f);
}

// With the crowd shown every crowd renderer draws the side's material;
// without, the crowd and the stewards are hidden; a piece without crowd
// keeps its stewards.
TEST_F(StadiumShelf, APieceShowsItsSidesCrowdOrHidesItWithItsStewards) {
    StadiumCrowd* crowd = makeCrowd();
    auto makePiece = [](int crowdRenderers) {
        GameObject* root = GameObject::Create("Piece");
        auto* model = root->AddComponent<StadiumPieceModel>();
        for (int i = 0; i < crowdRenderers; ++i) {
            GameObject* o = GameObject::Create("Crowd" + std::to_string(i), root->transform());
            model->crowd.push_back({o, o->AddComponent<ParticleSystem>(), nullptr, nullptr});
        }
        model->stewards = GameObject::Create("Stewards", root->transform());
        return model;
    };
    StadiumPieceModel* east = makePiece(2);
    crowd->SetTeam(Team::AWAY, *east, true);
    for (const auto& r : east->crowd) EXPECT_EQ(r.material, crowd->awayCrowd);
    StadiumPieceModel* north = makePiece(2);
    crowd->SetTeam(Team(5), *north, true);
    for (const auto& r : north->crowd) EXPECT_EQ(r.material, crowd->homeCrowd);

    StadiumPieceModel* hidden = makePiece(2);
    crowd->SetTeam(Team::HOME, *hidden, false);
    for (const auto& r : hidden->crowd) EXPECT_FALSE(r.object->activeSelf());
    EXPECT_FALSE(hidden->stewards->activeSelf());

    StadiumPieceModel* bare = makePiece(0);
    crowd->SetTeam(Team::HOME, *bare, false);
    EXPECT_TRUE(bare->stewards->activeSelf());
}

// Installed into the controller: the crowd under "PitchExtras" is found,
// given the home stadium's density, and every frame takes both halves'
// actions and the match's speed; over a played match each side shows more
// than one action (seed 7: seed 8's away crowd stands still since the runs
// that end moving and the long kick's touch are mended).
TEST_F(ControllerScene, TheInstalledCrowdFollowsTheMatch) {
    StadiumResources::Clear();
    GameObject* extras = GameObject::Create("PitchExtras");
    StadiumCrowd* crowd = GameObject::Create("StadiumGenerator", extras->transform())->AddComponent<StadiumCrowd>();
    auto scene = std::make_shared<Stadium3DScene>();
    startMatch(7, 3, 1);
    controller->stadium = scene;
    controller->StartSeController();
    ASSERT_EQ(scene->crowd(), crowd);
    const ME::MatchdayTeam& home = *context.Fixture()->homeTeam;
    const float density = std::clamp(
        static_cast<float>(home.stadium.attendance) / static_cast<float>(home.stadium.capacity), 0.0f, 1.0f);
    EXPECT_EQ(crowd->Capacity(), density);
    std::set<int> homeSeen, awaySeen;
    for (int i = 0; i < 1500 && !controller->matchFinished(); ++i) {
        frame(0.1);
        EXPECT_EQ(static_cast<int>(crowd->HomeCurrentAction()),
                  static_cast<int>(controller->visuals()->crowd().action(ME::MatchCrowd::Half::HOME)));
        EXPECT_EQ(static_cast<int>(crowd->AwayCurrentAction()),
                  static_cast<int>(controller->visuals()->crowd().action(ME::MatchCrowd::Half::AWAY)));
        EXPECT_EQ(crowd->crowdSpeed(), scene->crowdSpeed());
        homeSeen.insert(static_cast<int>(crowd->HomeCurrentAction()));
        awaySeen.insert(static_cast<int>(crowd->AwayCurrentAction()));
    }
    EXPECT_GT(homeSeen.size(), 1u);
    EXPECT_GT(awaySeen.size(), 1u);
    StadiumResources::Clear();
}
