/*
 * Carries the scene controller's panel requests to the overlay's widgets, after the base class has
 * noted each one. The overview and tactics-tab requests end with that note when the panel or tab
 * strip is not in the loaded scenes.
 */
#include "match/overlay/OverlayPanels.h"

#include "match/overlay/MatchHalfTimeController.h"
#include "match/overlay/OverviewParent.h"
#include "match/overlay/OverviewTabSelection.h"

namespace overlay {

void OverlayPanels::ShowOverview() {
    ME::MatchOverlayPanels::ShowOverview();
    if (OverviewParent* panel = OverviewParent::Instance()) panel->ShowOverview();
}

void OverlayPanels::HideOverview() {
    ME::MatchOverlayPanels::HideOverview();
    if (OverviewParent* panel = OverviewParent::Instance()) panel->HideOverview();
}

void OverlayPanels::ForceTacticsTabOpen() {
    ME::MatchOverlayPanels::ForceTacticsTabOpen();
    if (OverviewTabSelection* tabs = OverviewTabSelection::Instance()) tabs->ForceTacticsTabOpen();
}

void OverlayPanels::StartHalfTime() {
    ME::MatchOverlayPanels::StartHalfTime();
    MatchHalfTimeController::Instance()->StartHalfTime();
}

}  // namespace overlay
