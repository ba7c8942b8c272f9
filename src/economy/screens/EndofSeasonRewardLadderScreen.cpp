/*
 * Lists the end-of-season packs as rows, with the next tier on top and the club's own below it,
 * and turns presses into modals and backend calls. Ranking up goes from RankUpReward through a
 * confirmation to RankUpConfirmed, whose call carries the RefreshTiers event that redraws the
 * rows. Opening the pack steps through the account's player picks one modal at a time, then sends
 * one request. PopulateUI sorts the tiers and sets currentTierIndex, which the row and rank-up
 * code depend on; currentPick keeps the place among the picks.
 */
#include "economy/screens/EndofSeasonRewardLadderScreen.h"

#include "app/account/GVXAccount.h"
#include "app/analytics/FirebaseEventLogger.h"
#include "app/backend/ServerCallController.h"
#include "app/backend/ServerCallServices.h"
#include "app/backend/requests/OpenEOSRewardPack.h"
#include "app/backend/requests/PurchaseNextEOSPack.h"
#include "app/core/GVXController.h"
#include "app/core/Translation.h"
#include "app/data/StaticData.h"
#include "app/events/AppEvents.h"
#include "app/events/EventManager.h"
#include "economy/screens/CoinsScreen.h"
#include "economy/screens/PlayerPickModal.h"
#include "economy/seasonpass/EndOfSeasonTiers.h"
#include "economy/shop/ShopEvents.h"
#include "economy/shop/ShopInstall.h"
#include "platform/Debug.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/club/screens/ScreenParts.h"
#include "ui/modals/ModalController.h"
#include "ui/shell/TextCase.h"

#include <map>

namespace GVX {
namespace {

constexpr const char* OptionsPanel = "Modal_Template/Content/ScrollView/Viewport/OptionsPanel";

std::string numbered(const std::string& text, std::int64_t n) {
    return Translation::TemplateReplace(text, {{"Number", std::to_string(n)}});
}

// Returns a fresh copy in whatever order the static data has at that moment. Indexes into it
// follow the thresholds only after GetEndOfSeasonRewardsDataForClubValue has stored the sorted
// list. Missing data, or data that is not an array, gives an empty list and so a ladder without
// rows.
std::vector<nlohmann::json> tiers() {
    const auto& meta = StaticData::EndOfSeasonPacksMeta;
    if (!meta || !meta->is_array()) return {};
    return {meta->begin(), meta->end()};
}

// A threshold that is missing or not stored as an integer counts as 0; a floating-point 500.0 does
// too.
std::int64_t thresholdOf(const nlohmann::json& tier) {
    const auto found = tier.find("ClubValue");
    return found != tier.end() && found->is_number_integer() ? found->get<std::int64_t>() : 0;
}

// Amounts summed by card type, in the order each type first appears.
std::vector<std::pair<std::int32_t, std::int64_t>> sumByCardType(const nlohmann::json& list, const char* amountKey) {
    // A vector searched in turn keeps the order of first appearance, which a map would lose. Type
    // 2 with 1, type 5 with 3 and type 2 with 2 become (2, 3) and (5, 3).
    std::vector<std::pair<std::int32_t, std::int64_t>> sums;
    if (!list.is_array()) return sums;
    for (const auto& entry : list) {
        // A missing key counts as 0, but the entry has to be a JSON object, as value() throws on
        // anything else.
        const auto type = entry.value("CardType", std::int32_t{0});
        const auto amount = entry.value(amountKey, std::int64_t{0});
        auto it = std::find_if(sums.begin(), sums.end(), [type](const auto& s) { return s.first == type; });
        if (it == sums.end()) sums.emplace_back(type, amount);
        else it->second += amount;
    }
    return sums;
}

// Makes one card per sum by copying the container's "GreyCards" child, which serves as the
// template. Without that child the container is left as it is.
void setCardImagesForPanel(GameObject* container, const std::vector<std::pair<std::int32_t, std::int64_t>>& sums) {
    Transform* grey = container ? container->transform()->Find("GreyCards") : nullptr;
    if (!grey) return;
    // With a template 80 wide standing at x = 10, the cards stand at 10, 102 and 194.
    auto* from = grey->gameObject()->GetComponent<ui::RectTransform>();
    for (std::size_t i = 0; i < sums.size(); ++i) {
        GameObject* card = Object::Instantiate(grey->gameObject(), container->transform());
        card->name = "GreyCards" + std::to_string(i);
        card->SetActive(true);
        // Cards stand side by side, as far apart as the template is wide.
        if (auto* rt = card->GetComponent<ui::RectTransform>(); rt && from)
            rt->SetAnchoredPosition({from->anchoredPosition().x + (from->sizeDelta().x + 12) * static_cast<float>(i),
                                     from->anchoredPosition().y});
        ScreenParts::SetText(card, "Amount", "x" + std::to_string(sums[i].second));
    }
    // The first copy lies exactly on the template, so the template must go out of sight. This runs
    // for an empty list too, which then shows no card.
    grey->gameObject()->SetActive(false);
}

void closeConfirmation() {
    if (ModalController::Instance) ModalController::Instance->CloseModal(UIConstants::Modal::Generic);
}

// Sends the call if the app and its call controller exist and drops it silently otherwise. A
// ServerCallException is logged here so that it does not escape into the click or event that
// started the request.
void request(const std::shared_ptr<ServerCallBase>& call) {
    GVXController* app = GVXController::Instance.get();
    if (!app || !app->ServerCallController) return;
    try {
        app->ServerCallController->RequestServerCall(call);
    } catch (const ServerCallException& refused) {
        Debug::Log(std::string("EndofSeasonRewardLadderScreen: ") + refused.what());
    }
}

}  // namespace

// Confirming spends nothing by itself: it emits RankUpPurchaseConfirmed, and the ladder screen
// answers that with the backend call.
ConfirmRankUpModalOpts::ConfirmRankUpModalOpts(std::int64_t coins) : coinsNeeded(coins) {
    isPurchase = false;
    cancelButtonEnabled = true;
    // The buttons keep copies of the actions, not the record.
    OnConfirm = [] {
        // Closed before the event goes out, so that the close cannot hit a modal opened by one of
        // the event's listeners.
        closeConfirmation();
        ScreenParts::Bus().Emit(RankUpPurchaseConfirmed());
    };
}

void ConfirmRankUpModalOpts::InitModalData() const {
    SetText(Title, Translation::GetText("gvx-rank-up-title"));
    SetText(Content, numbered(Translation::GetText("gvx-rank-up-confirm"), coinsNeeded));
}

// Here the amount is the shortfall, not the price: RankUpReward passes the price less the coins
// the user has.
ConfirmShowCoinsScreenModalOpts::ConfirmShowCoinsScreenModalOpts(std::int64_t coins) : coinsNeeded(coins) {
    isPurchase = false;
    cancelButtonEnabled = true;
    OnConfirm = [] {
        closeConfirmation();
        ScreenParts::Bus().Emit(ShowCoinsScreen());
    };
}

void ConfirmShowCoinsScreenModalOpts::InitModalData() const {
    SetText(Title, Translation::GetText("gvx-get-more-credits"));
    SetText(Content, numbered(Translation::GetText("gvx-get-more-credits-confirm"), coinsNeeded));
}

// Finds the club's tier and, as a side effect, writes the sorted list back to the static data.
// That write is what makes the returned index fit later calls of tiers(), which read the static
// data anew. The result is empty when the club value reaches no tier.
std::optional<std::size_t> EndofSeasonRewardLadderScreen::GetEndOfSeasonRewardsDataForClubValue(std::int64_t clubValue) {
    std::vector<nlohmann::json> list = tiers();
    const auto found = EndOfSeasonTiers::TierForClubValue(list, clubValue);
    // Absent data stays absent; data that is present but not an array is replaced by an empty
    // array.
    if (StaticData::EndOfSeasonPacksMeta) StaticData::EndOfSeasonPacksMeta = nlohmann::json(list);
    return found;
}

// One coin for every 20 points missing, rounded down. From 3990 to a threshold of 5000 the gap is
// 1010, which gives 50 coins. The screen uses the result for its balance check and for the amounts
// in its dialogs.
std::int64_t EndofSeasonRewardLadderScreen::RankUpPrice(std::int64_t nextThreshold, std::int64_t clubValue) {
    return (nextThreshold - clubValue) / 20;
}

void EndofSeasonRewardLadderScreen::Awake() {
    BackBtnFunc = UIConstants::BackBtnType::NoFunction;
    ShowTopBar = false;
    ShowBottomBar = false;
    SetupScreen();
    // Each listener added here needs its counterpart in the destructor, or the bus would go on
    // calling a destroyed screen.
    EventManager& bus = ScreenParts::Bus();
    bus.AddListener(this, &EndofSeasonRewardLadderScreen::RefreshTiersUI);
    bus.AddListener(this, &EndofSeasonRewardLadderScreen::OnPlayerPicked);
    bus.AddListener(this, &EndofSeasonRewardLadderScreen::RankUpConfirmed);
    bus.AddListener(this, &EndofSeasonRewardLadderScreen::onShowCoinsScreen);
    // Tells the destructor that there are listeners to remove; a screen whose Awake never ran
    // leaves the bus alone.
    listening_ = true;
    GameObject* root = gameObject();
    tierList = ScreenParts::Object(root, "Modal_Template/Content/ScrollView");
    if (GameObject* shop = ScreenParts::Object(root, "Modal_Template/Content/CoinsScreen")) {
        coinsScreen = shop->GetComponent<CoinsScreen>();
        // The shop starts hidden and empty; ToggleCoinsScreen fills it when it is first opened.
        shop->SetActive(false);
    }
    if (GameObject* toggle = ScreenParts::Object(root, "Modal_Template/TopPanel/ShopToggleButton"))
        if (auto* button = toggle->GetComponent<ui::Button>()) {
            toggleShopButton = button;
            button->onClick.AddListener([this] { ToggleCoinsScreen(); });
        }
    // Has to follow the lookup of the toggle button, as captionToggle does nothing without one.
    captionToggle("gvx-get-more-coins");
    rewardTierBoxParent = ScreenParts::Object(root, OptionsPanel);
    // The row found here is the template that PopulatePackContentsRow copies. It is hidden further
    // down and never filled in itself.
    if (GameObject* parent = rewardTierBoxParent.get())
        if (Transform* row = parent->transform()->Find("RewardTierBox")) rewardTierBoxObject = row->gameObject();
    coinsText = ScreenParts::Text(root, "Modal_Template/TopPanel/Credits/Left/Amount");
    currentClubValueAmountText = ScreenParts::Text(root, "Modal_Template/TopPanel/CurrentClubValue/ClubValueAmount");
    if (ui::Text* t = currentClubValueAmountText.get()) t->text = std::to_string(ScreenParts::Account().Club_Value());
    ScreenParts::SetKey(root, "Modal_Template/TopPanel/CurrentClubValue/ClubValueTitle", "gvx-current-club-value");
    if (GameObject* row = rewardTierBoxObject.get()) row->SetActive(false);
    // Adds the players on offer to the static data before a pick modal can be opened for them.
    for (const auto& pick : ScreenParts::Account().endOfSeasonData().PlayerPicks)
        if (!pick.PlayerData.empty()) StaticData::AddPlayerData(pick.PlayerData);
    SetCredits();
    FirebaseEventLogger::LogEvent("viewEndOfSeasonLadder", false);
}

EndofSeasonRewardLadderScreen::~EndofSeasonRewardLadderScreen() {
    if (!listening_) return;
    EventManager& bus = ScreenParts::Bus();
    bus.RemoveListener(this, &EndofSeasonRewardLadderScreen::RefreshTiersUI);
    bus.RemoveListener(this, &EndofSeasonRewardLadderScreen::OnPlayerPicked);
    bus.RemoveListener(this, &EndofSeasonRewardLadderScreen::RankUpConfirmed);
    bus.RemoveListener(this, &EndofSeasonRewardLadderScreen::onShowCoinsScreen);
}

void EndofSeasonRewardLadderScreen::OnEnable() {
    BaseScreenUI::OnEnable();
    // The purchases of its coins shop, while it shows.
    if (ShopLoader* loader = ShopInstall::Loader(); loader && !shopBus_) {
        // Keeping the bus marks the listeners as added, so enabling twice does not add them twice.
        // OnDisable also compares it with the current loader's bus.
        shopBus_ = &loader->Events;
        shopBus_->AddListener(this, &EndofSeasonRewardLadderScreen::PurchaseUpgradeCompleted);
        shopBus_->AddListener(this, &EndofSeasonRewardLadderScreen::PurchaseUpgradeFailed);
    }
    PopulateUI();
    const auto& picks = ScreenParts::Account().endOfSeasonData().PlayerPicks;
    // A pick already made means that the picking was broken off earlier, so it resumes without a
    // press. With the first of three done, the second is offered; with all three done, the pack is
    // opened at once.
    const bool begun = std::any_of(picks.begin(), picks.end(), [](const PlayerPicks& p) { return p.Picked; });
    if (begun) ShowPlayerPick();
}

void EndofSeasonRewardLadderScreen::OnDisable() {
    // Only from the loader it listened to, and only while that loader lives.
    if (shopBus_ && ShopInstall::Loader() && &ShopInstall::Loader()->Events == shopBus_) {
        shopBus_->RemoveListener(this, &EndofSeasonRewardLadderScreen::PurchaseUpgradeCompleted);
        shopBus_->RemoveListener(this, &EndofSeasonRewardLadderScreen::PurchaseUpgradeFailed);
    }
    // Cleared even when the old loader is gone, so the next OnEnable can listen to the loader that
    // exists then.
    shopBus_ = nullptr;
}

void EndofSeasonRewardLadderScreen::captionToggle(const char* key) {
    if (ui::Button* b = toggleShopButton.get())
        ScreenParts::SetText(b->gameObject(), "Text", Translation::GetText(key));
}

bool EndofSeasonRewardLadderScreen::CoinsScreenShown() const {
    const CoinsScreen* shop = coinsScreen.get();
    return shop && shop->gameObject()->activeSelf();
}

void EndofSeasonRewardLadderScreen::ToggleCoinsScreen() {
    CoinsScreen* shop = coinsScreen.get();
    if (!shop) return;
    // The shop's own active flag is the only state: the tier list always gets the opposite value,
    // and the caption names what the next press will do.
    const bool show = !CoinsScreenShown();
    shop->gameObject()->SetActive(show);
    if (GameObject* list = tierList.get()) list->SetActive(!show);
    captionToggle(show ? "gvx-go-back" : "gvx-get-more-coins");
    // Filled on the first opening only; later ones show the same contents again.
    if (show && !coinsFilled_) {
        shop->RepopulateShop(CoinsShown);
        coinsFilled_ = true;
    }
}

void EndofSeasonRewardLadderScreen::PurchaseUpgradeCompleted(const Shop::Events::PurchaseComplete&) {
    // The balance is the one the backend's reply left on the account.
    ServerCallServices::ShowToast(Translation::GetText("gvx-purchased"));
    SetCredits();
    // Goes back to the ladder after a purchase. The rows need no redraw, since they depend on the
    // club value and not on the coins.
    if (CoinsScreenShown()) ToggleCoinsScreen();
}

// Only reports the reason; the shop stays open so the user can try again.
void EndofSeasonRewardLadderScreen::PurchaseUpgradeFailed(const Shop::Events::PurchaseError& e) {
    ServerCallServices::ShowToast(
        Translation::TemplateReplace(Translation::GetText("gvx-error-purchasing"), {{"Name", e.reasonString.value_or("")}}));
}

void EndofSeasonRewardLadderScreen::SetCredits() {
    if (ui::Text* t = coinsText.get()) t->text = std::to_string(ScreenParts::Account().PremiumCurrency());
}

// Rebuilds the whole ladder from the account and the static data, so it can be called after any
// change to the club value.
void EndofSeasonRewardLadderScreen::PopulateUI() {
    // Drawn anew each time: the rows of an earlier showing go first.
    for (auto& row : rewardObjectsList)
        if (GameObject* go = row.get()) Object::Destroy(go);
    rewardObjectsList.clear();
    // Must come before the list is read, because it puts the static data in the order that the
    // index refers to.
    const auto current = GetEndOfSeasonRewardsDataForClubValue(ScreenParts::Account().Club_Value());
    const std::vector<nlohmann::json> list = tiers();
    allTiersCounter = static_cast<std::int32_t>(list.size());
    // The value -1 stands for no tier reached, which makes the lowest tier, index 0, the next one.
    currentTierIndex = current ? static_cast<std::int32_t>(*current) : -1;
    int row = 0;
    // Of five tiers with the club in tier 2, the rows show 3, 2, 0, 1, 4. With no tier reached
    // they show 0, 1, 2, 3, 4, and at the top tier, where there is no next, 4, 0, 1, 2, 3.
    const auto next = static_cast<std::size_t>(currentTierIndex + 1);
    if (next < list.size()) PopulatePackContentsRow(next, row++);
    if (current) PopulatePackContentsRow(*current, row++);
    for (std::size_t i = 0; i < list.size(); ++i)
        if (i != next && (!current || i != *current)) PopulatePackContentsRow(i, row++);
    if (GameObject* t = rewardTierBoxObject.get()) t->SetActive(false);
}

// The tier index picks the data and the row index only the position on screen. currentTierIndex
// has to be up to date, as it decides which buttons the row gets.
void EndofSeasonRewardLadderScreen::PopulatePackContentsRow(std::size_t tierIndex, int rowIndex) {
    GameObject* parent = rewardTierBoxParent.get();
    GameObject* original = rewardTierBoxObject.get();
    const std::vector<nlohmann::json> list = tiers();
    if (!parent || !original || tierIndex >= list.size()) return;
    // Refers into the local copy of the list, which ends with this call, so the listeners set
    // below must not keep it.
    const nlohmann::json& tier = list[tierIndex];
    GameObject* row = Object::Instantiate(original, parent->transform());
    row->name = "RewardTierBox" + std::to_string(rowIndex);
    // The template is hidden, so its copy is switched on explicitly.
    row->SetActive(true);
    // Remembered so that the next PopulateUI can destroy the row.
    rewardObjectsList.emplace_back(row);
    // Rows stand one under another, as far apart as the template is tall.
    auto* from = original->GetComponent<ui::RectTransform>();
    // With a template 100 tall at y = 0, the rows stand at 0, -112 and -224.
    if (auto* rt = row->GetComponent<ui::RectTransform>(); rt && from)
        rt->SetAnchoredPosition({from->anchoredPosition().x,
                                 from->anchoredPosition().y - (from->sizeDelta().y + 12) * static_cast<float>(rowIndex)});

    const bool current = static_cast<std::int32_t>(tierIndex) == currentTierIndex;
    // With no tier reached, index 0 matches here and no row matches as the current one.
    const bool next = static_cast<std::int32_t>(tierIndex) == currentTierIndex + 1;
    ScreenParts::SetKey(row, "RewardContents/RewardTitle", tier.value("PackName", std::string()));
    ScreenParts::SetText(row, "PackImage/ClubValueAmount", std::to_string(thresholdOf(tier)));
    ScreenParts::SetActive(row, "DraftLevelImage", current);
    ScreenParts::SetKey(row, "RewardContents/Contents/BottomPanelPlayers/ContainsText", "gvx-pack-players");
    ScreenParts::SetKey(row, "RewardContents/Contents/BottomPanelPicks/ContainsText", "gvx-player-picks");
    // A tier without picks or without contents gives an empty list, which leaves that panel
    // without cards.
    setCardImagesForPanel(ScreenParts::Object(row, "RewardContents/Contents/BottomPanelPicks/ContentsContainer"),
                          sumByCardType(tier.value("playerPicks", nlohmann::json::array()), "AmountofPlayerPicks"));
    setCardImagesForPanel(ScreenParts::Object(row, "RewardContents/Contents/BottomPanelPlayers/ContentsContainer"),
                          sumByCardType(tier.value("PackContent", nlohmann::json::array()), "AmountOfCardType"));
    ui::Image* background = row->GetComponent<ui::Image>();
    ui::Button* pack = ScreenParts::Button(row, "PackImage/x_Button_Primary");
    if (current) {
        if (background) background->color = CurrentTier;
        if (pack) {
            // Cleared first, so one press leads to a single call of ShowPlayerPick.
            pack->onClick.RemoveAllListeners();
            pack->onClick.AddListener([this] { ShowPlayerPick(); });
        }
        ScreenParts::SetText(row, "PackImage/x_Button_Primary/ButtonText", ToUpperText(Translation::GetText("gvx-openpack")));
        ScreenParts::SetActive(row, "CurrentRewardImage", true);
        ScreenParts::SetActive(row, "PackImage/x_Button_Primary", true);
    } else if (next) {
        // Only the tier right above the club's gets the rank-up button, so the ladder is climbed
        // one tier at a time.
        if (background) background->color = NextTier;
        ScreenParts::SetActive(row, "Tierline", true);
        if (ui::Button* b = ScreenParts::Button(row, "Tierline/x_Button_Primary")) {
            b->onClick.RemoveAllListeners();
            b->onClick.AddListener([this] { RankUpReward(); });
        }
        ScreenParts::SetText(row, "Tierline/x_Button_Primary/ButtonText", ToUpperText(Translation::GetText("gvx-rank-up")));
        ScreenParts::SetActive(row, "PackImage/x_Button_Primary", false);
    } else {
        // The remaining tiers are there to look at: the open button stays with the club's own
        // tier.
        ScreenParts::SetActive(row, "PackImage/x_Button_Primary", false);
    }
}

// Works out the next tier and its price at the moment of the press. At the top tier there is no
// next one, and the press does nothing.
void EndofSeasonRewardLadderScreen::RankUpReward() {
    const std::vector<nlohmann::json> list = tiers();
    const auto next = static_cast<std::size_t>(currentTierIndex + 1);
    if (next >= list.size()) return;
    GVXAccount& account = ScreenParts::Account();
    const std::int64_t price = RankUpPrice(thresholdOf(list[next]), account.Club_Value());
    const std::int64_t credits = account.PremiumCurrency();
    // With a price of 50 and 30 coins, the user is sent to the coins shop for the missing 20;
    // exactly 50 coins are enough to go on to the confirmation.
    if (credits < price) ScreenParts::Bus().Emit(ConfirmShowCoinsScreenModalOpts(price - credits));
    else ScreenParts::Bus().Emit(ConfirmRankUpModalOpts(price));
}

// The RefreshTiers event travels with the call, and RefreshTiersUI is its listener on this screen.
void EndofSeasonRewardLadderScreen::RankUpConfirmed(const RankUpPurchaseConfirmed&) {
    // The backend charges its own price and answers the new record, coins
    // and club value; a refusal goes through the request's retry dialog.
    request(std::make_shared<PurchaseNextEOSPack>(std::make_shared<RefreshTiers>()));
}

// Reads everything from the account, so the new club value and coins have to be stored there
// before the event goes out. PopulateUI then works out the current tier afresh, which moves the
// marks and buttons.
void EndofSeasonRewardLadderScreen::RefreshTiersUI(const RefreshTiers&) {
    if (ui::Text* t = currentClubValueAmountText.get()) t->text = std::to_string(ScreenParts::Account().Club_Value());
    SetCredits();
    PopulateUI();
}

// Returns the first pick in list order that is not yet made, whatever the name suggests. It also
// sets currentPick, from which OnPlayerPicked counts on; when every pick is made, currentPick
// stays unchanged.
std::optional<std::size_t> EndofSeasonRewardLadderScreen::GetLatestNotCompletedPick() {
    const auto& picks = ScreenParts::Account().endOfSeasonData().PlayerPicks;
    for (std::size_t i = 0; i < picks.size(); ++i)
        if (!picks[i].Picked) {
            currentPick = static_cast<std::int32_t>(i);
            return i;
        }
    return std::nullopt;
}

// Takes one of three ways: without any picks the flow step is completed straight away, with an
// open pick its modal is shown, and with all picks made the pack is opened.
void EndofSeasonRewardLadderScreen::ShowPlayerPick() {
    const auto& picks = ScreenParts::Account().endOfSeasonData().PlayerPicks;
    if (picks.empty()) {
        ScreenParts::Bus().Emit(OnCompletedFlowStep(std::any(FlowStepCompletedDebug{})));
        return;
    }
    if (const auto open = GetLatestNotCompletedPick()) ScreenParts::Bus().Emit(PlayerPickModalOpts(picks[*open]));
    else OpenPack();
}

void EndofSeasonRewardLadderScreen::OnPlayerPicked(const PlayerPicked&) {
    const auto& picks = ScreenParts::Account().endOfSeasonData().PlayerPicks;
    // Moves on by position instead of looking at the Picked flags, so it does not matter whether
    // the flag of the pick just made is already set. With three picks, currentPick 1 leads to the
    // modal for index 2, and the call after that opens the pack.
    if (currentPick + 1 >= static_cast<std::int32_t>(picks.size())) {
        OpenPack();
        return;
    }
    ++currentPick;
    ScreenParts::Bus().Emit(PlayerPickModalOpts(picks[static_cast<std::size_t>(currentPick)]));
}

void EndofSeasonRewardLadderScreen::OpenPack() {
    // The reply finishes the step with the players the pack gave.
    if (opening_) return;
    // Set before the request, so a second press or a repeated pick event sends nothing more.
    opening_ = true;
    request(std::make_shared<OpenEOSRewardPack>());
}

}  // namespace GVX
