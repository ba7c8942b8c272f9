/*
 * Runs a tactics stop as a small state machine around `waitingForKickOff`: `StartHalfTime` sets
 * it, and the TacticsClose event leads to `EndHalfTime`, which clears it. Timed steps run as
 * coroutines on this component, while the screen, background, wipe and cut-scenes are looked up
 * afresh at each use, so a missing one just drops its step. `Update` polls for what has no event
 * here: the match's end, and whether the tactics screen has come up yet.
 */
#include "match/overlay/MatchHalfTimeController.h"

#include "match/day/MatchdayContext.h"
#include "match/day/MatchdayEvents.h"
#include "match/loaders/AppMatchOverlay.h"
#include "match/markers/Overlay3D.h"
#include "match/overlay/MatchDayEmotePanel.h"
#include "match/overlay/OverlayMatchDay.h"
#include "match/overlay/OverlayParts.h"
#include "match/overlay/SceneInstance.h"
#include "match/scene/MatchSceneController.h"
#include "platform/anim/Animator.h"
#include "platform/scene/GameObject.h"

namespace overlay {

std::function<void()> MatchHalfTimeController::resetSubstitutions;

namespace {

Handle<MatchHalfTimeController> cached;

// Null without a scene controller or without cut-scenes, so callers test the result before use.
ME::MatchCutScenes* CutScenes() {
    ME::MatchSceneController* scene = SceneController();
    return scene ? scene->cutScenes.get() : nullptr;
}

GameObject* TacticsScreen() { return FindOverlayPart(ME::OverlayPart::TacticsScreen); }

}  // namespace

MatchHalfTimeController* MatchHalfTimeController::Instance() {
    if (MatchHalfTimeController* c = SceneInstance(cached)) return c;
    auto* c = GameObject::Create("Half time controller")->AddComponent<MatchHalfTimeController>();
    cached = c;
    return c;
}

void MatchHalfTimeController::Start() {
    // The listener is added here rather than in `Instance`, so a TacticsClose sent before `Start`
    // has run does not reach the controller.
    EventBus().AddListener(this, &MatchHalfTimeController::OnTacticsClose);
    listening_ = true;
}

void MatchHalfTimeController::OnDestroy() {
    // `listening_` is false if the object goes before `Start` ran, and then there is nothing to
    // remove. The bus is touched only while the match-day context lives, since at teardown the
    // context may go first.
    if (listening_ && ME::MatchdayContext::Alive()) EventBus().RemoveListener(this, &MatchHalfTimeController::OnTacticsClose);
    if (cached.get() == this) cached = nullptr;
}

bool MatchHalfTimeController::IsCutscenePlaying() const {
    ME::MatchCutScenes* cuts = CutScenes();
    return cuts && cuts->IsPlaying();
}

void MatchHalfTimeController::StartWipe() {
    // The coroutine runs on the wipe's own component, so it does not depend on this controller
    // living on.
    if (Overlay3D* wipe = Overlay3D::Instance()) wipe->StartCoroutine(wipe->StartWipeAfterDelay(0.0f));
}

// Switches screen and background together. The scale is set along with the active flag, so showing
// restores full size after an earlier hide left it at zero. The animator sits on the screen's
// parent and is played only when showing; with no screen or no parent the method ends after the
// background.
void MatchHalfTimeController::SetTacticsShown(bool shown) {
    GameObject* screen = TacticsScreen();
    if (screen) {
        screen->SetActive(shown);
        screen->transform()->SetLocalScale(shown ? Vector3(1, 1, 1) : Vector3(0, 0, 0));
    }
    if (GameObject* background = FindOverlayPart(ME::OverlayPart::BackgroundElements)) background->SetActive(shown);
    if (!shown || !screen || !screen->transform()->parent()) return;
    if (auto* a = screen->transform()->parent()->gameObject()->GetComponent<Animator>()) {
        a->SetBool("Showing", true);
        a->Play("ShowCanvas");
    }
}

void MatchHalfTimeController::StartHalfTime() {
    if (Overlay3D* wipe = Overlay3D::Instance()) wipe->DisplaySwipe();
    waitingForKickOff = true;
    if (ME::MatchCutScenes* cuts = CutScenes()) cuts->StartHalfTime(0.0f, [] {});
    StartCoroutine(ShowTacticsAfter(2.0f));
    MatchDayEmotePanel::DisableEmoji();
    MatchDayEmotePanel::HideButton();
}

Routine MatchHalfTimeController::ShowTacticsAfter(float seconds) {
    co_await WaitForSeconds{seconds};
    ShowTacticsUI();
}

void MatchHalfTimeController::ShowTacticsUI() { SetTacticsShown(true); }

void MatchHalfTimeController::EndHalfTime() {
    if (ME::MatchCutScenes* cuts = CutScenes()) cuts->Stop();
    // The hide waits a frame, so the screen is not switched off inside the TacticsClose dispatch
    // that usually leads here.
    StartCoroutine(HideTacticsNextFrame());
    if (Overlay3D* wipe = Overlay3D::Instance()) wipe->ResetWipeState();
    StartWipe();
    MatchDayEmotePanel::EnableEmoji();
    MatchDayEmotePanel::ShowButton();
    // From here a further TacticsClose is ignored, so one stop ends once.
    waitingForKickOff = false;
    if (resetSubstitutions) resetSubstitutions();
}

Routine MatchHalfTimeController::HideTacticsNextFrame() {
    co_await NextFrame{};
    SetTacticsShown(false);
}

// Takes the screen away behind a swipe without ending the stop: `waitingForKickOff`, the cut-scene
// and the emotes stay as they are.
void MatchHalfTimeController::CloseTactics() {
    if (Overlay3D* wipe = Overlay3D::Instance()) wipe->DisplaySwipe();
    StartCoroutine(HideTacticsAfter(2.0f));
}

Routine MatchHalfTimeController::HideTacticsAfter(float seconds) {
    co_await WaitForSeconds{seconds};
    if (GameObject* screen = TacticsScreen()) screen->SetActive(false);
    if (GameObject* background = FindOverlayPart(ME::OverlayPart::BackgroundElements)) background->SetActive(false);
}

void MatchHalfTimeController::OnTacticsClose(const ME::MatchdayEvent::TacticsClose& e) {
    // The tactics screen can also close outside a break; both the pending stop and one of the
    // three break flags are needed to end it.
    if (waitingForKickOff && (e.halfTimeTacticsShown() || e.extraTimeTacticsShown() || e.extraHalfTimeTacticsShown()))
        EndHalfTime();
}

void MatchHalfTimeController::Update() {
    // The finished flag is read every frame, so `displayedEndSwipe` keeps the closing wipe to one
    // play. This check stands before the return below, so it still works once the tactics screen
    // has been seen.
    if (MatchOnDisplay::Current().MatchFinishedFlag() == 1 && !displayedEndSwipe) {
        StartWipe();
        displayedEndSwipe = true;
        MatchDayEmotePanel::DisableEmoji();
        MatchDayEmotePanel::HideButton();
    }
    if (hasTacticsDisplayed) return;
    GameObject* screen = TacticsScreen();
    const bool shown = screen && screen->activeInHierarchy();
    if (!shown && waitingForKickOff) {
        if (Overlay3D* wipe = Overlay3D::Instance()) {
            wipe->NextSwipeShort = true;
            wipe->ResetWipeState();
        }
        StartWipe();
    }
    if (shown) hasTacticsDisplayed = true;
}

}  // namespace overlay
