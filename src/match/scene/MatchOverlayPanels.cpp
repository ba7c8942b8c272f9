/*
 * Notes each panel request as text in one ordered list; the overview's two methods also keep a
 * flag with its latest state.
 */
#include "match/scene/MatchOverlayPanels.h"

namespace ME {

void MatchOverlayPanels::ShowOverview() {
    overviewShown_ = true;
    asked_.push_back("show overview");
}

void MatchOverlayPanels::HideOverview() {
    // Hiding an overview that is already hidden is still noted, so the list counts requests, not
    // changes.
    overviewShown_ = false;
    asked_.push_back("hide overview");
}

void MatchOverlayPanels::SetAssistantGamePaused(bool paused) {
    asked_.push_back(paused ? "assistant paused" : "assistant running");
}

void MatchOverlayPanels::StartHalfTime() { asked_.push_back("half time"); }

void MatchOverlayPanels::ActivateTacticsScreen() { asked_.push_back("tactics screen"); }

void MatchOverlayPanels::ForceTacticsTabOpen() { asked_.push_back("tactics tab"); }

void MatchOverlayPanels::SetMatchEditScreenShown(bool shown) {
    asked_.push_back(shown ? "show editor" : "hide editor");
}

}  // namespace ME
