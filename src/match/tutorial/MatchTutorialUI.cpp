/*
 * Switches the tutorial modal from one step to the next. DisplayMessage closes the old step,
 * starts a delayed coroutine for the new one and remembers it in lastDisplayedState, which both
 * filters repeated requests and tells HideDisplay what to close. The coroutine then plays the show
 * clip, fills the message panel and draws the step's props.
 */
#include "match/tutorial/MatchTutorialUI.h"

#include "app/core/GVXController.h"
#include "match/tutorial/MatchTutorialController.h"
#include "match/tutorial/MatchTutorialMessage.h"
#include "match/tutorial/TutorialState.h"
#include "me/interaction/InteractionPause.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

#include <utility>

namespace {
thread_local Handle<MatchTutorialUI> instance;
}

MatchTutorialUI* MatchTutorialUI::Instance() {
    if (!instance) instance = Object::FindObjectOfType<MatchTutorialUI>(true);
    return instance.get();
}

void MatchTutorialUI::ReadFields(const nlohmann::json& fields) {
    infoDisplayPath = fields.value("infoDisplay", infoDisplayPath);
    endScreenPath = fields.value("endScreen", endScreenPath);
}

void MatchTutorialUI::Awake() {
    if (!instance) instance = this;
    if (!TutorialInfoDisplay && !infoDisplayPath.empty())
        if (Transform* t = transform()->Find(infoDisplayPath)) TutorialInfoDisplay = t->gameObject();
    if (!EndScreen && !endScreenPath.empty())
        if (Transform* t = transform()->Find(endScreenPath)) EndScreen = t->gameObject();
}

// The references are read once they are in place (a modal made in code
// gets them after it is added).
void MatchTutorialUI::Start() {
    if (EndScreen) EndScreen->SetActive(false);
    // Outside the tutorial the modal switches itself off.
    if (!GVX::GVXController::launchTutorial) gameObject()->SetActive(false);
    // Until this is set, showing and hiding play no clip.
    if (TutorialInfoDisplay) infoAnimation_ = TutorialInfoDisplay->GetComponent<ClipAnimation>();
}

void MatchTutorialUI::OnDestroy() {
    if (instance.get() == this) instance = nullptr;
}

void MatchTutorialUI::DisplayMessage(const std::shared_ptr<TutorialState>& state) {
    // The controller can pass the same step again and again; only a change gets through, or a
    // repeat after ClearLastDisplayedState.
    if (!state || state == lastDisplayedState) return;
    // Has to run before lastDisplayedState is replaced, because it closes the step remembered
    // there. For the first step there is none and it does nothing.
    HideDisplay();
    StartCoroutine(DisplayAfterWait(state));
    lastDisplayedState = state;
    MatchTutorialController::Instance()->ClearFakeInputLerpValues();
}

// A delayed display is never cancelled: each shows its step when its own
// second is up, so the step chosen last is the one left on screen.
Routine MatchTutorialUI::DisplayAfterWait(std::shared_ptr<TutorialState> state) {
    // The coroutine holds its own shared pointer, so the step stays alive through the wait even if
    // its other owners let it go.
    co_await WaitForSeconds{1.0f};
    ShowDisplay();
    if (MatchTutorialMessage* panel = MatchTutorialMessage::Instance())
        panel->DisplayMessages(state->TargetMessage.messages, state->TargetMessage.title);
    state->DrawProps();
}

void MatchTutorialUI::ShowDisplay() {
    if (infoAnimation_) infoAnimation_->Play(SHOW_CLIP);
}

void MatchTutorialUI::HideDisplay() {
    if (!lastDisplayedState) return;
    if (infoAnimation_) infoAnimation_->Play(HIDE_CLIP);
    // The step is closed even when there is no animation to play.
    lastDisplayedState->OnClose();
}

void MatchTutorialUI::ShowEndScreen() {
    if (EndScreen) EndScreen->SetActive(true);
}

void MatchTutorialUI::PlayResetTransition() {
    if (!ResetTransition) return;
    // The object is made active first so that the transition can be seen while it plays.
    ResetTransition->gameObject()->SetActive(true);
    ResetTransition->Play();
}
