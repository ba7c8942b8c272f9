#include "app/assets/ResourceController.h"
#include "app/analytics/FirebaseEventLogger.h"
#include "app/core/AppControllerServices.h"
#include "app/core/GVXController.h"
#include "app/events/AppEvents.h"
#include "app/events/EventManager.h"
#include "platform/DataFolderFixture.h"
#include "platform/scene/Handle.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Image.h"

#include <gtest/gtest.h>

namespace {

using GVX::ResourceController;

std::vector<std::string>* trace = nullptr;
void HeardFlowStep(const GVX::OnCompletedFlowStep& e) {
    trace->push_back(e.Data.type() == typeid(GVX::FlowStepCompletedDebug) ? "flow step done" : "other data");
}

class ResourceControllerTest : public DataFolderTest {
protected:
    void SetUp() override {
        DataFolderTest::SetUp();
        trace = &steps;
        SceneManager::RegisterScene("GVXMainScene", [](Scene&) { GameObject::Create("MainRoot"); });
        SceneManager::RegisterScene("NetworkingRoot", [](Scene&) { GameObject::Create("NetRoot"); });
        auto note = [this](std::string s) { return [this, s] { steps.push_back(s); }; };
        ResourceController::hooks = {note("launch loading screen"), note("scene events"), note("cut-scene over"),
                                     note("main camera"), note("main screen"), &bus, {}};
        bus.AddListener(GVX::EventDelegate<GVX::OnCompletedFlowStep>(&HeardFlowStep));
    }
    void TearDown() override {
        ResourceController::hooks = {};
        DataFolderTest::TearDown();
    }
    std::vector<std::string> steps;
    GVX::EventManager bus;
};

TEST_F(ResourceControllerTest, FirstLoadRunsTheCallbackBeforeTheMainSceneIsActive) {
    SceneManager::LoadScene("NetworkingRoot");
    ResourceController::FirstLoadIntoGame([this] {
        steps.push_back(SceneManager::GetActiveScene()->name() == "GVXMainScene" ? "callback after" : "callback before");
    });
    for (int i = 0; i < 3; ++i) Frame();
    EXPECT_EQ(steps, (std::vector<std::string>{"callback before", "launch loading screen"}));
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "GVXMainScene");
    EXPECT_EQ(SceneManager::GetSceneByName("NetworkingRoot"), nullptr);
}

TEST_F(ResourceControllerTest, BackFromAMatchInOrderAndTheFlowStepHeard) {
    ResourceController::LoadMainScenePostMatch();
    for (int i = 0; i < 3; ++i) Frame();
    EXPECT_EQ(steps, (std::vector<std::string>{"scene events", "cut-scene over", "main camera", "main screen",
                                               "flow step done"}));
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "GVXMainScene");
}

TEST_F(ResourceControllerTest, BackFromTheTutorialShowsTheClubCreationOnlyOnceThePlayerModelsSceneLoaded) {
    SceneManager::RegisterScene("PlayerModelScene", [](Scene&) { GameObject::Create("ModelsRoot"); });
    ResourceController::hooks.clubCreationScreen = [this] { steps.push_back("club creation"); };
    GVX::AppControllerServices::PlayMenuMusic = [this] { steps.push_back("menu music"); };
    int tutorialEnds = 0;
    FirebaseEventLogger::SetSink([&](std::string_view line) {
        if (line.find("onboardingTutorialEnd") != std::string_view::npos) ++tutorialEnds;
    });
    GVX::GVXController::launchTutorial = true;
    ResourceController::LoadMainScenePostMatchTutorial();
    Frame();
    // The main scene's steps, the flag cleared, and no flow step told.
    EXPECT_EQ(steps, (std::vector<std::string>{"scene events", "cut-scene over", "main camera", "menu music"}));
    EXPECT_FALSE(GVX::GVXController::launchTutorial);
    EXPECT_EQ(tutorialEnds, 0);
    for (int i = 0; i < 3; ++i) Frame();
    EXPECT_EQ(steps, (std::vector<std::string>{"scene events", "cut-scene over", "main camera", "menu music",
                                               "main screen", "club creation"}));
    EXPECT_EQ(tutorialEnds, 1);
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "GVXMainScene");
    EXPECT_TRUE(SceneManager::GetSceneByName("PlayerModelScene"));

    // The subscription went with it: a later scene load shows nothing again.
    steps.clear();
    SceneManager::LoadScene("NetworkingRoot", LoadSceneMode::Additive);
    Frame();
    EXPECT_TRUE(steps.empty());
    EXPECT_EQ(tutorialEnds, 1);
    FirebaseEventLogger::SetSink({});
    GVX::AppControllerServices::PlayMenuMusic = [] {};
}

TEST_F(ResourceControllerTest, StadiumIsAlwaysLevelTenAndSpinnersGoWithTheirTask) {
    Write("TZLMap/TZL_Map/Prefabs/Stadiums/Stadium Level 10.json", R"({"name": "Level10"})");
    Write("GameObjects/LoadSpin.json", R"({"name": "Spin"})");
    GameObject* map = GameObject::Create("Map");
    GameObject* stadium = nullptr;
    ResourceController::LoadStadium(map->transform(), [&](GameObject* s) { stadium = s; });
    Frame();
    ASSERT_TRUE(stadium);
    EXPECT_EQ(stadium->name, "Stadium");
    EXPECT_EQ(stadium->transform()->parent(), map->transform());

    GameObject* spinner = ResourceController::LoadSpinner(map->transform());
    ASSERT_TRUE(spinner);
    EXPECT_EQ(spinner->name, "Spinner");

    struct Host : Component {};
    Host* host = GameObject::Create("Host")->AddComponent<Host>();
    ui::Image* image = GameObject::Create("Badge")->AddComponent<ui::Image>();
    image->color = {0.2f, 0.4f, 0.6f, 1};
    AsyncOperation task;
    RoutineHandle run = host->StartCoroutine(ResourceController::ShowSpinnerDuringSpriteLoad(task, image));
    EXPECT_EQ(image->color.a, 0.0f);
    EXPECT_EQ(image->color.g, 0.4f);  // colour kept
    ASSERT_EQ(image->transform()->childCount(), 1);
    task.Complete();
    for (int i = 0; i < 3; ++i) Frame();
    EXPECT_FALSE(run.IsRunning());
    EXPECT_EQ(image->color.a, 1.0f);
    EXPECT_EQ(image->transform()->childCount(), 0);

    // An image gone before its sprite arrives has nothing to restore.
    Handle<ui::Image> gone(GameObject::Create("Gone")->AddComponent<ui::Image>());
    AsyncOperation late;
    host->StartCoroutine(ResourceController::ShowSpinnerDuringSpriteLoad(late, gone));
    Object::Destroy(gone->gameObject());
    Frame();
    late.Complete();
    for (int i = 0; i < 3; ++i) Frame();
    EXPECT_FALSE(gone);
    EXPECT_TRUE(errors.empty());
}

}  // namespace
