/*
 * Shows the season pass as a scrolled strip of level columns with free and premium rewards, plus a
 * button for buying a level boost. The account's pass data and the static level table are read
 * into currentLevel and isPremiumUser, which the drawing, the rank-up button and the scroll target
 * then use, so they must be refreshed first. Two buses drive it: the shop's, heard from Awake to
 * OnDestroy, and the app's, heard only while enabled. A finished boost arrives on the shop bus, is
 * passed on as UpdateSeasonPass on the app bus, and comes back here as a redraw and a glide to the
 * new level.
 */
#include "economy/screens/BattlePassModal.h"

#include "app/account/CustomerDataController.h"
#include "app/account/GVXAccount.h"
#include "app/backend/ServerCallServices.h"
#include "app/core/GVXController.h"
#include "app/core/Helpers.h"
#include "app/core/Translation.h"
#include "app/data/StaticData.h"
#include "app/events/EventManager.h"
#include "app/records/BattlePassReward.h"
#include "economy/cosmetics/CreationAnimation.h"
#include "economy/cosmetics/ObjectiveTab.h"
#include "economy/screens/SeasonPassStrip.h"
#include "economy/screens/ShopPurchaseConfirmations.h"
#include "economy/seasonpass/SeasonPassProgress.h"
#include "economy/shop/ShopInstall.h"
#include "economy/shop/ShopLoader.h"
#include "platform/Debug.h"
#include "platform/Time.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "ui/club/landing/SeasonPassClaims.h"
#include "ui/modals/ModalController.h"
#include "ui/shell/AppBus.h"
#include "ui/shell/TextCase.h"
#include "ui/widgets/WidgetBuilder.h"

#include <algorithm>

namespace GVX {

namespace {

constexpr const char* kContent = "Content/ScrollView/Viewport/RewardRowContainer";
constexpr Color kButton{0.18f, 0.62f, 0.36f, 1};

// Returns a reference, so the empty fallback is static: callers get a valid empty table when the
// static data is not loaded.
const std::vector<BattlePassLevel>& table() {
    static const std::vector<BattlePassLevel> none;
    return StaticData::BattlePassData ? *StaticData::BattlePassData : none;
}

// Takes the last entry as the highest level, so it relies on the table running in rising order. An
// empty table gives 0.
std::int32_t topLevel() {
    const auto& t = table();
    return t.empty() ? 0 : t.back().Level;
}

EventManager* appBus() { return GVXController::Instance ? &GVXController::Instance->Events : nullptr; }

}  // namespace

void BattlePassModal::Awake() {
    HasCloseBtn = true;
    SetUpModalNew();
    if (ui::Text* t = PartComponent<ui::Text>("TopPanel/SeasonTimeRemaining")) seasonEndDateText = t;
    if (GameObject* holder = Part("Content/RankUp")) {
        rankUpParent = holder;
        if (Transform* b = holder->transform()->Find("x_Button_Primary")) {
            rankUpButton = b->gameObject()->GetComponent<ui::Button>();
            if (rankUpButton) rankUpButton->onClick.AddListener([this] { BuyLevelBoost(); });
        }
    }
    if (GameObject* view = Part("Content/ScrollView")) {
        scrollbar = view->GetComponent<ui::ScrollRect>();
        if (scrollbar) {
            if (Transform* viewport = view->transform()->Find("Viewport"))
                scrollbar->viewport = viewport->gameObject()->GetComponent<ui::RectTransform>();
            if (GameObject* content = Part(kContent)) scrollbar->content = content->GetComponent<ui::RectTransform>();
        }
    }
    // The level boost's end, heard on the shop's bus for as long as the modal lives.
    if (ShopLoader* loader = ShopInstall::Loader()) {
        // The bus's address is kept so that OnDestroy can tell whether the loader it subscribed to
        // is still the current one.
        shopBus_ = &loader->Events;
        shopBus_->AddListener(this, &BattlePassModal::PurchaseComplete);
        shopBus_->AddListener(this, &BattlePassModal::PurchaseFailed);
    }
}

void BattlePassModal::OnDestroy() {
    // The stored pointer is only compared, not followed, until the current loader proves to own
    // that same bus. If the loader has gone or been replaced, the old bus may no longer exist, and
    // calling RemoveListener on it would touch freed memory.
    if (shopBus_ && ShopInstall::Loader() && &ShopInstall::Loader()->Events == shopBus_) {
        shopBus_->RemoveListener(this, &BattlePassModal::PurchaseComplete);
        shopBus_->RemoveListener(this, &BattlePassModal::PurchaseFailed);
    }
    shopBus_ = nullptr;
    BaseModalUI::OnDestroy();
}

void BattlePassModal::OnEnable() {
    // The flag keeps this to one subscription, so one event never redraws twice. With no
    // controller yet it stays false, and the next enabling tries again.
    if (EventManager* bus = appBus(); bus && !listening_) {
        bus->AddListener(this, &BattlePassModal::SeasonPassUpdateUI);
        listening_ = true;
    }
    // Must come before the next two calls: DrawRewards colours the number of currentLevel, and
    // SetupRankUpButton compares it with the top level.
    UpdateBattlePassValues();
    DrawRewards();
    SetupRankUpButton();
    // Scrolled once the view has been laid out, a frame on.
    pendingScroll_ = true;
    if (seasonEndDateText) seasonEndDateText->text = CustomerDataController::Instance().GetBattlePassEndDate();
    SetTranslations();
}

void BattlePassModal::OnDisable() {
    if (EventManager* bus = appBus(); bus && listening_) bus->RemoveListener(this, &BattlePassModal::SeasonPassUpdateUI);
    listening_ = false;
}

void BattlePassModal::UpdateBattlePassValues() {
    const UsersBattlePass pass = GVXController::GVXaccount.battlePassData();
    currentLevel = pass.Level;
    isPremiumUser = pass.IsPremium;
}

// Builds the strip once, on the first call that finds both the container and at least two table
// entries, and on later calls only refreshes it. The column count is therefore fixed by the table
// as it stood at that first build.
void BattlePassModal::DrawRewards() {
    GameObject* content = Part(kContent);
    if (!content) return;
    const auto& levels = table();
    const int count = std::max(0, static_cast<int>(levels.size()) - 1);  // entry 0 is never drawn
    if (!strip_ && count > 0) {
        auto* rt = content->GetComponent<ui::RectTransform>();
        // The strip is as tall as its container is laid out and as wide as its columns.
        const float height = rt ? rt->sizeDelta().y : 0;
        // The columns plus 20 units of margin. ScrollPositionFor counts 10 of these to the left of
        // the first column, so the two formulas must change together.
        const float width = 20 + ColumnWidth * static_cast<float>(count);
        if (rt) rt->SetSizeDelta({width, height});
        strip_ = SeasonPassStrip::Build(content->transform(), 0, 0, width, height, count);
        // The level bar stands above the view, not on the scrolled strip.
        if (GameObject* holder = Part("Content/x_LevelProg"))
            if (Transform* bar = strip_->progressFill->transform()->parent()) {
                bar->SetParent(holder->transform(), false);
                if (auto* barRect = bar->gameObject()->GetComponent<ui::RectTransform>()) barRect->Stretch();
            }
    }
    if (!strip_) return;
    UsersBattlePass pass = GVXController::GVXaccount.battlePassData();
    // Draw comes before the loop because setupPackOpening only ever hides a tick and leaves
    // showing it to the strip.
    strip_->Draw(levels, pass, 1);
    // The reached levels' packs still held: their buttons in place of the ticks.
    for (SeasonPassStrip::Column& column : strip_->columns) {
        const BattlePassLevel* entry = SeasonPassProgress::Entry(levels, column.level);
        if (!entry) continue;
        // An unreached level is passed as a null reward instead of being skipped, so that a button
        // left from an earlier draw gets hidden. The premium cell does the same for an account
        // without the premium pass.
        setupPackOpening(column.freeCell->gameObject(), column.reached ? entry->FreeReward : nullptr,
                         column.freeTick->gameObject());
        setupPackOpening(column.premiumCell->gameObject(),
                         column.reached && pass.IsPremium ? entry->PremiumReward : nullptr,
                         column.premiumTick->gameObject());
        currencyAmount(column.freeCell->gameObject(), entry->FreeReward.get());
        currencyAmount(column.premiumCell->gameObject(), entry->PremiumReward.get());
        // The current level's number in green.
        column.number->color = column.level == currentLevel ? Color{0, 1, 0, 1} : Color{1, 1, 1, 1};
    }
}

// Writes the amount on a cash or coin cell and hides the label on others. The -1 means "not a
// currency", so an amount of 0 is still shown; a null reward fails both casts and ends up hidden
// too.
void BattlePassModal::currencyAmount(GameObject* cell, const BattlePassReward* reward) {
    std::int64_t amount = -1;
    if (const auto* cash = dynamic_cast<const FreeCurrencyReward*>(reward)) amount = cash->freeCurrencyAmount;
    if (const auto* coins = dynamic_cast<const PremiumCurrencyReward*>(reward)) amount = coins->premiumCurrencyAmount;
    Transform* existing = cell->transform()->Find("CurrencyAmount");
    if (amount < 0) {
        if (existing) existing->gameObject()->SetActive(false);
        return;
    }
    ui::Text* text = existing ? existing->gameObject()->GetComponent<ui::Text>()
                              : widgets::MakeText(cell->transform(), "CurrencyAmount", widgets::Place::Fill(8), "", 34,
                                                  {0.08f, 0.09f, 0.12f, 1}, ui::TextAnchor::MiddleCenter, true);
    text->gameObject()->SetActive(true);
    text->text = Helpers::FormatNumberString(amount);
}

// Shows the open button only when the reward is a pack and the account holds at least one under
// its key. The button is made on first need, then hidden and shown again on later draws.
void BattlePassModal::setupPackOpening(GameObject* cell, const std::shared_ptr<BattlePassReward>& reward,
                                       GameObject* tick) {
    Transform* existing = cell->transform()->Find("OpenPackButton");
    const auto* pack = dynamic_cast<const PackReward*>(reward.get());
    // Held in a local so that the iterator and the end it is compared with come from the same
    // container.
    const auto packs = GVXController::GVXaccount.Packs();
    const auto held = pack ? packs.find(SeasonPassPackKey(*pack)) : packs.end();
    if (!pack || held == packs.end() || held->second < 1) {
        if (existing) existing->gameObject()->SetActive(false);
        return;
    }
    GameObject* button = existing ? existing->gameObject() : nullptr;
    if (!button) {
        auto* image = widgets::MakeImage(cell->transform(), "OpenPackButton",
                                         widgets::Place{{0, 0}, {1, 0}, {0, 4}, {-8, 44}, {0.5f, 0}}, kButton);
        button = image->gameObject();
        button->AddComponent<ui::Button>();
        widgets::MakeText(button->transform(), "ButtonText", widgets::Place::Fill(2), "", 20, {1, 1, 1, 1},
                          ui::TextAnchor::MiddleCenter, true);
    }
    button->SetActive(true);
    if (Transform* t = button->transform()->Find("ButtonText"))
        if (auto* text = t->gameObject()->GetComponent<ui::Text>()) text->text = Translation::GetText("gvx-openpack");
    auto* tap = button->GetComponent<ui::Button>();
    // The button is reused between draws; without this each redraw would add one more handler, and
    // a single tap would run them all.
    tap->onClick.RemoveAllListeners();
    // The choice between the toast and the opening is made at draw time, so a change in the player
    // cap shows up at the next DrawRewards.
    const auto state = GVXController::GVXaccount.GetAccountPlayerCountState();
    if (state.second == GVXAccount::AccountPlayerCapState::Full) {
        const std::string message = Translation::GetText(state.first);
        tap->onClick.AddListener([message] { ServerCallServices::ShowToast(message); });
    } else {
        // Captures the shared pointer by value, so the reward stays alive as long as the handler
        // does, even after the caller's reference has ended.
        tap->onClick.AddListener([reward] { ObjectiveTab::OpenPack(reward); });
    }
    // A pack still to open shows its button, not the tick.
    tick->SetActive(false);
}

// Hides the whole holder, not just the button, at the top level: with a top of 30 it shows at 29
// and is gone at 30.
void BattlePassModal::SetupRankUpButton() {
    if (rankUpParent) rankUpParent->SetActive(currentLevel < topLevel());
}

// Aims at the next level to reach, capped at the top: with a top of 30, level 12 gives 13 and
// level 30 gives 30.
std::int32_t BattlePassModal::ScrollTargetLevel() const {
    return currentLevel >= topLevel() ? topLevel() : currentLevel + 1;
}

// Gives the container's x that puts the middle of a level's column in the middle of the view. Zero
// is the strip's left end, also returned when either rectangle is missing.
float BattlePassModal::ScrollPositionFor(std::int32_t level) const {
    GameObject* view = Part("Content/ScrollView");
    GameObject* content = Part(kContent);
    auto* viewRect = view ? view->GetComponent<ui::RectTransform>() : nullptr;
    auto* contentRect = content ? content->GetComponent<ui::RectTransform>() : nullptr;
    if (!viewRect || !contentRect) return 0;
    // A view not laid out yet is laid out now.
    if (viewRect->rect().width <= 0) ui::Canvas::UpdateAllLayouts();
    const float viewWidth = viewRect->rect().width;
    const float stripWidth = contentRect->sizeDelta().x;
    const float centre = 10 + ColumnWidth * (static_cast<float>(level) - 0.5f);
    // As an example, take columns 100 wide, ten of them (strip 1020) and a view of 500. Level 5
    // has its centre at 460 and gives -210; level 1 would give 190 and is held at 0; level 10
    // would give -710 and is held at -520. The inner min keeps the lower bound from passing the
    // upper one when the strip is narrower than the view, which std::clamp does not allow.
    return std::clamp(viewWidth / 2 - centre, std::min(0.0f, viewWidth - stripWidth), 0.0f);
}

// Moves the strip at once or starts a glide that Update carries out. A jump cancels a running
// glide, which would otherwise pull the strip away again. A glide starts from the present
// position, so one begun in the middle of another goes on smoothly.
void BattlePassModal::scrollTo(float x, bool glide) {
    GameObject* content = Part(kContent);
    auto* rt = content ? content->GetComponent<ui::RectTransform>() : nullptr;
    if (!rt) return;
    if (!glide) {
        scrolling_ = false;
        rt->SetAnchoredPosition({x, rt->anchoredPosition().y});
        return;
    }
    scrollFrom_ = rt->anchoredPosition().x;
    scrollTo_ = x;
    scrollElapsed_ = 0;
    scrolling_ = true;
}

void BattlePassModal::Update() {
    if (pendingScroll_) {
        pendingScroll_ = false;
        scrollTo(ScrollPositionFor(ScrollTargetLevel()), false);
    }
    if (!scrolling_) return;
    scrollElapsed_ += Time::deltaTime();
    // Capped at 1 so that a long frame lands exactly on the target. From 0 to -200, a quarter of
    // ScrollSeconds in, x is -50.
    const float share = std::min(1.0f, scrollElapsed_ / ScrollSeconds);
    if (GameObject* content = Part(kContent))
        if (auto* rt = content->GetComponent<ui::RectTransform>())
            rt->SetAnchoredPosition({scrollFrom_ + (scrollTo_ - scrollFrom_) * share, rt->anchoredPosition().y});
    if (share >= 1.0f) scrolling_ = false;
}

// Hidden buttons stay in their cells, so finding one is not enough: null is returned unless it is
// switched on.
GameObject* BattlePassModal::OpenPackButton(std::int32_t level, bool premium) const {
    if (!strip_) return nullptr;
    for (const SeasonPassStrip::Column& column : strip_->columns)
        if (column.level == level) {
            Transform* t = (premium ? column.premiumCell : column.freeCell)->transform()->Find("OpenPackButton");
            return t && t->gameObject()->activeSelf() ? t->gameObject() : nullptr;
        }
    return nullptr;
}

// Buys nothing itself. It looks the boost up in the shop and asks for the confirmation over the
// app bus; the outcome is heard in PurchaseComplete or PurchaseFailed.
void BattlePassModal::BuyLevelBoost() {
    ShopLoader* loader = ShopInstall::Loader();
    const Shop::Product* product = loader ? loader->Controller.GetProductByExternalID(LevelBoostID) : nullptr;
    if (!product) {
        Debug::LogError("BattlePassModal: the shop holds no level boost");
        return;
    }
    if (EventManager* bus = appBus()) bus->Emit(ConfirmLevelBoostModalOpts(*product, rankUpParent.get(), ""));
}

void BattlePassModal::PurchaseComplete(const Shop::Events::PurchaseComplete& e) {
    // The shop bus carries purchases of other products as well, and these must not set off a pass
    // update.
    if (e.product.ExternalIdentifier != LevelBoostID) return;
    // The loader has applied the backend's pass record before this runs.
    if (EventManager* bus = appBus()) bus->Emit(UpdateSeasonPass());
}

void BattlePassModal::PurchaseFailed(const Shop::Events::PurchaseError& e) {
    Debug::LogError("Purchase failed: " + e.product.Name);
}

void BattlePassModal::SeasonPassUpdateUI(const UpdateSeasonPass&) {
    // Taken before the refresh overwrites currentLevel, as the gap between the two decides which
    // columns animate.
    const std::int32_t before = currentLevel;
    UpdateBattlePassValues();
    if (seasonEndDateText) seasonEndDateText->text = CustomerDataController::Instance().GetBattlePassEndDate();
    DrawRewards();
    SetupRankUpButton();
    // An update without a level change, such as a new premium status, is redrawn but leaves the
    // strip where the player scrolled it.
    if (currentLevel == before || !strip_) return;
    // The level reached comes in, and the strip slides to it.
    for (const SeasonPassStrip::Column& column : strip_->columns)
        if (column.level > before && column.level <= currentLevel) {
            // Going from level 4 to 6 plays this on columns 5 and 6, in both rows, and the glide
            // below then heads for column 7 if there is one.
            CreationAnimation::Play(column.freeCell->gameObject(), "SeasonPassRankUp");
            CreationAnimation::Play(column.premiumCell->gameObject(), "SeasonPassRankUp");
        }
    scrollTo(ScrollPositionFor(ScrollTargetLevel()), true);
}

void BattlePassModal::SetTranslations() {
    SetModalTitle(ToUpperText(Translation::GetText("gvx-season-pass")));
    if (ui::Text* t = PartComponent<ui::Text>("ContentSideBar/PaidRewardContainer/Text"))
        t->text = ToUpperText(Translation::GetText("gvx-season-pass-gold"));
    if (ui::Text* t = PartComponent<ui::Text>("ContentSideBar/PaidRewardContainer/BulletPoints")) {
        std::string lines;
        // The line break goes before each entry but the first, so the text has no empty line at
        // either end.
        for (const char* key : {"more-rewards", "double-xp", "faster-pack-openings"})
            lines += (lines.empty() ? "" : "\n") + std::string("- ") + ToUpperText(Translation::GetText(key));
        t->text = lines;
    }
    if (rankUpButton)
        if (Transform* t = rankUpButton->transform()->Find("ButtonText"))
            if (auto* text = t->gameObject()->GetComponent<ui::Text>())
                text->text = ToUpperText(Translation::GetText("gvx-rank-up"));
}

}  // namespace GVX
