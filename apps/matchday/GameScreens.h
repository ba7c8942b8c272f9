#pragma once
// The game's screens and modals as the launch flow and the requests reach
// them: this installs the screen switch, the modal opener, the toast, the
// pack-opening scene, the failure and version panels into the app core's
// and the launch flow's hooks, and shows each as a panel of GameUi. They
// stand in for the UI shell's and club screens until those exist: each does
// what the real one does for the flow (finishes its step, starts its
// request). Every screen and modal shown is announced through onShown.
#include "GameUi.h"

#include "app/records/UIConstants.h"

#include <functional>
#include <string>

namespace GVX {
class LaunchLoadingScreen;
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

    void Install();
    // Listens on the app bus for the failure records.
    void Listen(GVX::EventManager& bus);
    // Stops listening (before the bus goes).
    void Unlisten();

    void ShowScreen(GVX::UIConstants::Screen screen);
    void ShowModal(GVX::UIConstants::Modal modal);
    // The failure modal with a retry (a request, the sign-in, the record load).
    void ShowFailure(const std::string& message, std::function<void()> retry);
    void CloseFailure();
    void ShowVersionPanel();
    void ShowPackOpening(int players);
    // A due local notification, as a banner over the screen.
    void ShowNotification(const std::string& title, const std::string& text);
    GVX::UIConstants::Screen current() const { return current_; }

    // Once a frame: texts that change (the loading text, the typed club name).
    void Update(GVX::LaunchLoadingScreen* loading);

    static std::string ScreenName(GVX::UIConstants::Screen screen);

private:
    void onServerFail(const GVX::ServerFailModalOpts& e);
    void onLoadFailed(const GVX::CustomerDataLoadFailed& e);
    void shown(const std::string& name);
    void landing();
    static std::string consentLine();
    void createClub();

    GameUi& ui_;
    GVX::EventManager* bus_ = nullptr;
    GVX::UIConstants::Screen current_ = GVX::UIConstants::Screen::None;
    std::string clubName_;
    std::string lastLoadingLine_;
    bool creating_ = false;
};

}  // namespace game
