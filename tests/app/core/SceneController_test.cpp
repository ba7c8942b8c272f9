// The persistent scene controller, headless on a manual clock: the quality
// asset it applies for each situation and mode, the persistent-singleton
// rule, the UI input lock, the transit load through the empty scene frame
// by frame, the cameras it finds and the developer keys; with the render
// quality assets' data form and the small persistent marker.
#include "app/core/SceneController.h"

#include "app/core/DDOL.h"
#include "app/core/RenderPipelineAssets.h"
#include "app/core/Util.h"
#include "platform/Debug.h"
#include "platform/FrameLoop.h"
#include "platform/Input.h"
#include "platform/render/RenderPipeline.h"
#include "platform/render/SceneCamera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Object.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Transform.h"
#include "platform/ui/EventSystem.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace GVX;
using Setting = SceneController::QualitySetting;
using Mode = SceneController::QualityMode;

render::PipelineAssetPtr asset(const std::string& name, int lights = 4) {
    auto a = std::make_shared<render::PipelineAsset>();
    a->name = name;
    a->maxDirectionalLights = lights;
    return a;
}

// Log lines of the test, kept.
struct LogLines {
    std::vector<std::string> lines;
    LogLines() {
        Debug::SetSink([this](Debug::Level, std::string_view line) { lines.emplace_back(line); });
    }
    ~LogLines() { Debug::SetSink(nullptr); }
    int count(const std::string& part) const {
        int n = 0;
        for (const std::string& l : lines) n += l.find(part) != std::string::npos;
        return n;
    }
};

class SceneControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        FrameLoop::Instance().Reset(std::make_shared<ManualClock>());
        SceneManager::RegisterScene("Start", [](Scene&) { GameObject::Create("StartRoot"); });
        SceneManager::LoadScene("Start");
        controller = make();
        SceneController::DeveloperKeys = true;
        SceneController::DeveloperCutScenes = {};
    }
    void TearDown() override {
        SceneController::DeveloperKeys = false;
        SceneController::DeveloperCutScenes = {};
        FrameLoop::Instance().Reset();
    }
    // The scene object "SceneManager" with its camera child and the
    // controller, its seven assets named after their fields.
    static SceneController* make() {
        GameObject* go = GameObject::Create(SceneController::ObjectName);
        GameObject* anchor = GameObject::Create("CameraAnchor", go->transform());
        GameObject::Create("GameCamera", anchor->transform())->AddComponent<render::SceneCamera>();
        auto* c = go->AddComponent<SceneController>();
        c->menuQuality = asset("menu");
        c->managerSelectQuality = asset("managerSelect");
        c->facilitiesQuality = asset("facilities");
        c->stadiumScreenQuality = asset("stadiumScreen");
        c->matchQuality = asset("match");
        c->screenShotQuality = asset("screenShot");
        c->lowestQuality = asset("lowest", 1);
        return c;
    }
    static std::string active() {
        const render::PipelineAssetPtr& a = render::RenderPipeline::Active();
        return a ? a->name : "built-in";
    }
    static void frame() { FrameLoop::Instance().RunFrame(); }

    SceneController* controller = nullptr;
};

TEST_F(SceneControllerTest, EachSituationAndModeAppliesItsAssetAndSkinWeights) {
    struct Case {
        Setting setting;
        const char* low;
        const char* medium;
        const char* high;
        int bones;
    };
    const Case cases[] = {
        {Setting::MENU, "lowest", "menu", "screenShot", 2},
        {Setting::MANAGER_SELECT, "lowest", "managerSelect", "screenShot", 4},
        {Setting::MANAGER_SCREEN, "lowest", "menu", "screenShot", 4},
        {Setting::STADIUM_SCREEN, "lowest", "stadiumScreen", "screenShot", 2},
        {Setting::FACILITIES, "lowest", "facilities", "screenShot", 2},
        {Setting::MATCH, "lowest", "match", "screenShot", 2},
        {Setting::LOWEST, "lowest", "lowest", "lowest", 2},
        // A value outside the list takes the menu's asset in MEDIUM.
        {static_cast<Setting>(9), "lowest", "menu", "screenShot", 2},
    };
    for (const Case& c : cases) {
        for (const auto& [mode, expected] :
             {std::pair{Mode::LOW, c.low}, std::pair{Mode::MEDIUM, c.medium}, std::pair{Mode::HIGH, c.high}}) {
            SCOPED_TRACE(std::to_string(static_cast<int>(c.setting)) + " in mode " +
                         std::to_string(static_cast<int>(mode)));
            controller->ChangeQualityMode(mode, false);
            // From another situation, so that the change is not a repeat.
            render::RenderPipeline::Reset();
            controller->currentQuality = c.setting == Setting::MENU ? Setting::MATCH : Setting::MENU;
            controller->ChangeQuality(c.setting, false);
            EXPECT_EQ(active(), expected);
            EXPECT_EQ(render::RenderPipeline::SkinWeights(), c.bones);
            EXPECT_EQ(controller->currentQuality, c.setting);
        }
    }
    // The lowest asset's one light is what the renderer is told to draw.
    controller->ChangeQuality(Setting::LOWEST, true);
    EXPECT_EQ(render::RenderPipeline::DirectionalLights(), 1);
}

TEST_F(SceneControllerTest, AnUnchangedSituationIsANoOpUnlessForcedAndTheModeWaitsForTheNextChange) {
    // Right after start the situation is MATCH already: nothing is applied.
    controller->ChangeQualityMode(Mode::MEDIUM, false);
    controller->ChangeQuality(Setting::MATCH, false);
    EXPECT_EQ(active(), "built-in");
    EXPECT_EQ(render::RenderPipeline::SkinWeights(), 4);
    controller->ChangeQuality(Setting::MATCH, true);
    EXPECT_EQ(active(), "match");
    EXPECT_EQ(render::RenderPipeline::SkinWeights(), 2);

    // A new mode alone leaves the picture as it is.
    controller->ChangeQualityMode(Mode::HIGH, false);
    EXPECT_EQ(controller->qualityMode, Mode::HIGH);
    EXPECT_EQ(active(), "match");
    controller->ChangeQuality(Setting::MATCH, false);
    EXPECT_EQ(active(), "match");
    controller->ChangeQuality(Setting::FACILITIES, false);
    EXPECT_EQ(active(), "screenShot");
    controller->ChangeQualityMode(Mode::LOW, true);
    controller->ChangeQuality(Setting::FACILITIES, true);
    EXPECT_EQ(active(), "lowest");
}

TEST_F(SceneControllerTest, TheFirstInstanceStaysAndALaterCopyRemovesItsOwnObject) {
    controller->qualityMode = Mode::MEDIUM;
    ASSERT_EQ(SceneController::Instance(), controller);
    // A second one beside it, and one in a newly loaded scene.
    GameObject* second = GameObject::Create("SecondManager");
    second->AddComponent<SceneController>()->qualityMode = Mode::HIGH;
    SceneManager::RegisterScene("Next", [](Scene&) {
        GameObject::Create(SceneController::ObjectName)->AddComponent<SceneController>()->qualityMode = Mode::HIGH;
    });
    frame();
    EXPECT_EQ(GameObject::Find("SecondManager"), nullptr);
    SceneManager::LoadScene("Next");
    frame();
    frame();
    // The first survived the single load (it is persistent) and is the only one.
    ASSERT_EQ(SceneController::Instance(), controller);
    EXPECT_EQ(controller->qualityMode, Mode::MEDIUM);
    EXPECT_EQ(Object::FindObjectsOfType<SceneController>().size(), 1u);
    EXPECT_EQ(GameObject::Find("StartRoot"), nullptr);

    // A copy made from a template with the switch set clears it as it wakes.
    Object::Destroy(controller->gameObject());
    frame();
    EXPECT_EQ(SceneController::Instance(), nullptr);
    GameObject* blueprint = GameObject::CreateTemplate("SceneManagerTemplate");
    blueprint->AddComponent<SceneController>()->forcedQuality = true;
    auto* copy = Object::Instantiate(blueprint)->GetComponent<SceneController>();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(SceneController::Instance(), copy);
    EXPECT_FALSE(copy->forcedQuality);
}

TEST_F(SceneControllerTest, TheInputLockSwitchesTheEventSystemAndInputModuleAndIgnoresRepeats) {
    GameObject* ui = GameObject::Create("EventSystem");
    auto* events = ui->AddComponent<ui::EventSystem>();
    auto* input = ui->AddComponent<render::SceneCamera>();  // any component stands for the input module
    controller->input = input;
    // Locked twice, unlocked once: input is back. The event system in
    // charge when the lock was taken is the one unlocked, though it stops
    // being the current one while locked.
    controller->SetEventsEnabled(false);
    controller->SetEventsEnabled(false);
    EXPECT_FALSE(events->enabled());
    EXPECT_FALSE(input->enabled());
    EXPECT_EQ(ui::EventSystem::current(), nullptr);
    controller->SetEventsEnabled(true);
    EXPECT_TRUE(events->enabled());
    EXPECT_TRUE(input->enabled());
    EXPECT_TRUE(controller->eventsEnabled);
    EXPECT_EQ(ui::EventSystem::current(), events);
    // An unlock while unlocked leaves a component switched off by others alone.
    input->SetEnabled(false);
    controller->SetEventsEnabled(true);
    EXPECT_FALSE(input->enabled());
}

TEST_F(SceneControllerTest, TheTransitLoadGoesThroughTheEmptySceneAndFreesTheOldOneFirst) {
    LogLines log;
    std::vector<std::string> loadedWhenMatchWasBuilt;
    SceneManager::RegisterScene("Match", [&](Scene&) {
        for (int i = 0; i < SceneManager::sceneCount(); ++i)
            loadedWhenMatchWasBuilt.push_back(SceneManager::GetSceneAt(i)->name());
        GameObject::Create("MatchRoot");
    });
    auto loaded = [] {
        std::string names;
        for (int i = 0; i < SceneManager::sceneCount(); ++i) names += SceneManager::GetSceneAt(i)->name() + " ";
        return names + "| " + SceneManager::GetActiveScene()->name();
    };
    controller->LoadMatchScene();
    EXPECT_EQ(log.count("Loading Scene - Match"), 1);
    // Frame by frame, what is loaded and which scene is active.
    std::vector<std::string> steps{loaded()};
    for (int i = 0; i < 12; ++i) {
        frame();
        if (steps.back() != loaded()) steps.push_back(loaded());
    }
    // The transit scene is made active in the frame its load completes, the
    // old scene goes in the next, and the target replaces the transit scene
    // once the unused assets have been let go.
    EXPECT_EQ(steps, (std::vector<std::string>{
                         "Start | Start",                  // the call: nothing yet
                         "Start EmptyScene | EmptyScene",  // the transit scene beside the old one
                         "EmptyScene | EmptyScene",        // the old one unloaded
                         "Match | Match",                  // the target in single mode
                     }));
    // The target is built alone: the old scene had gone before it started.
    EXPECT_EQ(loadedWhenMatchWasBuilt, (std::vector<std::string>{"Match"}));
    EXPECT_EQ(GameObject::Find("StartRoot"), nullptr);
    // The controller lives on, with its camera.
    EXPECT_EQ(SceneController::Instance(), controller);
    EXPECT_NE(controller->MainCamera(), nullptr);
}

TEST_F(SceneControllerTest, TheOtherLoadsNameTheirScenes) {
    LogLines log;
    for (const char* scene : {"SP_Generated_Scene", "MatchIntermediary"})
        SceneManager::RegisterScene(scene, [](Scene&) {});
    controller->LoadMainScene();
    EXPECT_TRUE(FrameLoop::Instance().RunUntil(
        [] { return SceneManager::GetActiveScene()->name() == "SP_Generated_Scene"; }, 20, 0.02));
    controller->LoadMatchIntermediaryScene();
    EXPECT_TRUE(FrameLoop::Instance().RunUntil(
        [] { return SceneManager::GetActiveScene()->name() == "MatchIntermediary"; }, 20, 0.02));
    EXPECT_EQ(log.count("Loading Scene - SP_Generated_Scene"), 1);
    EXPECT_EQ(log.count("Loading Scene - MatchIntermediary"), 1);
}

TEST_F(SceneControllerTest, TheCamerasAreFoundByTheirNamesAndTheMainScenesIsLookedUpAgainWhenGone) {
    // Outside the main scene: the controller's own game camera.
    render::SceneCamera* own = controller->MainCamera();
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(own->gameObject()->name, "GameCamera");
    // Its parent goes back to the origin, keeping its depth.
    own->transform()->parent()->SetLocalPosition({3, 4, -7});
    controller->ResetCameraPosition();
    EXPECT_EQ(own->transform()->parent()->localPosition(), (Vector3{0, 0, -7}));

    SceneManager::RegisterScene(SceneController::MainClubScene, [](Scene&) {
        GameObject::Create("MainCamera")->AddComponent<render::SceneCamera>();
        GameObject* parent = GameObject::Create("MapCameraParent");
        GameObject::Create("Map_Camera", parent->transform())->AddComponent<render::SceneCamera>();
    });
    SceneManager::LoadScene(SceneController::MainClubScene);
    render::SceneCamera* first = controller->MainCamera();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->gameObject()->name, "MainCamera");
    ASSERT_NE(controller->GetMainCamera(), nullptr);
    EXPECT_EQ(controller->GetMainCamera()->gameObject()->name, "Map_Camera");
    // Destroyed and made anew: the new one is found.
    Object::Destroy(first->gameObject());
    frame();
    auto* second = GameObject::Create("MainCamera")->AddComponent<render::SceneCamera>();
    EXPECT_EQ(controller->MainCamera(), second);
    // Gone altogether: none, and none for the club map's without its parent.
    Object::Destroy(second->gameObject());
    Object::Destroy(GameObject::Find("MapCameraParent"));
    frame();
    EXPECT_EQ(controller->MainCamera(), nullptr);
    EXPECT_EQ(controller->GetMainCamera(), nullptr);
}

TEST_F(SceneControllerTest, TheDeveloperKeysSetTheModeAndLoadTheCutScenes) {
    LogLines log;
    int championship = 0, promotion = 0, relegation = 0;
    SceneController::DeveloperCutScenes.championship = [&] { ++championship; };
    SceneController::DeveloperCutScenes.promotion = [&] { ++promotion; };
    SceneController::DeveloperCutScenes.relegation = [&] { ++relegation; };
    controller->ChangeQualityMode(Mode::MEDIUM, false);
    controller->ChangeQuality(Setting::FACILITIES, false);
    ASSERT_EQ(active(), "facilities");

    // G held, 3 then 1 in one frame: the last in the order 1, 2, 3 decides,
    // and the situation is applied again once.
    const int applied = log.count("Render quality");
    Input::ReportKey("G", true);
    Input::ReportKey("3", true);
    Input::ReportKey("3", false);
    Input::ReportKey("1", true);
    Input::ReportKey("1", false);
    frame();
    EXPECT_EQ(controller->qualityMode, Mode::HIGH);
    EXPECT_EQ(active(), "screenShot");
    EXPECT_EQ(log.count("Render quality") - applied, 1);
    // Still held, 1 alone.
    Input::ReportKey("1", true);
    frame();
    EXPECT_EQ(controller->qualityMode, Mode::LOW);
    EXPECT_EQ(active(), "lowest");
    Input::ReportKey("1", false);
    Input::ReportKey("G", false);
    // 2 without G does nothing.
    Input::ReportKey("2", true);
    frame();
    Input::ReportKey("2", false);
    EXPECT_EQ(controller->qualityMode, Mode::LOW);

    // C held: the cut-scenes whose loads are set; one not set (here the
    // level-up) is logged as not built.
    Input::ReportKey("c", true);
    for (const char* key : {"1", "2", "3", "4"}) {
        Input::ReportKey(key, true);
        frame();
        Input::ReportKey(key, false);
    }
    EXPECT_EQ(championship, 1);
    EXPECT_EQ(promotion, 1);
    EXPECT_EQ(relegation, 1);
    EXPECT_EQ(log.count("the player level-up cut-scene is not built"), 1);

    // Outside developer builds the keys are not read.
    SceneController::DeveloperKeys = false;
    Input::ReportKey("1", true);
    frame();
    EXPECT_EQ(championship, 1);
}

TEST(RenderPipelineAssets, TheSevenAssetsAreReadAndAWrongOneStaysBuiltIn) {
    Debug::SetSink([](Debug::Level, std::string_view) {});
    const RenderPipelineAssets read = RenderPipelineAssets::Read(R"({
        "menuQuality": {"name": "Menu", "maxDirectionalLights": 4},
        "managerSelectQuality": {"name": "ManagerSelect", "maxDirectionalLights": 3},
        "facilitiesQuality": {"name": "Facilities", "maxDirectionalLights": 5},
        "stadiumScreenQuality": {"name": "Stadium"},
        "matchQuality": {"name": "Match", "maxDirectionalLights": 2},
        "screenShotQuality": "ScreenShot",
        "lowestQuality": {"name": "Lowest", "maxDirectionalLights": 0}
    })");
    const long errors = Debug::ErrorCount();
    Debug::SetSink(nullptr);
    ASSERT_TRUE(read.menuQuality && read.managerSelectQuality && read.matchQuality && read.lowestQuality);
    EXPECT_EQ(read.managerSelectQuality->name, "ManagerSelect");
    EXPECT_EQ(read.managerSelectQuality->maxDirectionalLights, 3);
    EXPECT_EQ(read.lowestQuality->maxDirectionalLights, 0);
    // Five lights, no count, and a bare text are refused, each logged.
    EXPECT_FALSE(read.facilitiesQuality);
    EXPECT_FALSE(read.stadiumScreenQuality);
    EXPECT_FALSE(read.screenShotQuality);
    EXPECT_GE(errors, 3);

    // The installed file has all seven; the lowest draws one light.
    const RenderPipelineAssets installed = RenderPipelineAssets::Load();
    for (const render::PipelineAssetPtr& a :
         {installed.menuQuality, installed.managerSelectQuality, installed.facilitiesQuality,
          installed.stadiumScreenQuality, installed.matchQuality, installed.screenShotQuality, installed.lowestQuality})
        EXPECT_TRUE(a);
    ASSERT_TRUE(installed.lowestQuality);
    EXPECT_EQ(installed.lowestQuality->maxDirectionalLights, 1);
}

TEST(RenderPipeline, SkinWeightsTakeOneTwoOrFourBones) {
    for (const auto& [asked, kept] : {std::pair{0, 1}, {1, 1}, {2, 2}, {3, 4}, {4, 4}, {8, 4}}) {
        render::RenderPipeline::SetSkinWeights(asked);
        EXPECT_EQ(render::RenderPipeline::SkinWeights(), kept) << asked;
    }
    render::RenderPipeline::Reset();
    EXPECT_EQ(render::RenderPipeline::SkinWeights(), 4);
    EXPECT_EQ(render::RenderPipeline::DirectionalLights(), 4);
}

TEST_F(SceneControllerTest, TheMarkerIsPersistentAndShowsTheDebugOverlayInTheMatchSceneOnly) {
    auto* marker = GameObject::Create("DDOL")->AddComponent<DDOL>();
    frame();  // it starts
    for (const auto& [scene, shown] : {std::pair{"Match", true}, {"Menu", false}, {"Match", true}}) {
        SceneManager::RegisterScene(scene, [](Scene&) {});
        SceneManager::LoadScene(scene);
        ASSERT_EQ(GameObject::Find("DDOL"), marker->gameObject()) << scene;
        EXPECT_EQ(marker->showDebugGUI, shown) << scene;
    }
}

TEST(Util, NumbersAreWholeAndGroupedAndTheCallerComesBackAsGiven) {
    EXPECT_EQ(Util::NumberFormatter(1234567.6f), "1,234,568");
    EXPECT_EQ(Util::NumberFormatter(-999.4f), "-999");
    EXPECT_EQ(Util::NumberFormatter(0.0f), "0");
    EXPECT_EQ(Util::GetCaller("LaunchFlow"), "LaunchFlow");
}

}  // namespace
