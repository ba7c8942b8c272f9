#pragma once
// The end-of-season reward ladder, the new season's second screen: one row
// per pack of the backend's ladder ("endOfSeasonPackData"), each reached by
// a club-value threshold, the next pack first, then the club's own, then
// the others from the lowest up. The next pack's row offers the rank-up
// (its price is the backend's to charge: the club value missing to the
// threshold, a twentieth of it in coins); the club's own row opens its
// pack, which first runs the season's player picks one after the other in
// the player pick modal. The backend decides each pick and the pack; its
// opening reply finishes the step. Its own coins shop (the coins tab's
// screen in its layout, its first six bundles) stands in for the ladder
// when the top panel's toggle or the coins confirmation asks for it; a
// bundle bought there goes back to the ladder with the backend's balance.
#include "platform/Color.h"
#include "ui/modals/GenericModalOpts.h"
#include "ui/shell/BaseScreenUI.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <vector>

namespace ui {
class Button;
class Text;
}
namespace Shop::Events {
class PurchaseComplete;
class PurchaseError;
}

namespace GVX {

class CoinsScreen;
class EventManager;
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
    Handle<CoinsScreen> coinsScreen;
    Handle<GameObject> tierList;
    Handle<ui::Button> toggleShopButton;
    static constexpr int CoinsShown = 6;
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
    // Shows the coins shop in place of the tiers, or the tiers again.
    void ToggleCoinsScreen();
    bool CoinsScreenShown() const;

    ~EndofSeasonRewardLadderScreen() override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void PopulatePackContentsRow(std::size_t tierIndex, int row);
    void SetCredits();
    void RefreshTiersUI(const RefreshTiers&);
    void RankUpConfirmed(const RankUpPurchaseConfirmed&);
    void OnPlayerPicked(const PlayerPicked&);
    void onShowCoinsScreen(const ShowCoinsScreen&) { ToggleCoinsScreen(); }
    void PurchaseUpgradeCompleted(const Shop::Events::PurchaseComplete&);
    void PurchaseUpgradeFailed(const Shop::Events::PurchaseError&);
    void captionToggle(const char* key);
    void OpenPack();
    std::optional<std::size_t> GetLatestNotCompletedPick();
    bool listening_ = false;
    EventManager* shopBus_ = nullptr;
    bool coinsFilled_ = false;
    bool opening_ = false;
};

}  // namespace GVX
