/*
 * Counts a pause down to its unpauseEpoch on the network clock. Awake makes the component current
 * and fills the two engine seams, through which ShowTimer and HideTimer are called; Update then
 * recomputes the time left and UpdateTimer writes it to the bars and the text. A currentTime of
 * zero means that nothing is counting. The static state is per thread, so the colours and the
 * clock must be set on the thread that runs the countdown.
 */
#include "match/touch/InputTimerUI.h"

#include "match/touch/SwipeKickUtil.h"
#include "me/flow/cMatch.h"
#include "me/interaction/InteractionChain.h"
#include "me/interaction/InteractionOverlay.h"
#include "me/interaction/InteractionPause.h"
#include "me/interaction/MatchInteractions.h"
#include "me/interaction/PauseOverlay.h"
#include "platform/Time.h"
#include "platform/scene/GameObject.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace ME {

thread_local Color InputTimerUI::HomePrimary{1, 1, 1, 1};
thread_local Color InputTimerUI::AwayPrimary{1, 1, 1, 1};
thread_local std::function<float()> InputTimerUI::NetworkTime;

namespace {
thread_local Handle<InputTimerUI> current;

float networkNow() { return InputTimerUI::NetworkTime ? InputTimerUI::NetworkTime() : Time::unscaledTime(); }
}  // namespace

InputTimerUI* InputTimerUI::Current() { return current.get(); }

void InputTimerUI::Awake() {
    canvasGroup = gameObject()->GetComponent<ui::CanvasGroup>();
    HideTimer();
    current = this;
    // The callbacks look up Current() when called instead of capturing this, so they do nothing
    // once the component is gone.
    InteractionOverlay::HideTimer = [](std::int32_t id) {
        if (InputTimerUI* timer = Current()) timer->HideTimer(id);
    };
    PauseOverlay::current().onShowTimer = [](const PauseOverlay::TimerRequest& r) {
        if (InputTimerUI* timer = Current()) timer->ShowTimer(r.pauseID, r.totalTime, r.unpauseEpoch, r.timeLeft);
    };
}

void InputTimerUI::OnDestroy() {
    // Only the current countdown clears the seams; an older one destroyed after its successor's
    // Awake would otherwise disconnect the new one.
    if (current.get() != this) return;
    current = nullptr;
    InteractionOverlay::HideTimer = nullptr;
    PauseOverlay::current().onShowTimer = nullptr;
}

bool InputTimerUI::LaunchingTutorial() const {
    const cMatch* m = GVX::SwipeKickUtil::Match();
    return m && m->hooks().LaunchingTutorial();
}

void InputTimerUI::ShowTimer(std::int32_t pauseID_, float totalTime_, float unpauseEpoch_, float currentTime_) {
    if (canvasGroup) canvasGroup->alpha = 1.0f;
    // The id must be stored before the colour is chosen, because GetColorForTeamInPlay looks the
    // pause up by it.
    pauseID = pauseID_;
    totalTime = totalTime_;
    unpauseEpoch = unpauseEpoch_;
    currentTime = currentTime_;
    const Color colour = GetColorForTeamInPlay();
    if (timerBarLeft) timerBarLeft->color = colour;
    if (timerBarRight) timerBarRight->color = colour;
    // Overrides the alpha set above, so the countdown still runs in the tutorial but stays
    // invisible.
    if (LaunchingTutorial() && canvasGroup) canvasGroup->alpha = 0.0f;
    UpdateTimer();
}

void InputTimerUI::HideTimer() {
    if (canvasGroup) canvasGroup->alpha = 0.0f;
    // Zero also stops Update from counting on while hidden.
    currentTime = 0.0f;
}

void InputTimerUI::HideTimer(std::int32_t id) {
    if (id == pauseID) HideTimer();
}

void InputTimerUI::SetColors(const Color& home, const Color& away) {
    HomePrimary = home;
    AwayPrimary = away;
}

Color InputTimerUI::GetColorForTeamInPlay() const {
    const cMatch* m = GVX::SwipeKickUtil::Match();
    TeamID side = m ? m->teamInPlay : TeamID::HOME;
    // The chain's team takes precedence over teamInPlay, which serves when the pause or its chain
    // cannot be found.
    if (m && m->interactions)
        if (const InteractionPause* pause = m->interactions->GetPauseWithID(pauseID); pause && pause->chain)
            side = pause->chain->team;
    return side == TeamID::HOME ? HomePrimary : AwayPrimary;
}

void InputTimerUI::UpdateTimer() {
    if (LaunchingTutorial()) {
        if (timerBarLeft) timerBarLeft->SetFillAmount(100.0f);
        if (timerBarRight) timerBarRight->SetFillAmount(100.0f);
        if (timerText) timerText->text.clear();
        return;
    }
    const float fill = totalTime > 0.0f ? currentTime / totalTime : 0.0f;
    if (timerBarLeft) timerBarLeft->SetFillAmount(fill);
    if (timerBarRight) timerBarRight->SetFillAmount(fill);
    // Rounded up, so 0 appears only when the time is over: with 3.5 s left of 5 the text is "4"
    // and the bars are at 0.7.
    if (timerText) timerText->text = std::to_string(static_cast<int>(std::ceil(currentTime)));
}

void InputTimerUI::Update() {
    if (currentTime <= 0.0f) return;
    // Taken afresh from the deadline instead of subtracting frame times, so no error builds up and
    // a late frame catches up. On reaching zero the display is updated once more, then Update
    // returns early; hiding it is left to HideTimer.
    currentTime = std::max(0.0f, unpauseEpoch - networkNow());
    UpdateTimer();
}

}  // namespace ME
