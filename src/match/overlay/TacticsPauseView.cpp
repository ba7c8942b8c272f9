/*
 * Passes countdown requests to the view in force; the default view only records them.
 */
#include "match/overlay/TacticsPauseView.h"

namespace overlay {

namespace {
// Each thread has its own view: one installed on one thread is not seen by another.
thread_local std::shared_ptr<TacticsPauseView> installed;
}

void TacticsPauseView::ShowPauseTimer(int seconds) { asked_.push_back("timer " + std::to_string(seconds)); }
void TacticsPauseView::HidePauseTimer() { asked_.push_back("hide timer"); }
void TacticsPauseView::ShowMinimapMarkers() { asked_.push_back("markers"); }
void TacticsPauseView::OpenOverviewTab() { asked_.push_back("overview tab"); }

TacticsPauseView& TacticsPauseView::Current() {
    // Made on first use, and afresh after Install was given none, so the new record starts empty.
    if (!installed) installed = std::make_shared<TacticsPauseView>();
    return *installed;
}

void TacticsPauseView::Install(std::shared_ptr<TacticsPauseView> view) { installed = std::move(view); }

}  // namespace overlay
