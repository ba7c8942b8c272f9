/*
 * Drives the resource controller's scene changes and checks the order in which their side effects
 * happen. The fixture points the controller's hooks, an event bus and the unused-assets listener
 * at one list of strings; a test starts a load, advances it with Frame() and compares the whole
 * list, so an extra, missing or swapped step fails. Hooks and sinks are global state holding
 * lambdas that capture the running test, so whatever a test installs has to be taken out again
 * before it ends. The last test turns to prefabs and the loading spinner instead.
 */
#include "app/assets/ResourceController.h"
#include "app/analytics/FirebaseEventLogger.h"
#include "app/assets/SceneInitialiser.h"
#include "app/backend/ServerCallServices.h"
#include "app/core/AppControllerServices.h"
#include "app/core/GVXController.h"
#include "app/core/LoadingSceneController.h"
#include "app/events/AppEvents.h"
#include "app/events/EventManager.h"
#include "platform/DataFolderFixture.h"
#include "platform/Resources.h"
#include "platform/scene/Handle.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Image.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using GVX::ResourceController;

// Points at the running fixture's steps. HeardFlowStep and SceneSetUp have no fixture to capture,
// so they write through this pointer, which is valid only between SetUp and the end of that test.
std::vector<std::string>* trace = nullptr;
void HeardFlowStep(const GVX::OnCompletedFlowStep& e) {
    // Only the type held in Data is looked at, so an event with another payload shows up as "other
    // data" and fails the comparison instead of passing unnoticed.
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
        // The members are filled by position, so each label has to stay in line with the hook it
        // names. The last entry is left empty.
        ResourceController::hooks = {note("launch loading screen"), note("scene events"), note("cut-scene over"),
                                     note("main camera"), note("main screen"), &bus, {}};
        bus.AddListener(GVX::EventDelegate<GVX::OnCompletedFlowStep>(&HeardFlowStep));
        Resources::SetUnloadListener([this] { steps.push_back("unused assets"); });
    }
    // The listener and the hooks capture this fixture, so they are dropped before it is destroyed;
    // otherwise a later load would call into a dead object.
    void TearDown() override {
        Resources::SetUnloadListener(nullptr);
        ResourceController::hooks = {};
        DataFolderTest::TearDown();
    }
    std::vector<std::string> steps;
    GVX::EventManager bus;
};

// The main scene replaces the networking scene, and the caller's callback has to run while the
// main scene is not yet the active one.
TEST_F(ResourceControllerTest, FirstLoadRunsTheCallbackBeforeTheMainSceneIsActive) {
    SceneManager::LoadScene("NetworkingRoot");
    ResourceController::FirstLoadIntoGame([this] {
        // The active scene is read when the callback runs, not when it is handed over, so the
        // recorded word tells on which side of the switch the call fell.
        steps.push_back(SceneManager::GetActiveScene()->name() == "GVXMainScene" ? "callback after" : "callback before");
    });
    for (int i = 0; i < 3; ++i) Frame();
    // The full list also shows what does not happen: none of the steps of a return from a match,
    // such as "main camera", belongs to a first load.
    EXPECT_EQ(steps, (std::vector<std::string>{"callback before", "launch loading screen"}));
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "GVXMainScene");
    EXPECT_EQ(SceneManager::GetSceneByName("NetworkingRoot"), nullptr);
}

// The flow step event has to come last, after the main screen is shown, so that its listeners find
// the screen in place.
TEST_F(ResourceControllerTest, BackFromAMatchInOrderAndTheFlowStepHeard) {
    ResourceController::LoadMainScenePostMatch();
    for (int i = 0; i < 3; ++i) Frame();
    EXPECT_EQ(steps, (std::vector<std::string>{"unused assets", "scene events", "cut-scene over", "main camera",
                                               "main screen", "flow step done"}));
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "GVXMainScene");
}

// The return is checked in two stages: after one frame the main scene is set up but no screen is
// shown, and after the player models scene has loaded the main screen and the club creation
// follow.
TEST_F(ResourceControllerTest, BackFromTheTutorialShowsTheClubCreationOnlyOnceThePlayerModelsSceneLoaded) {
    SceneManager::RegisterScene("PlayerModelScene", [](Scene&) { GameObject::Create("ModelsRoot"); });
    // Set after SetUp has filled the hooks, so this changes one member and keeps the recording
    // ones.
    ResourceController::hooks.clubCreationScreen = [this] { steps.push_back("club creation"); };
    GVX::AppControllerServices::PlayMenuMusic = [this] { steps.push_back("menu music"); };
    int tutorialEnds = 0;
    // Counts the log lines that mention the event rather than adding them to steps, so the order
    // list stays free of analytics.
    FirebaseEventLogger::SetSink([&](std::string_view line) {
        if (line.find("onboardingTutorialEnd") != std::string_view::npos) ++tutorialEnds;
    });
    // Starts as true so that the check for false further down proves the load cleared it.
    GVX::GVXController::launchTutorial = true;
    ResourceController::LoadMainScenePostMatchTutorial();
    Frame();
    // The main scene's steps, the flag cleared, and no flow step told.
    EXPECT_EQ(steps,
              (std::vector<std::string>{"unused assets", "scene events", "cut-scene over", "main camera", "menu music"}));
    EXPECT_FALSE(GVX::GVXController::launchTutorial);
    // The end of the tutorial must not be logged yet: it belongs with the screens that wait for
    // the player models scene.
    EXPECT_EQ(tutorialEnds, 0);
    for (int i = 0; i < 3; ++i) Frame();
    EXPECT_EQ(steps, (std::vector<std::string>{"unused assets", "scene events", "cut-scene over", "main camera",
                                               "menu music", "main screen", "club creation"}));
    EXPECT_EQ(tutorialEnds, 1);
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "GVXMainScene");
    // The player models scene is loaded beside the main scene, which stays active, and does not
    // replace it.
    EXPECT_TRUE(SceneManager::GetSceneByName("PlayerModelScene"));

    // The subscription went with it: a later scene load shows nothing again.
    steps.clear();
    // Any scene load would wake a scene-loaded subscription left behind. Were it still there,
    // "main screen" and "club creation" would be recorded a second time and the count would reach
    // 2.
    SceneManager::LoadScene("NetworkingRoot", LoadSceneMode::Additive);
    Frame();
    EXPECT_TRUE(steps.empty());
    EXPECT_EQ(tutorialEnds, 1);
    // The sink refers to a local counter and the music callback to this fixture. TearDown resets
    // neither, so both are replaced here.
    FirebaseEventLogger::SetSink({});
    GVX::AppControllerServices::PlayMenuMusic = [] {};
}

// The tutorial match scene's controller as the resource controller sees it.
struct SceneSetUp : GVX::SceneInitialiser {
    // Records two scenes: the active one at the time of the call and the one this object lives in.
    // "InitScene in TutorialMatchScene of TutorialMatchScene" therefore proves both that the
    // switch had happened and that the loaded scene's own object was called.
    void InitScene() override {
        trace->push_back("InitScene in " + SceneManager::GetActiveScene()->name() + " of " + gameObject()->scene()->name());
    }
};

// Gives the empty string when no scene is active, so the tests can compare names without a null
// check.
std::string ActiveScene() {
    const Scene* s = SceneManager::GetActiveScene();
    return s ? s->name() : std::string();
}

// The scenes loaded alone that hand over to their loader object: with the
// object its step runs as the scene's table says; without it (even with
// one of the name kept beside the scene) an error line and nothing else.
TEST_F(ResourceControllerTest, TheScenesLoadedAloneCallTheirLoaderObjectOrSayItIsMissing) {
    // Unlike the fixture's own note, this one adds the scene that is active when the callback
    // runs; "follow-up in LoadingScene" means the loading scene had not been left yet.
    auto note = [this](std::string what) {
        return [this, what] { steps.push_back(what + " in " + ActiveScene()); };
    };
    GVX::ServerCallServices::ChangeScreen = [this](GVX::UIConstants::Screen screen) {
        steps.push_back("screen " + std::to_string(static_cast<int>(screen)));
    };
    // One load and what must be left after it. withObject puts the loader object and its component
    // into the scene; keptBeside puts a namesake outside it. The entries of loaded have to follow
    // the order of the name list that is walked at the end of the loop.
    struct Case {
        const char* name;
        std::string scene, object;
        bool withObject, keptBeside;
        std::function<void()> load;
        std::vector<std::string> steps;
        std::string active;
        std::vector<std::string> loaded;
    };
    const std::string tutorial = ResourceController::TutorialMatchScene;
    const std::string loading = ResourceController::LoadingScene;
    const std::string tutorialObject = "MatchTutorialController", loadingObject = "LoadingController";
    const std::vector<Case> cases = {
        {"the tutorial match scene", tutorial, tutorialObject, true, false,
         [] { ResourceController::LoadMatchTutorialScene(); },
         {"InitScene in TutorialMatchScene of TutorialMatchScene"}, tutorial, {tutorial}},
        {"the loading scene before a scene", loading, loadingObject, true, false,
         [note] { ResourceController::LoadLoadingScene("GVXMainScene", note("follow-up")); },
         {"follow-up in LoadingScene"}, "GVXMainScene", {"GVXMainScene"}},
        {"the loading scene into the game", loading, loadingObject, true, false,
         [note] { ResourceController::LoadingSceneIntoGVX(note("follow-up")); },
         {"follow-up in LoadingScene", "screen 35"}, "GVXMainScene", {"GVXMainScene"}},
        {"a tutorial match scene without its controller", tutorial, tutorialObject, false, true,
         [] { ResourceController::LoadMatchTutorialScene(); }, {}, tutorial, {tutorial}},
        {"a loading scene without its controller, before a scene", loading, loadingObject, false, false,
         [note] { ResourceController::LoadLoadingScene("GVXMainScene", note("follow-up")); }, {}, loading, {loading}},
        {"a loading scene without its controller, into the game", loading, loadingObject, false, false,
         [note] { ResourceController::LoadingSceneIntoGVX(note("follow-up")); }, {}, loading, {loading}},
    };
    // Each case registers its scene's builder anew under the same name. The builder holds a
    // reference to c, which stays valid because cases lives until the test ends.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SceneManager::RegisterScene(c.scene, [&c](Scene&) {
            GameObject::Create("SceneContent");
            // An object of the name without the controller is no loader object.
            GameObject* holder = GameObject::Create(c.withObject ? c.object : "Elsewhere");
            if (c.withObject && c.scene == ResourceController::TutorialMatchScene) holder->AddComponent<SceneSetUp>();
            if (c.withObject && c.scene == ResourceController::LoadingScene)
                holder->AddComponent<GVX::LoadingSceneController>();
        });
        // Each case starts from the networking scene. No case lists it among the loaded scenes, so
        // a load that merely added its scene would fail.
        SceneManager::LoadScene("NetworkingRoot");
        GameObject* kept = nullptr;
        // This namesake carries a working SceneSetUp and survives the scene change. If the
        // controller searched beyond the loaded scene it would find it and record an InitScene
        // step, where the case expects no step and an error line.
        if (c.keptBeside) {
            kept = GameObject::Create(c.object);
            kept->AddComponent<SceneSetUp>();
            Object::DontDestroyOnLoad(kept);
        }
        // Cleared after the set-up and right before the load, so that only what the load itself
        // causes is compared.
        steps.clear();
        errors.clear();
        c.load();
        // Going through the loading scene means two scene loads in a row, so more frames are run
        // here than in the single-load tests.
        for (int i = 0; i < 10; ++i) Frame();
        EXPECT_EQ(steps, c.steps);
        EXPECT_EQ(ActiveScene(), c.active);
        std::vector<std::string> loaded;
        for (const char* name : {"NetworkingRoot", "GVXMainScene", "TutorialMatchScene", "LoadingScene"})
            if (SceneManager::GetSceneByName(name)) loaded.push_back(name);
        EXPECT_EQ(loaded, c.loaded);
        // The streamed message is evaluated only when the check fails, so front() is never called
        // on an empty list.
        if (c.withObject) EXPECT_TRUE(errors.empty()) << errors.front();
        else EXPECT_EQ(errors, (std::vector<std::string>{"The scene " + c.scene + " has no loader object \"" + c.object + "\""}));
        // Scene loads do not remove a kept object, so it is destroyed by hand; otherwise it would
        // still be there for the cases that follow.
        if (kept) Object::Destroy(kept);
        Frame();
    }
    // The first load into the game needs its follow-up: refused at the call.
    EXPECT_THROW(ResourceController::LoadingSceneIntoGVX(nullptr), std::invalid_argument);
    // The recording version captures this fixture, and TearDown does not touch ChangeScreen.
    GVX::ServerCallServices::ChangeScreen = [](GVX::UIConstants::Screen) {};
}

TEST_F(ResourceControllerTest, StadiumIsAlwaysLevelTenAndSpinnersGoWithTheirTask) {
    // Only the level 10 prefab is written to the test's data folder, so a request for another
    // level would find no file.
    Write("TZLMap/TZL_Map/Prefabs/Stadiums/Stadium Level 10.json", R"({"name": "Level10"})");
    Write("GameObjects/LoadSpin.json", R"({"name": "Spin"})");
    GameObject* map = GameObject::Create("Map");
    GameObject* stadium = nullptr;
    ResourceController::LoadStadium(map->transform(), [&](GameObject* s) { stadium = s; });
    Frame();
    ASSERT_TRUE(stadium);
    // The prefab calls itself "Level10" and the spinner's file says "Spin", so these names show
    // that the controller renames what it creates.
    EXPECT_EQ(stadium->name, "Stadium");
    EXPECT_EQ(stadium->transform()->parent(), map->transform());

    GameObject* spinner = ResourceController::LoadSpinner(map->transform());
    ASSERT_TRUE(spinner);
    EXPECT_EQ(spinner->name, "Spinner");

    // Coroutines need a component to run on; this one has no behaviour of its own.
    struct Host : Component {};
    Host* host = GameObject::Create("Host")->AddComponent<Host>();
    ui::Image* image = GameObject::Create("Badge")->AddComponent<ui::Image>();
    image->color = {0.2f, 0.4f, 0.6f, 1};
    AsyncOperation task;
    RoutineHandle run = host->StartCoroutine(ResourceController::ShowSpinnerDuringSpriteLoad(task, image));
    // No frame has run since StartCoroutine: the routine hides the image and adds the spinner at
    // once, before its first wait. Alpha goes from 1 to 0 and back to 1, while green stays at 0.4.
    EXPECT_EQ(image->color.a, 0.0f);
    EXPECT_EQ(image->color.g, 0.4f);  // colour kept
    ASSERT_EQ(image->transform()->childCount(), 1);
    // Completing the task does not resume the routine by itself; the frames after it do, and only
    // then is the spinner removed and the alpha put back.
    task.Complete();
    for (int i = 0; i < 3; ++i) Frame();
    EXPECT_FALSE(run.IsRunning());
    EXPECT_EQ(image->color.a, 1.0f);
    EXPECT_EQ(image->transform()->childCount(), 0);

    // An image gone before its sprite arrives has nothing to restore.
    Handle<ui::Image> gone(GameObject::Create("Gone")->AddComponent<ui::Image>());
    AsyncOperation late;
    host->StartCoroutine(ResourceController::ShowSpinnerDuringSpriteLoad(late, gone));
    // The image is destroyed while the routine still waits for its task. The handle then reads as
    // false, which lets the routine notice the loss where a raw pointer would dangle.
    Object::Destroy(gone->gameObject());
    Frame();
    late.Complete();
    for (int i = 0; i < 3; ++i) Frame();
    EXPECT_FALSE(gone);
    EXPECT_TRUE(errors.empty());
}

}  // namespace
