/*
 * Checks the quick-match parts of the overlay: the two toggles with their stored choices, the
 * event list that releases entries by match time, and the quick block that the overview panel
 * takes over or drops. The toggles and the panel do their setup on the first call of their
 * Instance method, so the tests build and fill the objects first and ask for the instance
 * afterwards. Work that depends on time or destruction needs a frame to run.
 */
#include "app/core/Translation.h"
#include "match/day/MatchdayConstants.h"
#include "match/overlay/MatchEventParent.h"
#include "match/overlay/OverviewParent.h"
#include "match/overlay/QuickMatchButtonParent.h"
#include "match/overlay/QuickMatchEventsParent.h"
#include "match/overlay/QuickMatchOverviewParent.h"
#include "match/overlay/UpperCaseText.h"
#include "platform/Preferences.h"
#include "platform/SqlitePreferenceStore.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"
#include "support/ControllerScene.h"
#include "support/OverlayScene.h"

using namespace overlay;
using C = ME::MatchdayConstants;

namespace {

// Gives each test its own preference store and helpers for the toggle objects, on top of the
// common overlay scene.
class QuickMatch : public overlaytest::OverlayScene {
protected:
    void SetUp() override {
        OverlayScene::SetUp();
        // The store is an SQLite database held in memory, so it starts empty for each test and
        // leaves no file behind. The test for missing choices depends on that.
        Preferences::Install(std::make_shared<SqlitePreferenceStore>(":memory:"));
    }
    // The caption child has to be called "Text", since that is the name under which it is looked
    // up again.
    ui::Toggle* Toggle(const std::string& name, Transform* parent) {
        GameObject* go = Object(name, parent);
        Text("Text", go->transform());
        return go->AddComponent<ui::Toggle>();
    }
    // Adding the component does not apply the stored choices yet, which leaves time to assign both
    // toggles. The first Instance call after this reads the preferences into them.
    QuickMatchButtonParent* Buttons() {
        GameObject* go = Object("QuickButtons");
        go->AddComponent<ui::CanvasGroup>();
        auto* b = go->AddComponent<QuickMatchButtonParent>();
        b->showGoals = Toggle("Goals", go->transform());
        b->showReplay = Toggle("Replay", go->transform());
        return b;
    }
};

}  // namespace

// The stored choices are applied at the first look: with goals off the
// replay toggle hides whatever replays hold, and turning goals off later
// leaves the stored replay choice; missing keys read as off.
TEST_F(QuickMatch, TheTogglesFollowAndStoreTheQuickMatchChoices) {
    Preferences::SetInt(C::PREFS_MATCH_QUICK_GOALS, 0);
    Preferences::SetInt(C::PREFS_MATCH_QUICK_REPLAYS, 1);
    QuickMatchButtonParent* buttons = Buttons();
    // This call is more than a check: it applies the stored choices, and the expectations below
    // depend on it.
    ASSERT_EQ(QuickMatchButtonParent::Instance(), buttons);
    EXPECT_FALSE(buttons->showGoals->isOn());
    EXPECT_FALSE(buttons->showReplay->gameObject()->activeSelf());
    EXPECT_EQ(buttons->showGoals->transform()->Find("Text")->gameObject()->GetComponent<ui::Text>()->text,
              UpperTranslation("goals"));
    // Switching goals on shows the replay toggle and stores 1 at once, with no separate save call.
    buttons->showGoals->SetIsOn(true);
    EXPECT_TRUE(buttons->showReplay->gameObject()->activeSelf());
    EXPECT_EQ(Preferences::GetInt(C::PREFS_MATCH_QUICK_GOALS, -1), 1);
    buttons->showGoals->SetIsOn(false);
    EXPECT_FALSE(buttons->showReplay->gameObject()->activeSelf());
    // Goals are off and the replay toggle is hidden, but its stored 1 has survived, so the choice
    // is there again when goals come back on.
    EXPECT_EQ(Preferences::GetInt(C::PREFS_MATCH_QUICK_REPLAYS, -1), 1);
    buttons->HideButtons();
    EXPECT_EQ(buttons->cg->alpha, 0.0f);
    EXPECT_FALSE(buttons->cg->blocksRaycasts);
    buttons->ShowButtons();
    EXPECT_TRUE(buttons->cg->interactable);
}

TEST_F(QuickMatch, MissingChoicesReadAsOff) {
    QuickMatchButtonParent* buttons = Buttons();
    // Called for its effect alone: the first look applies the choices.
    QuickMatchButtonParent::Instance();
    EXPECT_FALSE(buttons->showGoals->isOn());
    EXPECT_FALSE(buttons->showReplay->isOn());
    // The fallback of -1 tells a missing key from a stored one. Reading 0 shows that the off state
    // has been written to the store, not just assumed.
    EXPECT_EQ(Preferences::GetInt(C::PREFS_MATCH_QUICK_GOALS, -1), 0);
    EXPECT_EQ(Preferences::GetInt(C::PREFS_MATCH_QUICK_REPLAYS, -1), 0);
}

// Events wait until the live time passes their minute, one a frame; a
// player's second goal reuses his row; an own goal says so; no minute shows.
TEST_F(QuickMatch, TheEventListReleasesEventsByTheMinute) {
    GameObject* go = Object("QuickEvents");
    auto* list = go->AddComponent<QuickMatchEventsParent>();
    list->homeEventParent = Object("Home", go->transform())->transform();
    list->awayEventParent = Object("Away", go->transform())->transform();
    // The order of the children matters: the icon is child 0 and the text child 1, and the checks
    // below find them by index.
    GameObject* row = GameObject::CreateTemplate("Row", false);
    row->AddComponent<ui::RectTransform>();
    Image("Icon", row->transform());
    Text("Text", row->transform());
    list->homeEventPrefab = list->awayEventPrefab = row;
    list->goalIcon = "goal";
    ASSERT_EQ(QuickMatchEventsParent::Instance(), list);
    // The last flag marks an own goal, as Jones's row shows below. Two entries share minute 1 and
    // the third has minute 3, which gives one case of two events due together and one that has to
    // wait longer.
    list->AddMatchEvent(TeamID::HOME, "Smith", 1, true, false, false);
    list->AddMatchEvent(TeamID::AWAY, "Jones", 1, false, false, true);
    list->AddMatchEvent(TeamID::HOME, "Smith", 3, true, false, false);
    // Minute 1 has passed only when minute 2 begins, at (1 + 1) * 60 = 120 seconds. At 119 all
    // three entries still wait.
    display->liveTime = 119.0f;
    Frame();
    EXPECT_EQ(list->allMatchEvents.size(), 3u);
    display->liveTime = 120.0f;
    Frame();
    EXPECT_EQ(list->allMatchEvents.size(), 2u);
    // Both entries of minute 1 are due, but one frame releases one entry, so the count goes from 3
    // to 2 and needs another frame to reach 1.
    Frame();
    EXPECT_EQ(list->allMatchEvents.size(), 1u);
    ASSERT_EQ(list->awayEventParent->childCount(), 1);
    const std::string ownGoal = list->awayEventParent->GetChild(0)->GetChild(1)->gameObject()->GetComponent<ui::Text>()->text;
    EXPECT_EQ(ownGoal, "Jones(" + Translation::GetText("player-own-goals") + ")");
    // Minute 3 is over at (3 + 1) * 60 = 240 seconds. The entry leaves the queue but adds no row,
    // because Smith already has one.
    display->liveTime = 240.0f;
    Frame();
    EXPECT_TRUE(list->allMatchEvents.empty());
    EXPECT_EQ(list->homeEventParent->childCount(), 1);
    Transform* smith = list->homeEventParent->GetChild(0);
    EXPECT_EQ(smith->GetChild(0)->gameObject()->GetComponent<ui::Image>()->sprite, "goal");
    EXPECT_EQ(smith->GetChild(1)->gameObject()->GetComponent<ui::Text>()->text, "Smith");
}

namespace {

// Builds the overview panel and the quick block side by side, each with its own event list. The
// match has to be started before make is called, since its mode decides which of the two stays.
struct QuickMatchOverview : testsupport::ControllerScene {
    OverviewParent* panel = nullptr;
    QuickMatchOverviewParent* quick = nullptr;
    MatchEventParent* ownList = nullptr;
    QuickMatchEventsParent* quickList = nullptr;

    void make() {
        GameObject* overview = GameObject::Create("Overview");
        overview->AddComponent<ui::CanvasGroup>();
        panel = overview->AddComponent<OverviewParent>();
        ownList = GameObject::Create("Events", overview->transform())->AddComponent<MatchEventParent>();
        GameObject* block = GameObject::Create("QuickOverview");
        quick = block->AddComponent<QuickMatchOverviewParent>();
        quick->homeTeamScore = GameObject::Create("QuickHomeScore", block->transform());
        quickList = GameObject::Create("QuickEvents", block->transform())->AddComponent<QuickMatchEventsParent>();
        // Switched off on purpose, so that finding it enabled later proves that the panel took the
        // list over.
        quickList->SetEnabled(false);
        quick->quickEventsParent = quickList;
    }
};

}  // namespace

// In quick-match mode the panel takes over the quick block's objects and
// event list at its first look; outside it the quick block goes.
TEST_F(QuickMatchOverview, InQuickMatchModeThePanelTakesOverTheQuickBlock) {
    // HIGHLIGHT_NONE is what puts the match into quick-match mode.
    startMatch(7, 3, ME::MatchSceneController::HIGHLIGHT_NONE);
    make();
    ASSERT_EQ(OverviewParent::Instance(), panel);
    EXPECT_EQ(panel->homeTeamScore, quick->homeTeamScore);
    EXPECT_TRUE(quickList->enabled());
    // The panel's own event list is removed with the next frame, so the search for it has to wait
    // until then.
    frame();
    EXPECT_EQ(panel->gameObject()->GetComponentInChildren<MatchEventParent>(true), nullptr);
}

// The counterpart of the test above: with 1 as the last argument the match is not a quick one. The
// quick block is gone after a frame, and the panel keeps its own event list.
TEST_F(QuickMatchOverview, OutsideQuickMatchModeTheQuickBlockGoes) {
    startMatch(7, 3, 1);
    make();
    ASSERT_EQ(OverviewParent::Instance(), panel);
    frame();
    EXPECT_EQ(QuickMatchOverviewParent::Instance(), nullptr);
    EXPECT_NE(panel->gameObject()->GetComponentInChildren<MatchEventParent>(true), nullptr);
}
