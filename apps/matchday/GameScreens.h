#pragma once
// The game's screens and modals as the launch flow and the requests reach
// them. In the main scene they are the menu shell's: the shell is built
// there (with the club map behind it), installs itself into the app core's
// screen, modal, spinner and toast hooks, and every screen with a layout in
// the data folder is the real one (the launch loading screen, the pack's
// contents and the tutorial holder among them). Before the shell exists
// (on the splash) the failure modal and the version panel are made from
// their layouts on the start-up canvas. What has no layout yet stays a
// plain panel of GameUi that does what the real one would for the flow:
// the game-stage debugger and screens without a layout. Every screen and
// modal shown, real or not, is announced through onShown.
#include "GameUi.h"

#include "app/records/UIConstants.h"
#include "economy/screens/PostMatchRewardStep.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class GameObject;

namespace GVX {
class TutorialModalOpts;
class RewardPackContentsModalOpts;
class ServerFailModalOpts;
class CustomerDataLoadFailed;
class EventManager;
}  // namespace GVX

namespace game {

class GameScreens {
public:
    explicit GameScreens(GameUi& ui);
    ~GameScreens();

    // "LandingScreen", "ServerFailModal", ...: each time one shows.
    std::function<void(const std::string& name)> onShown;

    // The hooks of the launch flow and the app core (before the shell).
    void Install();
    // In the main scene: the menu shell and the club map, each load anew.
    void BuildShell(int width, int height);
    // Listens on the app bus for the failure records and the tutorials.
    void Listen(GVX::EventManager& bus);
    // Stops listening (before the bus goes).
    void Unlisten();

    void ShowScreen(GVX::UIConstants::Screen screen);
    void ShowModal(GVX::UIConstants::Modal modal);
    // The failure modal with a retry (a request, the sign-in, the record load).
    void ShowFailure(const std::string& message, std::function<void()> retry);
    void CloseFailure();
    void ShowVersionPanel();
    // The pack-contents modal of an opened pack.
    void ShowPackContents(const GVX::RewardPackContentsModalOpts& record);
    // A due local notification, as a toast over the screen.
    void ShowNotification(const std::string& title, const std::string& text);
    GVX::UIConstants::Screen current() const;

    // Once a frame: the shell's screens and modals announced as they show.
    void Update();

    static std::string ScreenName(GVX::UIConstants::Screen screen);
    // Announces a screen or modal shown by someone else (a developer screen).
    void Announce(const std::string& name) { shown(name); }

private:
    void onServerFail(const GVX::ServerFailModalOpts& e);
    void onLoadFailed(const GVX::CustomerDataLoadFailed& e);
    // A tutorial opens in the shell's tutorial holder modal.
    void onTutorial(const GVX::TutorialModalOpts& e);
    void shown(const std::string& name);
    void showStandIn(GVX::UIConstants::Screen screen);
    static bool hasLayout(GVX::UIConstants::Screen screen);
    static bool shellLive();
    void installShellRoutes();
    // Announces the shell's screen when it is a new one.
    void announceShell();

    GameUi& ui_;
    GVX::EventManager* bus_ = nullptr;
    // The stand-in on show (None while the shell's screen shows).
    GVX::UIConstants::Screen standIn_ = GVX::UIConstants::Screen::None;
    GVX::UIConstants::Screen announcedScreen_ = GVX::UIConstants::Screen::None;
    std::vector<GVX::UIConstants::Modal> announcedModals_;
    // After a division match: the post-match reward modal over the landing screen.
    GVX::PostMatchRewardStep rewardStep_;
};

}  // namespace game
