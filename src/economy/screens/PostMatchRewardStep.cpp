/*
 * Carries one match's rewards from the post-match screen to the landing screen by checking the
 * current screen on each Update.
 */
#include "economy/screens/PostMatchRewardStep.h"

#include "app/backend/requests/GetMatchReadyData.h"
#include "economy/screens/RewardPackModal.h"
#include "ui/shell/AppBus.h"

namespace GVX {

void PostMatchRewardStep::Update(UIConstants::Screen current) {
    using S = UIConstants::Screen;
    if (current == S::PostMatch) {
        // The rewards of the match this post-match screen is of: taken once.
        if (auto& granted = GetMatchReadyData::MatchRewards) {
            PostMatchRewardsData rewards;
            rewards.ResultRewards = std::move(*granted);
            // A moved-from value still tests as present, so without the reset the next Update on
            // this screen would take it again.
            granted.reset();
            pending_ = std::move(rewards);
        }
        return;
    }
    if (!pending_ || current != S::Landing) return;
    const RewardPackModalOpts record(std::move(*pending_));
    // Emptied before the emit, so an Update reached from a listener cannot open the modal twice.
    pending_.reset();
    EmitOnAppBus(record);
}

}  // namespace GVX
