/*
 * Joins the match scene and the cut-scene director in both directions. Starts asked of
 * MatchSceneCutScenes go down to the director, and what the director needs from the scene comes
 * back through MatchSceneCutSceneLinks. Nearly every operation first calls its base class, which
 * keeps the note of the request, and then acts if the real receiver exists. Install must run
 * before the starts can reach a director, since it finds or builds one and ties both halves to the
 * scene.
 */
#include "match/cutscenes/MatchSceneCutScenes.h"

#include "match/camera/MatchCameraController.h"
#include "match/cutscenes/BuiltInCutScenes.h"
#include "match/cutscenes/CutScenesController.h"
#include "match/overlay/MatchDayEmotePanel.h"
#include "match/overlay/MatchOverlay.h"
#include "match/scene/MatchSceneController.h"
#include "match/stadium/MatchAudio.h"
#include "match/stadium/StadiumGenerator.h"
#include "platform/Resources.h"
#include "platform/anim/CameraBrain.h"
#include "platform/scene/GameObject.h"

#include <filesystem>

// The base call comes first, so the request is noted even when no camera controller exists to
// carry it out.
void MatchSceneCutSceneLinks::EnableMatchCamera(bool enable) {
    CutSceneSceneLinks::EnableMatchCamera(enable);
    if (MatchCameraController* cameras = MatchCameraController::instance()) cameras->EnableCurrentCam(enable);
}

void MatchSceneCutSceneLinks::SetMatchOverlayShown(bool shown) {
    CutSceneSceneLinks::SetMatchOverlayShown(shown);
    // The overlay's intro stays: the cut-scenes play its club logos and
    // line-ups over their picture.
    if (overlay::MatchOverlay* root = overlay::MatchOverlay::Instance()) root->ShowAroundTheIntro(shown);
}

void MatchSceneCutSceneLinks::ShowClubLogos() {
    CutSceneSceneLinks::ShowClubLogos();
    if (overlay::MatchOverlay* root = overlay::MatchOverlay::Instance()) root->ShowClubLogos();
}

void MatchSceneCutSceneLinks::ShowTeamLineUps() {
    CutSceneSceneLinks::ShowTeamLineUps();
    if (overlay::MatchOverlay* root = overlay::MatchOverlay::Instance()) root->ShowTeamLineUps();
}

void MatchSceneCutSceneLinks::SkipClubLogos() {
    CutSceneSceneLinks::SkipClubLogos();
    if (overlay::MatchOverlay* root = overlay::MatchOverlay::Instance()) root->SkipClubLogos();
}

// Whether emotes may be used is separate from whether their button is seen, which
// SetEmoteButtonShown handles; neither call changes the other here.
void MatchSceneCutSceneLinks::SetEmotesAllowed(bool allowed) {
    CutSceneSceneLinks::SetEmotesAllowed(allowed);
    if (allowed) overlay::MatchDayEmotePanel::EnableEmoji();
    else overlay::MatchDayEmotePanel::DisableEmoji();
}

void MatchSceneCutSceneLinks::SetEmoteButtonShown(bool shown) {
    CutSceneSceneLinks::SetEmoteButtonShown(shown);
    if (shown) overlay::MatchDayEmotePanel::ShowButton();
    else overlay::MatchDayEmotePanel::HideButton();
}

void MatchSceneCutSceneLinks::PlayClapping() {
    CutSceneSceneLinks::PlayClapping();
    if (MatchAudio* audio = MatchAudio::Instance()) audio->PlaySound(MatchAudio::MatchAudioClip::CLAPPING, 1.0f, false);
}

// The stadium is looked up before the base call, unlike in the other links: without a scene or a
// stadium nothing is noted, and false tells the caller that no roof was switched.
bool MatchSceneCutSceneLinks::ShowCameraStandRoof(bool show) {
    StadiumGenerator* stadium = scene_ ? Object::FindObjectOfType<StadiumGenerator>(true) : nullptr;
    if (!stadium) return false;
    CutSceneSceneLinks::ShowCameraStandRoof(show);
    stadium->ShowCameraStandRoof(show);
    return true;
}

// The links can be built with a null scene, in which case the request stops at the base class.
void MatchSceneCutSceneLinks::SkipReasonPrematchLineup() {
    CutSceneSceneLinks::SkipReasonPrematchLineup();
    if (scene_) scene_->ShouldShowSkipButton(ME::MatchSceneController::SkipReason::PREMATCH_LINEUP);
}

GameObject* MatchSceneCutSceneLinks::LoadCutScene(const std::string& path) {
    // With an error code, `exists` reports a failed file check as false instead of throwing, so
    // such a path falls through to the built-in template.
    std::error_code error;
    // The path comes without an extension: "A/B" is looked for as "A/B.json" under the data
    // folder.
    if (Resources::IsResourcePath(path) &&
        std::filesystem::exists(Resources::DataFolder() / (path + ".json"), error))
        return CutSceneSceneLinks::LoadCutScene(path);
    return BuiltInCutScenes::Template(path);
}

MatchSceneCutScenes::MatchSceneCutScenes(CutScenesController* director) : director_(director) {}

std::shared_ptr<MatchSceneCutScenes> MatchSceneCutScenes::Install(ME::MatchSceneController& scene) {
    CutScenesController* director = CutScenesController::instance();
    // A director that is already there is kept with its own camera and brain; only a newly built
    // one gets the objects below.
    if (!director) {
        GameObject* root = GameObject::Create("CutScenesController");
        GameObject* camera = GameObject::Create("CutSceneCamera", root->transform());
        CameraBrain* brain = camera->AddComponent<CameraBrain>();
        // The camera object starts inactive, so it does not compete with the match camera before a
        // cut-scene needs it.
        camera->SetActive(false);
        director = root->AddComponent<CutScenesController>();
        director->Camera = camera;
        director->CameraBrain = brain;
    }
    // The links hold a plain pointer to their scene, so a director that is reused must get new
    // links for each scene it is installed into.
    director->links = std::make_shared<MatchSceneCutSceneLinks>(&scene);
    auto seam = std::make_shared<MatchSceneCutScenes>(director);
    // The scene and the caller share ownership of the seam, while the seam reaches the director
    // through a handle that is checked on each call.
    scene.cutScenes = seam;
    return seam;
}

// The base class gets an empty callback, so `done` goes to the director alone and cannot run
// twice. If the intro was triggered before, the request is noted but not started again, and `done`
// is not passed on. The other starts have no such check.
void MatchSceneCutScenes::StartTZLIntro(Done done) {
    ME::MatchCutScenes::StartTZLIntro({});
    if (CutScenesController* d = director_.get(); d && !d->IntroTriggered()) d->StartTZLIntro(std::move(done));
}

void MatchSceneCutScenes::StartGameIntro(Done done) {
    ME::MatchCutScenes::StartGameIntro({});
    if (CutScenesController* d = director_.get()) d->StartGameIntro(std::move(done));
}

// Side and delay are passed on unchanged; any waiting is left to the director. The callback is
// moved, so it must not be used after this call.
void MatchSceneCutScenes::StartPostMatchWin(bool homeWin, float delay, Done done) {
    ME::MatchCutScenes::StartPostMatchWin(homeWin, delay, {});
    if (CutScenesController* d = director_.get()) d->StartPostMatchWin(homeWin, delay, std::move(done));
}

void MatchSceneCutScenes::StartPostMatchDraw(float delay, Done done) {
    ME::MatchCutScenes::StartPostMatchDraw(delay, {});
    if (CutScenesController* d = director_.get()) d->StartPostMatchDraw(delay, std::move(done));
}

void MatchSceneCutScenes::StartPenaltyShootout(bool homeWin, float delay, int kickerID, Done done) {
    ME::MatchCutScenes::StartPenaltyShootout(homeWin, delay, kickerID, {});
    if (CutScenesController* d = director_.get()) d->StartPenaltyShootout(homeWin, delay, kickerID, std::move(done));
}

void MatchSceneCutScenes::StartTZLGoalCelebration(bool home, int scorerID, Done done) {
    ME::MatchCutScenes::StartTZLGoalCelebration(home, scorerID, {});
    if (CutScenesController* d = director_.get()) d->StartTZLGoalCelebration(home, scorerID, std::move(done));
}

void MatchSceneCutScenes::StartHalfTime(float delay, Done done) {
    ME::MatchCutScenes::StartHalfTime(delay, {});
    if (CutScenesController* d = director_.get()) d->StartHalfTime(delay, std::move(done));
}

// Without a director nothing can be playing, so the answer is false.
bool MatchSceneCutScenes::IsPlaying() const {
    const CutScenesController* d = director_.get();
    return d && d->IsPlaying();
}

void MatchSceneCutScenes::Stop() {
    ME::MatchCutScenes::Stop();
    if (CutScenesController* d = director_.get()) d->Stop();
}

// The default is the opposite of IsPlaying's: without a director no cut-scene hides the match's
// players, so they count as visible.
bool MatchSceneCutScenes::PlayersVisible() const {
    const CutScenesController* d = director_.get();
    return !d || d->PlayersVisible();
}
