#include "match/overlay/OverviewPauseView.h"

#include "match/overlay/MatchMinimap.h"
#include "match/overlay/OverviewParent.h"
#include "match/overlay/OverviewTabSelection.h"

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

void OverviewPauseView::OpenOverviewTab() {
    TacticsPauseView::OpenOverviewTab();
    if (OverviewTabSelection* tabs = OverviewTabSelection::Instance()) tabs->ForceOverviewTab();
}

}  // namespace overlay
