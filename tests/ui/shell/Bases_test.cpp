// The screen and modal bases: the first-visit tutorial splash (shown while
// its key is absent, for a screen only when a tutorial exists), the reload
// request, the back behaviours, and the tooltip button of a modal.
#include "support/MenuShellScene.h"

#include "app/core/Translation.h"
#include "platform/Preferences.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "ui/modals/BaseModalUI.h"
#include "ui/shell/BaseScreenUI.h"

#include <gtest/gtest.h>

using namespace GVX;
using S = UIConstants::Screen;
using M = UIConstants::Modal;

namespace {

// Not JSON by itself: it begins with the comma after a screen's components and ends with the brace
// that closes the screen. Splash starts inactive, so finding it active means that the code under
// test switched it on. The nested names form the paths the tests look up.
const char* kSplash = R"(, "children": [ { "name": "Splash", "active": false, "components": [ { "type": "RectTransform" } ],
  "children": [ { "name": "ScreenContainer", "children": [ { "name": "ChallengeContainer", "children": [
    { "name": "Title", "components": [ { "type": "Text" } ] },
    { "name": "Description", "components": [ { "type": "Text" } ] },
    { "name": "x_Button_Primary", "components": [ { "type": "Button" } ] } ] } ] } ] } ] })";

// Writes its own small screen and modal layouts and replaces the two tutorial services with
// recorders. The list shown keeps their calls in order, so a test can check how often a tutorial
// was asked for and with which flag.
struct Bases : shelltest::MenuShellScene {
    std::vector<std::string> shown;
    Bases() {
        data.write("Translation_File_en_EN", R"({ "gvx-tut-splash-title-squad": "Your squad",
            "gvx-tut-splash-description-squad": "Every player you own", "gvx-tut-splash-title-dailylogin": "Daily rewards" })");
        // Has to come after the write above, as it reads that file. The keys end in the lower-case
        // name of the screen or modal.
        Translation::LoadTranslationFromFile();
        // The tutorialSplash entry refers to the child by its name, so it must match the name in
        // kSplash.
        data.write("Screens/SquadScreen", R"({ "name": "SquadScreen", "components": [ { "type": "RectTransform", "stretch": true },
            { "type": "GVX.BaseScreenUI", "ScreenID": "Squad", "BackBtnFunc": 2, "tutorialSplash": "Splash" } ])" +
                                              std::string(kSplash));
        // HasToolTip goes with the x_ToolTip button in the top panel, and the splash has the same
        // inner structure as the screen's.
        data.write("Modals/DailyLoginModal", R"({ "name": "DailyLoginModal", "components": [ { "type": "RectTransform", "stretch": true },
            { "type": "Canvas" }, { "type": "GVX.PlainModal", "ModalID": "DailyLogin", "HasToolTip": true, "tutorialSplash": "Splash" } ],
            "children": [ { "name": "Modal_Template", "children": [ { "name": "TopPanel", "children": [
              { "name": "Text", "components": [ { "type": "Text" } ] },
              { "name": "x_ToolTip", "components": [ { "type": "Button" } ] },
              { "name": "CloseButton", "components": [ { "type": "Button" } ] } ] } ] },
            { "name": "Splash", "active": false, "children": [ { "name": "ScreenContainer", "children": [ { "name": "ChallengeContainer",
              "children": [ { "name": "Title", "components": [ { "type": "Text" } ] },
                { "name": "Description", "components": [ { "type": "Text" } ] },
                { "name": "x_Button_Primary", "components": [ { "type": "Button" } ] } ] } ] } ] } ] })");
        // Stores the key as well as recording the call, because that key is what keeps the splash
        // away on the next visit. The number in it is the screen's enum value, 7 for Squad.
        ShellServices::ShowTutorialForScreen = [this](S s, bool force) {
            shown.push_back("screen " + std::to_string(static_cast<int>(s)) + (force ? " forced" : ""));
            Preferences::SetInt("TutorialShownForScreen" + std::to_string(static_cast<int>(s)), 1);
        };
        // Unlike the screen's version, this one only records and stores no key.
        ShellServices::ShowTutorialForModal = [this](M m, bool automatic) {
            shown.push_back("modal " + std::to_string(static_cast<int>(m)) + (automatic ? " once" : " again"));
        };
    }
    GameObject* splashOf(GameObject* go) { return Find(go, "Splash"); }
};

}  // namespace

TEST_F(Bases, AScreensSplashShowsOnlyWithATutorialAndUntilItIsPressed) {
    struct Case {
        bool tutorial;
        bool keyStored;
        bool shown;
    };
    // The splash needs both a tutorial and a missing key: the second row lacks the tutorial, the
    // third already has the key.
    const Case cases[] = {{true, false, true}, {false, false, false}, {true, true, false}};
    for (const Case& c : cases) {
        ShellServices::HasValidScreenTutorial = [&](S) { return c.tutorial; };
        // The key must be settled before the screen is created, since the splash is checked right
        // after Instantiate with no frame between. Pressing the button in the first row stores the
        // key, so the second row has to delete it; otherwise its splash would stay hidden for the
        // wrong reason.
        if (c.keyStored)
            Preferences::SetInt("TutorialShownForScreen7", 1);
        else
            Preferences::DeleteKey("TutorialShownForScreen7");
        GameObject* screen = Object::Instantiate(Resources::Load("Screens/SquadScreen"), shell().ScreenContainer->transform());
        EXPECT_EQ(splashOf(screen)->activeSelf(), c.shown) << c.tutorial << c.keyStored;
        if (c.shown) {
            EXPECT_EQ(Find(screen, "Splash/ScreenContainer/ChallengeContainer/Title")->GetComponent<ui::Text>()->text, "Your squad");
            // One press does two things: it hides the splash and asks for the tutorial, whose
            // recorder stores the key checked below.
            Find(screen, "Splash/ScreenContainer/ChallengeContainer/x_Button_Primary")->GetComponent<ui::Button>()->onClick.Invoke();
            EXPECT_FALSE(splashOf(screen)->activeSelf());
            EXPECT_TRUE(Preferences::HasKey("TutorialShownForScreen7"));
        }
        Object::Destroy(screen);
        frame();
    }
    // Only the first row presses the button, so there is one call, and the missing " forced" shows
    // that the flag was false.
    EXPECT_EQ(shown, (std::vector<std::string>{"screen 7"}));
}

TEST_F(Bases, AModalsSplashShowsWhileItsKeyIsAbsentAndItsTooltipShowsTheTutorialEachTime) {
    modals().ShowModal(M::DailyLogin);
    GameObject* modal = Find(shell().ModalPanel.get(), "DailyLoginModal");
    EXPECT_TRUE(splashOf(modal)->activeSelf()) << "no tutorial needed for a modal's splash";
    EXPECT_EQ(Find(modal, "Splash/ScreenContainer/ChallengeContainer/Title")->GetComponent<ui::Text>()->text, "Daily rewards");
    auto* tooltip = Find(modal, "Modal_Template/TopPanel/x_ToolTip")->GetComponent<ui::Button>();
    // Pressed twice to show that the tooltip is not limited to the first time, as the splash is.
    tooltip->onClick.Invoke();
    tooltip->onClick.Invoke();
    Find(modal, "Splash/ScreenContainer/ChallengeContainer/x_Button_Primary")->GetComponent<ui::Button>()->onClick.Invoke();
    EXPECT_FALSE(splashOf(modal)->activeSelf());
    // In order of pressing: the tooltip passes false and is logged as "again", the splash button
    // passes true and is logged as "once".
    EXPECT_EQ(shown, (std::vector<std::string>{"modal 1 again", "modal 1 again", "modal 1 once"}));
    // The close button closes it.
    Find(modal, "Modal_Template/TopPanel/CloseButton")->GetComponent<ui::Button>()->onClick.Invoke();
    EXPECT_EQ(modals().ModalCount(), 0);
}

TEST_F(Bases, AReloadRunsAtOnceAndAgainInTheNextFrameOnlyForTheCurrentlyActiveScreen) {
    shell().ChangeScreen(S::Squad);
    auto* base = shell().ScreensDict[S::Squad]->GetComponent<BaseScreenUI>();
    int reloads = 0;
    // Replaces the screen's reload work with a counter.
    base->ReloadDel = [&] { ++reloads; };
    shell().ReloadScreen(S::Squad);
    // The first run happens inside ReloadScreen itself, before any frame.
    EXPECT_EQ(reloads, 1);
    frame();
    EXPECT_EQ(reloads, 1) << "not marked active: the pending reload waits";
    // The request left by ReloadScreen is still pending, so marking the screen active lets the
    // next frame carry it out.
    base->SetCurrentActive();
    frame();
    EXPECT_EQ(reloads, 2);
    frame();
    // The pending request is used up by one run, so further frames add nothing.
    EXPECT_EQ(reloads, 2);
    shell().ReloadScreen(S::Tactics);  // never made: nothing happens
}

TEST_F(Bases, EachBackBehaviourDoesWhatItsTypeSays) {
    struct Case {
        UIConstants::BackBtnType type;
        S after;
        std::size_t visits;
    };
    // Each row goes back from a history of Squad and Tactics. The two landing types empty it,
    // BackPreviousScreen takes off Tactics and leaves one entry, and NoFunction leaves both.
    const Case cases[] = {{UIConstants::BackBtnType::ReturnLandingScreen, S::Landing, 0},
                          {UIConstants::BackBtnType::BackHomeScreen, S::Landing, 0},
                          {UIConstants::BackBtnType::BackPreviousScreen, S::Squad, 1},
                          {UIConstants::BackBtnType::NoFunction, S::Tactics, 2}};
    for (const Case& c : cases) {
        // Some rows leave entries behind, which would spoil the next row's count.
        UIController::VisitedScreens.clear();
        // The true makes this a back move, so Landing is not recorded and the history holds just
        // the two screens that follow.
        shell().ChangeScreen(S::Landing, true);
        shell().ChangeScreen(S::Squad);
        shell().ChangeScreen(S::Tactics);
        // Set after the change to Tactics, when ScreensDict has an entry for it, and anew in each
        // row so that no earlier type remains.
        shell().ScreensDict[S::Tactics]->GetComponent<BaseScreenUI>()->BackBtnFunc = c.type;
        shell().BackButtonPressed(S::Tactics);
        EXPECT_EQ(UIController::CurrentScreen, c.after) << static_cast<int>(c.type);
        EXPECT_EQ(UIController::VisitedScreens.size(), c.visits) << static_cast<int>(c.type);
    }
    // A screen never made sends the user to the landing screen.
    shell().ChangeScreen(S::Squad);
    // Manager has no screen object to read a BackBtnFunc from, so the landing screen is the
    // fallback.
    shell().BackButtonPressed(S::Manager);
    EXPECT_EQ(UIController::CurrentScreen, S::Landing);
}
