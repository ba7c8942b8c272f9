/*
 * Runs the two steps of club creation and the request behind them. The continue button drives it:
 * the first press swaps the colour panel for the name panel, later ones validate the name and, if
 * it passes, write the club into the account, unload the model scene and send the request. The
 * reply's handler judges success by the account's player count and on a refusal loads the model
 * scene again if it was there at the submit. Colour picks reach the 3D model as app bus events.
 * creating blocks continue while a request is out; sceneListener_ is -1 while no load is awaited.
 */
#include "ui/club/onboarding/ClubCreationScreen.h"

#include "app/account/GVXAccount.h"
#include "app/analytics/FirebaseEventLogger.h"
#include "app/assets/ResourceController.h"
#include "app/backend/requests/CreateClub.h"
#include "app/core/GVXController.h"
#include "app/core/Translation.h"
#include "app/core/UserNameChecker.h"
#include "app/events/OnboardingModelEvents.h"
#include "platform/math/ColorConversions.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "ui/club/screens/ClubScreenHooks.h"
#include "ui/club/screens/ScreenParts.h"
#include "ui/modals/ModalController.h"
#include "ui/modals/settings/DataConsent.h"
#include "ui/shell/AppBus.h"
#include "ui/shell/TextCase.h"
#include "ui/shell/UIController.h"

namespace GVX {

namespace {
// Cuts the blanks at both ends and gives an empty string for text that is all blanks. For " FC A "
// the first kept index is 1 and the last 4, so 4 - 1 + 1 = 4 characters remain: "FC A".
std::string trim(const std::string& s) {
    const auto first = s.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return {};
    return s.substr(first, s.find_last_not_of(" \t\r\n") - first + 1);
}
}  // namespace

void ClubCreationScreen::Awake() {
    ShowTopBar = false;
    SetupScreen();
    // The onboarding model shows the captain picked earlier.
    EmitOnAppBus(PlayerModelSceneLoaded(PlayerModelSceneLoaded::ScreenModeModelType::ClubCreation));
    GameObject* root = gameObject();
    cosmeticSelectionContainer = ScreenParts::Object(root, "Content/CosmeticCreation");
    nameEntryContainer = ScreenParts::Object(root, "Content/NameEntry");
    colourSelection = ScreenParts::Object(cosmeticSelectionContainer.get(), "ColourSelector/ColourList/Viewport/Container");
    if (GameObject* input = ScreenParts::Object(nameEntryContainer.get(), "ClubName"))
        clubNameInput = input->GetComponent<ui::InputField>();
    continueBtn = ScreenParts::Button(root, "ConfirmButton");
    // ContinueClubCreation walks this list by currentStep, so its order is the order of the steps.
    screenListOrder = {cosmeticSelectionContainer, nameEntryContainer};
    currentStep = 0;
    if (clubNameInput) {
        if (ui::Text* t = ScreenParts::Text(clubNameInput->gameObject(), "Text Area/Text")) clubNameInput->textComponent = t;
        if (ui::Text* t = ScreenParts::Text(clubNameInput->gameObject(), "Text Area/Placeholder")) clubNameInput->placeholder = t;
        clubNameInput->onValueChanged.AddListener([this](const std::string& t) { CheckClubInput(t); });
        clubNameInput->SetCharacterLimit(NameLimit);
    }
    if (continueBtn) continueBtn->onClick.AddListener([this] { ContinueClubCreation(); });
    ScreenParts::SetKey(root, "ScreenTitle", "gvx-club-creation");
    ScreenParts::SetKey(root, "Content/NameEntry/ClubNameTitle", "gvx-club-name");
    ScreenParts::SetKey(root, "ConfirmButton/ButtonText", "gvx-continue");
    // Child i of the container gets Schemes[i], so the buttons' order in the layout has to match
    // the table: the fourth child picks badge 1 with kit 36. A missing child is skipped. The index
    // is captured by value, since the loop variable is gone when the click comes.
    for (std::size_t i = 0; i < Schemes.size(); ++i) {
        Transform* t = colourSelection ? colourSelection->transform()->GetChild(static_cast<int>(i)) : nullptr;
        if (!t) continue;
        if (auto* b = t->gameObject()->GetComponent<ui::Button>())
            b->onClick.AddListener([this, i] { UpdateSelection(Schemes[i].badgeID, Schemes[i].kitID); });
    }
    UpdateSelection(Schemes[0].badgeID, Schemes[0].kitID);
    if (cosmeticSelectionContainer) cosmeticSelectionContainer->SetActive(true);
    if (nameEntryContainer) nameEntryContainer->SetActive(false);
}

// Keeps the pair for CreateClub, recolours the flat preview and tells the 3D model. The colour is
// looked up by badge alone, which works because the six badge IDs differ. A badge outside the
// table leaves the preview as it was, but the event still goes out.
void ClubCreationScreen::UpdateSelection(std::int32_t badgeID, std::int32_t kitID) {
    selectedBadgeID = badgeID;
    selectedKitID = kitID;
    for (const Scheme& s : Schemes)
        if (s.badgeID == badgeID) {
            const Color c = ColorConversions::ParseHex(s.colour).value_or(Color{1, 1, 1, 1});
            if (auto* badge = ScreenParts::Image(gameObject(), "Content/3DModelPlaceholder/Badge")) badge->color = c;
            // The kit plate on its panel stands in for the 3D model where no
            // model scene is loaded; the model stands behind the screen, so
            // with it the panel is left clear for him to show through.
            const bool plate = !SceneManager::GetSceneByName(ResourceController::PlayerModelScene);
            if (auto* kit = ScreenParts::Image(gameObject(), "Content/3DModelPlaceholder/Kit")) {
                kit->color = c;
                kit->gameObject()->SetActive(plate);
            }
            if (auto* panel = ScreenParts::Image(gameObject(), "Content/3DModelPlaceholder")) panel->SetEnabled(plate);
        }
    EmitOnAppBus(UpdateModelAppearance(badgeID, kitID));
}

void ClubCreationScreen::CheckClubInput(const std::string& text) {
    savedStadiumName = text;
    clubNameEntered = !text.empty();
}

void ClubCreationScreen::ContinueClubCreation() {
    if (creating) return;
    // With two panels the first press finds 0 + 1 < 2 and moves on; the next finds 1 + 1 < 2 false
    // and goes to validation. A refusal leaves currentStep on the last panel, so another press
    // validates again.
    if (currentStep + 1 < screenListOrder.size()) {
        if (screenListOrder[currentStep]) screenListOrder[currentStep]->SetActive(false);
        ++currentStep;
        if (screenListOrder[currentStep]) screenListOrder[currentStep]->SetActive(true);
        return;
    }
    CheckForValidation();
}

// True means that the request was handed over, not that the club exists yet.
bool ClubCreationScreen::CheckForValidation() {
    const std::string name = clubNameInput ? clubNameInput->text() : std::string();
    // A name made only of blanks and , . ! ? skips the banned-word check and goes straight to
    // NameIsValid.
    if (name.find_first_not_of(" \t\n\r,.!?") != std::string::npos) {
        Handle<ui::InputField> input = clubNameInput;
        if (!UserNameChecker::CheckBannedWordFromInputField(
                [input] {
                    if (input) input->SetText("");
                },
                "gvx-club-name", name))
            return false;
    }
    if (!UserNameChecker::NameIsValid("Club Name", name)) return false;
    CreateClub();
    return true;
}

// Writes the account before the request goes, with the trimmed name for both club and stadium.
// Club and stadium are edited as local copies, so without SetClub and SetStadium the changes would
// be lost.
void ClubCreationScreen::CreateClub() {
    const std::string name = trim(clubNameInput ? clubNameInput->text() : std::string());
    GVXAccount& account = ScreenParts::Account();
    Club club = account.Club();
    club.Name = name;
    club.BadgeID = selectedBadgeID;
    club.Kit.HomeID = selectedKitID;
    account.SetClub(club);
    ClubStadium stadium = account.Stadium();
    stadium.Name = name;
    account.SetStadium(stadium);
    FirebaseEventLogger::LogEvent("newGame", std::map<std::string, std::string>{{"clubName", name}, {"stadiumName", name}},
                                  false);
    if (Translation::GetSavedLanguage() == "en_EN") FirebaseEventLogger::LogEvent("newGame_English", false);
    FirebaseEventLogger::LogEvent("onboardingSelectClubColours", "colour", account.Club().Kit.HomePrimaryColour, false);
    FirebaseEventLogger::LogEvent("onboardingSelectName", "clubName", account.Club().Name, false);
    // Consent is what the user chose in the data settings; no age has been
    // asked, so the user is not taken for an adult.
    const bool consent = DataConsent::Analytics();
    // The model scene goes while the request runs; one loaded again for a
    // retry and not there yet goes as well (its load completes first).
    const bool reloading = sceneListener_ >= 0;
    stopListening();
    modelsAtSubmit_ = reloading || SceneManager::GetSceneByName(ResourceController::PlayerModelScene) != nullptr;
    if (modelsAtSubmit_) SceneManager::UnloadSceneAsync(ResourceController::PlayerModelScene);
    const std::int32_t captain = GVXController::Instance ? GVXController::Instance->captainTempID : 0;
    // Set before the request goes: set after it, a reply arriving within the call would be
    // overwritten and the screen left locked.
    creating = true;
    if (continueBtn) continueBtn->SetInteractable(false);
    Handle<ClubCreationScreen> self(this);
    // The GVX:: is needed, since inside this class plain CreateClub names the method, not the
    // request.
    ClubScreenHooks::Current().Request(std::make_shared<GVX::CreateClub>(false, consent, captain, [self] {
        if (self) self->PostCreateClub();
    }));
}

void ClubCreationScreen::PostCreateClub() {
    creating = false;
    if (continueBtn) continueBtn->SetInteractable(true);
    // The reply fills the squad; without one the backend refused the club.
    if (ScreenParts::Account().GetNumberOfPlayersOnAccount() == 0) {
        if (UIController::Instance) UIController::Instance->ShowToast(Translation::GetText("gvx-club-creation-failed"));
        // The screen stays for another try: the model the user saw comes back.
        if (modelsAtSubmit_ && sceneListener_ < 0 && SceneManager::HasScene(ResourceController::PlayerModelScene)) {
            Handle<ClubCreationScreen> self(this);
            // Registered ahead of the load so that its completion is not missed; ModelSceneLoaded
            // removes it again.
            sceneListener_ = SceneManager::AddSceneLoadedListener([self](Scene& scene, LoadSceneMode) {
                if (self) self->ModelSceneLoaded(scene);
            });
            SceneManager::LoadSceneAsync(ResourceController::PlayerModelScene, LoadSceneMode::Additive);
        }
        modelsAtSubmit_ = false;
        return;
    }
    if (ModalController::Instance) ModalController::Instance->ShowSpinnerModal();
}

void ClubCreationScreen::ModelSceneLoaded(Scene& scene) {
    if (scene.name() != ResourceController::PlayerModelScene) return;
    stopListening();
    // The reloaded scene is told its mode first and then the scheme. UpdateSelection also hides
    // the flat kit plate once the scene can be found.
    EmitOnAppBus(PlayerModelSceneLoaded(PlayerModelSceneLoaded::ScreenModeModelType::ClubCreation));
    UpdateSelection(selectedBadgeID, selectedKitID);
}

void ClubCreationScreen::Update() {
    backdrop_.Follow();
    BaseScreenUI::Update();
}

void ClubCreationScreen::OnDisable() { backdrop_.Release(); }

void ClubCreationScreen::OnDestroy() {
    backdrop_.Release();
    stopListening();
}

// May be called with nothing registered, as OnDestroy and CreateClub do: the test skips the
// removal.
void ClubCreationScreen::stopListening() {
    if (sceneListener_ >= 0) SceneManager::RemoveSceneLoadedListener(sceneListener_);
    sceneListener_ = -1;
}

}  // namespace GVX
