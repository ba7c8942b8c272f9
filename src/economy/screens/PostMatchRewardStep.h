#pragma once
// The step after a division match's post-match screen that sums up what the
// match earned: once the post-match screen has been left for the landing
// screen, the post-match reward modal opens with the match's rewards as the
// backend granted them (the match-ready reply brings them, once). Nothing
// opens after a match the backend reported no rewards for, or when no
// post-match screen was shown.
#include "app/records/PostMatchRewardsData.h"
#include "app/records/UIConstants.h"

#include <optional>

namespace GVX {

class PostMatchRewardStep {
public:
    // Once a frame, with the screen showing: takes the rewards when the
    // post-match screen shows and opens the modal when the landing screen
    // follows it.
    void Update(UIConstants::Screen current);

    bool Waiting() const { return pending_.has_value(); }

private:
    std::optional<PostMatchRewardsData> pending_;
};

}  // namespace GVX
