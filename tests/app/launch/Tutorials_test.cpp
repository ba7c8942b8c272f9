// The tutorials: the registry's lookups, titles and pages; the keys that
// remember what was shown and the developer reset; the holder modal's pages
// (labels, the back-button rule, forced presses and drags, the last page
// finishing the onboarding flow step, a page whose target is not on show
// skipped); the forced flow steps; and the launcher's stored mark.
#include "app/account/CustomerDataController.h"
#include "app/analytics/FirebaseEventLogger.h"
#include "app/backend/ServerCallServices.h"
#include "app/core/GVXController.h"
#include "app/core/Translation.h"
#include "app/events/AppEvents.h"
#include "app/launch/LaunchFlow.h"
#include "app/launch/LaunchFlowServices.h"
#include "app/launch/TutorialController.h"
#include "app/launch/TutorialFlowSteps.h"
#include "app/launch/TutorialHolderModal.h"
#include "app/launch/TutorialLauncher.h"
#include "app/launch/Tutorials.h"
#include "platform/FrameLoop.h"
#include "platform/Preferences.h"
#include "platform/SqlitePreferenceStore.h"
#include "platform/scene/GameObject.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace GVX;
using Screen = UIConstants::Screen;
using Group = UIConstants::ScreenGroups;
using Modal = UIConstants::Modal;

// Gives each test a new controller, launch flow and registry, and routes the process-wide hooks
// for analytics, screen changes and toasts into the vectors below. Those hooks capture this, so
// TearDown has to replace them before the fixture is destroyed.
class Tutorials : public ::testing::Test {
protected:
    void SetUp() override {
        FrameLoop::Instance().Reset();
        Translation::LoadTranslationFromFile();
        // An in-memory SQLite store starts empty and never reaches disk, so keys written by one
        // test cannot make a tutorial count as already shown in the next.
        Preferences::Install(std::make_shared<SqlitePreferenceStore>(":memory:"));
        // Reset comes before ChangeScreen and CurrentScreen are assigned further down; run after
        // them it could wipe the test's own hooks.
        LaunchFlowServices::Reset();
        CustomerDataController::Instance().LoadCustomerRecord(
            {{"Userdata", {{"GameStage", {{"State", 0}, {"StateStep", 0}}}}}});
        app = GameObject::Create("GVXController")->AddComponent<GVXController>();
        // The callback handed to the flow does nothing and never runs the continuation it is
        // given, so no test here can depend on a reply arriving.
        auto made = std::make_unique<LaunchFlow>(
            app->Events, [](std::int32_t, std::int32_t, const nlohmann::json&, std::function<void()>) {});
        // The raw pointer is taken before the move, because made is null afterwards. The
        // controller owns the flow; the fixture only borrows it, to set the game state.
        flow = made.get();
        app->MainSceneLaunchFlow = std::move(made);
        registry = GameObject::Create("TutorialController")->AddComponent<TutorialController>();
        app->Events.AddListener(this, &Tutorials::onOpened);
        app->Events.AddListener(this, &Tutorials::onCompleted);
        // The sink receives a string_view, so each line is copied into a string that can still be
        // searched after the call.
        FirebaseEventLogger::SetSink([this](std::string_view line) { analytics.emplace_back(line); });
        // Besides recording the visit, this updates current, so code that changes screen and then
        // asks CurrentScreen gets the new one, as it would from a real screen manager.
        LaunchFlowServices::ChangeScreen = [this](Screen s, bool) {
            screens.push_back(s);
            current = s;
        };
        LaunchFlowServices::CurrentScreen = [this] { return current; };
        ServerCallServices::ShowToast = [this](const std::string& t) { toasts.push_back(t); };
    }
    // Every hook that captures the fixture is replaced or reset here, and the listeners come off
    // through app before the frame loop is reset. The preference store stays installed until the
    // next SetUp puts a new one in its place.
    void TearDown() override {
        FirebaseEventLogger::SetSink({});
        app->Events.RemoveAllListeners();
        LaunchFlowServices::Reset();
        ServerCallServices::ShowToast = [](const std::string&) {};
        FrameLoop::Instance().Reset();
    }
    void onOpened(const TutorialModalOpts& e) { opened.push_back(e); }
    void onCompleted(const OnCompletedFlowStep&) { ++completions; }
    // The holder's last page and the launcher both act on this state, so tests set it before
    // opening or starting anything.
    void state(GameStatePending s) { flow->playerGameStateData.gameState = s; }
    // Searches every line logged so far in the test, so a match says that the event was sent, not
    // when or how often.
    bool logged(const std::string& text) const {
        for (const auto& l : analytics)
            if (l.find(text) != std::string::npos) return true;
        return false;
    }

    GVXController* app = nullptr;
    LaunchFlow* flow = nullptr;
    TutorialController* registry = nullptr;
    std::vector<TutorialModalOpts> opened;
    std::vector<std::string> analytics;
    std::vector<Screen> screens;
    std::vector<std::string> toasts;
    Screen current = Screen::None;
    int completions = 0;
};

TEST_F(Tutorials, TheRegistryFindsEachTutorialByKindWithItsTitleAndPages) {
    struct Case {
        Screen screen;
        bool onboarding;
        std::string title;
        std::size_t pages;
    };
    // Every page's text, checked below, has its English wording.
    std::vector<const Tutorial*> worded;
    // Tactics is listed twice, with 5 pages for the normal lookup and 7 for onboarding. The flag
    // is part of what is looked up, not a filter applied to one shared tutorial.
    for (const Case& c : {Case{Screen::DraftPoints, false, "Draft Points Screen", 4},
                          Case{Screen::Landing, false, "Landing Screen", 5}, Case{Screen::Squad, false, "Squad Screen", 3},
                          Case{Screen::UpgradeTraining, false, "Upgrade Training Screen", 3},
                          Case{Screen::PlayerExchangeOptions, false, "Player Exchange Options Screen", 2},
                          Case{Screen::Facilities, false, "Facilities Screen", 1},
                          Case{Screen::Tactics, false, "Tactics Screen", 5}, Case{Screen::Tactics, true, "Tactics Screen", 7},
                          Case{Screen::Pack, false, "Pack Screen", 2}, Case{Screen::Cash, false, "Cash Screen", 1},
                          Case{Screen::Coins, false, "Coins Screen", 1}, Case{Screen::ClubItems, false, "Club Items Screen", 1},
                          Case{Screen::StadiumItems, false, "Stadium Items Screen", 1},
                          Case{Screen::FacilitiesOverview, false, "Facilities Overview Screen", 1}}) {
        SCOPED_TRACE(c.title);
        const ScreenTutorial* t = registry->FindScreenTutorial(c.screen, c.onboarding);
        // An assertion rather than an expectation, as the lines after it dereference the pointer.
        ASSERT_TRUE(t);
        EXPECT_EQ(t->Title, c.title);
        EXPECT_EQ(t->TutorialSteps.size(), c.pages);
        EXPECT_EQ(t->onlyShowWhenOnboarding, c.onboarding);
        // These are borrowed pointers into the registry's tutorials, collected so that one loop
        // further down can check the wording of every page.
        worded.push_back(t);
    }
    // Tactics: the normal lookup finds the tour, the onboarding one the forced set-up.
    EXPECT_TRUE(dynamic_cast<TacticsTutorial*>(registry->FindScreenTutorial(Screen::Tactics, false)));
    EXPECT_TRUE(dynamic_cast<NewUserTacticsTutorial*>(registry->FindScreenTutorial(Screen::Tactics, true)));
    // The lookup does not fall back from one kind to the other: Landing has a normal tutorial, yet
    // asking for its onboarding one finds nothing.
    EXPECT_FALSE(registry->HasValidTutorial(Screen::Landing, true));
    EXPECT_FALSE(registry->HasValidTutorial(Screen::Manager, false));
    // The shop group's only tutorial is for onboarding.
    EXPECT_FALSE(registry->HasValidTutorial(Group::Shop, false));
    ASSERT_TRUE(registry->HasValidTutorial(Group::Shop, true));
    EXPECT_EQ(registry->FindScreenGroupTutorial(Group::Shop, true)->Title, "Shop ScreenGroup");
    EXPECT_EQ(registry->FindScreenGroupTutorial(Group::Shop, true)->TutorialSteps.size(), 10u);
    ASSERT_TRUE(registry->FindModalTutorial(Modal::SeasonPass));
    // The modal's tutorial carries no title at all, unlike the screen and group ones, so code that
    // reads Title has to cope with it being unset.
    EXPECT_FALSE(registry->FindModalTutorial(Modal::SeasonPass)->Title);
    worded.push_back(registry->FindModalTutorial(Modal::SeasonPass));
    worded.push_back(registry->FindScreenGroupTutorial(Group::Shop, true));
    // A translation containing "###" is taken to mean that the step's text has no wording. This
    // relies on the translation file loaded in SetUp.
    for (const Tutorial* t : worded)
        for (const TutorialStep& step : t->TutorialSteps)
            EXPECT_EQ(Translation::GetText(step.Text).find("###"), std::string::npos) << step.Text;
    // A stadium at level 8 leaves the training tutorial two pages.
    EXPECT_EQ(TrainingUpgradeTutorial(Screen::UpgradeTraining).TutorialSteps.size(), 3u);
    // This is the record the controller itself holds, so the level set through it is seen by the
    // next tutorial built. The page list is put together in the constructor, which is why a second
    // object is made after the change instead of looking at the first again.
    auto record = CustomerDataController::Instance().CustomerDataHolder;
    ASSERT_TRUE(record);
    record->Userdata.GVX_Facility.Level = 8;
    EXPECT_EQ(TrainingUpgradeTutorial(Screen::UpgradeTraining).TutorialSteps.size(), 2u);
}

TEST_F(Tutorials, KeysRememberWhatWasShownAndTheResetKeepsGroupsAndTheCoreMark) {
    // The second argument forces the tutorial open whatever the stored key says, and the third
    // asks for the onboarding kind.
    registry->ShowTutorialForScreen(Screen::Tactics, false, false);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].Steps.size(), 5u);
    EXPECT_EQ(opened[0].modalID, Modal::TutorialHolder);
    EXPECT_TRUE(Preferences::HasKey("TutorialShownForScreen5"));
    EXPECT_TRUE(logged(R"("event":"faq/tutorial","params":{"screen":"Tactics")")) << analytics.back();
    // Once only, unless forced (the top bar's tooltip), which writes nothing.
    registry->ShowTutorialForScreen(Screen::Tactics, false, false);
    EXPECT_EQ(opened.size(), 1u);
    // The key is removed first so that its absence after the two forced calls proves that they did
    // not write it. They bring the count from 1 to 3.
    Preferences::DeleteKey("TutorialShownForScreen5");
    registry->ShowTutorialForScreen(Screen::Tactics, true, false);
    registry->ShowTutorialForScreen(Screen::Tactics, true, false);
    EXPECT_EQ(opened.size(), 3u);
    EXPECT_FALSE(Preferences::HasKey("TutorialShownForScreen5"));

    // The shop group: shown once, true both times; the normal kind finds nothing.
    EXPECT_TRUE(registry->ShowTutorialForScreenGroup(Group::Shop, false, true));
    // The result says that the group has a tutorial of this kind, not that one was opened: both
    // calls return true, but together they add only one opening, from 3 to 4.
    EXPECT_TRUE(registry->ShowTutorialForScreenGroup(Group::Shop, false, true));
    EXPECT_FALSE(registry->ShowTutorialForScreenGroup(Group::Shop, false, false));
    EXPECT_EQ(opened.size(), 4u);
    EXPECT_TRUE(Preferences::HasKey("TutorialShownForScreenGroup3"));

    // A modal's tooltip shows it every time; its splash once.
    registry->ShowTutorialForModal(Modal::SeasonPass, false);
    // True stands for the splash. The tooltip opens the tutorial and leaves the splash unspent,
    // the first splash opens it again, the second is held back by the key, and Settings has no
    // tutorial: 4 + 2 = 6.
    registry->ShowTutorialForModal(Modal::SeasonPass, true);
    registry->ShowTutorialForModal(Modal::SeasonPass, true);
    registry->ShowTutorialForModal(Modal::Settings, false);
    EXPECT_EQ(opened.size(), 6u);
    EXPECT_TRUE(Preferences::HasKey("TutorialShownForModal25"));

    // Writes a screen key, so that the reset has one to remove; the Tactics key was deleted above.
    registry->ShowTutorialForScreen(Screen::Landing, false, false);
    Preferences::SetString("CORE_TUT_COMPLETED", "TRUE");
    registry->ClearTutorialHistory();
    EXPECT_FALSE(Preferences::HasKey("TutorialShownForScreen2"));
    EXPECT_FALSE(Preferences::HasKey("TutorialShownForModal25"));
    // Since the group key survives the reset, the shop tutorial still counts as shown afterwards
    // and will not open again unless forced.
    EXPECT_TRUE(Preferences::HasKey("TutorialShownForScreenGroup3"));
    EXPECT_TRUE(Preferences::HasKey("CORE_TUT_COMPLETED"));
}

// The holder with a host whose screen shows the named targets.
struct Holder {
    std::vector<std::string> onShow;
    std::vector<std::string> pressed;
    std::vector<std::vector<Modal>> kept;
    int closed = 0;
    // Declared last, so it is destroyed first, while the vectors and counter that its host
    // callbacks write to still exist.
    std::unique_ptr<TutorialHolderModal> modal;

    // The callbacks capture this, so a Holder must stay at the address where it was built and must
    // not be moved. The modal also works on the given bus, which has to outlive it.
    Holder(EventManager& bus, std::vector<std::string> targets) : onShow(std::move(targets)) {
        TutorialHolderModal::Host host;
        host.FindTarget = [this](const std::string& p) { return std::find(onShow.begin(), onShow.end(), p) != onShow.end(); };
        host.PressTarget = [this](const std::string& p) { pressed.push_back(p); };
        host.CloseModalsExcluding = [this](const std::vector<Modal>& k) { kept.push_back(k); };
        host.Closed = [this] { ++closed; };
        modal = std::make_unique<TutorialHolderModal>(bus, host);
    }
};

TEST_F(Tutorials, TheHolderPagesThroughAndItsLastPageFinishesTheOnboardingStepOnly) {
    struct Case {
        GameStatePending state;
        int completions;
        bool closeShown;
    };
    // Only a new user's last page completes a flow step, and only a returning user gets the close
    // button. After a match neither holds, which shows that the two rules are not simply
    // opposites.
    for (const Case& c : {Case{GameStatePending::NewUser, 1, false}, Case{GameStatePending::ReturningUser, 0, true},
                          Case{GameStatePending::PostMatch, 0, false}}) {
        SCOPED_TRACE(static_cast<int>(c.state));
        state(c.state);
        completions = 0;
        // The modal is given a pointer to this tutorial, so it is declared before the holder and
        // outlives it.
        LandingTutorial landing(Screen::Landing);
        // All five targets are on show, so no page is skipped and the page numbers below follow
        // the presses one for one.
        Holder h(app->Events, {"PlayMatchBtn", "PacksContainer", "SeasonPassContainer", "TopBar", "BottomBar"});
        h.modal->InitModal(TutorialModalOpts(landing.TutorialSteps, landing.Title, &landing));
        TutorialHolderModal& m = *h.modal;
        EXPECT_EQ(m.pageNumber(), "1/5");
        EXPECT_EQ(m.highlighted(), std::vector<std::string>{"PlayMatchBtn"});
        EXPECT_TRUE(m.nextShown());
        EXPECT_FALSE(m.previousShown());
        EXPECT_EQ(m.closeShown(), c.closeShown);
        EXPECT_EQ(m.nextLabel(), "NEXT");
        EXPECT_EQ(m.title(), "Tutorial");
        // Only the holder stays open on these pages.
        EXPECT_EQ(h.kept.back(), std::vector<Modal>{Modal::TutorialHolder});
        m.PressNext();
        EXPECT_EQ(m.pageNumber(), "2/5");
        EXPECT_TRUE(m.previousShown());
        m.PressPrevious();
        EXPECT_EQ(m.index(), 0);
        // Four presses go from index 0 to index 4, which is page 5 of 5, where the label turns to
        // "CLOSE". Arriving there completes nothing; the fifth press closes the holder and
        // finishes the step.
        for (int n = 0; n < 4; ++n) m.PressNext();
        EXPECT_EQ(m.nextLabel(), "CLOSE");
        EXPECT_EQ(completions, 0);
        m.PressNext();
        EXPECT_FALSE(m.open());
        EXPECT_EQ(h.closed, 1);
        EXPECT_EQ(completions, c.completions);
        // Closed: the bus's page events reach it no more.
        app->Events.Emit(NextTutorialStep(0));
        EXPECT_FALSE(m.open());
    }
}

TEST_F(Tutorials, AForcedPressDoesTheRealThingAndAForcedDragTurnsThePageByEvent) {
    state(GameStatePending::NewUser);
    NewUserTacticsTutorial tactics(Screen::Tactics);
    // Every target the seven pages need is on show from the start, so a page that does not move on
    // is waiting for an event or for the right button, not for a missing target.
    Holder h(app->Events, {"SwapSlot", "StarPlayer", "FormationButton", "Formation 4", "Tab2", "ConfirmButton",
                           "AutoPickButton", "PlayMatchBtn"});
    struct Heard {
        int setups = 0;
        void on(const ForceInitialTutorialSetup&) { ++setups; }
    } heard;
    // Heard has to be listening before InitModal, because opening page 1 sends the setup event
    // during that call.
    app->Events.AddListener(&heard, &Heard::on);
    h.modal->InitModal(TutorialModalOpts(tactics.TutorialSteps, tactics.Title, &tactics));
    TutorialHolderModal& m = *h.modal;
    // Page 1 waits for the tactics screen's cards, "next" hidden; its event went out.
    EXPECT_EQ(heard.setups, 1);
    EXPECT_TRUE(m.highlighted().empty());
    EXPECT_FALSE(m.nextShown());
    app->Events.Emit(TutorialHighlightEvent());
    EXPECT_EQ(m.highlighted(), (std::vector<std::string>{"SwapSlot", "StarPlayer"}));
    EXPECT_TRUE(m.targetsLive());
    EXPECT_FALSE(m.nextShown());
    EXPECT_FALSE(m.previousShown());
    // The drop of the card turns the page.
    app->Events.Emit(OnForceNextTutorialStep());
    EXPECT_EQ(m.index(), 1);
    // A press elsewhere does nothing; the highlighted button's press does its action and turns the page.
    m.OnHighlightedButtonClicked("AutoPickButton");
    EXPECT_EQ(m.index(), 1);
    m.OnHighlightedButtonClicked("FormationButton");
    // The single entry also shows that the earlier press on "AutoPickButton" never reached the
    // host, although that button is on show.
    EXPECT_EQ(h.pressed, std::vector<std::string>{"FormationButton"});
    EXPECT_EQ(m.index(), 2);
    // Regression is prevented once a page is highlighted.
    app->Events.Emit(TutorialHighlightEvent());
    EXPECT_FALSE(m.previousShown());
    // These presses take the holder from index 2 to index 5. There "AutoPickButton", ignored
    // earlier, is the page's own target and leads to index 6, the last page.
    for (const char* target : {"Formation 4", "Tab2", "ConfirmButton"}) {
        app->Events.Emit(TutorialHighlightEvent());
        m.OnHighlightedButtonClicked(target);
    }
    m.OnHighlightedButtonClicked("AutoPickButton");
    EXPECT_EQ(completions, 0);
    m.OnHighlightedButtonClicked("PlayMatchBtn");
    EXPECT_FALSE(m.open());
    EXPECT_EQ(completions, 1);
    // The bus holds the address of a local object, so the listener must come off before the test
    // body returns; TearDown runs too late for that.
    app->Events.RemoveListener(&heard, &Heard::on);
}

TEST_F(Tutorials, APageWhoseTargetIsNotOnShowIsSkippedWithAnErrorLine) {
    state(GameStatePending::NewUser);
    struct Case {
        std::vector<std::string> onShow;
        std::vector<int> pagesShown;  // indexes the popup stood at, in order
    };
    // The landing tour: only its play button exists; then a screen with the
    // top bar too; then none at all.
    for (const Case& c : {Case{{"PlayMatchBtn"}, {0}}, Case{{"PlayMatchBtn", "TopBar"}, {0, 3}},
                          Case{{}, {}}}) {
        // The state is a new user's for every case, so each run is expected to complete exactly
        // one step, even when no page could be shown.
        completions = 0;
        ErrorLog log;
        LandingTutorial landing(Screen::Landing);
        Holder h(app->Events, c.onShow);
        std::vector<int> shown;
        h.modal->InitModal(TutorialModalOpts(landing.TutorialSteps, landing.Title, &landing));
        // The limit of 10 is above the tour's five pages and only stops the loop if the holder
        // never closes. With no targets the holder has already closed inside InitModal, so the
        // body never runs. With "PlayMatchBtn" and "TopBar", leaving index 0 passes over 1 and 2
        // to stand at 3, and leaving 3 passes over 4 and ends.
        while (h.modal->open() && shown.size() < 10) {
            shown.push_back(h.modal->index());
            EXPECT_TRUE(h.modal->nextShown()) << "a page shown is a page the user can leave";
            h.modal->PressNext();
        }
        EXPECT_EQ(shown, c.pagesShown);
        EXPECT_FALSE(h.modal->open());
        EXPECT_EQ(completions, 1) << "the tutorial still ends, and finishes the onboarding step";
        // "PacksContainer" is missing in all three cases, so this line is expected each time; the
        // one for page 1 needs the empty screen.
        EXPECT_TRUE(log.mentions("\"PacksContainer\" is not on show; page 2 of 5 is skipped"));
        if (c.onShow.empty()) {
            EXPECT_TRUE(log.mentions("\"PlayMatchBtn\" is not on show; page 1 of 5 is skipped"));
        }
    }
}

TEST_F(Tutorials, TheForcedStepsGoWhereTheStoredMarksAndTheClubsMatchesSay) {
    // Edits a copy of the club and stores it back. Draws and losses are zeroed so that the total
    // of matches played is exactly the number passed in.
    auto club = [](int played) {
        auto c = GVXController::GVXaccount.Club();
        c.TotalWins = played;
        c.TotalDraws = 0;
        c.TotalLosses = 0;
        GVXController::GVXaccount.SetClub(c);
    };
    struct Case {
        std::string step;
        int matchesPlayed;
        bool coreDone, shopSeen;
        Screen startAt;
        std::vector<Screen> screens;
        int completions;
        std::size_t tutorialsOpened;
    };
    // A count of 0 completions means that the step is left waiting, and 1 that it finished at
    // once. The shop step goes on to Pack only after exactly one match and if its tutorial is
    // unseen; with 0 or 2 matches it stops at Landing and completes. Starting on Landing leaves
    // out the first screen change. With the core mark set, the tactics step completes without
    // moving, while the landing step still goes to Landing first.
    const std::vector<Case> cases = {
        {"landing", 0, false, false, Screen::None, {Screen::Landing}, 0, 0},
        {"landing", 0, true, false, Screen::None, {Screen::Landing}, 1, 0},
        {"shop", 0, false, false, Screen::None, {Screen::Landing}, 1, 0},
        {"shop", 2, false, false, Screen::None, {Screen::Landing}, 1, 0},
        {"shop", 1, false, false, Screen::None, {Screen::Landing, Screen::Pack}, 0, 1},
        {"shop", 1, false, false, Screen::Landing, {Screen::Pack}, 0, 1},
        {"shop", 1, false, true, Screen::None, {Screen::Landing}, 1, 0},
        {"tactics", 0, true, false, Screen::None, {}, 1, 0},
        {"tactics", 0, false, false, Screen::None, {Screen::Tactics}, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step + " " + std::to_string(c.matchesPlayed) + (c.coreDone ? " core" : "") +
                     (c.shopSeen ? " seen" : ""));
        // Needed between cases: opening the shop tutorial stores its group key, so the second
        // one-match shop case would otherwise be treated as already seen.
        Preferences::DeleteAll();
        if (c.coreDone) Preferences::SetString("CORE_TUT_COMPLETED", "TRUE");
        // This is the same key the registry writes for the shop group, so setting it by hand
        // stands for an earlier showing.
        if (c.shopSeen) Preferences::SetInt("TutorialShownForScreenGroup3", 1);
        club(c.matchesPlayed);
        current = c.startAt;
        screens.clear();
        opened.clear();
        completions = 0;
        std::unique_ptr<FlowStep> step;
        if (c.step == "landing") step = std::make_unique<TutorialForcedLandingScreenFlowStep>();
        else if (c.step == "shop") step = std::make_unique<TutorialForcedShopFlowStep>();
        else step = std::make_unique<TutorialForcedTacticsFlowStep>();
        step->RunFlowStep({});
        EXPECT_EQ(screens, c.screens);
        EXPECT_EQ(completions, c.completions);
        // An assertion, so that a wrong count ends the test before the page check reads the first
        // entry.
        ASSERT_EQ(opened.size(), c.tutorialsOpened);
        if (!opened.empty()) {
            EXPECT_EQ(opened[0].Steps.size(), c.step == "shop" ? 10u : 7u);
        }
    }
    // The plain tutorial step toasts and waits.
    completions = 0;
    TutorialFlowStep().RunFlowStep({});
    // The toasts are not cleared between cases, so a single entry also shows that none of the
    // forced steps above raised one.
    EXPECT_EQ(toasts, std::vector<std::string>{"Playing Tutorial"});
    EXPECT_EQ(completions, 0);
}

TEST_F(Tutorials, TheLauncherMarksTheCoreTutorialForANewUserOnly) {
    int loads = 0;
    // The hook is static and captures a local by reference, so it has to be replaced before the
    // test returns.
    TutorialLauncher::LoadTutorialMatch = [&loads] { ++loads; };
    // The returning user goes first on purpose: the mark stays once written, so in the other order
    // it would still be there when its absence is checked.
    for (GameStatePending s : {GameStatePending::ReturningUser, GameStatePending::NewUser}) {
        state(s);
        GVXController::launchTutorial = false;
        TutorialLauncher().StartTutorial();
        EXPECT_TRUE(GVXController::launchTutorial);
        EXPECT_EQ(Preferences::HasKey("CORE_TUT_COMPLETED"), s == GameStatePending::NewUser);
    }
    // Both kinds of user load the tutorial match; only the stored mark differs between them.
    EXPECT_EQ(loads, 2);
    EXPECT_TRUE(logged(R"("event":"onboardingTutorialStart")"));
    TutorialLauncher::LoadTutorialMatch = [] {};
    // The flag is static and outlives the fixture, so it is put back by hand for whichever test
    // runs next.
    GVXController::launchTutorial = false;
}

}  // namespace
