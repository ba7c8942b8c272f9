/*
 * Drives one division-change timeline from dressing to hand-back. InitialiseScene hooks the
 * director's callbacks before starting it, and a skip just stops the director, so a skipped run
 * ends through OnAnimationEnd too.
 */
#include "match/cutscenes/DivisionCutScenes.h"

#include "match/cutscenes/MenuCutSceneApp.h"
#include "platform/Debug.h"
#include "platform/anim/PlayableDirector.h"
#include "platform/scene/GameObject.h"

namespace GVX {

// With id 3, relegation gives (5, 4), promotion or a championship (3, 4), and no change (3, 3).
std::pair<int, int> PostMatchCutscene::DivisionCrests(DivisionUpdate::PromotionType type, int divisionID) {
    switch (type) {
        case DivisionUpdate::PromotionType::Relegation: return {divisionID + 2, divisionID + 1};
        case DivisionUpdate::PromotionType::Promotion:
        case DivisionUpdate::PromotionType::Champions: return {divisionID, divisionID + 1};
        default: return {divisionID, divisionID};
    }
}

// Place 0 has no number: place 2 gives "CutscenePlayerModular (2)/...", place 0
// "CutscenePlayerModular/...".
std::string PostMatchCutscene::ModelRootPath(int place) {
    const std::string person = place == 0 ? "CutscenePlayerModular" : "CutscenePlayerModular (" + std::to_string(place) + ")";
    return person + "/PlayerPivot/PlayerCenter/PlayerModel NEW";
}

void PostMatchCutscene::FillModelRoots(int count) {
    playerSceneModels.clear();
    // A missing root is skipped and the later ones move up, so an index in the list need not equal
    // the place.
    for (int i = 0; i < count; ++i) {
        Transform* root = transform()->Find(ModelRootPath(i));
        if (!root) Debug::LogWarning("Division cut-scene: no model root " + ModelRootPath(i));
        else playerSceneModels.push_back(root);
    }
}

void PostMatchCutscene::InitialiseScene() {
    MenuCutSceneApp& app = MenuCutSceneApp::Instance();
    director = GetComponent<::PlayableDirector>();
    if (!director) {
        Debug::LogError("Division cut-scene: no timeline director");
        return;
    }
    // Cleared first, so that a repeated start does not run the end handling twice.
    director->ClearListeners();
    director->AddStoppedListener([this](::PlayableDirector&) { OnAnimationEnd(); });
    director->AddPlayedListener([this](::PlayableDirector&) { OnAnimationPlay(); });
    // Must come before the dressing, which reads the list filled here.
    InitReferences();
    app.DressUserPlayers(playerSceneModels);
    // A timeline already playing from its object's activation counts as played now.
    if (director->state() == ::PlayableDirector::PlayState::Playing) OnAnimationPlay();
    else director->Play();
    app.CutSceneStarted();
}

void PostMatchCutscene::OnAnimationPlay() { MenuCutSceneApp::Instance().SetSkipButtonShown(true); }

void PostMatchCutscene::SkipAmimation() {
    if (::PlayableDirector* d = director.get()) d->Stop();
}

void PostMatchCutscene::OnAnimationEnd() {
    MenuCutSceneApp& app = MenuCutSceneApp::Instance();
    if (app.MatchSceneLoaded()) {
        app.LoadMainScenePostMatch();
        return;
    }
    // Captures the app and not this component, which may be gone once its scene is unloaded.
    app.UnloadScene(SceneName(), [&app] {
        app.CutSceneEnded();
        app.SetMainScreenShown(true);
        app.CompleteFlowStep();
    });
}

}  // namespace GVX
