#pragma once
// The end-of-season reward ladder, the new season's second screen: one row
// per pack of the backend's ladder ("endOfSeasonPackData"), each reached by
// a club-value threshold, the next pack first, then the club's own, then
// the others from the lowest up. The next pack's row offers the rank-up
// (its price is the backend's to charge: the club value missing to the
// threshold, a twentieth of it in coins); the club's own row opens its
// pack, which first runs the season's player picks one after the other in
// the player pick modal. The backend decides each pick and the pack; its
// opening reply finishes the step.
#include "platform/Color.h"
#include "ui/modals/GenericModalOpts.h"
#include "ui/shell/BaseScreenUI.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <vector>

namespace ui {
class Text;
}

namespace GVX {

class PlayerPicked;
class RefreshTiers;

// The rank-up was confirmed.
class RankUpPurchaseConfirmed : public EventBase {};
// The coins shop is asked for from the ladder.
class ShowCoinsScreen : public EventBase {};

class ConfirmRankUpModalOpts : public GenericModalOpts {
public:
    std::int64_t coinsNeeded = 0;
    explicit ConfirmRankUpModalOpts(std::int64_t coins);
    void InitModalData() const override;
};

class ConfirmShowCoinsScreenModalOpts : public GenericModalOpts {
public:
    std::int64_t coinsNeeded = 0;
    explicit ConfirmShowCoinsScreenModalOpts(std::int64_t coins);
    void InitModalData() const override;
};

class EndofSeasonRewardLadderScreen : public BaseScreenUI {
public:
    static constexpr Color CurrentTier{0.0f, 1.0f, 77.0f / 255.0f, 1};
    static constexpr Color NextTier{192.0f / 255.0f, 0.0f, 1.0f, 1};

    Handle<GameObject> rewardTierBoxParent;
    Handle<GameObject> rewardTierBoxObject;
    Handle<ui::Text> coinsText;
    Handle<ui::Text> currentClubValueAmountText;
    std::vector<Handle<GameObject>> rewardObjectsList;
    std::int32_t currentTierIndex = 0;
    std::int32_t allTiersCounter = 0;
    std::int32_t currentPick = 0;

    // The ladder's tiers sorted by threshold, lowest first (the shared list
    // is stored back sorted), and the position of the club value's tier;
    // none for a value below every threshold.
    static std::optional<std::size_t> GetEndOfSeasonRewardsDataForClubValue(std::int64_t clubValue);
    // The rank-up's price in coins: the club value missing to the next
    // threshold over 20, truncated.
    static std::int64_t RankUpPrice(std::int64_t nextThreshold, std::int64_t clubValue);

    void PopulateUI();
    void RankUpReward();
    void ShowPlayerPick();

    ~EndofSeasonRewardLadderScreen() override;

protected:
    void Awake() override;
    void OnEnable() override;

private:
    void PopulatePackContentsRow(std::size_t tierIndex, int row);
    void SetCredits();
    void RefreshTiersUI(const RefreshTiers&);
    void RankUpConfirmed(const RankUpPurchaseConfirmed&);
    void OnPlayerPicked(const PlayerPicked&);
    void OpenPack();
    std::optional<std::size_t> GetLatestNotCompletedPick();
    bool listening_ = false;
    bool opening_ = false;
};

}  // namespace GVX
