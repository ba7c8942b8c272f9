/*
 * Drives the overview panel, its tab strip, the match details and the live league table in a scene
 * built by hand. Fixtures lay out named objects, add the components under test, and then call them
 * or emit events before checking texts, colours and active flags. Some results appear within the
 * call, while others need a frame to run first. The memory option and the multiplayer flag outlive
 * a single call, so they are put back once a test has changed them.
 */
#include "app/core/MemoryOptions.h"
#include "match/day/MatchdayEvents.h"
#include "match/overlay/LeagueTableParent.h"
#include "match/overlay/OverviewParent.h"
#include "match/overlay/TZLOverviewDataScreen.h"
#include "match/overlay/TabSystem_Overview.h"
#include "match/overlay/UpperCaseText.h"
#include "match/day/MatchdayFeatures.h"
#include "support/LogCapture.h"
#include "match/overlay/OverviewPauseView.h"
#include "match/overlay/OverviewTabSelection.h"
#include "match/overlay/TacticsPauseView.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "support/OverlayScene.h"

using namespace overlay;

namespace {

// Counts the tactics announcements on the match event bus. A test registers it from its own stack,
// so it has to be removed again before that test ends.
struct TacticsOpened {
    int count = 0;
    void On(const ME::MatchdayEvent::TacticsOpen&) { ++count; }
};

class OverviewPanel : public overlaytest::OverlayScene {
protected:
    // Builds a closed screen: the canvas group starts at alpha 0 and the menu starts inactive, so
    // a test that opens the panel sees both change. The tab objects and buttons are assigned by
    // hand, because the tests read them straight from the components' fields.
    void SetUp() override {
        OverlayScene::SetUp();
        screen = Object("TZLMatchOverviewMode(Clone)");
        // The nested calls run from the inside out: OverviewPanel goes under the screen, Container
        // under that and BackgroundElements at the bottom. The changes-left label is later
        // expected to hang under that last object.
        Object("BackgroundElements", Object("Container", Object("OverviewPanel", screen->transform())->transform())->transform());
        screen->AddComponent<ui::CanvasGroup>()->alpha = 0.0f;
        panel = screen->AddComponent<OverviewParent>();
        tabs = screen->AddComponent<OverviewTabSelection>();
        tabs->menu = Object("Menu", screen->transform());
        tabs->menu->SetActive(false);
        tabs->overView = Object("Overview", screen->transform());
        tabs->tactics = Object("Tactics", screen->transform());
        tabs->showOverview = Button("ShowOverview");
        tabs->showTactics = Button("ShowTactics");
        tabs->showStats = Button("ShowStats");
        tabs->playButton = Object("Play", screen->transform());
        tabs->playButtonCG = tabs->playButton->AddComponent<ui::CanvasGroup>();
        tabs->confirmImage = Image("Confirm", screen->transform());
    }
    // The statistics toggle is set through a static call and would carry over into the next test,
    // so it goes back to off here even when a test stops halfway. The multiplayer flag is cleared
    // while the context is still up, before the base class takes the scene down.
    void TearDown() override {
        MemoryOptions::SetToggle(MemoryOptionType::DISABLE_STATS, false);
        context.SetIsMultiplayerMatch(false);
        OverlayScene::TearDown();
    }
    // The Background image is made as the button's first child. The tactics test reads the
    // selection through child 0, so another child put in front of it would break that check.
    ui::Button* Button(const std::string& name) {
        GameObject* go = Object(name, screen->transform());
        Image("Background", go->transform());
        return go->AddComponent<ui::Button>();
    }

    GameObject* screen = nullptr;
    OverviewParent* panel = nullptr;
    OverviewTabSelection* tabs = nullptr;
};

}  // namespace

// The countdown shows three seconds less, never below 0, and goes at 0.
TEST_F(OverviewPanel, ThePauseTimerShowsThreeSecondsLessAndHidesAtZero) {
    panel->pauseTimeText = Text("PauseTime", screen->transform());
    panel->pauseTimeText->gameObject()->SetActive(false);
    // The shown number is the time less three: 30 gives "27" and 4 gives "1". At 3 the rest is 0,
    // so the label hides and its text becomes "-". Because the case before left "1" there, the "-"
    // must have been written by the call itself. Negative times end the same way.
    const struct { int time; const char* text; bool shown; } cases[] = {
        {30, "27", true}, {4, "1", true}, {3, "-", false}, {0, "-", false}, {-5, "-", false}};
    for (const auto& c : cases) {
        panel->ShowPauseTimer(c.time);
        EXPECT_EQ(panel->pauseTimeText->text, c.text) << c.time;
        EXPECT_EQ(panel->pauseTimeText->gameObject()->activeSelf(), c.shown) << c.time;
    }
    // The offline countdown reaches the panel through the view it installs.
    TacticsPauseView::Current().ShowPauseTimer(10);
    EXPECT_EQ(panel->pauseTimeText->text, "7");
    EXPECT_NE(dynamic_cast<OverviewPauseView*>(&TacticsPauseView::Current()), nullptr);
    // Destruction is carried out with the next frame, so the frame has to run before the current
    // pause view is looked at again. By then the panel's own view must no longer be installed, or
    // a later countdown would reach a destroyed panel.
    Object::Destroy(screen);
    Frame();
    EXPECT_EQ(dynamic_cast<OverviewPauseView*>(&TacticsPauseView::Current()), nullptr);
}

// Opening and closing: the canvas group follows, the tab strip comes up
// with the tab opened last, and a multiplayer match never closes the panel.
TEST_F(OverviewPanel, OpensAndClosesThroughItsCanvasGroupExceptInMultiplayer) {
    // Opening a single tab's canvas group does not count as opening the panel, which stays closed
    // until ShowOverview is called.
    tabs->OpenCanvasGroup(tabs->overView);
    EXPECT_FALSE(panel->isOpen());
    panel->ShowOverview();
    EXPECT_TRUE(panel->isOpen());
    EXPECT_FLOAT_EQ(panel->GetAlpha(), 1.0f);
    EXPECT_TRUE(screen->GetComponent<ui::CanvasGroup>()->blocksRaycasts);
    EXPECT_TRUE(tabs->menu->activeSelf());
    EXPECT_EQ(tabs->lastOpened, tabs->overView);
    // Closing drops the canvas group's interaction but keeps lastOpened, which is how the next
    // opening knows which tab to bring up.
    panel->HideOverview();
    EXPECT_FALSE(panel->isOpen());
    EXPECT_FALSE(screen->GetComponent<ui::CanvasGroup>()->interactable);
    EXPECT_EQ(tabs->lastOpened, tabs->overView);

    // With the flag set, the hide right after the show has no effect and the panel still reports
    // itself open.
    context.SetIsMultiplayerMatch(true);
    panel->ShowOverview();
    panel->HideOverview();
    EXPECT_TRUE(panel->isOpen());
    // An inactive screen reports alpha 0 even though the refused hide left the panel open, so
    // GetAlpha takes the object's active state into account as well as the canvas group.
    screen->SetActive(false);
    EXPECT_FLOAT_EQ(panel->GetAlpha(), 0.0f);
}

// The changes-left label is made once under the background, then updated.
TEST_F(OverviewPanel, TheChangesLeftLabelIsMadeOnceUnderTheBackground) {
    panel->ShowChangesRemaining(3);
    ASSERT_NE(panel->changesRemainingText, nullptr);
    // Keeps the first label's pointer, so that the second call can be shown to update that same
    // object instead of making another one.
    ui::Text* label = panel->changesRemainingText;
    EXPECT_EQ(label->text, "3");
    EXPECT_EQ(label->transform()->parent()->gameObject()->name, "BackgroundElements");
    EXPECT_EQ(label->transform()->localPosition().x, 773.0f);
    EXPECT_EQ(label->fontSize, 48.0f);
    panel->ShowChangesRemaining(1);
    EXPECT_EQ(panel->changesRemainingText, label);
    EXPECT_EQ(label->text, "1");
}

// Tapping the pitch unpauses until the tactics tab has been forced open;
// from then on only while the panel is closed. Forcing the tactics tab
// announces it, hides the play button and selects the tactics button.
TEST_F(OverviewPanel, TheForcedTacticsTabDecidesWhetherATapUnpauses) {
    // No tab has been forced yet, so a tap unpauses although the panel is open.
    panel->ShowOverview();
    EXPECT_TRUE(tabs->CanUnpauseByClickingAnywhere());
    TacticsOpened opened;
    context.events.AddListener(&opened, &TacticsOpened::On);
    tabs->ForceTacticsTabOpen();
    context.events.RemoveListener(&opened, &TacticsOpened::On);
    EXPECT_EQ(opened.count, 1);
    EXPECT_EQ(tabs->lastOpened, tabs->tactics);
    EXPECT_FALSE(tabs->playButton->activeSelf());
    // A button's selection is read from the alpha of its background, child 0 as made by the
    // fixture's Button helper: 1 when selected and 0 when not.
    auto background = [](ui::Button* b) { return b->transform()->GetChild(0)->gameObject()->GetComponent<ui::Image>()->color.a; };
    EXPECT_EQ(background(tabs->showTactics), 1.0f);
    EXPECT_EQ(background(tabs->showOverview), 0.0f);
    EXPECT_FALSE(tabs->CanUnpauseByClickingAnywhere());
    // Closing the panel is enough to let a tap unpause again; the forced tactics tab stays on
    // record.
    panel->HideOverview();
    EXPECT_TRUE(tabs->CanUnpauseByClickingAnywhere());

    // Forcing the overview tab reopens the panel and changes lastOpened. The tap rule does not
    // follow lastOpened, so the answer goes back to false as soon as the panel is open.
    tabs->ForceOverviewTab();
    EXPECT_TRUE(panel->isOpen());
    EXPECT_EQ(tabs->lastOpened, tabs->overView);
    EXPECT_FALSE(tabs->CanUnpauseByClickingAnywhere());  // the recorded button stays the tactics one
    // In a multiplayer match the hide is refused, so the panel stays open and a tap still does not
    // unpause. Offline the same call turned the answer to true above.
    context.SetIsMultiplayerMatch(true);
    panel->HideOverview();
    EXPECT_FALSE(tabs->CanUnpauseByClickingAnywhere());
}

// With statistics off the play button fades against the tactics confirm
// button and the statistics tab goes; with them on the tab is there.
TEST_F(OverviewPanel, WithStatisticsOffThePlayButtonFadesAgainstTheConfirmButton) {
    tabs->EnablePlayButton();
    MemoryOptions::SetToggle(MemoryOptionType::DISABLE_STATS, true);
    // The play button's alpha is one less the confirm image's, so a confirm alpha of 0.25 gives
    // 0.75 and a fully shown confirm button hides the play button. The value is worked out in the
    // frame update, hence a frame for each step.
    for (float confirm : {0.0f, 0.25f, 1.0f}) {
        tabs->confirmImage->color.a = confirm;
        Frame();
        EXPECT_FLOAT_EQ(tabs->playButtonCG->alpha, 1.0f - confirm);
        EXPECT_FALSE(tabs->showStats->gameObject()->activeSelf());
    }
    MemoryOptions::SetToggle(MemoryOptionType::DISABLE_STATS, false);
    Frame();
    EXPECT_TRUE(tabs->showStats->gameObject()->activeSelf());
    // Read without a further frame, so the half alpha is what the call itself set. With false as
    // its argument the button is dimmed to 0.5 but still takes input.
    tabs->DisablePlayButton(false);
    EXPECT_FLOAT_EQ(tabs->playButtonCG->alpha, 0.5f);
    EXPECT_TRUE(tabs->playButtonCG->interactable);
}

// The match details: competition, stadium, the sides' colours and names,
// each name in whichever of white, black and grey stands out most.
TEST_F(OverviewPanel, TheMatchDetailsShowTheFixture) {
    // The fixture is filled in before the screen component exists, because the component reads it
    // while the frame below runs. The home side keeps the colours and name that the scene gave it.
    context.Fixture()->competitionName = "County Cup";
    context.Fixture()->homeTeam->stadium.name = "Mill Lane";
    context.Fixture()->awayTeam->SetTeamColours("FFFFFF", "EEEEEE", "000000");
    GameObject* details = Object("Details");
    const std::string content = TZLOverviewDataScreen::kContent;
    // Returns the object at a path below the content root and makes the parts that are not there
    // yet. After "TopPanel/HomeTeam" exists, asking for "TopPanel/HomeTeam/teamname" walks through
    // both and adds just the last one, so the bar and its name share a parent.
    auto path = [&](const std::string& suffix) {
        Transform* at = details->transform();
        std::size_t start = 0;
        const std::string full = content + suffix;
        while (start < full.size()) {
            // For the last part find returns npos, which the min cuts down to the string's length.
            // Then start becomes the length plus one and the loop ends; without the cut, npos plus
            // one would wrap to 0 and the walk would start over without end.
            const std::size_t end = std::min(full.find('/', start), full.size());
            const std::string name = full.substr(start, end - start);
            Transform* next = at->Find(name);
            at = next ? next : Object(name, at)->transform();
            start = end + 1;
        }
        return at->gameObject();
    };
    auto* comp = path("CompDetails/CompText")->AddComponent<ui::Text>();
    auto* stadium = path("CompDetails/Stadium")->AddComponent<ui::Text>();
    auto* homeBar = path("TopPanel/HomeTeam")->AddComponent<ui::Image>();
    auto* homeName = path("TopPanel/HomeTeam/teamname")->AddComponent<ui::Text>();
    auto* awayName = path("TopPanel/AwayTeam/teamname")->AddComponent<ui::Text>();
    auto* awayStats = path("MatchStats/ShadowPanelWithHeader/bg/AwayTeam")->AddComponent<ui::Image>();
    // Added after all the texts and images are in place, since the component is handed no
    // references and has to find them below its own object.
    details->AddComponent<TZLOverviewDataScreen>();
    Frame();
    EXPECT_EQ(comp->text, "County Cup");
    EXPECT_EQ(stadium->text, "Mill Lane");
    EXPECT_NEAR(homeBar->color.r, 0.8f, 0.01f);
    EXPECT_EQ(homeName->text, "Redford Rovers");
    EXPECT_EQ(awayName->text, "Bluebury");
    // The away panel takes the first of the three colours set above: FFFFFF gives a green part of
    // 1.
    EXPECT_EQ(awayStats->color.g, 1.0f);
    EXPECT_EQ(awayName->color.r, 0.0f);  // black on white
    EXPECT_EQ(homeName->color.r, 0.0f);  // red and white: black stands out most
}

// The live table hides itself when set up; a club's row moves below the header.
TEST_F(OverviewPanel, TheLiveTableReordersTheRowsItHas) {
    // The table's object is inactive once the component is added, yet Instance still returns it
    // and the reordering below works on it.
    GameObject* table = Object("LeagueTable");
    auto* parent = table->AddComponent<LeagueTableParent>();
    EXPECT_FALSE(table->activeSelf());
    EXPECT_EQ(LeagueTableParent::Instance(), parent);
    GameObject* rows = Object("Rows");
    // The rows become children 0 to 3 in this order, with Carlow last.
    for (const char* club : {"Header", "Ayton", "Beeston", "Carlow"}) parent->entries[club] = Object(club, rows->transform());
    // The header leaves the map but stays child 0 of the rows, so the clubs start at child 1.
    parent->entries.erase("Header");
    LiveTableOutput carlow;
    carlow.clubName = "Carlow";
    // Position 0 is the first club place, which is child 1 below the header. Carlow therefore
    // moves from child 3 to child 1.
    parent->UpdateLeagueTablePosition(carlow, 0);
    EXPECT_EQ(rows->transform()->GetChild(1)->gameObject()->name, "Carlow");
    // A club without an entry is passed over: no row is made for it and the order stays as it was.
    LiveTableOutput unknown;
    unknown.clubName = "Nowhere";
    parent->UpdateLeagueTablePosition(unknown, 0);
    EXPECT_EQ(rows->transform()->GetChild(1)->gameObject()->name, "Carlow");
}

namespace {

// Scene for the generated tab strip: a button template and a system that points to its three
// panels. Nothing is generated here, so that each test can first choose the features and the kind
// of match.
struct GeneratedTabs : overlaytest::OverlayScene {
    TabSystem_Overview* system = nullptr;
    void SetUp() override {
        OverlayScene::SetUp();
        // The template carries the caption, icon and highlight under fixed names, as the button
        // component added last is given no references to them. The tests later read its
        // buttonNameText and highlightIcon.
        GameObject* prefab = GameObject::CreateTemplate("TabButton", false);
        prefab->AddComponent<ui::RectTransform>();
        prefab->AddComponent<ui::Button>();
        stats::MakeText(prefab->transform(), "Text", "", 12);
        Image("Icon", prefab->transform());
        Object("Highlight", prefab->transform());
        prefab->AddComponent<TabSystemButton_Overview>();
        GameObject* go = Object("Tabs");
        go->AddComponent<TabsBlue>();
        system = go->AddComponent<TabSystem_Overview>();
        system->ButtonPrefab = prefab;
        system->overView = Object("OverviewTab");
        system->settings = Object("SettingsTab");
        system->tactics = Object("TacticsTab");
    }
    // Lists the names of the strip's active children in child order. Hidden tabs are made as well,
    // so this can be shorter than MyButtons.
    std::vector<std::string> Shown() const {
        std::vector<std::string> names;
        for (Transform* child : system->transform()->children())
            if (child->gameObject()->activeSelf()) names.push_back(child->gameObject()->name);
        return names;
    }
};

}  // namespace

// With settings and live table off and ratings on only the statistics tab
// shows (none in multiplayer); a second system with the id is refused.
TEST_F(GeneratedTabs, TheStripShowsTheTabsOfTheEnabledFeatures) {
    MatchdayFeatures::Instance().AddFeatures({MatchdayFeature::Ratings, MatchdayFeature::Stats});
    // The twin has the same id as the fixture's system and is added after it, which makes it the
    // one to be refused.
    Object("Twin")->AddComponent<TabSystem_Overview>();
    {
        // The log has its own block, so it captures the errors of the initialisation alone and is
        // gone before the checks that follow.
        ErrorLog log;
        TabSystem::InitTabSystems();
        EXPECT_TRUE(log.mentions("TAB SYSTEM ID Overview_GVX ALREADY EXISTS"));
    }
    // The strip's system came first in the scene; the twin made nothing.
    ASSERT_EQ(TabSystem::Find(TabSystem_Overview::kId), system);
    // Three buttons exist but one is active: the overview and ratings tabs are made hidden.
    // Settings is not enabled, so it gets no button and its panel is switched off.
    EXPECT_EQ(system->MyButtons.size(), 3u);  // overview, ratings, statistics
    const std::vector<std::string> shown = Shown();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(system->transform()->Find(shown[0])->gameObject()->GetComponent<TabSystemButton_Overview>()->buttonNameText->text,
              UpperTranslation("stats"));
    EXPECT_FALSE(system->settings->activeSelf());
    // Destroying the system must also give up its id, or Find would go on returning a system that
    // is gone.
    Object::Destroy(system->gameObject());
    Frame();
    EXPECT_EQ(TabSystem::Find(TabSystem_Overview::kId), nullptr);
}

// The statistics feature is on here too but gets no button in a multiplayer match. Settings is
// made and is the one visible tab.
TEST_F(GeneratedTabs, InMultiplayerOnlyHiddenTabsAreMade) {
    MatchdayFeatures::Instance().AddFeatures({MatchdayFeature::Ratings, MatchdayFeature::Stats, MatchdayFeature::Settings});
    context.SetIsMultiplayerMatch(true);
    system->GenerateContent();
    // The tabs were chosen while GenerateContent ran, so clearing the flag now leaves them as they
    // are and the rest runs as an offline match.
    context.SetIsMultiplayerMatch(false);
    EXPECT_EQ(system->MyButtons.size(), 3u);  // overview, ratings, settings
    ASSERT_EQ(Shown().size(), 1u);  // settings
    // Opening the settings tab shows its panel and closes the others' highlights;
    // the overview view brings the overview panel back in place of tactics.
    TabSystemButton* settingsButton = system->MyButtons.at(UpperTranslation("menu-controls"));
    settingsButton->Open();
    EXPECT_TRUE(system->settings->activeSelf());
    EXPECT_TRUE(static_cast<TabSystemButton_Overview*>(settingsButton)->highlightIcon->activeSelf());
    EXPECT_FALSE(static_cast<TabSystemButton_Overview*>(system->OverviewButton())->highlightIcon->activeSelf());
    // The two messages travel on different buses: the tactics opening on the match events and the
    // view change on the UI events. The system has to listen to both for the panels to swap.
    context.events.Emit(ME::MatchdayEvent::TacticsOpen());
    EXPECT_TRUE(system->tactics->activeSelf());
    context.uiEvents.Emit(ME::MatchdayEvent::ChangeView(ME::MatchView::Overview, true));
    EXPECT_FALSE(system->tactics->activeSelf());
    EXPECT_TRUE(system->overView->activeSelf());
}
