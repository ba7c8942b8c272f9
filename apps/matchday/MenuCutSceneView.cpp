/*
 * Connects the menu cut-scenes to the running game through one shared app object, which exists
 * between Install and Uninstall when there is a window. Install registers a builder for each
 * cut-scene's scene and puts its own hook in the launch flow. A division change enters through
 * that hook, which keeps the flow's continuation until CompleteFlowStep runs it; the level-up
 * enters through LoadPlayerLevelUp and has no continuation. The app object's playing flag, set and
 * cleared by the cut-scene's own callbacks, decides whether Frame returns a picture.
 */
#include "MenuCutSceneView.h"

#include "app/account/GVXAccount.h"
#include "app/assets/ResourceController.h"
#include "app/core/SceneController.h"
#include "app/launch/LaunchFlowServices.h"
#include "match/cutscenes/DivisionSceneLoaders.h"
#include "match/cutscenes/MenuCutSceneApp.h"
#include "match/cutscenes/MenuCutScenePeople.h"
#include "match/cutscenes/MenuCutSceneStage.h"
#include "match/cutscenes/PlayerLevelUpSceneLoader.h"
#include "platform/AsyncOperation.h"
#include "platform/Debug.h"
#include "platform/Resources.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "ui/layout/UiLayoutTypes.h"
#include "ui/modals/ModalController.h"
#include "ui/shell/UIController.h"

#include <cstdint>
#include <cstdio>
#include <exception>
#include <memory>
#include <vector>

namespace game {

namespace {

using Done = GVX::LaunchFlowServices::Done;

// What the cut-scenes ask of the game: the shell's cut-scene flag and main
// screen, the skip button of the scene on show, the spinner, the scene's
// unload, and the flow step a division cut-scene started from, finished
// once at its end.
class GameCutSceneApp : public MenuCutSceneApp {
public:
    std::function<void(const std::string&)> signal;
    // The continuation of the flow step that asked for a division cut-scene. The LoadCutScene hook
    // fills it and CompleteFlowStep empties it.
    Done pending;
    std::string scene;
    // From the cut-scene's start to its end.
    bool playing = false;
    // For the output's lines.
    const char* kind() const {
        // Every name but the level-up's counts as a division, so scene has to be set before a load
        // starts for the output to be right.
        return scene == GVX::ResourceController::PlayerLevelUpScene ? "level-up" : "division";
    }

    // Sets the state that CutSceneEnded undoes: the playing flag, the shell's flag and the menus'
    // events. The shell and the scene controller may each be absent, so each is tested.
    void CutSceneStarted() override {
        note("cut-scene started");
        playing = true;
        if (GVX::UIController::Instance) GVX::UIController::Instance->CutScenePlaying = true;
        if (GVX::SceneController* scenes = GVX::SceneController::Instance()) scenes->SetEventsEnabled(false);
        std::printf("%s cut-scene %s playing\n", kind(), scene.c_str());
        if (signal) signal("cutscene:" + scene);
    }
    void CutSceneEnded() override {
        note("cut-scene ended");
        if (GVX::SceneController* scenes = GVX::SceneController::Instance()) scenes->SetEventsEnabled(true);
        playing = false;
        if (GVX::UIController::Instance) GVX::UIController::Instance->CutScenePlaying = false;
    }
    void SetSkipButtonShown(bool shown) override {
        note(shown ? "skip shown" : "skip hidden");
        ui::Button* skip = nullptr;
        // The button is looked up on each call because it belongs to whichever scene is loaded
        // now. A division loader is tried first, then the level-up's; with neither, or with no
        // button set, nothing changes.
        if (auto* loader = Object::FindObjectOfType<GVX::DivisionSceneLoader>(true)) skip = loader->skipAnimationButton.get();
        else if (auto* levelUp = Object::FindObjectOfType<GVX::PlayerLevelUpSceneLoader>(true))
            skip = levelUp->skipAnimationButton.get();
        if (skip) skip->gameObject()->SetActive(shown);
    }
    // The people, dressed with the match's builders at the asset's model roots.
    void DressUserPlayers(const std::vector<Transform*>& roots) override {
        note("dress " + std::to_string(roots.size()));
        const int dressed = GVX::MenuCutScenePeople::DressLineUp(roots);
        std::printf("%s cut-scene %s dressed %d of %zu people\n", kind(), scene.c_str(), dressed, roots.size());
    }
    void DressShowcasePlayer(Transform* root, const GVX::Player& player, int shirtNumber) override {
        note("dress player " + std::to_string(player.PlayerID) + " number " + std::to_string(shirtNumber));
        const bool dressed = GVX::MenuCutScenePeople::DressPlayer(root, player, shirtNumber);
        std::printf("%s cut-scene %s dressed %d of 1 people\n", kind(), scene.c_str(), dressed ? 1 : 0);
    }
    void HideSpinner() override {
        note("spinner hidden");
        if (GVX::ModalController::Instance) GVX::ModalController::Instance->HideSpinnerModal();
    }
    void SetMainScreenShown(bool shown) override {
        note(shown ? "main screen shown" : "main screen hidden");
        if (GVX::UIController::Instance) GVX::UIController::Instance->MainScreenEnabled(shown);
    }
    bool MatchSceneLoaded() const override { return SceneManager::GetSceneByName("Match") != nullptr; }
    void LoadMainScenePostMatch() override {
        note("main scene post match");
        // The main scene's return takes the cut-scene with it.
        playing = false;
        GVX::ResourceController::LoadMainScenePostMatch();
    }
    void UnloadScene(const std::string& name, std::function<void()> unloaded) override {
        note("unload " + name);
        // The callback captures copies and not this, so it can still run after Uninstall has
        // dropped the app object. The dressed people are released first, then the caller's
        // unloaded runs, and the level-up's end is signalled last.
        SceneManager::UnloadSceneAsync(name).OnCompleted([signal = signal, name, unloaded](const AsyncOperation&) {
            GVX::MenuCutScenePeople::Release();
            if (unloaded) unloaded();
            // The level-up completes no flow step: its scene's going is its end.
            if (name == GVX::ResourceController::PlayerLevelUpScene) {
                std::printf("level-up cut-scene %s ended\n", name.c_str());
                if (signal) signal("cutscene:end");
            }
        });
    }
    void CompleteFlowStep() override {
        note("flow step");
        std::printf("%s cut-scene %s ended\n", kind(), scene.c_str());
        if (signal) signal("cutscene:end");
        // The step the cut-scene was started from goes on, once.
        Done done = std::move(pending);
        // A moved-from std::function has an unspecified value, so it is cleared explicitly.
        // Clearing before the call also matters: done may start another cut-scene, whose new
        // continuation must not be wiped here, and a second CompleteFlowStep finds nothing to run.
        pending = nullptr;
        if (done) done();
    }
};

std::shared_ptr<GameCutSceneApp>& app() {
    // Null until Install runs with a window and again after Uninstall. The other entry points take
    // null to mean that cut-scenes are off.
    static std::shared_ptr<GameCutSceneApp> installed;
    return installed;
}

// The scene's canvas from its layout and its loader object.
template <class Loader>
void registerScene(const std::string& scene, const std::string& loaderObject) {
    // Both names are captured by value, since the builder may run long after the caller's
    // temporary strings are gone.
    SceneManager::RegisterScene(scene, [scene, loaderObject](Scene&) {
        GVX::UiLayoutTypes::Register();
        // Without a layout the canvas is skipped, but the event system and the loader are still
        // created. The loader comes last, when the other objects of the scene are in place.
        if (GameObject* canvas = Resources::Load("Scenes/" + scene)) Object::Instantiate(canvas)->name = "OverlayCutsceneCanvas";
        // The menus' input is locked while the cut-scene plays: the scene
        // has an event system of its own for its skip button.
        GameObject::Create("EventSystem")->AddComponent<ui::EventSystem>();
        GameObject::Create(loaderObject)->AddComponent<Loader>();
    });
}

}  // namespace

void MenuCutSceneView::Install(bool windowed, std::function<void(const std::string&)> signal) {
    // Leaving here keeps app() null and the launch flow's LoadCutScene hook as it was.
    if (!windowed) return;
    GVX::RegisterDivisionCutSceneTypes();
    registerScene<GVX::PromotionSceneLoader>(GVX::ResourceController::PromotedScene, "PromotionSceneLoader");
    registerScene<GVX::RelegationSceneLoader>(GVX::ResourceController::RelegatedScene, "RelegationSceneLoader");
    registerScene<GVX::ChampionshipSceneLoader>(GVX::ResourceController::ChampionshipScene, "ChampionshipSceneLoader");
    GVX::RegisterPlayerLevelUpSceneTypes();
    registerScene<GVX::PlayerLevelUpSceneLoader>(GVX::ResourceController::PlayerLevelUpScene, "PlayerLevelUpSceneLoader");
    app() = std::make_shared<GameCutSceneApp>();
    app()->signal = std::move(signal);
    MenuCutSceneApp::Install(app());
    GVX::LaunchFlowServices::LoadCutScene = [](const std::string& scene, Done done) {
        // Dereferenced without a test: Uninstall replaces this hook before it drops the app
        // object.
        GameCutSceneApp& game = *app();
        game.scene = scene;
        // Stored before the load begins, so that a load that completes at once already finds it.
        game.pending = std::move(done);
        std::printf("division cut-scene %s\n", scene.c_str());
        AsyncOperation load;
        // A name that matches none of the three division scenes loads nothing and completes the
        // step at once, so the flow is not left waiting.
        if (scene == GVX::ResourceController::PromotedScene) load = GVX::ResourceController::LoadPromotedScene();
        else if (scene == GVX::ResourceController::RelegatedScene) load = GVX::ResourceController::LoadRelegationScene();
        else if (scene == GVX::ResourceController::ChampionshipScene) load = GVX::ResourceController::LoadChampionshipScene();
        else return game.CompleteFlowStep();
        // A scene that does not load, or holds no loader, shows nothing:
        // the flow goes on.
        load.OnCompleted([](const AsyncOperation& done) {
            // Uninstall may have run while the scene was loading.
            if (!app()) return;
            if (!done.succeeded() || !Object::FindObjectOfType<GVX::DivisionSceneLoader>(true)) app()->CompleteFlowStep();
        });
    };
}

void MenuCutSceneView::LoadPlayerLevelUp() {
    if (!app()) {
        Debug::LogWarning("Level-up cut-scene: shown in a window only");
        return;
    }
    std::vector<std::int32_t> lineUp;
    try {
        // An exception while reading the line-up is logged and ends the request here, before any
        // state has changed.
        lineUp = GVX::GVXAccount().TacticsLineUpIDs();
    } catch (const std::exception& e) {
        Debug::LogError(std::string("Level-up cut-scene: no line-up: ") + e.what());
        return;
    }
    // front() on an empty vector is undefined, so this test has to stay ahead of its uses below.
    if (lineUp.empty()) {
        Debug::LogError("Level-up cut-scene: the line-up is empty");
        return;
    }
    GameCutSceneApp& game = *app();
    game.scene = GVX::ResourceController::PlayerLevelUpScene;
    std::printf("level-up cut-scene for player %d\n", lineUp.front());
    GVX::ResourceController::LoadPlayerLevelUpScene(lineUp.front());
}

MenuCutSceneView::Picture MenuCutSceneView::Frame(int width, int height, const render::Camera& menuCamera) {
    // Both pointers start null, and that is what the caller gets while no cut-scene plays.
    Picture picture;
    // Over the menus or a match (which has no menu shell).
    if (!app() || !app()->playing) return picture;
    const GVX::MenuCutSceneStage::Picture staged = GVX::MenuCutSceneStage::Frame(width, height, menuCamera);
    picture.scene = staged.scene;
    picture.canvas = staged.canvas;
    return picture;
}

// The hook is replaced first, by one that finishes each step at once, so later division changes
// pass straight through. Resetting app() makes load callbacks still under way return early, and
// makes a second Uninstall do nothing.
void MenuCutSceneView::Uninstall() {
    if (!app()) return;
    GVX::LaunchFlowServices::LoadCutScene = [](const std::string&, Done done) { done(); };
    MenuCutSceneApp::Install(nullptr);
    GVX::MenuCutScenePeople::Release();
    app().reset();
}

}  // namespace game
