#include "GameScreens.h"

#include "app/account/CustomerDataController.h"
#include "app/account/CustomerDataLoadFailed.h"
#include "app/analytics/FirebaseEventLogger.h"
#include "app/backend/RequestModalOptions.h"
#include "app/backend/ServerCallServices.h"
#include "app/backend/requests/SaveUserProfile.h"
#include "app/core/AppControllerServices.h"
#include "app/core/GVXController.h"
#include "app/events/AppEvents.h"
#include "app/events/EventManager.h"
#include "app/launch/LaunchFlowServices.h"
#include "app/launch/LaunchLoadingScreen.h"
#include "app/launch/MatchDayFlow.h"
#include "app/launch/TutorialController.h"
#include "economy/ads/AdsController.h"
#if MATCHDAY_DEVELOPER_TOOLS
#endif
#include "platform/Debug.h"
#include "platform/Resources.h"
#include "ui/club/ClubHooks.h"
#include "ui/club/ClubServices.h"
#include "ui/club/map/FacilitiesScreen.h"
#include "ui/club/map/TZLMap.h"
#include "ui/club/screens/ClubScreenHooks.h"
#include "ui/launch/PackContentsModal.h"
#include "ui/launch/StartupModals.h"
#include "ui/modals/ModalController.h"
#include "ui/shell/MenuShell.h"
#include "ui/shell/ShellServices.h"
#include "ui/shell/UIConstantsTables.h"
#include "ui/shell/UIController.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>

namespace game {

using GVX::UIConstants::Modal;
using GVX::UIConstants::Screen;

namespace {

void finishStep(std::any data) {
    if (GVX::GVXController::Instance) GVX::GVXController::Instance->Events.Emit(GVX::OnCompletedFlowStep(std::move(data)));
}

bool layoutExists(const std::string& path) {
    return std::filesystem::exists(Resources::DataFolder() / (path + ".json"));
}

}  // namespace

GameScreens::GameScreens(GameUi& ui) : ui_(ui) {}

GameScreens::~GameScreens() { Unlisten(); }

// Clearing bus_ makes a second call do nothing, so this can run ahead of the destructor, which
// calls it again. It has to run while the bus still exists, because bus_ only points at it.
void GameScreens::Unlisten() {
    if (!bus_) return;
    bus_->RemoveListener(this, &GameScreens::onServerFail);
    bus_->RemoveListener(this, &GameScreens::onLoadFailed);
    bus_->RemoveListener(this, &GameScreens::onTutorial);
    bus_ = nullptr;
}

std::string GameScreens::ScreenName(Screen screen) {
    return GVX::UIConstants::NameOf(screen) + "Screen";
}

bool GameScreens::shellLive() { return GVX::UIController::Instance && GVX::ModalController::Instance; }

// A screen in a group is drawn from the group's template, so the file looked for is the group's
// and not one of its own.
bool GameScreens::hasLayout(Screen screen) {
    if (GVX::UIController::IsInScreenGroup(screen))
        return layoutExists(GVX::UIConstants::TemplatePath(GVX::UIController::GetScreenGroup(screen)));
    return layoutExists(GVX::UIConstants::TemplatePath(screen));
}

Screen GameScreens::current() const {
    if (standIn_ != Screen::None || !shellLive()) return standIn_;
    return GVX::UIController::CurrentScreen;
}

// Many of the hooks capture this object's pointer, so it has to stay alive for as long as they can
// be called.
void GameScreens::Install() {
    GVX::ServerCallServices::ShowToast = [](const std::string& text) { std::printf("toast %s\n", text.c_str()); };
    GVX::LaunchFlowServices::ChangeScreen = [this](Screen s, bool) { ShowScreen(s); };
    GVX::LaunchFlowServices::CurrentScreen = [this] { return current(); };
    GVX::LaunchFlowServices::ShowModal = [this](Modal m) { ShowModal(m); };
    // The flow's way back to the club map is the shell's, which brings the landing screen up.
    GVX::LaunchFlowServices::PanToMapOverview = [] { GVX::ShellServices::PanToMapOverview(); };
    // The pack opening goes straight to the pack's contents.
    GVX::AppControllerServices::LoadPackOpeningScene = [this](const nlohmann::json& pack, const std::string& type) {
        ShowPackContents(GVX::RewardPackContentsModalOpts(pack, type, true));
    };
    GVX::LaunchFlowServices::LoadPackOpeningSceneWithPlayers =
        [this](const std::map<std::int32_t, nlohmann::json>& players, const std::string& type) {
            GVX::RewardPackContentsModalOpts record(nlohmann::json::object(), type, true);
            for (const auto& [id, player] : players) record.playerIds.push_back(id);
            ShowPackContents(record);
        };
    CustomerDataController::Instance().ShowVersionControlPopup = [this] { ShowVersionPanel(); };
    // The tooltip buttons of the bars show the screen's tutorial.
    GVX::ShellServices::ShowTutorialForScreen = [](Screen s, bool force) {
        if (GVX::TutorialController::Instance) GVX::TutorialController::Instance->ShowTutorialForScreen(s, force, false);
    };
    GVX::ShellServices::ShowTutorialForModal = [](Modal m, bool automatic) {
        if (GVX::TutorialController::Instance) GVX::TutorialController::Instance->ShowTutorialForModal(m, automatic);
    };
    // The club's logic in the app core's seams, and the screens' way into a match.
    GVX::InstallClubHooks();
    // The club's profile save (auto-pick's among others) is the app's
    // save-user-profile request through the controller's server calls.
    GVX::ClubServices::Current().saveProfile = [](std::shared_ptr<GVX::EventBase> event) {
        if (GVX::GVXController::Instance && GVX::GVXController::Instance->ServerCallController)
            GVX::GVXController::Instance->ServerCallController->RequestServerCall(
                std::make_shared<GVX::SaveUserProfile>(std::move(event)));
        else
            Debug::LogError("club: no server calls to save the profile with");
    };
    GVX::ClubScreenHooks::Current().startMatchFlow = [](GVX::GVXConstants::MatchType type) {
        GVX::MatchDayFlow::StartMatchFlowForType(type);
    };
    // The facilities screen's advert button: the stand-in's rewarded video
    // for the stadium's running upgrade, whose ten minutes the backend grants.
    GVX::FacilitiesScreen::ShowRewardedVideo = [] { GVX::AdsController::ShowRewardVideo(GVX::RewardVideoType::StadiumUpgradeTimer); };
    installShellRoutes();
}

void GameScreens::installShellRoutes() {
    // The shell's own hooks, with the screens and modals that have no
    // layout shown as stand-ins.
    GVX::ServerCallServices::ChangeScreen = [this](Screen s) { ShowScreen(s); };
    GVX::AppControllerServices::OpenModal = [this](Modal m) { ShowModal(m); };
    GVX::AppControllerServices::CloseAllModals = [this] {
        ui_.CloseModal();
        if (GVX::ModalController::Instance) GVX::ModalController::Instance->CloseAllModal();
    };
}

void GameScreens::BuildShell(int width, int height) {
    GVX::UIController::ResetStatics();
    standIn_ = Screen::None;
    announcedScreen_ = Screen::None;
    announcedModals_.clear();
    if (!GVX::MenuShell::Create()) return;
    // Install sets these routes too; setting them again once the shell exists makes them win over
    // any hooks its creation may have put there.
    installShellRoutes();
    // The club map behind the menus (in place of the shell's backdrop),
    // drawn before them.
    auto* map = GameObject::Create("TZLMap_New")->AddComponent<GVX::TZLMap>();
    map->MapCamera.SetSurfaceSize(width, height);
}

void GameScreens::Listen(GVX::EventManager& bus) {
    bus_ = &bus;
    bus.AddListener(this, &GameScreens::onServerFail);
    bus.AddListener(this, &GameScreens::onLoadFailed);
    bus.AddListener(this, &GameScreens::onTutorial);
}

void GameScreens::onTutorial(const GVX::TutorialModalOpts& e) {
    if (shellLive()) GVX::ModalController::Instance->ShowModal(Modal::TutorialHolder, &e);
}

void GameScreens::shown(const std::string& name) {
    std::printf("shown %s\n", name.c_str());
    // Flushed at once so that a program reading the output through a pipe sees the line when it
    // happens, not when the buffer fills.
    std::fflush(stdout);
    if (onShown) onShown(name);
}

// With the shell in the scene its modal stack hears the record itself.
void GameScreens::onServerFail(const GVX::ServerFailModalOpts& e) {
    // The guard also prevents a loop: with the shell live, ShowFailure emits this same event,
    // which would come back here and be emitted again without end.
    if (!shellLive()) ShowFailure(e.FailMessage, e.CallRetry);
}

void GameScreens::onLoadFailed(const GVX::CustomerDataLoadFailed& e) {
    ShowFailure(e.Message, [] { CustomerDataController::Instance().GetCustomerData(); });
}

// Before the shell exists, or once Unlisten has cleared the bus, the failure goes to the startup
// modal. On the bus path no name is reported here; Update announces the modal when it finds it in
// the shell's stack.
void GameScreens::ShowFailure(const std::string& message, std::function<void()> retry) {
    if (shellLive() && bus_) {
        bus_->Emit(GVX::ServerFailModalOpts(std::move(retry), message));
        return;
    }
    // On the splash, before the shell.
    GVX::StartupModals::ShowFailure(message, std::move(retry));
    shown("ServerFailModal");
}

void GameScreens::CloseFailure() {
    GVX::StartupModals::Close("ServerFailModal");
    if (shellLive()) GVX::ModalController::Instance->CloseModal(Modal::ServerFail);
}

void GameScreens::ShowVersionPanel() {
    GVX::StartupModals::ShowVersionPanel();
    shown("VersionControlModal");
}

void GameScreens::ShowPackContents(const GVX::RewardPackContentsModalOpts& record) {
    if (!shellLive()) return;
    // The club creation's spinner ends with the pack.
    GVX::ModalController::Instance->HideSpinnerModal();
    GVX::ModalController::Instance->ShowModal(Modal::RewardPackContents, &record);
}

void GameScreens::ShowNotification(const std::string& title, const std::string& text) {
    std::printf("notification %s: %s\n", title.c_str(), text.c_str());
    GVX::ServerCallServices::ShowToast(title + ": " + text);
}

void GameScreens::showStandIn(Screen screen) {
    const std::string name = ScreenName(screen);
    if (auto* shell = GVX::UIController::Instance.get()) {
        // The shell's screen and bars give way to the panel.
        shell->DisableCurrentScreen(true);
        if (shell->TopBar) shell->TopBar->SetActive(false);
        if (shell->BottomBar) shell->BottomBar->SetActive(false);
        // Set by hand, without ChangeScreen, so that code asking the shell for its current screen
        // gets the one the panel stands for.
        GVX::UIController::CurrentScreen = screen;
    }
    standIn_ = screen;
    Panel p{name, name, {"This screen is not built yet."}, {}};
    p.buttons.push_back({"Continue", [] { finishStep(GVX::FlowStepCompletedDebug{}); }});
    ui_.ShowScreen(std::move(p));
    announcedScreen_ = screen;
    shown(name);
}

void GameScreens::ShowScreen(Screen screen) {
    if (!shellLive() || !hasLayout(screen)) {
        showStandIn(screen);
        return;
    }
    standIn_ = Screen::None;
    ui_.ClearScreen();
    GVX::UIController::Instance->ChangeScreen(screen, false);
    announceShell();
}

void GameScreens::announceShell() {
    if (standIn_ != Screen::None || !shellLive()) return;
    const Screen now = GVX::UIController::CurrentScreen;
    if (now == announcedScreen_ || now == Screen::None) return;
    announcedScreen_ = now;
    shown(ScreenName(now));
}

void GameScreens::ShowModal(Modal modal) {
    if (shellLive() && layoutExists(GVX::UIConstants::TemplatePath(modal))) {
        GVX::ModalController::Instance->ShowModal(modal);
        return;
    }
    const std::string name = GVX::UIConstants::NameOf(modal) + "Modal";
    Panel p{name, name, {"This window is not built yet."}, {}};
    p.buttons.push_back({"Close", [this] { ui_.CloseModal(); }});
    ui_.ShowModal(std::move(p));
    shown(name);
}

void GameScreens::Update() {
    if (!shellLive()) return;
    // The shell's own moves (the bars, the back button, the screens' buttons).
    announceShell();
    const std::vector<Modal>& open = GVX::ModalController::Instance->ActiveModals();
    for (Modal m : open)
        if (std::find(announcedModals_.begin(), announcedModals_.end(), m) == announcedModals_.end())
            shown(GVX::UIConstants::NameOf(m) + "Modal");
    // Replacing the whole list, not just adding to it, lets a modal be reported again after it
    // closed. With A announced and A and B open, only B is printed; if A is gone at one Update and
    // back at a later one, it is printed anew.
    announcedModals_ = open;
    rewardStep_.Update(current());
}

}  // namespace game
