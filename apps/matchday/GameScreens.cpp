#include "GameScreens.h"

#include "app/account/CustomerDataController.h"
#include "app/account/CustomerDataLoadFailed.h"
#include "app/analytics/FirebaseEventLogger.h"
#include "app/backend/RequestModalOptions.h"
#include "app/backend/ServerCallServices.h"
#include "app/core/AppControllerServices.h"
#include "app/core/GVXController.h"
#include "app/events/AppEvents.h"
#include "app/events/EventManager.h"
#include "app/launch/LaunchFlowServices.h"
#include "app/launch/LaunchLoadingScreen.h"
#include "app/launch/MatchDayFlow.h"
#include "app/launch/TutorialController.h"
#include "app/launch/TutorialHolderModal.h"
#if MATCHDAY_DEVELOPER_TOOLS
#include "app/launch/GamestageDebugger.h"
#endif
#include "app/launch/VersionControlModal.h"
#include "platform/Debug.h"
#include "platform/Resources.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Button.h"
#include "ui/club/ClubHooks.h"
#include "ui/club/map/TZLMap.h"
#include "ui/club/screens/ClubScreenHooks.h"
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

void GameScreens::Unlisten() {
    if (!bus_) return;
    bus_->RemoveListener(this, &GameScreens::onServerFail);
    bus_->RemoveListener(this, &GameScreens::onLoadFailed);
    bus_->RemoveListener(this, &GameScreens::onTutorial);
    tutorial_.reset();
    bus_ = nullptr;
}

std::string GameScreens::ScreenName(Screen screen) {
    return GVX::UIConstants::NameOf(screen) + "Screen";
}

bool GameScreens::shellLive() { return GVX::UIController::Instance && GVX::ModalController::Instance; }

bool GameScreens::hasLayout(Screen screen) {
    if (GVX::UIController::IsInScreenGroup(screen))
        return layoutExists(GVX::UIConstants::TemplatePath(GVX::UIController::GetScreenGroup(screen)));
    return layoutExists(GVX::UIConstants::TemplatePath(screen));
}

Screen GameScreens::current() const {
    if (standIn_ != Screen::None || !shellLive()) return standIn_;
    return GVX::UIController::CurrentScreen;
}

void GameScreens::Install() {
    GVX::ServerCallServices::ShowToast = [](const std::string& text) { std::printf("toast %s\n", text.c_str()); };
    GVX::LaunchFlowServices::ChangeScreen = [this](Screen s, bool) { ShowScreen(s); };
    GVX::LaunchFlowServices::CurrentScreen = [this] { return current(); };
    GVX::LaunchFlowServices::ShowModal = [this](Modal m) { ShowModal(m); };
    GVX::AppControllerServices::LoadPackOpeningScene = [this](const nlohmann::json& pack, const std::string&) {
        int players = 0;
        if (auto it = pack.find("newPlayerData"); it != pack.end() && it->is_array()) players = static_cast<int>(it->size());
        ShowPackOpening(players);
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
    GVX::ClubScreenHooks::Current().startMatchFlow = [](GVX::GVXConstants::MatchType type) {
        GVX::MatchDayFlow::StartMatchFlowForType(type);
    };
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

void GameScreens::ToggleStageDebugger() {
#if MATCHDAY_DEVELOPER_TOOLS
    static GVX::GamestageDebugger debugger;
    if (debuggerOpen_ && ui_.modalName() == "GamestageDebuggerModal") {
        debuggerOpen_ = false;
        ui_.CloseModal();
        return;
    }
    debuggerOpen_ = true;
    Panel p{"GamestageDebuggerModal", "Game stage", debugger.Lines(), {}};
    // Each button acts, then the modal closes so the flow's screen shows.
    auto act = [this](std::function<void()> f) {
        return [this, f = std::move(f)] {
            debuggerOpen_ = false;
            ui_.CloseModal();
            f();
        };
    };
    p.buttons.push_back({"Next Flow Step", act([] { debugger.NextFlowStep(); })});
    p.buttons.push_back({"Complete Current Checkpoint", act([] { debugger.CompleteCurrentCheckpoint(); })});
    p.buttons.push_back({"Reset State", act([] { debugger.ResetState(); })});
    ui_.ShowModal(std::move(p));
    shown("GamestageDebuggerModal");
#endif
}

GameObject* GameScreens::findOnShell(const std::string& name) {
    auto* shell = GVX::UIController::Instance.get();
    if (!shell) return nullptr;
    for (GameObject* root : {shell->GameCanvas.get(), shell->OverlayCanvas.get()}) {
        if (!root) continue;
        if (root->name == name && root->activeInHierarchy()) return root;
        for (Transform* t : root->transform()->GetComponentsInChildren<Transform>(false))
            if (t->gameObject()->name == name) return t->gameObject();
    }
    return nullptr;
}

void GameScreens::onTutorial(const GVX::TutorialModalOpts& e) {
    if (!bus_) return;
    GVX::TutorialHolderModal::Host host;
    host.FindTarget = [](const std::string& path) { return findOnShell(path) != nullptr; };
    host.PressTarget = [](const std::string& path) {
        if (GameObject* target = findOnShell(path))
            if (auto* button = target->GetComponent<ui::Button>()) button->onClick.Invoke();
    };
    host.CloseModalsExcluding = [](const std::vector<GVX::UIConstants::Modal>& keep) {
        if (GVX::ModalController::Instance) GVX::ModalController::Instance->TutorialCloseAllModalExcluding(keep);
    };
    host.Closed = [this] {
        if (ui_.modalName() == "TutorialHolderModal") ui_.CloseModal();
    };
    host.Changed = [this] { showTutorialPage(); };
    tutorial_ = std::make_unique<GVX::TutorialHolderModal>(*bus_, std::move(host));
    tutorial_->InitModal(e);
    if (tutorial_->open()) shown("TutorialHolderModal");
}

void GameScreens::showTutorialPage() {
    GVX::TutorialHolderModal& t = *tutorial_;
    if (!t.open()) return;
    std::string lit;
    for (const std::string& target : t.highlighted()) lit += (lit.empty() ? "" : ", ") + target;
    Panel p{"TutorialHolderModal", t.title(), {t.pageNumber(), t.content(), lit.empty() ? "" : "See: " + lit}, {}};
    if (t.nextShown()) p.buttons.push_back({t.nextLabel(), [this] { tutorial_->PressNext(); }});
    if (t.targetsLive())
        for (const std::string& target : t.highlighted())
            p.buttons.push_back({target, [this, target] { tutorial_->OnHighlightedButtonClicked(target); }});
    if (t.previousShown()) p.buttons.push_back({t.previousLabel(), [this] { tutorial_->PressPrevious(); }});
    if (t.closeShown()) p.buttons.push_back({"X", [this] { tutorial_->PressClose(); }});
    ui_.ShowModal(std::move(p));
}

void GameScreens::shown(const std::string& name) {
    std::printf("shown %s\n", name.c_str());
    std::fflush(stdout);
    if (onShown) onShown(name);
}

// With the shell in the scene its modal stack hears the record itself.
void GameScreens::onServerFail(const GVX::ServerFailModalOpts& e) {
    if (!shellLive()) ShowFailure(e.FailMessage, e.CallRetry);
}

void GameScreens::onLoadFailed(const GVX::CustomerDataLoadFailed& e) {
    ShowFailure(e.Message, [] { CustomerDataController::Instance().GetCustomerData(); });
}

void GameScreens::ShowFailure(const std::string& message, std::function<void()> retry) {
    if (shellLive() && bus_) {
        bus_->Emit(GVX::ServerFailModalOpts(std::move(retry), message));
        return;
    }
    // On the splash, before the shell: a panel.
    Panel p{"ServerFailModal", "No connection", {"The game server cannot be reached.", message, "Trying again..."}, {}};
    p.buttons.push_back({"Retry", [this, retry] {
                             ui_.CloseModal();
                             if (retry) retry();
                         }});
    ui_.ShowModal(std::move(p));
    shown("ServerFailModal");
}

void GameScreens::CloseFailure() {
    if (ui_.modalName() == "ServerFailModal") ui_.CloseModal();
    if (shellLive()) GVX::ModalController::Instance->CloseModal(Modal::ServerFail);
}

void GameScreens::ShowVersionPanel() {
    const auto texts = GVX::VersionControlModal::Texts();
    Panel p{"VersionControlModal", texts.title, {texts.contentOne, texts.contentTwo}, {}};
    p.buttons.push_back({texts.buttonText, [] { std::printf("store page asked for\n"); }});
    ui_.ShowModal(std::move(p));
    shown("VersionControlModal");
}

void GameScreens::ShowPackOpening(int players) {
    // The club creation's spinner ends with the pack.
    if (GVX::ModalController::Instance) GVX::ModalController::Instance->HideSpinnerModal();
    Panel p{"PackOpeningScreen", "Your first pack",
            {std::to_string(players) + " players join your club.", "Your line-up has been picked for you."}, {}};
    p.buttons.push_back({"Continue", [this] {
                             FirebaseEventLogger::LogEvent("newUser", false);
                             GVX::ServerCallServices::CancelNotification(402);
                             ui_.ClearScreen();
                             packShowing_ = false;
                             finishStep(std::any{});
                         }});
    if (GVX::UIController::Instance) GVX::UIController::Instance->DisableCurrentScreen(true);
    packShowing_ = true;
    ui_.ShowScreen(std::move(p));
    announcedScreen_ = Screen::None;
    shown("PackOpeningScreen");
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
        GVX::UIController::CurrentScreen = screen;
    }
    standIn_ = screen;
    switch (screen) {
        case Screen::LaunchLoading: {
            Panel p{name, "Matchday", {"", ""}, {}};
            p.buttons.push_back({"Settings", [this] { ShowModal(Modal::Settings); }});
            ui_.ShowScreen(std::move(p));
            lastLoadingLine_.clear();
            break;
        }
        default: {
            Panel p{name, name, {"This screen is not built yet."}, {}};
            p.buttons.push_back({"Continue", [] { finishStep(GVX::FlowStepCompletedDebug{}); }});
            ui_.ShowScreen(std::move(p));
            break;
        }
    }
    announcedScreen_ = screen;
    shown(name);
}

void GameScreens::ShowScreen(Screen screen) {
    if (!shellLive() || !hasLayout(screen)) {
        showStandIn(screen);
        return;
    }
    standIn_ = Screen::None;
    packShowing_ = false;
    ui_.ClearScreen();
    GVX::UIController::Instance->ChangeScreen(screen, false);
    announceShell();
}

void GameScreens::announceShell() {
    if (standIn_ != Screen::None || packShowing_ || !shellLive()) return;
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

void GameScreens::Update(GVX::LaunchLoadingScreen* loading) {
    if (standIn_ == Screen::LaunchLoading && loading) {
        const std::string line = loading->failure.empty() ? loading->loadingText : loading->failure;
        if (line != lastLoadingLine_) {
            lastLoadingLine_ = line;
            ui_.SetScreenLines({line, loading->failure.empty() ? "" : "Start-up stopped."});
        }
    }
    if (!shellLive()) return;
    // The shell's own moves (the bars, the back button, the screens' buttons).
    announceShell();
    const std::vector<Modal>& open = GVX::ModalController::Instance->ActiveModals();
    for (Modal m : open)
        if (std::find(announcedModals_.begin(), announcedModals_.end(), m) == announcedModals_.end())
            shown(GVX::UIConstants::NameOf(m) + "Modal");
    announcedModals_ = open;
}

}  // namespace game
