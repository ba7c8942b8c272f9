#include "GameScreens.h"

#include "app/account/CustomerDataController.h"
#include "app/account/CustomerDataLoadFailed.h"
#include "app/analytics/FirebaseEventLogger.h"
#include "app/backend/RequestModalOptions.h"
#include "app/backend/ServerCallServices.h"
#include "app/backend/requests/CreateClub.h"
#include "app/core/AppControllerServices.h"
#include "app/core/GVXController.h"
#include "app/events/AppEvents.h"
#include "app/events/EventManager.h"
#include "app/launch/LaunchFlowServices.h"
#include "app/launch/LaunchLoadingScreen.h"
#include "app/launch/MatchDayFlow.h"
#include "app/launch/PostMatchController.h"
#include "app/launch/TrackingConsent.h"
#include "app/launch/VersionControlModal.h"
#include "platform/Debug.h"
#include "platform/Input.h"

#include <cstdio>

namespace game {

using GVX::UIConstants::Modal;
using GVX::UIConstants::Screen;

namespace {

void finishStep(std::any data) {
    if (GVX::GVXController::Instance) GVX::GVXController::Instance->Events.Emit(GVX::OnCompletedFlowStep(std::move(data)));
}

}  // namespace

GameScreens::GameScreens(GameUi& ui) : ui_(ui) {}

GameScreens::~GameScreens() { Unlisten(); }

void GameScreens::Unlisten() {
    if (!bus_) return;
    bus_->RemoveListener(this, &GameScreens::onServerFail);
    bus_->RemoveListener(this, &GameScreens::onLoadFailed);
    bus_ = nullptr;
}

std::string GameScreens::ScreenName(Screen screen) {
    switch (screen) {
        case Screen::Landing: return "LandingScreen";
        case Screen::LaunchLoading: return "LaunchLoadingScreen";
        case Screen::TemporaryOnboarding: return "TemporaryOnboardingScreen";
        case Screen::ChooseCaptainTC: return "ChooseCaptainTCScreen";
        case Screen::PreMatch: return "PreMatchScreen";
        case Screen::PostMatch: return "PostMatchScreen";
        case Screen::MaintenanceMode: return "MaintenanceModeScreen";
        case Screen::EndOfSeasonOverview: return "EndOfSeasonOverviewScreen";
        case Screen::EndofSeasonRewardLadder: return "EndofSeasonRewardLadderScreen";
        default: return "Screen" + std::to_string(static_cast<int>(screen));
    }
}

void GameScreens::Install() {
    GVX::ServerCallServices::ChangeScreen = [this](Screen s) { ShowScreen(s); };
    GVX::ServerCallServices::ShowToast = [](const std::string& text) { std::printf("toast %s\n", text.c_str()); };
    GVX::LaunchFlowServices::ChangeScreen = [this](Screen s, bool) { ShowScreen(s); };
    GVX::LaunchFlowServices::CurrentScreen = [this] { return current_; };
    GVX::LaunchFlowServices::ShowModal = [this](Modal m) { ShowModal(m); };
    GVX::AppControllerServices::OpenModal = [this](Modal m) { ShowModal(m); };
    GVX::AppControllerServices::CloseAllModals = [this] { ui_.CloseModal(); };
    GVX::AppControllerServices::LoadPackOpeningScene = [this](const nlohmann::json& pack, const std::string&) {
        int players = 0;
        if (auto it = pack.find("newPlayerData"); it != pack.end() && it->is_array()) players = static_cast<int>(it->size());
        ShowPackOpening(players);
    };
    CustomerDataController::Instance().ShowVersionControlPopup = [this] { ShowVersionPanel(); };
}

void GameScreens::Listen(GVX::EventManager& bus) {
    bus_ = &bus;
    bus.AddListener(this, &GameScreens::onServerFail);
    bus.AddListener(this, &GameScreens::onLoadFailed);
}

void GameScreens::shown(const std::string& name) {
    std::printf("shown %s\n", name.c_str());
    std::fflush(stdout);
    if (onShown) onShown(name);
}

void GameScreens::onServerFail(const GVX::ServerFailModalOpts& e) { ShowFailure(e.FailMessage, e.CallRetry); }

void GameScreens::onLoadFailed(const GVX::CustomerDataLoadFailed& e) {
    ShowFailure(e.Message, [] { CustomerDataController::Instance().GetCustomerData(); });
}

void GameScreens::ShowFailure(const std::string& message, std::function<void()> retry) {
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
}

void GameScreens::ShowVersionPanel() {
    const auto texts = GVX::VersionControlModal::Texts();
    Panel p{"VersionControlModal", texts.title, {texts.contentOne, texts.contentTwo}, {}};
    p.buttons.push_back({texts.buttonText, [] { std::printf("store page asked for\n"); }});
    ui_.ShowModal(std::move(p));
    shown("VersionControlModal");
}

void GameScreens::ShowPackOpening(int players) {
    Panel p{"PackOpeningScreen", "Your first pack",
            {std::to_string(players) + " players join your club.", "Your line-up has been picked for you."}, {}};
    p.buttons.push_back({"Continue", [] {
                             FirebaseEventLogger::LogEvent("newUser", false);
                             GVX::ServerCallServices::CancelNotification(402);
                             finishStep(std::any{});
                         }});
    ui_.ShowScreen(std::move(p));
    shown("PackOpeningScreen");
}

std::string GameScreens::consentLine() {
    return GVX::TrackingConsent::TrackingAllowed() ? "Tracking and targeted adverts: allowed"
                                                   : "Tracking and targeted adverts: off";
}

void GameScreens::ShowNotification(const std::string& title, const std::string& text) {
    std::printf("notification %s: %s\n", title.c_str(), text.c_str());
    GVX::ServerCallServices::ShowToast(title + ": " + text);
}

void GameScreens::landing() {
    const auto& account = GVX::GVXController::GVXaccount;
    const auto division = account.Division();
    Panel p{"LandingScreen", account.Club().Name,
            {"Cash " + std::to_string(account.GVXCash()) + "   Credits " + std::to_string(account.PremiumCurrency()),
             "Division " + std::to_string(division.DivisionID) + ": played " + std::to_string(division.PlayedGames) +
                 ", won " + std::to_string(division.Wins) + ", drawn " + std::to_string(division.Draws) + ", lost " +
                 std::to_string(division.Losses),
             std::to_string(account.Players().size()) + " players in the squad"},
            {}};
    p.buttons.push_back({"Play", [] { GVX::MatchDayFlow::StartMatchFlowForType(GVX::GVXConstants::MatchType::Division); }});
    ui_.ShowScreen(std::move(p));
}

void GameScreens::createClub() {
    if (creating_ || !GVX::GVXController::Instance || !GVX::GVXController::Instance->ServerCallController) return;
    auto club = GVX::GVXController::GVXaccount.Club();
    club.Name = clubName_.empty() ? "Matchday FC" : clubName_;
    GVX::GVXController::GVXaccount.SetClub(club);
    creating_ = true;
    // The reply finishes the flow step with the first pack.
    GVX::GVXController::Instance->ServerCallController->RequestServerCall(
        std::make_shared<GVX::CreateClub>(true, GVX::TrackingConsent::TrackingAllowed(), GVX::GVXController::Instance->captainTempID,
                                          [this] { creating_ = false; }));
}

void GameScreens::ShowScreen(Screen screen) {
    current_ = screen;
    const std::string name = ScreenName(screen);
    switch (screen) {
        case Screen::LaunchLoading: {
            Panel p{name, "Matchday", {"", ""}, {}};
            p.buttons.push_back({"Settings", [this] { ShowModal(Modal::Settings); }});
            ui_.ShowScreen(std::move(p));
            break;
        }
        case Screen::TemporaryOnboarding: {
            Panel p{name, "Welcome, manager",
                    {"A club of your own is waiting.", "Name it, meet your squad and play your first match.",
                     consentLine()}, {}};
            p.buttons.push_back({"Continue", [] {
                                     FirebaseEventLogger::LogEvent("onboardingIntroModal", false);
                                     finishStep(std::any{});
                                 }});
            // Off until the user agrees here.
            p.buttons.push_back({"Allow tracking", [this] {
                                     if (GVX::TrackingConsent::TrackingAllowed()) GVX::TrackingConsent::Withdraw();
                                     else GVX::TrackingConsent::Agree();
                                     ui_.SetScreenLines({"A club of your own is waiting.",
                                                         "Name it, meet your squad and play your first match.",
                                                         consentLine()});
                                 }});
            ui_.ShowScreen(std::move(p));
            break;
        }
        case Screen::ChooseCaptainTC: {
            clubName_.clear();
            Panel p{name, "Create your club", {"Club name: _", "Type the name of your club."}, {}};
            p.buttons.push_back({"Create club", [this] { createClub(); }});
            ui_.ShowScreen(std::move(p));
            break;
        }
        case Screen::Landing:
            landing();
            break;
        case Screen::PreMatch: {
            Panel p{name, "Match day", {"Your next division match is about to start."}, {}};
            ui_.ShowScreen(std::move(p));
            break;
        }
        case Screen::PostMatch: {
            const auto& c = GVX::PostMatchController::Current;
            Panel p{name, "Full time",
                    {c ? std::to_string(c->homeScore) + " - " + std::to_string(c->awayScore) : std::string()}, {}};
            p.buttons.push_back({"Continue", [] { finishStep(GVX::FlowStepCompletedDebug{}); }});
            ui_.ShowScreen(std::move(p));
            break;
        }
        case Screen::MaintenanceMode:
            ui_.ShowScreen({name, "Maintenance", {"The game is being updated. Please come back soon."}, {}});
            break;
        default: {
            Panel p{name, name, {"This screen is not built yet."}, {}};
            p.buttons.push_back({"Continue", [] { finishStep(GVX::FlowStepCompletedDebug{}); }});
            ui_.ShowScreen(std::move(p));
            break;
        }
    }
    shown(name);
}

void GameScreens::ShowModal(Modal modal) {
    if (modal == Modal::Settings) {
        Panel p{"SettingsModal", "Settings", {"Sound, language and account settings."}, {}};
        p.buttons.push_back({"Close", [this] { ui_.CloseModal(); }});
        ui_.ShowModal(std::move(p));
        shown("SettingsModal");
        return;
    }
    const std::string name = "Modal" + std::to_string(static_cast<int>(modal));
    Panel p{name, name, {"This window is not built yet."}, {}};
    p.buttons.push_back({"Close", [this] { ui_.CloseModal(); }});
    ui_.ShowModal(std::move(p));
    shown(name);
}

void GameScreens::Update(GVX::LaunchLoadingScreen* loading) {
    if (current_ == Screen::LaunchLoading && loading) {
        const std::string line = loading->failure.empty() ? loading->loadingText : loading->failure;
        if (line != lastLoadingLine_) {
            lastLoadingLine_ = line;
            ui_.SetScreenLines({line, loading->failure.empty() ? "" : "Start-up stopped."});
        }
    }
    if (current_ == Screen::ChooseCaptainTC && !creating_) {
        const std::string& typed = Input::inputString();
        if (!typed.empty()) {
            for (char c : typed) {
                if (c == '\b') {
                    if (!clubName_.empty()) clubName_.pop_back();
                } else if (c != '\n' && clubName_.size() < 24) {
                    clubName_.push_back(c);
                }
            }
            ui_.SetScreenLines({"Club name: " + clubName_ + "_", "Type the name of your club."});
        }
    }
}

}  // namespace game
