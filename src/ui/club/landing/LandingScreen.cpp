/*
 * Drives the landing screen through the event bus. Showing the screen raises a set of update
 * events, and the handlers here answer them by reading the account afresh and writing into the
 * panels found by InitReferences. Some handlers raise a further event for a dependent view, such
 * as the division info for its slider and the season-pass level for its claim count. Pack slots
 * are reached by child position through PackSlotView, which both the drawing of the packs and the
 * arrival animation use. The listeners stay registered while the screen is disabled and go only
 * when it is destroyed.
 */
#include "ui/club/landing/LandingScreen.h"

#include "app/account/GVXAccount.h"
#include "app/core/Translation.h"
#include "app/data/StaticData.h"
#include "app/events/EventManager.h"
#include "platform/Preferences.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Button.h"
#include "ui/club/landing/LandingPackSlot.h"
#include "ui/club/landing/LandingScreenAnimatorController.h"
#include "ui/club/landing/SeasonPassClaims.h"
#include "ui/club/screens/ScreenParts.h"
#include "ui/modals/ModalController.h"
#include "ui/shell/UIController.h"

namespace GVX {

namespace {
constexpr const char* RewardsWaitingKey = "SEASON_PASS_REWARDS_WAITING";
}

void LandingScreen::InitReferences() {
    GameObject* root = gameObject();
    // This method runs on every enable and again on the first update. The flag keeps each handler
    // registered once; otherwise one event would run it several times.
    if (!listening_) {
        EventManager& bus = ScreenParts::Bus();
        bus.AddListener(this, &LandingScreen::SetSeasonPassValues);
        bus.AddListener(this, &LandingScreen::SetDivisionInfo);
        bus.AddListener(this, &LandingScreen::SetMatchPacks);
        bus.AddListener(this, &LandingScreen::UpdateTranslationLanguage);
        bus.AddListener(this, &LandingScreen::SetSeasonPassPackCount);
        bus.AddListener(this, &LandingScreen::PlayPackRecievedAniamtion);
        listening_ = true;
    }
    // The outer panels are looked up first, because the later lookups start from their handles.
    centrePanel = ScreenParts::Object(root, "LandingOverlay/CentrePanel");
    leftPanel = ScreenParts::Object(root, "LandingOverlay/LeftPanel");
    seasonPassContainer = ScreenParts::Object(root, "LandingOverlay/SeasonPassContainer");
    seasonPassDisplay = ScreenParts::Object(seasonPassContainer.get(), "SeasonPass");
    seasonPassClaim = ScreenParts::Object(seasonPassContainer.get(), "SeasonPassClaim");
    divisionContainer = ScreenParts::Object(centrePanel.get(), "DivisionInfo");
    packsContainer = ScreenParts::Object(leftPanel.get(), "PacksContainer/BottomPanel");
    SetupButtonOnClicks();
}

void LandingScreen::SetupButtonOnClicks() {
    if (ui::Button* shop = ScreenParts::Button(leftPanel.get(), "Shop")) {
        // Setup is repeated with every InitReferences, so the old listener is cleared first;
        // otherwise one click would change the screen several times.
        shop->onClick.RemoveAllListeners();
        shop->onClick.AddListener([] {
            if (UIController::Instance) UIController::Instance->ChangeScreen(UIConstants::Screen::ShopHome, true);
        });
    }
    if (ui::Button* pass = seasonPassContainer ? seasonPassContainer->GetComponent<ui::Button>() : nullptr) {
        pass->onClick.RemoveAllListeners();
        pass->onClick.AddListener([] {
            if (ModalController::Instance) ModalController::Instance->ShowModal(UIConstants::Modal::SeasonPass);
        });
    }
}

void LandingScreen::TriggerLandingPageEventsOnShow() {
    EventManager& bus = ScreenParts::Bus();
    bus.Emit(UpdateBadgeKit{});
    bus.Emit(UpdateNameplate{});
    bus.Emit(UpdateMatchPacks{});
    bus.Emit(UpdateFreePack{});
    bus.Emit(UpdateSeasonPass{});
    bus.Emit(UpdateDivisionInfo{});
}

void LandingScreen::UpdateTranslationLanguage(const UpdateTranslations&) {
    // The slot objects are named "1" to "4" in the layout, whereas PackSlotView counts them from
    // 0.
    for (int slot = 1; slot <= 4; ++slot)
        ScreenParts::SetKey(packsContainer.get(), std::to_string(slot) + "/Empty", "gvx-empty-slot");
    ScreenParts::SetKey(leftPanel.get(), "Shop/ImagePanel/ButtonText", "gvx-pn-title-shop");
    ScreenParts::SetKey(seasonPassDisplay.get(), "Text", "gvx-season-pass");
    ScreenParts::SetKey(seasonPassClaim.get(), "Text", "gvx-claim-rewards");
}

void LandingScreen::SetSeasonPassValues(const UpdateSeasonPass&) {
    const std::int32_t level = ScreenParts::Account().battlePassData().Level;
    ScreenParts::SetText(seasonPassDisplay.get(), "Lvl", "LVL " + std::to_string(level));
    // A rewards-waiting mark left over at level 0 is dropped. The key must be deleted before the
    // event is raised, since that event comes back to this handler: the second pass finds no key
    // and goes on to the pack count. With the key still there, each pass would raise the next.
    if (Preferences::HasKey(RewardsWaitingKey) && level == 0) {
        Preferences::DeleteKey(RewardsWaitingKey);
        ScreenParts::Bus().Emit(UpdateSeasonPass{});
    } else {
        ScreenParts::Bus().Emit(UpdateSeasonPassPackCount{});
    }
}

void LandingScreen::SetSeasonPassPackCount(const UpdateSeasonPassPackCount&) {
    GVXAccount& account = ScreenParts::Account();
    const UsersBattlePass pass = account.battlePassData();
    static const std::vector<BattlePassLevel> none;
    // Before the static data is loaded the empty list stands in, which gives a count of 0 and
    // shows the level display instead of the claim prompt.
    const auto& levels = StaticData::BattlePassData ? *StaticData::BattlePassData : none;
    seasonPassClaims = SeasonPassClaimCount(levels, pass.Level, pass.IsPremium, account.Packs());
    // The two tests are exact opposites, so one of the two views is shown at a time: a count of 0
    // shows the level, 1 or more shows the claim prompt.
    if (seasonPassClaim) seasonPassClaim->SetActive(seasonPassClaims > 0);
    if (seasonPassDisplay) seasonPassDisplay->SetActive(seasonPassClaims < 1);
}

void LandingScreen::SetDivisionInfo(const UpdateDivisionInfo&) {
    GVXAccount& account = ScreenParts::Account();
    const UsersDivision division = account.Division();
    ScreenParts::SetText(divisionContainer.get(), "DivisionValue",
                         Translation::TemplateReplace(Translation::GetText("gvx-division"),
                                                      {{"Number", std::to_string(account.DivisionNumberNormalised())}}));
    // The crest is asked for by a number one above the division id, so id 0 loads crest 1.
    UIController::LoadDivisionCrest(ScreenParts::Image(divisionContainer.get(), "Crest"), division.DivisionID + 1);
    ScreenParts::SetText(divisionContainer.get(), "GamesRemaining",
                         Translation::TemplateReplace(Translation::GetText("gvx-games"),
                                                      {{"Current Number Games", std::to_string(division.GetGamesRemaining())},
                                                       {"Total Number Games", std::to_string(division.overallDivGames)},
                                                       {"Seperator", "/"}}));
    // The points bar has its own component, which is told to redraw through this event.
    ScreenParts::Bus().Emit(UpdateDivisionSlider{});
}

void LandingScreen::SetMatchPacks(const UpdateMatchPacks&) {
    GVXAccount& account = ScreenParts::Account();
    // One flag for the whole account, handed to every slot view, so a slot can tell that a timer
    // runs somewhere even if it is not its own.
    const bool unlocking = account.IsPackOpening();
    // The n-th slot of the account, in key order, is drawn by the n-th slot
    // view; the views past the account's slots are empty.
    int n = 0;
    for (const auto& [key, pack] : account.TimedPacks()) {
        // Packs beyond the panel's children are not drawn. n also carries over into the loop
        // below: with 3 packs and 4 children it ends at 3, and that loop empties the view at index
        // 3.
        if (!packsContainer || n >= packsContainer->transform()->childCount()) break;
        if (LandingPackSlot* view = PackSlotView(n)) view->InitPack(key, pack, unlocking);
        ++n;
    }
    // Empty views have no account key, so their position from 0 is passed in its place.
    for (; packsContainer && n < packsContainer->transform()->childCount(); ++n)
        if (LandingPackSlot* view = PackSlotView(n)) view->InitPack(n, std::nullopt, unlocking);
}

// Returns null for an index outside the panel's children or when the panel was not found, so
// callers have to test the result.
LandingPackSlot* LandingScreen::PackSlotView(int index) {
    if (!packsContainer || index < 0 || index >= packsContainer->transform()->childCount()) return nullptr;
    return LandingPackSlots::ViewOf(packsContainer->transform()->GetChild(index)->gameObject(), index);
}

LandingScreenAnimatorController* LandingScreen::AnimatorController() {
    auto* controller = gameObject()->GetComponent<LandingScreenAnimatorController>();
    if (!controller) controller = gameObject()->AddComponent<LandingScreenAnimatorController>();
    // The controller counts slots from 1 and the panel from 0, so slot 1 becomes index 0. The
    // controller's cleared value 0 becomes -1, for which PackSlotView returns null. An already
    // installed SlotView is kept.
    if (!controller->SlotView) controller->SlotView = [this](std::int32_t slot) { return PackSlotView(slot - 1); };
    return controller;
}

void LandingScreen::PlayPackRecievedAniamtion(const PlayPackRecieved& e) {
    // The redraw is requested before the arrival starts, as the new pack has to be bound to its
    // slot for the effect to make sense.
    ScreenParts::Bus().Emit(UpdateMatchPacks{});
    queuedPackSlot = e.packslotKey;
    LandingScreenAnimatorController* controller = AnimatorController();
    // The values must be readied first: SetAnimatorPackValues plays nothing while no arrival is
    // queued.
    controller->ReadyPackAnimationValues(e.packslotKey);
    controller->SetAnimatorPackValues();
}

void LandingScreen::OnEnable() {
    BaseScreenUI::OnEnable();
    // References and listeners have to be in place before the events go out, or the handlers would
    // not be called or would have no panels to fill.
    InitReferences();
    TriggerLandingPageEventsOnShow();
    ScreenParts::Bus().Emit(SetTopAndBottomBarInteractibility{});
}

void LandingScreen::Update() {
    // Work for the first frame only. The flag is set before anything else, so nothing raised below
    // can start it a second time.
    if (!firstShown_) {
        firstShown_ = true;
        BackBtnFunc = UIConstants::BackBtnType::NoFunction;
        InitReferences();
        // A reload of the screen repeats the same events as showing it.
        ReloadDel = [this] { TriggerLandingPageEventsOnShow(); };
        TriggerLandingPageEventsOnShow();
        EventManager& bus = ScreenParts::Bus();
        // The show events do not include the translations, so this one gives the fixed labels,
        // such as the shop button and the empty slots, their first text.
        bus.Emit(UpdateTranslations{});
        bus.Emit(CurrencyValueChanged{});
        bus.Emit(UpdateObjectives{});
    }
    BaseScreenUI::Update();
}

void LandingScreen::OnDestroy() {
    // Without a completed InitReferences there is nothing to remove. The list below has to mirror
    // the one there: a handler left on the bus would be called on a destroyed screen.
    if (!listening_) return;
    EventManager& bus = ScreenParts::Bus();
    bus.RemoveListener(this, &LandingScreen::SetSeasonPassValues);
    bus.RemoveListener(this, &LandingScreen::SetDivisionInfo);
    bus.RemoveListener(this, &LandingScreen::SetMatchPacks);
    bus.RemoveListener(this, &LandingScreen::UpdateTranslationLanguage);
    bus.RemoveListener(this, &LandingScreen::SetSeasonPassPackCount);
    bus.RemoveListener(this, &LandingScreen::PlayPackRecievedAniamtion);
    listening_ = false;
}

}  // namespace GVX
