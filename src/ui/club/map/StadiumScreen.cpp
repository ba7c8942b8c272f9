/*
 * Shows the account's stadium and lets the player edit five cosmetic ids without touching the club
 * record until Save. The picks live in stadiumCosmeticDictionary, which OnEnable refills from the
 * record; a pick that changes an id recolours its image and compares the dictionary with the
 * record to show or hide the save button. Events drive the rest: the translation event refills the
 * texts, and the timer event decides whether Update counts down. Awake has to find the widgets and
 * add the listeners before OnEnable emits those two events.
 */
#include "ui/club/map/StadiumScreen.h"

#include "app/account/GVXAccount.h"
#include "app/backend/requests/SaveUserProfile.h"
#include "app/core/Helpers.h"
#include "app/core/MonetaryHelpers.h"
#include "app/core/Translation.h"
#include "app/events/EventManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/club/map/FacilitiesData.h"
#include "ui/club/screens/ClubScreenHooks.h"
#include "ui/club/screens/ScreenParts.h"
#include "ui/shell/UIController.h"

#include <array>

namespace GVX {

namespace {

constexpr const char* Level = "ScreenContainer/StadiumCurrentLevelContainer";
constexpr const char* TopRow = "ScreenContainer/CustomiseContainer_1/TopRow";

// Names the child of TopRow that holds a kind's title, button and image. The strings have to match
// the scene's object names and the panel list in UpdateStadiumData.
const char* panelOf(StadiumCosmetic kind) {
    switch (kind) {
        case StadiumCosmetic::Seat: return "Seats";
        case StadiumCosmetic::PitchStyle: return "Pitch";
        case StadiumCosmetic::CornerFlag: return "CornerFlags";
        case StadiumCosmetic::NetColour: return "NetColour";
        case StadiumCosmetic::PitchLine: return "PitchLines";
    }
    return "";
}

}  // namespace

// Wraps any id onto the eight colours. Id 11 gives 11 % 8 = 3, then (3 + 8) % 8 = 3; id -3 gives
// -3, then 5. Without the added 8 a negative remainder would become a huge index in the cast to
// size_t.
Color StadiumScreen::CosmeticColour(std::int32_t id) {
    static constexpr std::array<Color, 8> palette{{{0.75f, 0.22f, 0.17f, 1}, {0.18f, 0.53f, 0.76f, 1},
                                                   {0.15f, 0.68f, 0.38f, 1}, {0.95f, 0.77f, 0.06f, 1},
                                                   {0.56f, 0.27f, 0.68f, 1}, {0.90f, 0.49f, 0.13f, 1},
                                                   {0.93f, 0.94f, 0.95f, 1}, {0.17f, 0.24f, 0.31f, 1}}};
    return palette[static_cast<std::size_t>((id % 8 + 8) % 8)];
}

void StadiumScreen::Awake() {
    GameObject* root = gameObject();
    stadiumLevelContainer = ScreenParts::Object(root, Level);
    upgradeTimerContainer = ScreenParts::Object(root, std::string(Level) + "/TimeUntilUpgrade");
    // Either button may be null if the layout lacks it, so every use tests it first.
    upgradeStandsBtn = ScreenParts::Button(root, std::string(Level) + "/UpgradeStadiumBtn");
    saveChangesBtn = ScreenParts::Button(root, "ScreenContainer/SaveBtn");
    if (ui::Button* overview = ScreenParts::Button(root, "ScreenContainer/OverviewButton"))
        overview->onClick.AddListener([] {
            if (UIController::Instance) UIController::Instance->DisableCurrentScreen(true);
        });
    if (saveChangesBtn) saveChangesBtn->onClick.AddListener([this] { Save(); });
    // Each slot's button opens its chooser at the id the screen shows.
    for (StadiumCosmetic kind : {StadiumCosmetic::Seat, StadiumCosmetic::PitchStyle, StadiumCosmetic::CornerFlag,
                                 StadiumCosmetic::NetColour, StadiumCosmetic::PitchLine})
        if (ui::Button* slot = ScreenParts::Button(root, std::string(TopRow) + "/" + panelOf(kind) + "/Button"))
            slot->onClick.AddListener([this, kind] { OpenCosmeticChooser(kind, stadiumCosmeticDictionary[kind]); });
    SetupScreen();
    ToggleUpgradeButton();
    EventManager& bus = ScreenParts::Bus();
    // Each listener added here has its removal in OnDestroy; a new one belongs in both places, as
    // the bus is given a raw pointer to this screen.
    bus.AddListener(this, &StadiumScreen::UpdateStadiumData);
    bus.AddListener(this, &StadiumScreen::UpdateStadiumCosmeticDict);
    bus.AddListener(this, &StadiumScreen::OnPostSave);
    bus.AddListener(this, &StadiumScreen::CheckStadiumUpgradeStatus);
    listening_ = true;
}

void StadiumScreen::OnDestroy() {
    // listening_ is set at the end of Awake, so a screen destroyed without it has nothing to
    // remove, and a second call does nothing.
    if (!listening_) return;
    EventManager& bus = ScreenParts::Bus();
    bus.RemoveListener(this, &StadiumScreen::UpdateStadiumData);
    bus.RemoveListener(this, &StadiumScreen::UpdateStadiumCosmeticDict);
    bus.RemoveListener(this, &StadiumScreen::OnPostSave);
    bus.RemoveListener(this, &StadiumScreen::CheckStadiumUpgradeStatus);
    listening_ = false;
}

void StadiumScreen::OnEnable() {
    BaseScreenUI::OnEnable();
    EventManager& bus = ScreenParts::Bus();
    // UpdateStadiumData listens to this event, so the level and capacity are read afresh on
    // opening along with the texts.
    bus.Emit(UpdateTranslations{});
    // CheckStadiumUpgradeStatus answers this and sets timerRunning again if an upgrade still has
    // time left, since OnDisable cleared it.
    bus.Emit(InitStadiumUpgradeTimer{});
    currentViewMode = ViewMode::Stadium;
    if (saveChangesBtn) saveChangesBtn->gameObject()->SetActive(false);
    ToggleUpgradeButton();
    // Refilling from the club record drops picks left unsaved on an earlier visit, which is why
    // the save button starts hidden. The images are drawn from the dictionary, so they come after
    // it.
    InitCosmeticDictionary();
    SetSelectedCosmeticsImages();
    ClubScreenHooks::Current().MoveCameraToArea(StadiumArea);
}

void StadiumScreen::OnDisable() {
    currentViewMode = ViewMode::Overview;
    timerRunning = false;
}

void StadiumScreen::ToggleUpgradeButton() {
    // Levels up to 7 show the button and level 8 hides it. Only the visibility is set here; the
    // label belongs to CheckStadiumUpgradeStatus.
    if (upgradeStandsBtn) upgradeStandsBtn->gameObject()->SetActive(ScreenParts::Account().Stadium().Level < 8);
}

// Reads the account on every call instead of keeping a copy, so once Save has written the club the
// same ids count as unchanged.
std::int32_t StadiumScreen::GetSavedIDByType(StadiumCosmetic kind) const {
    const Club club = ScreenParts::Account().Club();
    switch (kind) {
        case StadiumCosmetic::Seat: return club.SeatsCosmeticID;
        case StadiumCosmetic::CornerFlag: return club.CornerFlagCosmeticID;
        case StadiumCosmetic::PitchStyle: return club.PitchCosmeticID;
        case StadiumCosmetic::PitchLine: return club.PitchLinesCosmeticID;
        case StadiumCosmetic::NetColour: return club.NetCosmeticID;
    }
    return 0;
}

// Gives all five kinds an entry, so CheckIfSaveApplicable compares every slot and Save does not
// write the 0 that operator[] would create for a missing kind.
void StadiumScreen::InitCosmeticDictionary() {
    stadiumCosmeticDictionary.clear();
    for (StadiumCosmetic k : {StadiumCosmetic::CornerFlag, StadiumCosmetic::NetColour, StadiumCosmetic::Seat,
                              StadiumCosmetic::PitchLine, StadiumCosmetic::PitchStyle})
        stadiumCosmeticDictionary[k] = GetSavedIDByType(k);
}

void StadiumScreen::SetSelectedCosmeticsImages() {
    for (const auto& [kind, id] : stadiumCosmeticDictionary) UpdateCosmeticImage(kind, id);
}

void StadiumScreen::UpdateCosmeticImage(StadiumCosmetic kind, std::int32_t id) {
    if (ui::Image* image = ScreenParts::Image(gameObject(), std::string(TopRow) + "/" + panelOf(kind) + "/Image"))
        image->color = CosmeticColour(id);
}

void StadiumScreen::UpdateStadiumCosmeticDict(const SetStadiumCosmeticChanges& e) {
    // The reference points into the map, so assigning to it changes the stored id. Picking the id
    // already shown ends here.
    auto& current = stadiumCosmeticDictionary[e.kind];
    if (current == e.id) return;
    current = e.id;
    UpdateCosmeticImage(e.kind, e.id);
    CheckIfSaveApplicable();
}

// Compares the slots from scratch instead of tracking single picks, so undoing a pick counts. With
// a saved seat id of 2, picking 5 shows the button; picking 2 again finds no difference and hides
// it.
void StadiumScreen::CheckIfSaveApplicable() {
    cosmeticChangesMade = false;
    for (const auto& [kind, id] : stadiumCosmeticDictionary)
        if (id != GetSavedIDByType(kind)) {
            cosmeticChangesMade = true;
            break;
        }
    if (saveChangesBtn) saveChangesBtn->gameObject()->SetActive(cosmeticChangesMade);
}

void StadiumScreen::Save() {
    GVXAccount& account = ScreenParts::Account();
    // Works on a copy of the whole club, so the fields other than the five cosmetic ids go back as
    // they were.
    Club club = account.Club();
    club.SeatsCosmeticID = stadiumCosmeticDictionary[StadiumCosmetic::Seat];
    club.CornerFlagCosmeticID = stadiumCosmeticDictionary[StadiumCosmetic::CornerFlag];
    club.PitchCosmeticID = stadiumCosmeticDictionary[StadiumCosmetic::PitchStyle];
    club.PitchLinesCosmeticID = stadiumCosmeticDictionary[StadiumCosmetic::PitchLine];
    club.NetCosmeticID = stadiumCosmeticDictionary[StadiumCosmetic::NetColour];
    account.SetClub(club);
    // The account is updated before the request is made. The button is hidden only when OnPostSave
    // receives the event handed over here.
    ClubScreenHooks::Current().Request(std::make_shared<SaveUserProfile>(std::make_shared<OnPostStadiumSave>()));
    cosmeticChangesMade = false;
}

void StadiumScreen::OnPostSave(const OnPostStadiumSave&) {
    if (UIController::Instance) UIController::Instance->ShowToast(Translation::GetText("gvx-stadium-cosmetics-saved"));
    if (saveChangesBtn) saveChangesBtn->gameObject()->SetActive(false);
}

void StadiumScreen::UpdateStadiumData(const UpdateTranslations&) {
    const ClubStadium stadium = ScreenParts::Account().Stadium();
    GameObject* level = stadiumLevelContainer.get();
    // This text and the next need a number inserted, so they are built from a translated template;
    // the plain titles below only pass their key.
    ScreenParts::SetText(level, "CapacityContainer/Capacity",
                         Translation::TemplateReplace(Translation::GetText("gvx-capacity"),
                                                      {{"Number", MonetaryHelpers::GetValueText(stadium.Capacity, true, "")}}));
    ScreenParts::SetText(level, "CapacityContainer/TitleBar/Text",
                         Translation::TemplateReplace(Translation::GetText("gvx-stadium-level"),
                                                      {{"Number", std::to_string(stadium.Level)}}));
    const std::pair<const char*, const char*> titles[] = {{"Seats", "gvx-stadium-seats"},
                                                          {"Pitch", "gvx-stadium-pitch-patterns"},
                                                          {"CornerFlags", "gvx-stadium-corner-flags"},
                                                          {"NetColour", "gvx-stadium-net-colours"},
                                                          {"PitchLines", "gvx-stadium-pitch-lines"}};
    for (const auto& [panel, key] : titles)
        ScreenParts::SetKey(gameObject(), std::string(TopRow) + "/" + panel + "/Title", key);
    ScreenParts::SetKey(level, "Pressure/Title/Pressuretitle", "gvx-fan-pressure");
    ScreenParts::SetKey(upgradeTimerContainer.get(), "Title", "gvx-time-until-upgrade");
}

void StadiumScreen::CheckStadiumUpgradeStatus(const InitStadiumUpgradeTimer&) {
    const ClubStadium stadium = ScreenParts::Account().Stadium();
    FacilitiesData data;
    GameObject* timer = upgradeTimerContainer.get();
    // Covers both 0 and the -1 of a fresh record: nothing is being built.
    if (stadium.BuildTime < 1) {
        if (timer) timer->SetActive(false);
        ScreenParts::SetKey(upgradeStandsBtn ? upgradeStandsBtn->gameObject() : nullptr, "ButtonText", "facilities-upgrade");
        return;
    }
    // A build time is still set but none of it is left. The button then reads as complete, and the
    // record itself is not changed here.
    if (data.RemainingStadiumUpgradeTime() <= 0) {
        if (timer) timer->SetActive(false);
        ScreenParts::SetKey(upgradeStandsBtn ? upgradeStandsBtn->gameObject() : nullptr, "ButtonText",
                            "gvx-stadium-upgrade-complete");
        timerRunning = false;
        return;
    }
    if (timer) timer->SetActive(true);
    ScreenParts::SetKey(upgradeStandsBtn ? upgradeStandsBtn->gameObject() : nullptr, "ButtonText", "facilities-upgrade");
    timerRunning = true;
}

void StadiumScreen::Update() {
    if (timerRunning) {
        FacilitiesData data;
        // The remaining time is asked for anew each frame, not counted down by frame time, so slow
        // frames add no drift.
        if (data.RemainingStadiumUpgradeTime() > 0) {
            ScreenParts::SetText(upgradeTimerContainer.get(), "TimeRemaining",
                                 Helpers::FormatTime(data.RemainingStadiumTimeSpan()));
        } else {
            timerRunning = false;
            // Calls the handler directly instead of emitting the event, so other listeners are not
            // told. With the build time still set, it takes the branch for a finished upgrade.
            CheckStadiumUpgradeStatus(InitStadiumUpgradeTimer{});
        }
    }
    // Stays outside the countdown test so that the base screen is updated either way.
    BaseScreenUI::Update();
}

}  // namespace GVX
