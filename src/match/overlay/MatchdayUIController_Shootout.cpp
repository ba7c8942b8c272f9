/*
 * Each shoot-out update first ties the board to the match on display and then opens it if needed.
 * Both steps check the present state, so repeated updates change nothing once they are done.
 */
#include "match/overlay/MatchdayUIController_Shootout.h"

#include "match/day/MatchdayEvents.h"
#include "match/overlay/OverlayMatchDay.h"
#include "match/overlay/PenaltyParent.h"
#include "match/scene/MatchSceneController.h"

namespace overlay {

void MatchdayUIController_Shootout::Start() {
    EventBus().AddListener<ME::MatchdayEvent::LiveUpdateShootout>(this, &MatchdayUIController_Shootout::OnLiveUpdateShootout);
    listening_ = true;
}

void MatchdayUIController_Shootout::OnDestroy() {
    if (listening_)
        EventBus().RemoveListener<ME::MatchdayEvent::LiveUpdateShootout>(this,
                                                                         &MatchdayUIController_Shootout::OnLiveUpdateShootout);
    listening_ = false;
}

void MatchdayUIController_Shootout::OnLiveUpdateShootout(const ME::MatchdayEvent::LiveUpdateShootout& e) {
    PenaltyParent* board = PenaltyParent::Instance();
    if (!board) return;
    // Compared on every update, so a newly shown match gets the board too, even before its
    // shoot-out begins.
    if (ME::cMatch* match = ShownMatch(); match && match->penaltyBoard != board)
        board->AttachTo(match, SceneController()->LifeToken());
    // Once the board is open, later updates no longer touch its scores or names.
    if (!board->init() && e.hasShootout())
        board->GVX_InitPenaltyParent(e.homeScore(), e.awayScore(), TeamName(TeamID::HOME), TeamName(TeamID::AWAY));
}

}  // namespace overlay
