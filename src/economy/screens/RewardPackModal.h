#pragma once
// The post-match reward modal: what a league match earned, the match pack,
// the division pack with the division change, the season-pass rewards of a
// new level and the season-pass XP bar; its season-pass button opens the
// season pass over it; confirming puts the match pack into a timed slot the
// account does not already hold it in, then closes.
#include "app/records/PostMatchRewardsData.h"
#include "ui/modals/BaseModalEvent.h"
#include "ui/modals/BaseModalUI.h"

#include <string>

namespace GVX {

class RewardPackModalOpts : public BaseModalEvent {
public:
    PostMatchRewardsData PostMatchRewards;
    explicit RewardPackModalOpts(PostMatchRewardsData rewards)
        : BaseModalEvent(UIConstants::Modal::RewardPack), PostMatchRewards(std::move(rewards)) {}
};

class RewardPackModal : public BaseModalUI {
public:
    PostMatchRewardsData rewardsData;
    Handle<GameObject> matchPackReward, divisionPackReward, freeSeasonPassReward, premiumSeasonPassReward;
    Handle<GameObject> xpBar, newDivision;
    Handle<ui::Button> confirmButton, seasonPassButton;
    // The division change's animation trigger ("Promotion", "noPromotion",
    // "Relegation"); the menus have no animator, so it is kept and the
    // division panel shows for a change.
    std::string animatorTrigger;

    void InitModal(const EventBase* record) override;
    void Confirm();
    // The season-pass button: the season pass modal over this one.
    static void OpenSeasonPass();

protected:
    void Awake() override;

private:
    void drawDivisions();
    void setTrigger(const std::string& trigger);
};

}  // namespace GVX
