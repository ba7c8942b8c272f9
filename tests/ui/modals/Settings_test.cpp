// The settings modal and the modals reached from it: the general tab's
// stored sound switches, the data tab's consents (stored, applied, off until
// agreed), the hidden developer tab, the language list (a change relabels
// what is shown; nothing chosen keeps the language), and the privacy
// modals' requests and failure reasons.
#include "support/MenuShellScene.h"

#include "app/backend/requests/GDPRRemoveTrackingConsent.h"
#include "app/core/Constants.h"
#include "platform/Preferences.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"
#include "ui/modals/FilterSelectModal.h"
#include "ui/modals/ModalRecords.h"
#include "ui/modals/PrivacyModals.h"
#include "ui/modals/settings/DataConsent.h"
#include "ui/modals/settings/GeneralSettings.h"
#include "ui/modals/settings/SettingsModal.h"
#if MATCHDAY_DEVELOPER_TOOLS
#include "ui/modals/settings/dev/DevSettings.h"
#include "ui/modals/settings/dev/LocalMatchIPInputModal.h"
#include "app/core/AppControllerServices.h"
#include "app/core/MainSceneLaunchFlowController.h"
#include "app/launch/TutorialLauncher.h"
#endif
#include "ui/shell/Toast.h"

#include <gtest/gtest.h>

using namespace GVX;
using M = UIConstants::Modal;
using Tab = SettingsModal::SettingsTab;

namespace {

// Opens the modals inside the menu shell scene and records what the consent switches apply. The
// two hooks are static and capture this fixture, so they are installed before a test opens a modal
// and taken out again in the destructor.
struct SettingsTest : shelltest::MenuShellScene {
    // Hook calls in the order they came, as name and value. A vector rather than a map keeps
    // repeats visible, so on followed by off shows as two entries.
    std::vector<std::pair<std::string, bool>> applied;
    SettingsTest() {
        DataConsent::ApplyTargetedAds = [this](bool on) { applied.emplace_back("ads", on); };
        DataConsent::ApplyAnalytics = [this](bool on) { applied.emplace_back("analytics", on); };
    }
    // The hooks point into this object. Left in place, a later consent change would write to a
    // vector that no longer exists.
    ~SettingsTest() override { DataConsent::ResetHooks(); }
    // Shows the modal through the controller and looks its component up under the modal panel.
    // Both lookups are dereferenced unchecked, so a missing modal crashes here rather than failing
    // an expectation. Call it again after closing the modals instead of keeping the old reference.
    SettingsModal& open() {
        modals().ShowModal(M::Settings);
        return *Find(shell().ModalPanel.get(), "SettingsModal")->GetComponent<SettingsModal>();
    }
    // Reads the text on the row's first button, which is where a switch shows its state. The row
    // must exist and have a button; nothing is range-checked.
    static std::string caption(TabbedModalPanel* panel, std::size_t row) {
        return panel->rows[row].buttonTextComponent[0]->text;
    }
    // Runs the click listeners directly, with no pointer input and no frame in between, so
    // whatever a press changes at once can be checked on the next line.
    static void press(TabbedModalPanel* panel, std::size_t row, std::size_t button = 0) {
        panel->rows[row].RowButtons[button]->onClick.Invoke();
    }
    std::string toastText() { return shell().Toast()->messageText->text; }
};

}  // namespace

// Presses the switches once, checks both the stored number and the caption, then reopens the modal
// to tell stored choices from those that last for one opening.
TEST_F(SettingsTest, TheGeneralTabStoresTheSoundSwitchesAndStartsFreshEachOpening) {
    SettingsModal& settings = open();
    TabbedModalPanel* general = settings.Panel(Tab::General);
    ASSERT_NE(general, nullptr);
    EXPECT_EQ(general->rows.size(), 5u);
    EXPECT_EQ(general->rows[GeneralSettings::Music].rowTextComponent->text, "Music");
    // A fresh install: music reads off, effects on.
    EXPECT_EQ(caption(general, GeneralSettings::Music), "OFF");
    EXPECT_EQ(caption(general, GeneralSettings::SFX), "ON");
    EXPECT_EQ(caption(general, GeneralSettings::GraphicsQuality), "High");
    EXPECT_EQ(caption(general, GeneralSettings::Notifications), "ON");
    press(general, GeneralSettings::Music);
    press(general, GeneralSettings::SFX);
    press(general, GeneralSettings::GraphicsQuality);
    // The two keys have opposite senses. Music goes from OFF to ON and stores 1, while SFX goes
    // from ON to OFF and stores 1 as well. A key that is not set therefore reads as music off and
    // effects on, which is the fresh state checked above.
    EXPECT_EQ(Preferences::GetInt("Music"), 1);
    EXPECT_EQ(Preferences::GetInt("SFX"), 1);
    EXPECT_EQ(caption(general, GeneralSettings::Music), "ON");
    EXPECT_EQ(caption(general, GeneralSettings::SFX), "OFF");
    EXPECT_EQ(caption(general, GeneralSettings::GraphicsQuality), "Low");
    // A frame runs between closing and reopening, and the panel is fetched anew below, since the
    // earlier pointer belongs to the modal that was closed.
    modals().CloseAllModal();
    frame();
    TabbedModalPanel* again = open().Panel(Tab::General);
    EXPECT_EQ(caption(again, GeneralSettings::Music), "ON");
    EXPECT_EQ(caption(again, GeneralSettings::GraphicsQuality), "High") << "the quality switch is stored nowhere";
}

TEST_F(SettingsTest, TabsShowTheirPanelsAndTheDeveloperTabCannotBeChosen) {
    SettingsModal& settings = open();
    // The developer tab's button is hidden in both builds, even where the developer panel has
    // rows. The tests reach those rows through the panel itself.
    EXPECT_FALSE(settings.devTab->gameObject()->activeSelf());
    settings.dataTab->onClick.Invoke();
    // Choosing a tab must do two things: show its own panel and hide the one shown before.
    EXPECT_TRUE(settings.Panel(Tab::Data)->gameObject()->activeSelf());
    EXPECT_FALSE(settings.Panel(Tab::General)->gameObject()->activeSelf());
    EXPECT_EQ(settings.Panel(Tab::Data)->rows.size(), 7u);
    // The match panel exists but has no rows, so code that walks the panels has to cope with an
    // empty one.
    EXPECT_TRUE(settings.Panel(Tab::Match)->rows.empty());
    EXPECT_EQ(Find(settings.gameObject(), "Modal_Template/Content/Tabs/Data/ButtonText")->GetComponent<ui::Text>()->text, "DATA");
#if MATCHDAY_DEVELOPER_TOOLS
    // Asserted rather than expected, because the next line indexes the first row.
    ASSERT_EQ(settings.Panel(Tab::Dev)->rows.size(), 12u);
    EXPECT_EQ(settings.Panel(Tab::Dev)->rows[0].rowTextComponent->text, "Sim Match");
#else
    EXPECT_TRUE(settings.Panel(Tab::Dev)->rows.empty()) << "a release build has no developer actions";
#endif
    // The side panel copies the id and opens the help modal.
    settings.copyBtn->onClick.Invoke();
    // Compared with the label on screen and not with a fixed id, so the check holds whatever id
    // the scene's account has.
    EXPECT_EQ(ShellServices::clipboard, settings.CustomerID->text);
    settings.helpDeskBtn->onClick.Invoke();
    EXPECT_EQ(modals().ActiveModals().back(), M::GetHelp);
}

// Follows a consent through the three places it must reach: the caption, the stored preference and
// the hook that applies it.
TEST_F(SettingsTest, ConsentsAreOffUntilAgreedAndAreStoredAndApplied) {
    TabbedModalPanel* data = open().Panel(Tab::Data);
    EXPECT_EQ(caption(data, DataSettings::Advertising), "OFF");
    EXPECT_EQ(caption(data, DataSettings::Analytics), "OFF");
    press(data, DataSettings::Advertising);
    EXPECT_TRUE(DataConsent::TargetedAds());
    // Agreeing to one consent must not carry the other along; they are kept as separate choices.
    EXPECT_FALSE(DataConsent::Analytics());
    EXPECT_EQ(caption(data, DataSettings::Advertising), "ON");
    // Pressed twice, so analytics goes on and back off. The expected list is then ads true,
    // analytics true, analytics false: a withdrawal is applied just as an agreement is.
    press(data, DataSettings::Analytics);
    press(data, DataSettings::Analytics);
    EXPECT_EQ(applied, (std::vector<std::pair<std::string, bool>>{{"ads", true}, {"analytics", true}, {"analytics", false}}));
    modals().CloseAllModal();
    frame();
    TabbedModalPanel* again = open().Panel(Tab::Data);
    EXPECT_EQ(caption(again, DataSettings::Advertising), "ON") << "the choice is kept";
    // Reads the raw key as well, so that the caption and the stored value are checked
    // independently of each other.
    EXPECT_EQ(Preferences::GetInt(DataConsent::TargetedAdsKey), 1);
    // The other rows open their modals and pages.
    struct Case {
        int row;
        M modal;
    };
    // The modals are not closed between the cases. Each press puts another one on top, so the
    // newest is read from the back of the active list, and the settings panel must stay usable
    // underneath.
    for (const Case c : {Case{DataSettings::DataRequest, M::DataRequest},
                         Case{DataSettings::RemoveTracking, M::RemoveTrackingConsent},
                         Case{DataSettings::DeleteAccount, M::AccountDeletion}}) {
        press(again, static_cast<std::size_t>(c.row));
        EXPECT_EQ(modals().ActiveModals().back(), c.modal);
    }
    press(again, DataSettings::PrivacyPolicy);
    EXPECT_EQ(ShellServices::lastOpenedUrl, ShellServices::webHost + "/privacy/");
}

// Drives the language list through no choice, a new choice and a reopening, and checks that labels
// built before the change are redrawn in place.
TEST_F(SettingsTest, ALanguageChangeRelabelsWhatIsShownAndRightToLeftFollowsTheLanguage) {
    // Written before the language is confirmed, because the relabelling reads its texts from this
    // file. It holds just the keys the expectations below look at.
    data.write("Translation_File_es_ES", R"({ "settings": "Ajustes", "gvx-back": "Atrás", "music": "Música",
        "on": "Sí", "off": "No", "general": "General" })");
    // Set to the opposite of what Spanish needs, so that the false checked later can come from
    // nothing but the language change.
    Constants::usingRTL = true;
    SettingsModal& settings = open();
    settings.Panel(Tab::General)->rows[GeneralSettings::Language].RowButtons[0]->onClick.Invoke();
    auto* list = Find(shell().ModalPanel.get(), "LanguageSelectModal")->GetComponent<LanguageSelectModal>();
    ASSERT_NE(list, nullptr);
    // The list refers to a language by an item number, and 0 stands for no choice. The row index
    // is a different number: row 0 is item 61 and row 1 is item 65.
    EXPECT_EQ(list->selectedItem, 61) << "English, the language in use, is highlighted";
    // Nothing chosen (a second press clears the choice): the confirm keeps the language and the list.
    list->filterButtons[0]->onClick.Invoke();
    EXPECT_EQ(list->selectedItem, 0);
    list->confirmBtn->onClick.Invoke();
    EXPECT_EQ(Preferences::GetString("PrefLang"), "en_EN");
    EXPECT_TRUE(modals().CheckModalActive(M::LanguageSelect));
    // Español (the second row).
    list->filterButtons[1]->onClick.Invoke();
    EXPECT_EQ(list->selectedItem, 65);
    list->confirmBtn->onClick.Invoke();
    // The choice goes to the preferences and to the account. Checking both catches a change that
    // reaches one of them and misses the other.
    EXPECT_EQ(Preferences::GetString("PrefLang"), "es_ES");
    EXPECT_EQ(GVXController::GVXaccount.userLanguage(), std::optional<std::string>("es_ES"));
    EXPECT_FALSE(Constants::usingRTL) << "Spanish is written left to right";
    // The title and the switch captions are shown in capitals, so "Ajustes" becomes "AJUSTES" and
    // "No" becomes "NO". Row labels and the back button keep the file's spelling, as "Música" and
    // "Atrás" show.
    EXPECT_EQ(Find(settings.gameObject(), "Modal_Template/TopPanel/Text")->GetComponent<ui::Text>()->text, "AJUSTES");
    EXPECT_EQ(settings.Panel(Tab::General)->rows[GeneralSettings::Music].rowTextComponent->text, "Música");
    EXPECT_EQ(caption(settings.Panel(Tab::General), GeneralSettings::Music), "NO") << "switches keep their state";
    EXPECT_EQ(Find(shell().BottomBar.get(), "BackBtn/ButtonText")->GetComponent<ui::Text>()->text, "Atrás")
        << "labels built earlier follow";
    // Reopened, the list highlights the language now stored.
    settings.Panel(Tab::General)->rows[GeneralSettings::Language].RowButtons[0]->onClick.Invoke();
    // Looked up again, since the first list was confirmed and its pointer should not be used for
    // the new one.
    auto* second = Find(shell().ModalPanel.get(), "LanguageSelectModal")->GetComponent<LanguageSelectModal>();
    EXPECT_EQ(second->selectedItem, 65);
    EXPECT_TRUE(second->buttonHighlights[1]->activeSelf());
    second->filterButtons[1]->onClick.Invoke();
    EXPECT_EQ(second->selectedItem, 0) << "a second press clears the choice";
}

// Submits once in each state of the modal and reads the flag on the request it made: false when
// withdrawing, true when giving the consent again.
TEST_F(SettingsTest, TheTrackingWithdrawalSendsTheValueItsNameMeans) {
    // These modals open from an event on the bus that carries their options, not from a direct
    // call to the modal controller.
    bus().Emit(RemoveTrackingConsentModalOpts());
    auto* modal = Find(shell().ModalPanel.get(), "RemoveTrackingConsentModal")->GetComponent<RemoveTrackingConsentModal>();
    EXPECT_EQ(modal->contentText->text, "WITHDRAW YOUR CONSENT TO TRACKING?");
    modal->submitBtn->onClick.Invoke();
    // Must stop here on a missing request, because the following line reads through it.
    ASSERT_TRUE(modal->lastRequest());
    EXPECT_FALSE(modal->lastRequest()->Reinstate) << "a withdrawal does not ask to reinstate";
    // Called by the test in place of a successful answer. It switches the modal to its second
    // state, which changes both the question and the meaning of the next submit.
    modal->DrawRequested();
    EXPECT_EQ(modal->contentText->text, "YOU HAVE WITHDRAWN YOUR CONSENT TO TRACKING. GIVE IT AGAIN?");
    modal->submitBtn->onClick.Invoke();
    EXPECT_TRUE(modal->lastRequest()->Reinstate);
}

// Walks through the guards in the order a user meets them: the tick that reveals the button, the
// address the request needs, and then a failed request.
TEST_F(SettingsTest, TheDeletionModalNeedsTheTickAndAnAddressAndNamesTheTrueFailure) {
    bus().Emit(AccountDeletionModalOpts());
    auto* modal = Find(shell().ModalPanel.get(), "AccountDeletionModal")->GetComponent<AccountDeletionModal>();
    EXPECT_FALSE(modal->submitBtn->gameObject()->activeSelf());
    // On, off and on again shows that the button follows the tick both ways and not just the first
    // time. The tick is left on for the submits below.
    modal->confirmDeletionToggle->SetIsOn(true);
    EXPECT_TRUE(modal->submitBtn->gameObject()->activeSelf());
    modal->confirmDeletionToggle->SetIsOn(false);
    EXPECT_FALSE(modal->submitBtn->gameObject()->activeSelf());
    modal->confirmDeletionToggle->SetIsOn(true);
    modal->submitBtn->onClick.Invoke();
    EXPECT_EQ(toastText(), "Please enter the email you would like your confirmation to be sent to");
    // Ending the edit is what stores the address in emailEntered; setting the text changes what
    // the field displays. A user's edit does both, so the test does both.
    modal->emailInputField->onEndEdit.Invoke("me@example.com");
    modal->emailInputField->SetText("me@example.com");
    EXPECT_EQ(modal->emailEntered, "me@example.com");
    // The request's failure without a connection says so, not that the address is wrong.
    modal->submitBtn->onClick.Invoke();
    ASSERT_TRUE(modal->pendingRequest());
    // The error carries the modal's own pending request, which ties the failure to this modal. It
    // gives no other reason, and the toast must then blame the connection.
    bus().Emit(ServerCallError(modal->pendingRequest()));
    EXPECT_EQ(toastText(), "No internet connection");
    // The visible field is emptied after the failure but the stored address is not, so the two
    // differ on purpose from here on.
    EXPECT_EQ(modal->emailInputField->text(), "");
    EXPECT_EQ(modal->emailEntered, "me@example.com") << "a new confirm sends the address last entered";
}

TEST_F(SettingsTest, TheDataRequestConfirmationShowsTheAddressItWasSentTo) {
    // Set before the modal is opened, so that its first drawing already shows the confirmation
    // panel, at a moment when no address has been entered.
    GVXController::GVXaccount.SetHasUserRequestedData(true);
    bus().Emit(DataRequestModalOpts());
    auto* modal = Find(shell().ModalPanel.get(), "DataRequestModal")->GetComponent<DataRequestModal>();
    auto* text = Find(modal->postSubmitPanel.get(), "ContentText")->GetComponent<ui::Text>();
    // With no address there are two ways to go wrong: leaving the placeholder in the sentence, or
    // replacing it with nothing and producing "sent to .".
    EXPECT_EQ(text->text.find("{Email}"), std::string::npos);
    EXPECT_EQ(text->text.find(" to ."), std::string::npos) << "no empty address in the sentence";
    modal->emailEntered = "me@example.com";
    // The text is composed when drawn, so the new address shows after another Draw.
    modal->Draw();
    EXPECT_EQ(text->text, "Your data will be sent to me@example.com.");
}

#if MATCHDAY_DEVELOPER_TOOLS
// Replaces the two network actions with local ones, so the address can be followed from the
// suggested text through trimming to the start of the match.
TEST_F(SettingsTest, TheLanAddressModalStartsWithTheServersAddressAndStartsTheMatchAtTheTrimmedOne) {
    std::vector<std::string> started;
    // The actions are shared by all users of DevSettings and must be in place before the row is
    // pressed, since the modal takes its first text from them.
    DevSettings::actions().lanServerAddress = [] { return std::string("192.168.0.7"); };
    DevSettings::actions().startLanMatch = [&](const std::string& a) { started.push_back(a); };
    SettingsModal& settings = open();
    press(settings.Panel(Tab::Dev), static_cast<std::size_t>(DevSettings::DevRows::LocalNetworkMatch));
    // The whole list is compared, so this fails if the settings modal is still open beneath the
    // new one.
    EXPECT_EQ(modals().ActiveModals(), (std::vector<M>{M::LocalMatchIPInput})) << "the settings modal closes first";
    auto* modal = Find(shell().ModalPanel.get(), "LocalMatchIPInputModal")->GetComponent<LocalMatchIPInputModal>();
    EXPECT_EQ(Find(modal->gameObject(), "Modal_Template/TopPanel/Text")->GetComponent<ui::Text>()->text, "Enter IP");
    EXPECT_EQ(modal->ipInput->text(), "192.168.0.7");
    modal->ipInput->SetText("  10.0.0.4 \n");
    modal->confirmButton->onClick.Invoke();
    EXPECT_EQ(started, (std::vector<std::string>{"10.0.0.4"}));
    EXPECT_FALSE(modals().CheckModalActive(M::LocalMatchIPInput));
    // The stored action captures the local vector by reference, so it has to go before the test
    // returns.
    DevSettings::actions() = {};
}

TEST_F(SettingsTest, TheLanAddressModalRefusesTextThatIsNoHostAndPortAndStaysOpen) {
    std::vector<std::string> started;
    DevSettings::actions().startLanMatch = [&](const std::string& a) { started.push_back(a); };
    SettingsModal& settings = open();
    press(settings.Panel(Tab::Dev), static_cast<std::size_t>(DevSettings::DevRows::LocalNetworkMatch));
    auto* modal = Find(shell().ModalPanel.get(), "LocalMatchIPInputModal")->GetComponent<LocalMatchIPInputModal>();
    // One case for each kind of refusal: a port above 65535, a scheme in front, a path, and no
    // text at all. The modal stays open after a refusal, which is why the same pointer serves
    // every round.
    for (const char* typed : {"10.0.0.4:99999", "http://10.0.0.4", "../../etc/hosts", ""}) {
        SCOPED_TRACE(typed);
        modal->ipInput->SetText(typed);
        modal->confirmButton->onClick.Invoke();
        EXPECT_TRUE(started.empty());
        EXPECT_TRUE(modals().CheckModalActive(M::LocalMatchIPInput));
        EXPECT_EQ(toastText(), "Enter a host or host:port address");
    }
    // The brackets separate the colons of an IPv6 address from the one before the port, so this
    // counts as host and port. It also shows that earlier refusals do not block a valid entry.
    modal->ipInput->SetText(" [::1]:7777 ");
    modal->confirmButton->onClick.Invoke();
    EXPECT_EQ(started, (std::vector<std::string>{"[::1]:7777"}));
    EXPECT_FALSE(modals().CheckModalActive(M::LocalMatchIPInput));
    DevSettings::actions() = {};
}

// Presses three developer rows in one opening. The tutorial row comes last because it closes the
// modal, and the panel pointer is not used after that.
TEST_F(SettingsTest, TheDeveloperRowsStartTheNewSeasonTheTestNotificationAndTheTutorialMatch) {
    // The new season row leaves its wish in this controller's pendingState, so one has to exist
    // before the press.
    GVXController::Instance->MainSceneLaunchFlow = std::make_unique<MainSceneLaunchFlowController>();
    struct Notice {
        int seconds;
        std::string title, text;
        int id;
    };
    std::vector<Notice> scheduled;
    // Collects the notification instead of scheduling it, so its delay, texts and id can be
    // compared at once.
    AppControllerServices::ScheduleNotification = [&](int s, const std::string& t, const std::string& x, int id) {
        scheduled.push_back({s, t, x, id});
    };
    int tutorialLoads = 0;
    TutorialLauncher::LoadTutorialMatch = [&] { ++tutorialLoads; };
    using R = DevSettings::DevRows;
    TabbedModalPanel* dev = open().Panel(Tab::Dev);
    press(dev, static_cast<std::size_t>(R::NewSeason));
    EXPECT_EQ(GVXController::Instance->MainSceneLaunchFlow->pendingState, GameStatePending::NewSeasonDraft);
    press(dev, static_cast<std::size_t>(R::PushNotification));
    ASSERT_EQ(scheduled.size(), 1u);
    EXPECT_EQ(scheduled[0].seconds, 20);
    EXPECT_EQ(scheduled[0].title, "TZL: Vantrel \u2713");
    EXPECT_EQ(scheduled[0].text, "Test Push Notification \u2713");
    EXPECT_EQ(scheduled[0].id, 901);
    EXPECT_TRUE(modals().CheckModalActive(M::Settings)) << "only the tutorial match closes the modal";
    press(dev, static_cast<std::size_t>(R::TutorialMatch));
    EXPECT_EQ(tutorialLoads, 1);
    EXPECT_TRUE(GVXController::launchTutorial);
    EXPECT_FALSE(modals().CheckModalActive(M::Settings));
    EXPECT_EQ(toastText().find("not available"), std::string::npos);
    // The flag, the two hooks and the controller are global. The hooks also capture locals by
    // reference, so they are replaced by empty ones before those locals go out of scope.
    GVXController::launchTutorial = false;
    TutorialLauncher::LoadTutorialMatch = [] {};
    AppControllerServices::ScheduleNotification = [](int, const std::string&, const std::string&, int) {};
    GVXController::Instance->MainSceneLaunchFlow.reset();
}
#endif
