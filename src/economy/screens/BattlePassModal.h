#pragma once
// The season pass modal (SeasonPass, 25): the whole ladder of the pass as a
// strip scrolled sideways, one column a level (its free reward's cell, the
// level's number, its premium reward's cell), drawn from the game's level
// table, the one the backend pays by. Levels reached are drawn in full
// with a tick on each reward granted, levels ahead at half opacity, and the
// premium cells carry a padlock while the pass is not premium. A reached
// level whose reward is a pack the account still holds shows an open-pack
// button instead of the tick (a full squad only hears why it cannot). The
// level bar above the strip shows the progress in the current level, the
// top panel the time left in the season and the side panel what the gold
// pass adds. The rank-up button buys the next level through the shop
// (the level-boost product, for the backend's coins); once the backend has
// sold it the strip is drawn again from the account and slides to the new
// level. The top panel's tooltip shows the pass's tutorial, which points at
// the level bar ("x_LevelProg"), the strip's rows of levels ahead and the
// rank-up. Opened by number from the shop home, the landing screen and the
// post-match reward modal; every opening is built anew.
#include "app/events/AppEvents.h"
#include "economy/shop/Product.h"
#include "economy/shop/ShopEvents.h"
#include "platform/scene/Handle.h"
#include "ui/modals/BaseModalUI.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace ui {
class ScrollRect;
}  // namespace ui

class BattlePassReward;

namespace GVX {

class SeasonPassStrip;
class EventManager;

class BattlePassModal : public BaseModalUI {
public:
    static constexpr const char* LevelBoostID = "tzl_seasonpass_levelupgrade";
    static constexpr float ColumnWidth = 170;
    static constexpr float ScrollSeconds = 0.4f;

    Handle<ui::Text> seasonEndDateText;
    Handle<ui::Button> rankUpButton;
    Handle<GameObject> rankUpParent;
    Handle<ui::ScrollRect> scrollbar;
    std::int32_t currentLevel = 1;
    bool isPremiumUser = false;

    BattlePassModal() = default;
    BattlePassModal(const BattlePassModal& o) : BaseModalUI(o) {}
    BattlePassModal& operator=(const BattlePassModal&) = delete;

    void UpdateBattlePassValues();
    void DrawRewards();
    void SetupRankUpButton();
    void BuyLevelBoost();
    void SetTranslations();
    // The level the strip is scrolled to: the next one, the last at the top.
    std::int32_t ScrollTargetLevel() const;
    // The content's place that puts the level's column in the middle of the
    // view (kept inside the strip).
    float ScrollPositionFor(std::int32_t level) const;
    SeasonPassStrip* strip() const { return strip_; }
    // The open-pack button of a level's free or premium cell (none when not built).
    GameObject* OpenPackButton(std::int32_t level, bool premium) const;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;

private:
    void SeasonPassUpdateUI(const UpdateSeasonPass&);
    void PurchaseComplete(const Shop::Events::PurchaseComplete& e);
    void PurchaseFailed(const Shop::Events::PurchaseError& e);
    // A currency reward's amount written on its cell.
    static void currencyAmount(GameObject* cell, const BattlePassReward* reward);
    void setupPackOpening(GameObject* cell, const std::shared_ptr<BattlePassReward>& reward, GameObject* tick);
    void scrollTo(float x, bool glide);

    SeasonPassStrip* strip_ = nullptr;
    EventManager* shopBus_ = nullptr;
    bool listening_ = false;
    float scrollFrom_ = 0, scrollTo_ = 0, scrollElapsed_ = 0;
    bool scrolling_ = false;
    bool pendingScroll_ = false;
};

}  // namespace GVX
