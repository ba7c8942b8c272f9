/*
 * Offers two captains whose cards come from an asynchronous reply. Start wires the buttons and
 * sends the request; the reply builds both cards hidden, raises serverCallComplete and starts the
 * additive load of the player-model scene, and a later Update shows the cards. SelectedCaptainID
 * carries the pick from the choose buttons to the continue button, which hands it to
 * GVXController. The model scene is told over the app bus, first that it shows the captain
 * selection, then which side is picked. sceneListener_ is -1 while no scene load is awaited.
 */
#include "ui/club/onboarding/ChooseCaptainTCScreen.h"

#include "app/analytics/FirebaseEventLogger.h"
#include "app/backend/requests/GetSpecificPlayerData.h"
#include "app/core/AppControllerServices.h"
#include "app/assets/ResourceController.h"
#include "app/core/GVXController.h"
#include "app/core/Translation.h"
#include "app/events/OnboardingModelEvents.h"
#include "platform/Debug.h"
#include "platform/ui/Button.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/RectTransform.h"
#include "ui/club/CaptainReminder.h"
#include "ui/club/screens/ClubScreenHooks.h"
#include "ui/club/screens/ScreenParts.h"
#include "ui/shell/AppBus.h"
#include "ui/shell/TextCase.h"
#include "ui/shell/UIController.h"
#include "ui/widgets/PlayerCardTemplates.h"
#include "ui/widgets/PlayerCardView.h"

namespace GVX {

// Each button is tested for null before it is wired, so one missing from the layout is skipped.
// The request goes last, when the containers that the reply fills have been looked up.
void ChooseCaptainTCScreen::InitReferences() {
    GameObject* root = gameObject();
    leftSelector = ScreenParts::Object(root, "ChooseCaptain/Left");
    rightSelector = ScreenParts::Object(root, "ChooseCaptain/Right");
    leftCardContainer = ScreenParts::Object(leftSelector.get(), "PlayerContainer");
    rightCardContainer = ScreenParts::Object(rightSelector.get(), "PlayerContainer");
    chooseLeftBtn = ScreenParts::Button(leftSelector.get(), "ChooseButton");
    chooseRightBtn = ScreenParts::Button(rightSelector.get(), "ChooseButton");
    continueBtn = ScreenParts::Button(root, "ConfirmButton");
    if (continueBtn) {
        // Hidden until OnSelectCaptain gets a pick, so the user can't go on without one.
        continueBtn->gameObject()->SetActive(false);
        continueBtn->onClick.AddListener([this] { ContinueToTutorial(); });
    }
    if (chooseRightBtn) chooseRightBtn->onClick.AddListener([this] { OnSelectCaptain(RightCaptainID); });
    if (chooseLeftBtn) chooseLeftBtn->onClick.AddListener([this] { OnSelectCaptain(LeftCaptainID); });
    ScreenParts::SetText(root, "ScreenTitle", ToUpperText(Translation::GetText("gvx-choosecaptain")));
    PopulatePlayerData();
}

void ChooseCaptainTCScreen::PopulatePlayerData() {
    // The reply may come after the screen is gone, so the callback holds a Handle and tests it
    // instead of capturing this.
    Handle<ChooseCaptainTCScreen> self(this);
    // The order matters: PlayerDataCallback takes record 0 for the left card and record 1 for the
    // right.
    auto call = std::make_shared<GetSpecificPlayerData>(std::vector<std::int32_t>{LeftCaptainID, RightCaptainID},
                                                        [self](const std::any& records) {
                                                            if (self) self->PlayerDataCallback(records);
                                                        });
    call->showLoadingSpinner = false;
    ClubScreenHooks::Current().Request(call);
}

void ChooseCaptainTCScreen::PlayerDataCallback(const std::any& reply) {
    // The pointer form of any_cast gives null for a reply of another type instead of throwing.
    // Such a reply builds no cards but still raises serverCallComplete and goes on to the model
    // scene, while an empty list ends the method early.
    const auto* records = std::any_cast<std::vector<PlayerData>>(&reply);
    if (records && records->empty()) {
        Debug::LogError("PlayerData List is empty..");
        return;
    }
    if (records && records->size() >= 2) {
        auto make = [](GameObject* parent, const PlayerData& record) -> PlayerCardView* {
            if (!parent) return nullptr;
            PlayerCardView* card = BuildPlayerCard(CardConstants::CardSize::LargeElite, parent->transform());
            if (!card) return nullptr;
            if (auto* rt = card->GetComponent<ui::RectTransform>()) rt->SetSizeDelta({300, 425});
            card->InitPlayerCard(record);
            // The card stays inactive until PlayAnimAfterServerCall shows both together.
            card->gameObject()->SetActive(false);
            return card;
        };
        rightCaptainObj = make(rightCardContainer.get(), (*records)[1]);
        leftCaptainObj = make(leftCardContainer.get(), (*records)[0]);
        ScreenParts::SetText(rightSelector.get(), "Title", (*records)[1].Forename + " " + (*records)[1].Surname);
        ScreenParts::SetText(leftSelector.get(), "Title", (*records)[0].Forename + " " + (*records)[0].Surname);
        captainPlayerData = *records;
        // The reminder is due 64800 / 3600 = 18 hours after the reply.
        AppControllerServices::ScheduleNotification(
            ReminderSeconds, Translation::GetText("gvx-pn-title-newuser1"),
            CaptainReminderText(Translation::GetText("gvx-pn-captain"), (*records)[0].ShortName(), (*records)[1].ShortName()),
            ReminderType);
    }
    serverCallComplete = true;
    // The models' scene, where the program has one (a window's).
    if (sceneListener_ >= 0 || !SceneManager::HasScene(ResourceController::PlayerModelScene)) return;
    // The listener is registered before the load starts, so its completion can't be missed. The
    // test above keeps a second load from starting while one is still awaited.
    Handle<ChooseCaptainTCScreen> self(this);
    sceneListener_ = SceneManager::AddSceneLoadedListener([self](Scene& scene, LoadSceneMode mode) {
        if (self) self->LoadPlayerModels(scene, mode);
    });
    SceneManager::LoadSceneAsync(ResourceController::PlayerModelScene, LoadSceneMode::Additive);
}

void ChooseCaptainTCScreen::LoadPlayerModels(Scene& scene, LoadSceneMode) {
    // The listener hears of other scenes too; they are passed over and it stays registered for the
    // right one.
    if (scene.name() != ResourceController::PlayerModelScene) return;
    EmitOnAppBus(PlayerModelSceneLoaded(PlayerModelSceneLoaded::ScreenModeModelType::CaptainSelection));
    SceneManager::RemoveSceneLoadedListener(sceneListener_);
    sceneListener_ = -1;
}

void ChooseCaptainTCScreen::OnDisable() { backdrop_.Release(); }

void ChooseCaptainTCScreen::OnDestroy() {
    backdrop_.Release();
    if (sceneListener_ >= 0) SceneManager::RemoveSceneLoadedListener(sceneListener_);
    sceneListener_ = -1;
}

void ChooseCaptainTCScreen::PlayAnimAfterServerCall() {
    for (PlayerCardView* card : {leftCaptainObj.get(), rightCaptainObj.get()}) {
        if (!card) continue;
        card->gameObject()->SetActive(true);
        card->DisableButtonComponent();
    }
    // Lowering the flag makes this run once per reply instead of every frame.
    serverCallComplete = false;
}

void ChooseCaptainTCScreen::Update() {
    if (serverCallComplete) PlayAnimAfterServerCall();
    backdrop_.Follow();
    BaseScreenUI::Update();
}

void ChooseCaptainTCScreen::OnSelectCaptain(std::int32_t id) {
    // A second press on the same side ends here, so the bus hears only of changes.
    if (id == SelectedCaptainID) return;
    SelectedCaptainID = id;
    if (continueBtn) continueBtn->gameObject()->SetActive(true);
    const bool right = id == RightCaptainID;
    if (!right && id != LeftCaptainID) return;
    ScreenParts::SetActive(rightSelector.get(), "Picked", right);
    ScreenParts::SetActive(leftSelector.get(), "Picked", !right);
    EmitOnAppBus(CaptainPlayerSelected(right ? CaptainPosition::Right : CaptainPosition::Left));
}

void ChooseCaptainTCScreen::ContinueToTutorial() {
    if (SelectedCaptainID == -1) {
        if (UIController::Instance) UIController::Instance->ShowToast("No captain selected");
        return;
    }
    // ClubCreationScreen::CreateClub reads captainTempID for its request, so it has to be set
    // before the screen changes.
    if (GVXController::Instance) GVXController::Instance->captainTempID = SelectedCaptainID;
    std::string surname;
    for (const PlayerData& p : captainPlayerData)
        if (p.PlayerDataID == SelectedCaptainID) surname = p.Surname;
    FirebaseEventLogger::LogEvent("onboardingSelectCaptain", "captainChoice", surname, false);
    const std::optional<std::string> flag = AppControllerServices::GetRemoteConfigValue("MatchTutorial");
    // Only the exact values "true" and "1" count: "True" or an absent value leads to club
    // creation, as does a startTutorialMatch hook that isn't set.
    const bool tutorial = flag && (*flag == "true" || *flag == "1");
    if (tutorial && ClubScreenHooks::Current().startTutorialMatch) ClubScreenHooks::Current().startTutorialMatch();
    else if (UIController::Instance) UIController::Instance->ChangeScreen(UIConstants::Screen::ClubCreation, true);
}

}  // namespace GVX
