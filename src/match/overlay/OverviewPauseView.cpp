/*
 * Shows the tactics countdown's requests on the real overview panel, minimap and tabs. Each
 * override lets the base class handle the request first and then passes it to the widget, if that
 * widget is found.
 */
#include "match/overlay/OverviewPauseView.h"

#include "match/overlay/MatchMinimap.h"
#include "match/overlay/OverviewParent.h"
#include "match/overlay/OverviewTabSelection.h"
#include "match/overlay/TabSystem_Overview.h"

namespace overlay {

void OverviewPauseView::ShowPauseTimer(int seconds) {
    TacticsPauseView::ShowPauseTimer(seconds);
    if (OverviewParent* panel = OverviewParent::Instance()) panel->ShowPauseTimer(seconds);
}

void OverviewPauseView::HidePauseTimer() {
    TacticsPauseView::HidePauseTimer();
    if (OverviewParent* panel = OverviewParent::Instance()) panel->HidePauseTimer();
}

void OverviewPauseView::ShowMinimapMarkers() {
    TacticsPauseView::ShowMinimapMarkers();
    if (MatchMinimap* minimap = MatchMinimap::instance()) minimap->SetPlayerUIVisible(true);
}

// Opens the overview tab in one place only. The cast gives null for a missing system as well as
// for one of another type, so either of these, or a system without an overview button, falls
// through to the tab strip.
void OverviewPauseView::OpenOverviewTab() {
    TacticsPauseView::OpenOverviewTab();
    // The generated overview tab when there is one; else the strip's own.
    if (auto* system = dynamic_cast<TabSystem_Overview*>(TabSystem::Find(TabSystem_Overview::kId)))
        if (TabSystemButton* button = system->OverviewButton()) {
            // Returning after this keeps the tab strip from being forced open as well.
            button->Open();
            return;
        }
    if (OverviewTabSelection* tabs = OverviewTabSelection::Instance()) tabs->ForceOverviewTab();
}

}  // namespace overlay
