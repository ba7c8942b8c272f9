/*
 * Runs the club profile modal from opening to save. Awake finds the layout's parts by path, fills
 * them from the account, makes the three cosmetic selectors and then subscribes to the app bus.
 * The confirm button leads through CheckOnConfirm, which looks for a difference, then checks the
 * names, then sends a ClubProfileSave built on copies. The account itself changes only in
 * PostClubEditSuccess, when the bus brings the event of a finished save. The selectors in
 * editCosmetics and the pending save in saving_ are the state these steps share.
 */
#include "economy/cosmetics/EditClubModal.h"

#include "app/analytics/FirebaseEventLogger.h"
#include "app/assets/AddressablesController.h"
#include "app/backend/ServerCallBase.h"
#include "app/backend/ServerCallServices.h"
#include "app/core/GVXController.h"
#include "app/core/Translation.h"
#include "app/core/UserNameChecker.h"
#include "app/events/AppEvents.h"
#include "economy/cosmetics/CreationAnimation.h"
#include "app/launch/Tutorials.h"
#include "app/records/DivisionStats.h"
#include "economy/cosmetics/ClubProfileSave.h"
#include "platform/Debug.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "ui/modals/ModalController.h"
#include "ui/shell/AppBus.h"
#include "ui/shell/TextCase.h"
#include "ui/widgets/Form.h"

#include <algorithm>

namespace GVX {

namespace {

// Paths from the modal's root object. kStats ends in a slash and is joined directly; kCustomise
// has none, so its users add one.
constexpr const char* kCustomise = "Content/CustomisePanel";
constexpr const char* kStats = "Content/CustomisePanel/ClubRecord/Viewport/StatContainer/";
constexpr const char* kClubName = "Content/NameEntry/ClubName/ClubName";
constexpr const char* kStadiumName = "Content/NameEntry/StadiumName/Stadium Name";

// Gives null for a null root as well as for a path that is not found, so lookups can be chained
// without a test in between.
GameObject* at(GameObject* root, const std::string& path) {
    Transform* t = root ? root->transform()->Find(path) : nullptr;
    return t ? t->gameObject() : nullptr;
}
// Null when either the object or the component is absent; the callers test the result or keep it
// in a handle that they test later.
template <class T>
T* part(GameObject* root, const std::string& path) {
    GameObject* go = at(root, path);
    return go ? go->GetComponent<T>() : nullptr;
}
// A layout without this text is passed over silently.
void setText(GameObject* root, const std::string& path, const std::string& text) {
    if (auto* t = part<ui::Text>(root, path)) t->text = text;
}
void setKey(GameObject* root, const std::string& path, const char* key) { setText(root, path, Translation::GetText(key)); }

// The input with its shown text and placeholder wired to it.
ui::InputField* input(GameObject* root, const std::string& path) {
    auto* field = part<ui::InputField>(root, path);
    if (!field) return nullptr;
    // The paths start at the field's own object, and links that the layout has already set are
    // kept.
    if (!field->textComponent) field->textComponent = part<ui::Text>(field->gameObject(), "Text Area/Text");
    if (!field->placeholder) field->placeholder = part<ui::Text>(field->gameObject(), "Text Area/Placeholder");
    return field;
}

// Cuts blanks, tabs and line ends from both ends and keeps those inside: "  North  End \n" becomes
// "North  End". Text of nothing but such characters gives an empty string.
std::string trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return {};
    const auto last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

// A reference to the one shared account, so SetClub and SetStadium through it are seen by the
// whole app.
GVXAccount& account() { return GVXController::GVXaccount; }

}  // namespace

// The order matters: the template is set up before its parts are looked up, the image handles are
// filled before the selectors take them, and the bus is joined last.
void EditClubModal::Awake() {
    // The shared blocker behind the modals takes no taps while the profile is open.
    if (ModalController* stack = ModalController::Instance.get())
        if (GameObject* panel = stack->Panel())
            if (auto* b = panel->GetComponent<ui::Button>()) {
                // The button's earlier state is remembered so that CloseModalSafely can put back
                // what it was, not simply switch it on.
                panelButtonWasInteractable_ = b->interactable();
                b->SetInteractable(false);
            }
    SetUpModalNew();
    GameObject* root = modalTemplate.get();
    const std::string customise = std::string(kCustomise) + "/";
    customiseClubPanel = at(root, kCustomise);
    badgeContainer = at(root, customise + "BadgeCreation/BadgeSelector/BadgeContainer");
    kitContainer = at(root, customise + "KitPanel/KitSelector");
    namePlateContainer = at(root, customise + "BadgeCreation/NameplateSelection/NameplateContainer");
    // These three are searched from the containers found just above, so the containers must be
    // assigned first. A missing container gives a null image.
    badgeSpriteImg = part<ui::Image>(badgeContainer.get(), "Image");
    kitSpriteLayer = part<ui::Image>(kitContainer.get(), "Image");
    bannerSpriteImg = part<ui::Image>(namePlateContainer.get(), "Image");
    clubNameInput = input(root, kClubName);
    stadiumNameInput = input(root, kStadiumName);
    confirmBadgeAndKitEditBtn = part<ui::Button>(root, "Content/ConfirmButton");
    chooseBadgeBtn = part<ui::Button>(root, customise + "BadgeCreation/BadgeSelector/ChooseBadgeButton");
    chooseKitBtn = part<ui::Button>(root, customise + "KitPanel/KitSelector/ChooseKitButton");
    chooseNamePlateBtn = part<ui::Button>(root, customise + "BadgeCreation/NameplateSelection/ChooseNameplateButton");
    userProfileBtn = part<ui::Button>(root, "Tabs/User");
    objectivesBtn = part<ui::Button>(root, "Tabs/ObjAward");
    contentPanel = at(root, "Content");
    objectivesPanel = at(root, "Objectives");
    divCrest = part<ui::Image>(root, std::string(kStats) + "Division/Amount/DivisionCrest");

    // A copy of the club as it stands at opening; it fills the fields and gives the selectors
    // their starting ids.
    const Club club = account().Club();
    if (ui::InputField* f = clubNameInput.get()) f->SetText(club.Name);
    if (ui::InputField* f = stadiumNameInput.get()) f->SetText(account().Stadium().Name);

    // The choose buttons below send these selectors, and CheckForaDifference later compares their
    // ItemID with the account's ids.
    editCosmetics.InitBadge(badgeSpriteImg.get(), club.BadgeID);
    editCosmetics.InitKit(kitSpriteLayer.get(), club.Kit.HomeID);
    editCosmetics.InitNameplate(bannerSpriteImg.get(), club.BannerID);
    if (ui::Button* b = chooseBadgeBtn.get()) b->onClick.AddListener([this] { editCosmetics.InitBadgeOnclick(); });
    if (ui::Button* b = chooseKitBtn.get()) b->onClick.AddListener([this] { editCosmetics.InitKitOnclick(); });
    if (ui::Button* b = chooseNamePlateBtn.get()) b->onClick.AddListener([this] { editCosmetics.InitNameplateOnclick(); });

    const std::string record = std::string(kStats) + "Record/Amount/";
    setText(root, record + "Won/Amount", std::to_string(club.TotalWins));
    setText(root, record + "Drawn/Amount", std::to_string(club.TotalDraws));
    setText(root, record + "Lost/Amount", std::to_string(club.TotalLosses));
    fillStatistics();
    setLabels();

    if (ui::Button* b = userProfileBtn.get()) b->onClick.AddListener([this] { SwtichTab(true); });
    if (ui::Button* b = objectivesBtn.get()) b->onClick.AddListener([this] { SwtichTab(false); });
    if (ui::Button* b = confirmBadgeAndKitEditBtn.get()) b->onClick.AddListener([this] { CheckOnConfirm(); });
    // Joining the bus last means that a handler finds its containers and selectors already in
    // place.
    listen(true);
}

// Fills the read-only figures from the account and DivisionStats. Awake calls it once, so the
// figures stay as they were at opening.
void EditClubModal::fillStatistics() {
    GameObject* root = modalTemplate.get();
    const std::string stats = kStats;
    const Club club = account().Club();
    const std::vector<PastFixture> fixtures = account().LastFixtures();
    // The stored best is compared with the current division, so a club now standing higher than
    // its stored best shows the current one.
    const std::int32_t highest = std::max(DivisionStats::GetUserHighestDivision(), account().Division().DivisionID);
    // A higher id is a better division, while the shown number runs the other way. An id of 7
    // shows as division 3 with crest 8; an id of 0 shows as division 10 with crest 1.
    setText(root, stats + "Division/Amount",
            Translation::TemplateReplace(Translation::GetText("gvx-division"), {{"Number", std::to_string(10 - highest)}}));
    crestShown = highest + 1;
    // Without the asset controller or the image, crestShown is still set but nothing is loaded.
    if (AddressablesController* assets = AddressablesController::Instance.get(); assets && divCrest)
        assets->LoadAddressableByType(AddressableDataLoader::AddressableSpriteType::DivisionPatterns, crestShown,
                                      divCrest.get());
    if (auto* form = part<Form>(root, stats + "Form")) form->SetClubForm(fixtures);
    setText(root, stats + "BiggestWin/Amount", DivisionStats::GetBiggestWin(fixtures));
    setText(root, stats + "BiggestLoss/Amount", DivisionStats::GetBiggestLoss(fixtures));
    setText(root, stats + "Titles/Amount", std::to_string(DivisionStats::GetUserNumberOfTitles()));
    setText(root, stats + "Promotions/Amount", std::to_string(DivisionStats::GetNumberOfPromotions()));
    setText(root, stats + "Relegations/Amount", std::to_string(DivisionStats::GetNumberOfRelegations()));
    // The dash stays when the club has no goals, when there is no top scorer, or when reading the
    // scorer's player record throws.
    std::string scorer = "-";
    if (club.TotalGoals >= 1)
        if (const auto top = DivisionStats::GetTopGoalScorer(account().GetPlayersByClub())) {
            // Building the name can throw for a scorer without a record. Catching it here lets the
            // rest of Awake go on, including the button wiring and the bus subscription that
            // follow.
            try {
                scorer = top->PlayerData().ShortName() + "(" + std::to_string(top->GoalsScored) + ")";
            } catch (const std::exception& e) {
                Debug::LogError(std::string("EditClubModal: the top scorer has no record: ") + e.what());
            }
        }
    setText(root, stats + "GoalScorer/Amount", scorer);
    setText(root, stats + "TotalGoals/Amount", std::to_string(club.TotalGoals));
}

// Sets the fixed captions through their translation keys, apart from the figures that
// fillStatistics writes.
void EditClubModal::setLabels() {
    GameObject* root = modalTemplate.get();
    const std::string stats = kStats;
    const std::string customise = std::string(kCustomise) + "/";
    setKey(root, "TopPanel/Text", "gvx-user-profile");
    // This caption goes through setText because it is upper-cased after translation; setKey writes
    // the translation as it is.
    setText(root, "TopPanel/CloseButton/ButtonText", ToUpperText(Translation::GetText("gvx-back")));
    setKey(root, customise + "BadgeCreation/BadgeSelector/ChooseBadgeButton/ButtonText", "gvx-profile-choose-badge");
    setKey(root, customise + "BadgeCreation/NameplateSelection/ChooseNameplateButton/ButtonText",
           "gvx-profile-choose-nameplate");
    setKey(root, customise + "KitPanel/KitSelector/ChooseKitButton/ButtonText", "gvx-profile-choose-kit");
    // Each pair is a path below the statistics container and the translation key for it. A new
    // statistic's caption needs only another pair here.
    const std::pair<const char*, const char*> labels[] = {
        {"Record/Title", "gvx-overall-record"},  {"Form/Text", "Squad-Form"},
        {"Division/Text", "gvx-highest-division"}, {"GoalScorer/Text", "gvx-top-goal-scorer"},
        {"TotalGoals/Text", "gvx-goals-scored"},  {"Titles/Text", "gvx-titles"},
        {"Promotions/Text", "gvx-promotions"},    {"Relegations/Text", "gvx-relegations"},
        {"BiggestWin/Text", "gvx-biggest-win"},   {"BiggestLoss/Text", "gvx-biggest-loss"}};
    for (const auto& [path, key] : labels) setKey(root, stats + path, key);
    setKey(root, "Content/NameEntry/ClubName/ClubNameTitle", "gvx-club-name");
    setKey(root, "Content/NameEntry/StadiumName/StadiumNameTitle", "gvx-stadium-name");
    setKey(root, "Content/ConfirmButton/ButtonText", "gvx-save-changes");
}

// bus_ is non-null exactly while the modal is subscribed, so repeated calls with the same value do
// nothing. This lets CloseModalSafely and OnDestroy both switch listening off.
void EditClubModal::listen(bool on) {
    // The bus is stored as part of the test. If there is none yet, bus_ stays null and a later
    // call can try again.
    if (on && !bus_ && (bus_ = AppBus())) {
        bus_->AddListener(this, &EditClubModal::PlayBadgeCreationAnimation);
        bus_->AddListener(this, &EditClubModal::PlayKitCreationAnimation);
        bus_->AddListener(this, &EditClubModal::PlayNameplateAnimation);
        bus_->AddListener(this, &EditClubModal::PostClubEditSuccess);
        bus_->AddListener(this, &EditClubModal::ForceBadgeSelectorForTutorial);
    } else if (!on && bus_) {
        // Listeners are removed only if the app still has the same bus. If it has another one or
        // none, the stored pointer is dropped without being dereferenced.
        if (AppBus() == bus_) {
            bus_->RemoveListener(this, &EditClubModal::PlayBadgeCreationAnimation);
            bus_->RemoveListener(this, &EditClubModal::PlayKitCreationAnimation);
            bus_->RemoveListener(this, &EditClubModal::PlayNameplateAnimation);
            bus_->RemoveListener(this, &EditClubModal::PostClubEditSuccess);
            bus_->RemoveListener(this, &EditClubModal::ForceBadgeSelectorForTutorial);
        }
        bus_ = nullptr;
    }
}

// Shows exactly one of the two panels. The view event is logged only on the way to the objectives.
void EditClubModal::SwtichTab(bool isUserProfile) {
    if (!isUserProfile) FirebaseEventLogger::LogEvent("viewObjectives", false);
    if (GameObject* c = contentPanel.get()) c->SetActive(isUserProfile);
    if (GameObject* o = objectivesPanel.get()) o->SetActive(!isUserProfile);
}

// Compares the selectors and both fields with the account as it is now, not as it was at opening.
bool EditClubModal::CheckForaDifference() {
    const Club club = account().Club();
    // A missing input stands for the account's own name, so it can never count as a change.
    const std::string clubName = clubNameInput ? clubNameInput->text() : club.Name;
    const std::string stadiumName = stadiumNameInput ? stadiumNameInput->text() : account().Stadium().Name;
    // Choosing another badge and then going back to the first gives equal ids, which is no
    // difference.
    const bool badge = editCosmetics.NewBadge && editCosmetics.NewBadge->ItemID != club.BadgeID;
    const bool kit = editCosmetics.NewKit && editCosmetics.NewKit->ItemID != club.Kit.HomeID;
    const bool plate = editCosmetics.NewNamePlate && editCosmetics.NewNamePlate->ItemID != club.BannerID;
    const bool name = clubName != club.Name;
    const bool stadium = stadiumName != account().Stadium().Name;
    if (plate) FirebaseEventLogger::LogEvent("selectNameplate", false);
    if (kit) FirebaseEventLogger::LogEvent("selectKit", "kitID", "Kit_" + std::to_string(editCosmetics.NewKit->ItemID), false);
    if (badge)
        FirebaseEventLogger::LogEvent("selectBadge", "badgeID", "Badge_" + std::to_string(editCosmetics.NewBadge->ItemID),
                                      false);
    if (name) FirebaseEventLogger::LogEvent("selectName", "name", clubName, false);
    if (stadium) FirebaseEventLogger::LogEvent("selectStadiumName", "stadiumName", stadiumName, false);
    // All five results are worked out before this line. Combining the comparisons directly with ||
    // would stop at the first difference, and the later events would not be logged.
    return badge || kit || plate || name || stadium;
}

// Checks both names for banned words first and for the other name rules after that. True only if
// both names pass both rounds.
bool EditClubModal::CheckNameValidilty() {
    ui::InputField* club = clubNameInput.get();
    ui::InputField* stadium = stadiumNameInput.get();
    // The texts are copied before the checks, since the callbacks passed below can empty the
    // fields. A missing input is checked as an empty name.
    const std::string clubName = club ? club->text() : std::string();
    const std::string stadiumName = stadium ? stadium->text() : std::string();
    const bool clubClean = UserNameChecker::CheckBannedWordFromInputField([club] { if (club) club->SetText(""); },
                                                                           "gvx-club-name", clubName);
    const bool stadiumClean = UserNameChecker::CheckBannedWordFromInputField(
        [stadium] { if (stadium) stadium->SetText(""); }, "gvx-stadium-name", stadiumName);
    // Both banned-word checks have run by now, so one press deals with both fields. The rule
    // checks are skipped if either failed.
    if (!clubClean || !stadiumClean) return false;
    // Two separate calls, so that the stadium name is checked even when the club name fails.
    const bool clubValid = UserNameChecker::NameIsValid("Club Name", clubName);
    const bool stadiumValid = UserNameChecker::NameIsValid("Stadium Name", stadiumName);
    return clubValid && stadiumValid;
}

// The difference comes first: an untouched profile gets a toast and its names are not checked. A
// failed name check ends here without a toast of its own.
void EditClubModal::CheckOnConfirm() {
    if (!CheckForaDifference()) {
        ServerCallServices::ShowToast(Translation::GetText("gvx-no-club-changes"));
        return;
    }
    if (!CheckNameValidilty()) return;
    ConfirmBadgeAndKitEdits();
}

// Puts the edits into copies of the club and the stadium and sends them. The account is left alone
// until PostClubEditSuccess, so a refused save needs no undoing.
void EditClubModal::ConfirmBadgeAndKitEdits() {
    GVXAccount& a = account();
    Club club = a.Club();
    // The shown choice is written whether it changed or not; for an unchanged one this is the id
    // the club already has.
    if (editCosmetics.NewBadge) club.BadgeID = editCosmetics.NewBadge->ItemID;
    if (editCosmetics.NewKit) club.Kit.UpdateKit(editCosmetics.NewKit->ItemID);
    if (editCosmetics.NewNamePlate) club.BannerID = editCosmetics.NewNamePlate->ItemID;
    // Blanks around the names are cut only here, so the saved name can be shorter than the text in
    // the field.
    if (clubNameInput) club.Name = trimmed(clubNameInput->text());
    ClubStadium stadium = a.Stadium();
    if (stadiumNameInput) stadium.Name = trimmed(stadiumNameInput->text());
    // The account takes the new club once the backend has saved it.
    auto call = std::make_shared<ClubProfileSave>(club, stadium, std::make_shared<PostEditClubEvent>());
    // The save is kept before the request goes out, so PostClubEditSuccess finds it even if the
    // event arrives while the request is still being made.
    saving_ = call;
    GVXController* app = GVXController::Instance.get();
    if (!app || !app->ServerCallController) return;
    try {
        app->ServerCallController->RequestServerCall(call);
    } catch (const ServerCallException& refused) {
        saving_.reset();
        ServerCallServices::ShowToast(refused.Reason());
    }
}

// Ends a successful save: the account is updated, the change is announced, and the modal closes.
void EditClubModal::PostClubEditSuccess(const PostEditClubEvent&) {
    // With no pending save the account is left as it is, but the announcements and the closing
    // still follow.
    if (const auto& saved = saving_) {
        account().SetClub(saved->club);
        account().SetStadium(saved->stadium);
    }
    saving_.reset();
    // These go out after the account has changed, so a listener that reads the account gets the
    // new names, badge, kit and name plate.
    EmitOnAppBus(ClubNameChanged());
    EmitOnAppBus(StadiumNameChanged());
    EmitOnAppBus(UpdateBadgeKit());
    EmitOnAppBus(UpdateNameplate());
    EmitOnAppBus(OnCompletedFlowStep(std::any{}));
    // Closing comes last, after the other parts of the app have been told.
    CloseModalSafely();
}

// Opens the badge selector as a tap on its button would, after marking the selector for the
// tutorial.
void EditClubModal::ForceBadgeSelectorForTutorial(const ForceBadgeSelectorTutorial&) {
    if (!editCosmetics.NewBadge) return;
    // The flag is set before the selector is sent, so the receiver can already see it.
    editCosmetics.NewBadge->tutorialObject = true;
    editCosmetics.InitBadgeOnclick();
}

// The name is noted even when Play does nothing, as with an empty name or a missing container. The
// kit and name-plate handlers work the same way on their own containers.
void EditClubModal::PlayBadgeCreationAnimation(const BadgeCreationAnimation& e) {
    animationsPlayed.push_back("badge " + e.AnimationName);
    CreationAnimation::Play(badgeContainer.get(), e.AnimationName);
}
void EditClubModal::PlayKitCreationAnimation(const KitCreationAnimation& e) {
    animationsPlayed.push_back("kit " + e.AnimationName);
    CreationAnimation::Play(kitContainer.get(), e.AnimationName);
}
void EditClubModal::PlayNameplateAnimation(const NameplateAnimation& e) {
    animationsPlayed.push_back("name plate " + e.AnimationName);
    CreationAnimation::Play(namePlateContainer.get(), e.AnimationName);
}

// Leaves the bus first, so events sent during the closing no longer reach this modal, then gives
// the blocker its earlier state back before the base class closes.
void EditClubModal::CloseModalSafely() {
    listen(false);
    if (ModalController* stack = ModalController::Instance.get())
        if (GameObject* panel = stack->Panel())
            if (auto* b = panel->GetComponent<ui::Button>()) b->SetInteractable(panelButtonWasInteractable_);
    BaseModalUI::CloseModalSafely();
}

// Covers a modal destroyed without CloseModalSafely; after a normal close this call finds bus_
// null and does nothing.
void EditClubModal::OnDestroy() { listen(false); }

}  // namespace GVX
