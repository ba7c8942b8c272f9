/*
 * Shows, holds or blanks the match clock's text according to the state the display is showing. A
 * text sent through the shared SetMatchTime signal reaches SetTimeString, which asks
 * ShouldPauseOnCurrentTime first and ShouldDisplayTime second; both read MatchOnDisplay anew at
 * each call. InitListener has to run before that, as it subscribes the clock and finds its Text.
 * Two match-day events separately switch the text's whole object on and off.
 */
#include "match/overlay/MatchScoreTimeUI.h"

#include "match/day/MatchdayEvents.h"
#include "match/overlay/OverlayMatchDay.h"
#include "me/flow/cState.h"
#include "me/flow/engineStates.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Text.h"

#include <variant>

namespace overlay {

ui::Signal<const std::string&> MatchScoreTimeUI::SetMatchTime;

namespace {
using S = ME::engineStates;

bool NextIsFoul(const ME::cState& state) {
    // A missing info, a missing key and a value that is not a string all count as no foul.
    const ME::InfoValue* type = state.nextEngineStateInfo ? state.nextEngineStateInfo->find("type") : nullptr;
    const std::string* text = type ? std::get_if<std::string>(type) : nullptr;
    return text && *text == "foul";
}
}  // namespace

void MatchScoreTimeUI::InitListener() {
    listen(SetMatchTime);
    InitReferences();
}

void MatchScoreTimeUI::InitReferences() { timeDisplay = GetComponent<ui::Text>(); }

void MatchScoreTimeUI::SetTimeString(const std::string& text) {
    // Holding goes before blanking: with a free kick being prepared and a kick-off next, the old
    // text stays instead of going empty.
    if (!timeDisplay || ShouldPauseOnCurrentTime()) return;
    timeDisplay->text = ShouldDisplayTime() ? text : std::string();
}

bool MatchScoreTimeUI::ShouldPauseOnCurrentTime() {
    const ME::cState* shown = MatchOnDisplay::Current().ShownState();
    if (!shown) return false;
    if (NextIsFoul(*shown)) return true;
    switch (shown->engineState) {
        case S::OUT_OF_PLAY:
        case S::GOAL_KICK_PREPARE:
        case S::FREE_KICK_PREPARE:
        case S::KEEPER_KICK_PREPARE:
            return true;
        default:
            // The clock also holds in the state just before the ball is out, not only once it is.
            return shown->nextEngineState == S::OUT_OF_PLAY;
    }
}

bool MatchScoreTimeUI::ShouldDisplayTime() {
    const MatchOnDisplay& view = MatchOnDisplay::Current();
    if (view.CurrentSkip(view.MatchTime(), false)) return false;
    const ME::cState* shown = view.ShownState();
    if (!shown) return true;
    // A goal is judged by the shown state but the cases below by the next one, so the text goes
    // blank a state ahead of the break or kick-off.
    if (shown->engineState == S::GOAL) return false;
    switch (shown->nextEngineState) {
        case S::HALF_TIME:
        case S::HALF_END_DEPART:
        case S::HALF_END_DEPART_END:
        case S::FIRST_HALF_END:
        case S::MATCH_END:
        case S::MATCH_END_DEPART:
        case S::KICK_OFF_PREPARE:
        case S::KICK_OFF:
        case S::KICK_OFF_DECISION:
        case S::KICKOFF_RETURN:
            return false;
        default:
            return true;
    }
}

void MatchScoreTimeUI::OnTacticsClose(const ME::MatchdayEvent::TacticsClose& e) {
    if (timeDisplay && (e.halfTimeTacticsShown() || e.extraTimeTacticsShown() || e.extraHalfTimeTacticsShown()))
        timeDisplay->gameObject()->SetActive(true);
}

void MatchScoreTimeUI::OnLiveUpdateTime(const ME::MatchdayEvent::LiveUpdateTime& e) {
    if (timeDisplay && e.matchFinished() && timeDisplay->gameObject()->activeSelf())
        timeDisplay->gameObject()->SetActive(false);
}

}  // namespace overlay
