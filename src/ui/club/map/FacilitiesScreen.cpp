/*
 * Draws the facility level, the stadium upgrade button and the training tiles from the account,
 * and turns taps into confirmations or requests. Awake wires the fixed buttons and the event
 * listeners; OnEnable and the events lead to redraws that read the account again, so no field here
 * holds a copy of its records. CheckStadiumUpgradeStatus picks the upgrade button's state and tap
 * handler together and decides through stadiumTimerRunning whether Update counts down. When that
 * countdown reaches zero, Update calls it again to choose the button afresh.
 */
#include "ui/club/map/FacilitiesScreen.h"

#include "app/account/GVXAccount.h"
#include "app/backend/requests/CompleteFacilityLevelUpgrade.h"
#include "app/backend/requests/CompleteTrainingDrill.h"
#include "app/backend/requests/StartFacilityLevelUpgrade.h"
#include "app/core/SceneController.h"
#include "app/core/Helpers.h"
#include "app/core/Translation.h"
#include "app/events/EventManager.h"
#include "platform/Time.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "ui/club/map/FacilitiesData.h"
#include "ui/club/map/TrainingSlotTiles.h"
#include "ui/club/screens/ClubScreenHooks.h"
#include "ui/club/screens/ScreenParts.h"
#include "ui/layout/LayoutFields.h"
#include "ui/modals/GenericModalOpts.h"
#include "ui/modals/ModalController.h"
#include "ui/modals/club/StadiumUpgradeOpts.h"

namespace GVX {

using namespace LayoutFields;

namespace {

constexpr const char* Box = "ScreenContainer/FacilityContainer/StartTrainingBox";

std::string filled(const char* key, std::int64_t n) {
    return Translation::TemplateReplace(Translation::GetText(key), {{"Number", std::to_string(n)}});
}

}  // namespace

void FacilitiesScreen::ReadFields(const nlohmann::json& f) {
    BaseScreenUI::ReadFields(f);
    addedCircleColour = Field(f, "addedCircleColour", addedCircleColour, ColorOf);
    unavailableCircleColor = Field(f, "unavailableCircleColor", unavailableCircleColor, ColorOf);
}

void FacilitiesScreen::Awake() {
    SetupScreen();
    // ShowRewardedVideo is read at the tap, so the player may be installed after Awake; a tap
    // before that does nothing.
    if (ui::Button* ad = ScreenParts::Button(gameObject(), std::string(Box) + "/UpgradeBox/ButtonsHolder/AdButton"))
        ad->onClick.AddListener([] {
            if (ShowRewardedVideo) ShowRewardedVideo();
        });
    // The handler takes the index by value, since it runs long after the loop variable is gone. A
    // tile without a claim button is skipped.
    for (int i = 0; i < Tiles; ++i)
        if (ui::Button* claim = ScreenParts::Button(gameObject(), std::string(Box) + "/TrainingSlots/" +
                                                                      std::to_string(i) + "/PlayerAdded/Claim"))
            claim->onClick.AddListener([this, i] { Claim(i); });
    // OnDestroy removes exactly these three registrations. A listener added here needs its
    // counterpart there, or the bus would go on holding a destroyed screen.
    EventManager& bus = ScreenParts::Bus();
    bus.AddListener(this, &FacilitiesScreen::UpdateSlot);
    bus.AddListener(this, &FacilitiesScreen::OnPostUpgradeComplete);
    bus.AddListener(this, &FacilitiesScreen::OnPostUpgradeStart);
    listening_ = true;
    SetFacilitiesLevel();
}

void FacilitiesScreen::OnDestroy() {
    // The flag is set at the end of the registrations in Awake, so a screen that never got that
    // far removes nothing.
    if (!listening_) return;
    EventManager& bus = ScreenParts::Bus();
    bus.RemoveListener(this, &FacilitiesScreen::UpdateSlot);
    bus.RemoveListener(this, &FacilitiesScreen::OnPostUpgradeComplete);
    bus.RemoveListener(this, &FacilitiesScreen::OnPostUpgradeStart);
    listening_ = false;
}

void FacilitiesScreen::OnEnable() {
    BaseScreenUI::OnEnable();
    // The facilities view draws with the facilities' render quality.
    if (SceneController* scenes = SceneController::Instance())
        scenes->ChangeQuality(SceneController::QualitySetting::FACILITIES, false);
    UpdateFacilitiesScreenUI();
}

void FacilitiesScreen::UpdateFacilitiesScreenUI() {
    for (int i = 0; i < Tiles; ++i) SetSlotStatus(i);
    SetFacilitiesLevel();
    CheckStadiumUpgradeStatus();
}

void FacilitiesScreen::SetFacilitiesLevel() {
    // The stars and the header show this facility level, while the upgrade button counts from the
    // stadium record's Level. They are separate account values.
    const std::int32_t level = ScreenParts::Account().StadiumFacilityLevel();
    GameObject* stars = ScreenParts::Object(gameObject(), std::string(Box) + "/UpgradeBox/CurrentLevelPanel/Level");
    // Child i is lit while i is below the level: level 3 colours children 0, 1 and 2 gold and the
    // rest grey. Children without an Image are passed over.
    if (stars)
        for (int i = 0; i < stars->transform()->childCount(); ++i)
            if (auto* image = stars->transform()->GetChild(i)->gameObject()->GetComponent<ui::Image>())
                image->color = i < level ? Color{0.95f, 0.77f, 0.06f, 1} : Color{0.25f, 0.28f, 0.33f, 1};
    ScreenParts::SetText(gameObject(), std::string(Box) + "/UpgradeBox/HeaderBar/CurrentLevel",
                         filled("gvx-facilities-level", level));
}

void FacilitiesScreen::confirm(UpgradeAsk ask) {
    // The club modals' confirmations send the request on confirm.
    asks.push_back(ask);
    // Read at the tap, so the dialogs that end an upgrade can show the level it started from
    // beside the target level.
    const std::int32_t previous = ScreenParts::Account().Stadium().Level;
    std::shared_ptr<GenericModalOpts> opts;
    switch (ask.kind) {
        case UpgradeButton::Start: opts = std::make_shared<StartStadiumUpgradeOpts>(ask.level); break;
        case UpgradeButton::FinishEarly: opts = std::make_shared<FinishStadiumUpgradeEarlyOpts>(previous, ask.level, 0); break;
        case UpgradeButton::Complete: opts = std::make_shared<FinishStadiumUpgradeOpts>(previous, ask.level, 0); break;
        // Full gets no tap handler, so it has no dialog to open here.
        default: return;
    }
    if (ModalController::Instance) ModalController::Instance->ShowModal(UIConstants::Modal::Generic, opts.get());
}

void FacilitiesScreen::CheckStadiumUpgradeStatus() {
    GVXAccount& account = ScreenParts::Account();
    // A copy, because the tap handlers below capture it and run after this call has returned.
    const ClubStadium stadium = account.Stadium();
    // The stadium record's level, from which the backend counts the next step and its price.
    const std::int32_t level = stadium.Level;
    FacilitiesData data;
    ui::Button* button = ScreenParts::Button(gameObject(), std::string(Box) + "/UpgradeBox/ButtonsHolder/UpgradeBtn");
    GameObject* timer = ScreenParts::Object(gameObject(), std::string(Box) + "/UpgradeBox/UpgradeTimer");
    // This method runs on every refresh. Without clearing first, handlers would pile up and one
    // tap would open several confirmations, some for an outdated state.
    if (button) button->onClick.RemoveAllListeners();
    const char* label = "facilities-upgrade";
    // Off unless the countdown branch below turns it on again; this is what stops Update once the
    // time is up.
    stadiumTimerRunning = false;
    // A build time below 1 means that no upgrade is running; a new stadium record carries -1.
    if (stadium.BuildTime < 1) {
        if (timer) timer->SetActive(false);
        if (level < 8) {
            buttonState = UpgradeButton::Start;
            if (button)
                button->onClick.AddListener([this, level] {
                    // The price is looked up by the current level, not the next: from level 3 to 4
                    // it is entry 3 of the start costs, 12500 cash.
                    const std::int32_t next = level + 1;
                    confirm({UpgradeButton::Start, next, FacilityPrices::StartStadiumUpgradeCost(level)});
                });
        } else {
            buttonState = UpgradeButton::Full;
            label = "gvx-full-upgrade";
        }
    } else if (data.RemainingStadiumUpgradeTime() > 0) {
        buttonState = UpgradeButton::FinishEarly;
        label = "gvx-finish-early";
        if (timer) timer->SetActive(true);
        stadiumTimerRunning = true;
        // The price is worked out at the tap and not when the button is set up, because it falls
        // as time passes. By the FinishEarlyCredits rule, 20 minutes left count as two started
        // quarters and cost 20 credits, and 15 minutes cost 10.
        if (button)
            button->onClick.AddListener([this, stadium] {
                // The price the backend will charge, from its own rule.
                confirm({UpgradeButton::FinishEarly, stadium.UpgradeTargetLevel, FacilitiesData().CalculateStadiumCreditsCost()});
            });
    } else {
        // The time has run out but the record still holds a build time, so the upgrade waits for
        // this tap. Completing it is free, hence the price 0.
        buttonState = UpgradeButton::Complete;
        label = "gvx-upgrade-completed";
        if (timer) timer->SetActive(false);
        if (button)
            button->onClick.AddListener([this, stadium] {
                confirm({UpgradeButton::Complete, stadium.UpgradeTargetLevel, 0});
            });
    }
    ScreenParts::SetKey(button ? button->gameObject() : nullptr, "ButtonText", label);
}

void FacilitiesScreen::SetSlotStatus(int slot) {
    GVXAccount& account = ScreenParts::Account();
    FacilitiesData data;
    // All tiles are derived again although only one is drawn, so a drill's state follows the
    // records and the server clock and not a countdown kept here.
    const std::vector<TrainingSlotTile> tiles = TrainingSlotTiles(account.Training(), data.ServerTime(), Tiles);
    GameObject* tile = ScreenParts::Object(gameObject(), std::string(Box) + "/TrainingSlots/" + std::to_string(slot));
    // Only the upper end is checked here; UpdateSlot keeps negative ids away by turning them into
    // a full refresh.
    if (!tile || slot >= static_cast<int>(tiles.size())) return;
    const TrainingSlotTile& t = tiles[static_cast<std::size_t>(slot)];
    ui::Image* ring = ScreenParts::Image(tile, "Circle");
    switch (t.state) {
        case TrainingSlotTile::State::Locked:
            if (ring) ring->color = unavailableCircleColor;
            // Slots count from 0 and levels from 1, so slot 2 names level 3 as the one that
            // unlocks it.
            ScreenParts::SetText(tile, "PlayerName", filled("gvx-level-unlock", slot + 1));
            ScreenParts::SetActive(tile, "PlayerAdded", false);
            break;
        case TrainingSlotTile::State::Empty:
            if (ring) ring->color = addedCircleColour;
            ScreenParts::SetKey(tile, "PlayerName", "gvx-add-player");
            ScreenParts::SetActive(tile, "PlayerAdded", false);
            break;
        case TrainingSlotTile::State::Running:
        // Both states share one layout and differ in whether Claim or TimeRemaining shows. Both
        // are set each time, because the same tile passes from one state to the other.
        case TrainingSlotTile::State::Finished: {
            const std::optional<Player> p = account.GetPlayer(t.playerID);
            // A drill whose player is not found in the account keeps its tile, with an empty name.
            ScreenParts::SetText(tile, "PlayerName", p ? p->PlayerData().GetSurname(false) : "");
            ScreenParts::SetActive(tile, "PlayerAdded", true);
            const bool finished = t.state == TrainingSlotTile::State::Finished;
            ScreenParts::SetActive(tile, "PlayerAdded/Claim", finished);
            ScreenParts::SetActive(tile, "PlayerAdded/TimeRemaining", !finished);
            if (!finished) ScreenParts::SetText(tile, "PlayerAdded/TimeRemaining", Helpers::FormatTime(t.remaining));
            break;
        }
    }
}

// Nothing is redrawn here: the tile changes when a TrainingUpdated for this slot reaches
// UpdateSlot.
void FacilitiesScreen::Claim(int slot) {
    // A finished drill is claimed free, as the backend completes it.
    ClubScreenHooks::Current().Request(
        std::make_shared<CompleteTrainingDrill>(slot, false, std::make_shared<TrainingUpdated>(slot)));
}

void FacilitiesScreen::UpdateSlot(const TrainingUpdated& e) {
    // A negative slot id stands for no single tile and refreshes the whole screen.
    if (e.slotID < 0) UpdateFacilitiesScreenUI();
    else SetSlotStatus(e.slotID);
}

void FacilitiesScreen::Update() {
    // Runs each frame during a countdown. At zero the status check clears the flag, so the button
    // is not rebuilt on every later frame.
    if (stadiumTimerRunning) {
        FacilitiesData data;
        if (data.RemainingStadiumUpgradeTime() > 0)
            ScreenParts::SetText(gameObject(), std::string(Box) + "/UpgradeBox/UpgradeTimer",
                                 Helpers::FormatTime(data.RemainingStadiumTimeSpan()));
        else
            CheckStadiumUpgradeStatus();
    }
    // The drill countdowns move once a second.
    tileClock_ += Time::deltaTime();
    if (tileClock_ >= 1) {
        // The overshoot is dropped: 0.99 s plus a frame of 0.03 s fires at 1.02 s, and the next
        // sweep comes a full second later. The shown times do not drift, as they are computed from
        // the server clock.
        tileClock_ = 0;
        for (int i = 0; i < Tiles; ++i) SetSlotStatus(i);
    }
    BaseScreenUI::Update();
}

}  // namespace GVX
