#pragma once
// The developer tab of the settings modal: simulated matches, forced
// launch-flow states, the draft-points screen, clearing the stored
// preferences, resetting the account, the local network match, the
// game-stage debugger, a test notification, the tutorial match and the
// division scenes. Compiled only into builds with the developer tools; its
// tab button is hidden in every build.
#include "ui/modals/settings/TabbedModalPanel.h"

#include <functional>
#include <string>

namespace GVX {

class DevSettings : public TabbedModalPanel {
public:
    enum class DevRows : int { SimMatch, ResetAccount, NewSeason, DraftPoints, ClearPlayerPrefs, NewUser, LocalNetworkMatch,
                   GamestateDebugger, PushNotification, PushNotificationsPrintOut, TutorialMatch, Cutscenes };

    // The developer actions that need features above the menus; each is
    // installed by its owner and toasts that it is not there until then.
    struct Actions {
        std::function<void(int forceResult)> runSimMatch;
        std::function<void(const std::string& scene)> cutscene;
        std::function<bool()> debuggerEnabled;
        std::function<void(bool)> setDebugger;
        // The network side's current match server address, and the start of
        // a division match against the server at a direct LAN address.
        std::function<std::string()> lanServerAddress;
        std::function<void(const std::string& address)> startLanMatch;
    };
    static Actions& actions();
    SettingsRow& at(DevRows r) { return rows[static_cast<std::size_t>(r)]; }

    void InitTab() override;
    void InitButtonOnclicks() override;
    void UpdateTranslations() override {}
    bool TranslatesRows() const override { return false; }

    void ClearPlayerPrefs();
    void ReplayTutorial();
    void OnDraftPoints();
    void LocalNetworkMatch();
    void ToggleStateDebugger();
    // The launch flow set to the new season's draft.
    void OnSeasonReset();
    // A local notification 20 s ahead (id 901), and the scheduled ones logged.
    void PushNotificationTest();
    void PushNotficationsPrintOut();
    // The top modal closed and the onboarding tutorial match started.
    void LaunchTutorialMatch();
};

}  // namespace GVX
