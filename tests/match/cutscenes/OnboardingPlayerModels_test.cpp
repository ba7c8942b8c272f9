// The onboarding's player-model scene on the app event bus, with models
// that note their kit changes and a badge that loads when the test says:
// the screens' models, the kit choice queued before a model exists (and a
// half choice kept queued), the spotlight, and the badge wait.
#include "app/data/StaticData.h"
#include "app/events/EventManager.h"
#include "match/cutscenes/OnboardingPlayerModelController.h"
#include "platform/scene/GameObject.h"
#include "support/ManualFrames.h"

#include <gtest/gtest.h>

namespace {

using namespace GVX;
using Screen = PlayerModelSceneLoaded::ScreenModeModelType;

struct NotingModel : OnboardingModel {
    std::string name;
    std::vector<std::pair<int, int>>* changes;
    void UpdateKitAndBadge(std::int32_t badge, std::int32_t kit) override { changes->push_back({badge, kit}); }
};

struct Onboarding : testsupport::ManualFrames {
    EventManager bus;
    std::vector<std::pair<int, int>> changes;
    std::vector<std::string> built;
    std::vector<std::function<void()>> waiting;  // badge waits not yet answered
    GameObject* scene = GameObject::Create("PlayerModelScene");
    OnboardingPlayerModelController* controller = nullptr;
    Handle<OnboardingPlayerModelController> held;

    static GameObject* Person(const char* name, Transform* parent, const char* light) {
        GameObject* p = GameObject::Create(name, parent);
        GameObject* pivot = GameObject::Create("PlayerPivot", p->transform());
        GameObject* centre = GameObject::Create("PlayerCenter", pivot->transform());
        GameObject::Create("PlayerModel", centre->transform())->SetActive(false);
        GameObject::Create(light, p->transform())->SetActive(false);
        return p;
    }
    Onboarding() {
        Person("CutscenePlayerModular", scene->transform(), "Directional Light");
        Person("CaptainSelectionPlayerModelLeft", scene->transform(), "SpotLight");
        Person("CaptainSelectionPlayerModelRight", scene->transform(), "SpotLight");
        // Keyed by player ID, as the backend's records arrive: the captain
        // options are found by their IDs, whatever the keys' order, beside
        // a record of another footballer under key 0.
        PlayerData other, left, right;
        other.PlayerDataID = 70;
        left.PlayerDataID = 43493;
        right.PlayerDataID = 36211;
        StaticData::PlayerDataDict = {{0, other}, {36211, right}, {43493, left}};
        scene->SetActive(false);
        controller = scene->AddComponent<OnboardingPlayerModelController>();
        controller->bus = &bus;
        held = controller;
        controller->awaitBadge = [this](std::function<void()> loaded) { waiting.push_back(std::move(loaded)); };
        controller->buildModel = [this](Transform* model, const PlayerData& record) {
            built.push_back(model->parent()->parent()->parent()->gameObject()->name + " " +
                            std::to_string(record.PlayerDataID));
            auto m = std::make_shared<NotingModel>();
            m->changes = &changes;
            return m;
        };
        scene->SetActive(true);
    }
    ~Onboarding() override {
        StaticData::PlayerDataDict.clear();
        // This bus goes before the scene does.
        if (auto* c = held.get()) c->bus = nullptr;
    }
    void badgesLoad() {
        auto w = std::move(waiting);
        waiting.clear();
        for (auto& f : w) f();
    }
    bool active(const char* path) const { return scene->transform()->Find(path)->gameObject()->activeSelf(); }
};

TEST_F(Onboarding, AKitChoiceBeforeTheModelIsQueuedTheLaterOneWinsAndAHalfChoiceStaysQueued) {
    bus.Emit(PlayerModelSceneLoaded(Screen::CaptainSelection));
    EXPECT_TRUE(active("CaptainSelectionPlayerModelLeft"));
    EXPECT_FALSE(active("CutscenePlayerModular"));
    // Each model waits for the badge; the kit choices queue meanwhile.
    bus.Emit(UpdateModelAppearance(3, 21));
    bus.Emit(UpdateModelAppearance(4, 22));
    EXPECT_TRUE(built.empty());
    badgesLoad();
    EXPECT_EQ(built, (std::vector<std::string>{"CaptainSelectionPlayerModelLeft 43493",
                                                "CaptainSelectionPlayerModelRight 36211"}));
    EXPECT_TRUE(active("CaptainSelectionPlayerModelLeft/PlayerPivot/PlayerCenter/PlayerModel"));
    // The queued choice went to the first model finished, once.
    EXPECT_EQ(changes, (std::vector<std::pair<int, int>>{{4, 22}}));
    bus.Emit(UpdateModelAppearance(5, 23));
    EXPECT_EQ(changes.back(), std::make_pair(5, 23));

    // A new screen forgets the model: a choice with no badge stays queued.
    changes.clear();
    bus.Emit(PlayerModelSceneLoaded(Screen::CaptainSelection));
    bus.Emit(UpdateModelAppearance(0, 24));
    badgesLoad();
    EXPECT_TRUE(changes.empty());
    EXPECT_EQ(controller->queuedKitID, 24);
}

TEST_F(Onboarding, TheClubScreenBuildsThePickedCaptainAndTheSpotlightFollowsThePick) {
    bus.Emit(PlayerModelSceneLoaded(Screen::ClubCreation));
    badgesLoad();
    // No app controller: the captain id is 0 and no record matches.
    EXPECT_TRUE(built.empty());
    EXPECT_TRUE(active("CutscenePlayerModular"));
    EXPECT_FALSE(active("CaptainSelectionPlayerModelRight"));

    bus.Emit(CaptainPlayerSelected(CaptainPlayerSelected::CaptainPosition::Right));
    EXPECT_TRUE(active("CaptainSelectionPlayerModelRight/SpotLight"));
    EXPECT_FALSE(active("CaptainSelectionPlayerModelLeft/SpotLight"));
    bus.Emit(CaptainPlayerSelected(CaptainPlayerSelected::CaptainPosition::Left));
    EXPECT_FALSE(active("CaptainSelectionPlayerModelRight/SpotLight"));
    EXPECT_TRUE(active("CaptainSelectionPlayerModelLeft/SpotLight"));
    EXPECT_TRUE(built.empty());  // no model rebuilt
    // Enabled again: no second subscription; destroyed: no more listening.
    scene->SetActive(false);
    scene->SetActive(true);
    Object::Destroy(scene);
    frame();
    bus.Emit(CaptainPlayerSelected(CaptainPlayerSelected::CaptainPosition::Right));
}

}  // namespace

#include "match/cutscenes/PlayerAppearanceEditor.h"
#include "platform/ui/Slider.h"

namespace {

TEST_F(Onboarding, TheAppearanceEditorsSlidersTurnAndRaiseTheCameras) {
    GameObject* cameras = GameObject::Create("Cameras");
    GameObject* close = GameObject::Create("CloseCam", cameras->transform());
    close->transform()->SetLocalPosition({0, 1.5f, -2});
    GameObject* full = GameObject::Create("FullbodyCam", cameras->transform());
    full->transform()->SetLocalPosition({0, 1, -5});
    GameObject* ui = GameObject::Create("Scene");
    GameObject* panels = GameObject::Create("Panels", GameObject::Create("UI", ui->transform())->transform());
    GameObject* right = GameObject::Create("Right", panels->transform());
    auto* height = GameObject::Create("Height", right->transform())->AddComponent<ui::Slider>();
    auto* rotation = GameObject::Create("Rotation", panels->transform())->AddComponent<ui::Slider>();
    height->SetMaxValue(3);
    rotation->SetMaxValue(360);
    auto* editor = GameObject::Create("Editor")->AddComponent<PlayerAppearanceEditor>();
    frame();
    EXPECT_FLOAT_EQ(editor->closeCameraPos.y, 1.5f);
    EXPECT_FLOAT_EQ(editor->fullbodyCameraPos.z, -5.0f);
    height->SetValue(2.25f);
    rotation->SetValue(90);
    frame();
    EXPECT_FLOAT_EQ(close->transform()->localPosition().y, 2.25f);
    EXPECT_FLOAT_EQ(close->transform()->localPosition().z, -2.0f);
    EXPECT_NEAR(cameras->transform()->localEulerAngles().y, 90.0f, 1e-3f);
    // The default record and one preset per named face preset.
    EXPECT_EQ(editor->selectedPlayerData.KitNumber, 9);
    EXPECT_EQ(editor->selectedPlayerData.HairType, GVX::PlayerModelData::HairType::Cropped);
    EXPECT_EQ(editor->presets.front().Ethnicity, CharacterPreset::PresetID::Narrow);
    EXPECT_EQ(editor->presets.back().Ethnicity, CharacterPreset::PresetID::Mature);
}

}  // namespace
