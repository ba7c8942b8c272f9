/*
 * Ties the match-day event for the commentary bar to the bar's alpha, listening from Start to
 * OnDestroy. The bar is looked up anew for each event, so no pointer to it is kept here.
 */
#include "match/commentary/MatchdayUIController_Commentery.h"

#include "match/commentary/CommenteryUI.h"
#include "match/day/MatchdayContext.h"
#include "match/day/MatchdayEvents.h"

void MatchdayUIController_Commentery::Start() {
    ME::MatchdayContext::instance().events.AddListener(this, &MatchdayUIController_Commentery::OnShowCommentaryBar);
    listening_ = true;
}

void MatchdayUIController_Commentery::OnDestroy() {
    // A component destroyed before its Start ran has nothing to remove.
    if (listening_)
        ME::MatchdayContext::instance().events.RemoveListener(this,
                                                              &MatchdayUIController_Commentery::OnShowCommentaryBar);
    listening_ = false;
}

void MatchdayUIController_Commentery::OnShowCommentaryBar(const ME::MatchdayEvent::ShowCommentaryBar& e) {
    // Without a bar the event is dropped, not stored for a later one.
    if (CommenteryUI* bar = CommenteryUI::Instance()) bar->SetCommenteryAlpha(e.showCommBar() ? 1.0f : 0.0f);
}
