/*
 * Builds the developer rows and wires their buttons to the launch flow, notifications, modals,
 * preferences and server calls. Actions that depend on other features go through one shared
 * Actions record, whose functions may be empty and are tested before each call. Rows are found by
 * DevRows value, so the order in InitTab must match that enum.
 */
#include "ui/modals/settings/dev/DevSettings.h"

#include "app/backend/requests/ResetUsersAccount.h"
#include "app/core/AppControllerServices.h"
#include "app/core/GVXController.h"
#include "app/core/Helpers.h"
#include "app/events/DraftEvents.h"
#include "app/launch/NotificationController.h"
#include "app/launch/TutorialLauncher.h"
#include "platform/Debug.h"
#include "platform/Preferences.h"
#include "platform/ui/Button.h"
#include "ui/modals/ModalController.h"
#include "ui/modals/ModalRecords.h"
#include "ui/shell/AppBus.h"
#include "ui/shell/UIController.h"

namespace GVX {

namespace {
void toast(const std::string& text) {
    // Without a UI controller the message is dropped.
    if (UIController::Instance) UIController::Instance->ShowToast(text, true);
}
// Tests the function before calling it, because calling an empty std::function throws. With
// runSimMatch not set, the toast reads "Simulating is not available in this build".
template <class F, class... A>
void runOr(const F& f, const char* what, A... args) {
    if (f)
        f(args...);
    else
        toast(std::string(what) + " is not available in this build");
}
void sendResetAccount() {
    // Both the controller and its server call object are needed; if either is missing, no request
    // is sent and nothing is reported.
    if (GVXController::Instance && GVXController::Instance->ServerCallController)
        GVXController::Instance->ServerCallController->RequestServerCall(std::make_shared<ResetUsersAccount>());
}
}  // namespace

DevSettings::Actions& DevSettings::actions() {
    // Created on the first call and kept until the program ends, so the references captured by the
    // listeners stay valid and all callers share one record.
    static Actions a;
    return a;
}

void DevSettings::InitTab() {
    TabbedModalPanel::InitTab();
    rows.clear();
    auto row = [this](const char* name, const char* suffix, std::vector<std::string> captions) {
        // The suffix is joined on before FormatName, so it goes through the same formatting as the
        // name.
        rows.emplace_back(Helpers::FormatName(std::string(name) + suffix), std::move(captions));
    };
    row("SimMatch", "", {"W", "D", "L"});
    row("ResetAccount", "", {"Select"});
    row("NewSeason", "", {"Select"});
    row("DraftPoints", "", {"Show DP Screen"});
    row("ClearPlayerPrefs", "", {"Clear"});
    row("NewUser", " (Fresh User With Tutorial) ", {"Select"});
    row("LocalNetworkMatch", "", {"Select"});
    row("GamestateDebugger", "", {"Toggle"});
    row("PushNotification", " in 20 secs", {"Select"});
    row("PushNotificationsPrintOut", "", {"Select"});
    row("TutorialMatch", "", {"Select"});
    row("Cutscenes", "", {"Rele", "Promo", "Champ"});
    InstantiateRows();
}

void DevSettings::InitButtonOnclicks() {
    Actions& a = actions();
    // The listeners follow the caption order W, D, L and pass 1, 0 and -1. They hold the record by
    // reference, so an action installed after the tab was built is still found at click time.
    at(DevRows::SimMatch).AddMultipleButtonListeners({[&a] { runOr(a.runSimMatch, "Simulating", 1); },
                                               [&a] { runOr(a.runSimMatch, "Simulating", 0); },
                                               [&a] { runOr(a.runSimMatch, "Simulating", -1); }});
    at(DevRows::ResetAccount).AddButtonListener(sendResetAccount);
    at(DevRows::NewSeason).AddButtonListener([this] { OnSeasonReset(); });
    at(DevRows::DraftPoints).AddButtonListener([this] { OnDraftPoints(); });
    at(DevRows::ClearPlayerPrefs).AddButtonListener([this] { ClearPlayerPrefs(); });
    at(DevRows::NewUser).AddButtonListener([this] { ReplayTutorial(); });
    at(DevRows::LocalNetworkMatch).AddButtonListener([this] { LocalNetworkMatch(); });
    at(DevRows::GamestateDebugger).AddButtonListener([this] { ToggleStateDebugger(); });
    at(DevRows::PushNotification).AddButtonListener([this] { PushNotificationTest(); });
    at(DevRows::PushNotificationsPrintOut).AddButtonListener([this] { PushNotficationsPrintOut(); });
    at(DevRows::TutorialMatch).AddButtonListener([this] { LaunchTutorialMatch(); });
    // The full scene names are passed in the order of the shortened captions in InitTab.
    at(DevRows::Cutscenes).AddMultipleButtonListeners({[&a] { runOr(a.cutscene, "Cut-scenes", std::string("Relegation")); },
                                                [&a] { runOr(a.cutscene, "Cut-scenes", std::string("Promotion")); },
                                                [&a] { runOr(a.cutscene, "Cut-scenes", std::string("Champions")); }});
    // With no debuggerEnabled function the state counts as off.
    if (!at(DevRows::GamestateDebugger).RowButtons.empty())
        ToggleOnOFFButton(at(DevRows::GamestateDebugger).RowButtons[0].get(), a.debuggerEnabled && a.debuggerEnabled());
}

void DevSettings::ClearPlayerPrefs() {
    // Must be read before DeleteAll, which removes this key too. Putting it back keeps the
    // finished core tutorial recorded; the value is written as "TRUE" whatever it was before.
    const bool coreDone = Preferences::HasKey("CORE_TUT_COMPLETED");
    Preferences::DeleteAll();
    if (coreDone) Preferences::SetString("CORE_TUT_COMPLETED", "TRUE");
    toast("Player prefs cleared");
}

void DevSettings::ReplayTutorial() {
    // Unlike ClearPlayerPrefs, this does not restore the core tutorial key, and it also asks the
    // server to reset the account.
    Preferences::DeleteAll();
    toast("Player prefs cleared");
    sendResetAccount();
}

void DevSettings::OnDraftPoints() {
    // Once the screen is in front it hears that a seasonal draft starts.
    if (UIController::Instance)
        UIController::Instance->ChangeScreen(UIConstants::Screen::DraftPoints, false,
                                             [] { EmitOnAppBus(OnSeasonDraftPurchase{}); });
}

void DevSettings::LocalNetworkMatch() {
    // Closing comes first, so that it applies to the modal already open and not to the address
    // input requested next.
    if (ModalController::Instance) ModalController::Instance->CloseModal();
    EmitOnAppBus(DefaultModal(UIConstants::Modal::LocalMatchIPInput));
}

void DevSettings::ToggleStateDebugger() {
    Actions& a = actions();
    // Asks for the opposite of the reported state; with no debuggerEnabled function that is on.
    const bool next = !(a.debuggerEnabled && a.debuggerEnabled());
    if (a.setDebugger) a.setDebugger(next);
    if (!at(DevRows::GamestateDebugger).RowButtons.empty())
        ToggleOnOFFButton(at(DevRows::GamestateDebugger).RowButtons[0].get(), a.debuggerEnabled && a.debuggerEnabled());
}

void DevSettings::OnSeasonReset() {
    // Does nothing when the controller or its launch flow is not there.
    if (GVXController::Instance && GVXController::Instance->MainSceneLaunchFlow)
        GVXController::Instance->MainSceneLaunchFlow->SetNewFlow(GameStatePending::NewSeasonDraft);
}

void DevSettings::PushNotificationTest() {
    // The delay of 20 is also written in the row's label in InitTab, so the two have to change
    // together.
    AppControllerServices::ScheduleNotification(20, "TZL: Vantrel \u2713", "Test Push Notification \u2713", 901);
}

void DevSettings::PushNotficationsPrintOut() {
    if (NotificationController::Instance) NotificationController::Instance->DebugAllNotifications();
}

void DevSettings::LaunchTutorialMatch() {
    // The close is skipped when there is no modal controller, but the tutorial is started either
    // way.
    if (ModalController::Instance) ModalController::Instance->CloseModal();
    TutorialLauncher().StartTutorial();
}

}  // namespace GVX
