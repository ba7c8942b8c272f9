/*
 * Keeps the one app object that menu cut-scenes talk to and supplies the default behaviour, which
 * mostly writes each request into a list in call order. Instance gives the installed app or,
 * failing that, a built-in default.
 */
#include "match/cutscenes/MenuCutSceneApp.h"

#include "app/events/AppEvents.h"
#include "app/events/EventManager.h"
#include "app/players/Player.h"
#include "match/models/MatchVisualCache.h"

namespace {

std::shared_ptr<MenuCutSceneApp>& Installed() {
    static std::shared_ptr<MenuCutSceneApp> app;
    return app;
}

}  // namespace

MenuCutSceneApp& MenuCutSceneApp::Instance() {
    static MenuCutSceneApp fallback;
    // Installing a null pointer brings the default back. Fetch the app again after an Install,
    // since the one replaced may be gone.
    return Installed() ? *Installed() : fallback;
}

void MenuCutSceneApp::Install(std::shared_ptr<MenuCutSceneApp> app) { Installed() = std::move(app); }

void MenuCutSceneApp::CutSceneStarted() { note("cut-scene started"); }
void MenuCutSceneApp::CutSceneEnded() { note("cut-scene ended"); }
void MenuCutSceneApp::SetSkipButtonShown(bool shown) { note(shown ? "skip shown" : "skip hidden"); }
void MenuCutSceneApp::SetMainScreenShown(bool shown) { note(shown ? "main screen shown" : "main screen hidden"); }
void MenuCutSceneApp::LoadMainScenePostMatch() { note("main scene post match"); }
void MenuCutSceneApp::UnloadScene(const std::string& scene, std::function<void()> unloaded) {
    note("unload " + scene);
    // Nothing is really unloaded here, so the callback runs at once, before this call returns.
    if (unloaded) unloaded();
}
void MenuCutSceneApp::DressUserPlayers(const std::vector<Transform*>& roots) {
    // Even the default clears the cache, though it dresses nobody.
    MatchVisualCache::ResetCache();
    note("dress " + std::to_string(roots.size()));
}
void MenuCutSceneApp::DressShowcasePlayer(Transform* /*root*/, const GVX::Player& player, int shirtNumber) {
    MatchVisualCache::ResetCache();
    note("dress player " + std::to_string(player.PlayerID) + " number " + std::to_string(shirtNumber));
}
void MenuCutSceneApp::HideSpinner() { note("spinner hidden"); }
void MenuCutSceneApp::CompleteFlowStep() {
    note("flow step");
    // The bus is null until the app sets it; the step is noted either way.
    if (bus) bus->Emit(GVX::OnCompletedFlowStep(GVX::FlowStepCompletedDebug{}));
}
