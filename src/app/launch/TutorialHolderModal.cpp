/*
 * Runs an open tutorial as a small state machine driven by page indexes on the bus. The buttons, a
 * forced press and a skipped page emit NextTutorialStep, and NextStep turns the page: it closes
 * other modals, resets the shown state, emits the page's event and highlights. An index at or past
 * the step count ends the tutorial. Listeners are added in InitModal and removed on closing or
 * destruction, and open_ turns away calls that come outside that span.
 */
#include "app/launch/TutorialHolderModal.h"

#include "app/core/GVXController.h"
#include "app/core/Translation.h"
#include "app/events/AppEvents.h"
#include "app/events/EventManager.h"
#include "app/launch/LaunchFlow.h"
#include "platform/Debug.h"

#include <algorithm>
#include <cctype>

namespace GVX {

namespace {

GameStatePending pendingState() {
    GVXController* app = GVXController::Instance.get();
    if (app && app->MainSceneLaunchFlow)
        if (const auto* flow = dynamic_cast<const LaunchFlow*>(app->MainSceneLaunchFlow.get()))
            return flow->playerGameStateData.gameState;
    // Without a launch flow the user counts as returning: close is shown, and passing the last
    // page finishes no flow step.
    return GameStatePending::ReturningUser;
}

std::string upper(std::string text) {
    // toupper needs a value in the range of unsigned char; a negative char would be undefined
    // behaviour.
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

}  // namespace

TutorialHolderModal::TutorialHolderModal(EventManager& bus, Host host) : bus_(bus), host_(std::move(host)) {}

TutorialHolderModal::~TutorialHolderModal() {
    bus_.RemoveListener(this, &TutorialHolderModal::NextStep);
    bus_.RemoveListener(this, &TutorialHolderModal::OnHighlightTriggered);
    bus_.RemoveListener(this, &TutorialHolderModal::OnForceNext);
}

void TutorialHolderModal::InitModal(const TutorialModalOpts& opts) {
    // The pages are copied, but tutorial_ is a borrowed pointer and must stay valid while the
    // modal is open.
    tutorial_ = opts.tutorial;
    steps_ = opts.Steps;
    open_ = true;
    index_ = -1;
    // Listening starts before page 0 is shown, because a missing target there emits index 1 on the
    // bus. With no pages at all, the call below closes the modal at once.
    bus_.AddListener(this, &TutorialHolderModal::NextStep);
    bus_.AddListener(this, &TutorialHolderModal::OnHighlightTriggered);
    bus_.AddListener(this, &TutorialHolderModal::OnForceNext);
    NextStep(NextTutorialStep(0));
}

const TutorialStep* TutorialHolderModal::currentStep() const {
    return index_ >= 0 && index_ < stepCount() ? &steps_[static_cast<std::size_t>(index_)] : nullptr;
}

void TutorialHolderModal::emitIndex(int index) { bus_.Emit(NextTutorialStep(index)); }

void TutorialHolderModal::NextStep(const NextTutorialStep& e) {
    if (!open_) return;
    // With 5 pages the indexes are 0 to 4, and "next" on the last one emits 5.
    if (e.Index >= stepCount()) {
        // The last page passed: during onboarding it finishes the flow step.
        if (pendingState() == GameStatePending::NewUser) bus_.Emit(OnCompletedFlowStep(std::any{}));
        CloseModalSafely();
        return;
    }
    const int index = std::max(0, e.Index);
    isFirstStep_ = index == 0;
    index_ = index;
    const TutorialStep& step = steps_[static_cast<std::size_t>(index_)];
    std::vector<UIConstants::Modal> keep = step.RequiredModalIDs.value_or(std::vector<UIConstants::Modal>{});
    // The holder names itself too, or the host would close it with the rest.
    keep.push_back(UIConstants::Modal::TutorialHolder);
    host_.CloseModalsExcluding(keep);
    // The previous page's highlights go; the buttons wait for this one's.
    highlighted_.clear();
    live_ = false;
    nextShown_ = false;
    previousShown_ = false;
    if (step.OnStepEvent) bus_.Emit(*step.OnStepEvent);
    // Onboarding and post-match tutorials are left only by finishing them.
    const GameStatePending state = pendingState();
    closeShown_ = state != GameStatePending::NewUser && state != GameStatePending::PostMatch;
    // "previous" from the second page on, until highlighting decides.
    previousShown_ = index_ > 0;
    // Other pages wait for a TutorialHighlightEvent, with "next" hidden until then.
    if (step.AutoHighlightObjects) TriggerHighlights();
    // A skipped page may have moved index_ on, or closed the modal, inside TriggerHighlights. That
    // inner call has then told the host itself, so this one stays quiet.
    if (open_ && index_ == index) host_.Changed();
}

void TutorialHolderModal::OnHighlightTriggered(const TutorialHighlightEvent&) {
    if (open_) TriggerHighlights();
}

void TutorialHolderModal::TriggerHighlights() {
    highlighted_.clear();
    live_ = false;
    highlightObjects();
}

void TutorialHolderModal::highlightObjects() {
    const TutorialStep* step = currentStep();
    if (!step || !step->HighlightPaths) return;
    if (step->HighlightPaths->empty()) {
        nextShown_ = true;
        toggleBackButton();
        return;
    }
    for (const std::string& path : *step->HighlightPaths) {
        if (!host_.FindTarget(path)) {
            // A page whose target is not on show would leave "next" hidden
            // with no way on: it is skipped.
            Debug::LogError("Tutorial " + (tutorial_ && tutorial_->Title ? "\"" + *tutorial_->Title + "\"" : std::string("")) + ": \"" + path + "\" is not on show; page " +
                            std::to_string(index_ + 1) + " of " + std::to_string(stepCount()) + " is skipped");
            highlighted_.clear();
            // On the last page this reaches the step count, so the tutorial ends there.
            emitIndex(index_ + 1);
            return;
        }
        highlighted_.push_back(path);
    }
    if (step->InteractionType == TutorialStep::TutorialInteractionType::NoInteraction) {
        nextShown_ = true;
    } else {
        live_ = true;
        nextShown_ = false;
    }
    toggleBackButton();
}

void TutorialHolderModal::toggleBackButton() {
    previousShown_ = !isFirstStep_ && !(tutorial_ && tutorial_->preventStepRegression);
}

void TutorialHolderModal::OnForceNext(const OnForceNextTutorialStep&) { PressNext(); }

void TutorialHolderModal::PressNext() {
    // Does not test nextShown_, since forced presses and drags come through here while "next" is
    // hidden.
    if (open_) emitIndex(index_ + 1);
}

void TutorialHolderModal::PressPrevious() {
    if (open_ && previousShown_) emitIndex(index_ - 1);
}

void TutorialHolderModal::PressClose() {
    if (open_ && closeShown_) CloseModalSafely();
}

void TutorialHolderModal::OnHighlightedButtonClicked(const std::string& path) {
    const TutorialStep* step = currentStep();
    if (!open_ || !live_ || !step || step->InteractionType != TutorialStep::TutorialInteractionType::ForcedPress)
        return;
    if (std::find(highlighted_.begin(), highlighted_.end(), path) == highlighted_.end()) return;
    // The real action, then the page turns.
    host_.PressTarget(path);
    // The press has to come first: the next page may look for targets that the press opens, and
    // one not found skips that page.
    PressNext();
}

void TutorialHolderModal::CloseModalSafely() {
    if (!open_) return;
    // Cleared first, so a repeated call returns at once and Closed runs once per opening.
    open_ = false;
    bus_.RemoveListener(this, &TutorialHolderModal::NextStep);
    bus_.RemoveListener(this, &TutorialHolderModal::OnHighlightTriggered);
    bus_.RemoveListener(this, &TutorialHolderModal::OnForceNext);
    highlighted_.clear();
    nextShown_ = previousShown_ = false;
    host_.Closed();
}

std::string TutorialHolderModal::title() const { return Translation::GetText("gvx-tutorial"); }

std::string TutorialHolderModal::pageNumber() const {
    return std::to_string(index_ + 1) + "/" + std::to_string(stepCount());
}

std::string TutorialHolderModal::content() const {
    const TutorialStep* step = currentStep();
    return step ? Translation::GetText(step->Text) : std::string();
}

std::string TutorialHolderModal::nextLabel() const {
    return upper(Translation::GetText(index_ + 1 == stepCount() ? "close" : "next"));
}

std::string TutorialHolderModal::previousLabel() const { return upper(Translation::GetText("previous")); }

std::pair<float, float> TutorialHolderModal::GetCoordinates(UIConstants::TutorialPosition position) {
    const auto p = static_cast<std::int32_t>(position);
    if (p < 0 || p > 8) return {0.0f, 0.0f};
    const float xs[] = {PresetPosX, 0.0f, -PresetPosX};
    const float ys[] = {-PresetPosY, 0.0f, PresetPosY};
    // Positions run row by row, three to a row. MiddleRight is 5: column 5 % 3 = 2 gives x -470,
    // and row 5 / 3 = 1 gives y 0.
    return {xs[p % 3], ys[p / 3]};
}

}  // namespace GVX
