/*
 * Swaps the clock text and the labels by switching their objects on and off. InitListener connects
 * the clock to the shared SetTime signal and fills in the labels; after that, closing a break's
 * tactics brings the clock back, and a finished match replaces it with the full-time label.
 */
#include "match/overlay/MatchdayTimeUI.h"

#include "app/core/Translation.h"
#include "match/day/MatchdayEvents.h"
#include "match/overlay/OverlayMatchDay.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Text.h"

namespace overlay {

ui::Signal<const std::string&> MatchdayTimeUI::SetTime;

namespace {
// Takes null, so the handlers below can pass labels that were not set.
void Show(ui::Text* text, bool shown) {
    if (text) text->gameObject()->SetActive(shown);
}
}  // namespace

void MatchdayTimeUI::InitListener() {
    listen(SetTime);
    if (halfTime) {
        halfTime->text = Translation::GetText("mrbar-ht");
        if (fullTime) fullTime->text = Translation::GetText("mrbar-ft");
        if (extraTime) extraTime->text = Translation::GetText("et");
        if (extraHalfTime) extraHalfTime->text = Translation::GetText("mrbar-ht");
    }
}

void MatchdayTimeUI::SetTimeString(const std::string& text) {
    if (timeDisplay) timeDisplay->text = text;
}

void MatchdayTimeUI::OnTacticsClose(const ME::MatchdayEvent::TacticsClose& e) {
    if (e.halfTimeTacticsShown()) {
        Show(timeDisplay, true);
        Show(halfTime, false);
    }
    if (e.extraTimeTacticsShown()) {
        Show(extraTime, false);
        Show(timeDisplay, true);
    }
    if (e.extraHalfTimeTacticsShown()) {
        Show(extraHalfTime, false);
        Show(timeDisplay, true);
    }
}

void MatchdayTimeUI::OnLiveUpdateTime(const ME::MatchdayEvent::LiveUpdateTime& e) {
    // The clock's own active flag makes the swap happen once: the first finished update hides the
    // clock, and later ones return here while it stays hidden.
    if (!timeDisplay || !e.matchFinished() || !timeDisplay->gameObject()->activeSelf()) return;
    Show(timeDisplay, false);
    Show(fullTime, true);
}

}  // namespace overlay
