// The match UI from the shipped layouts, headless: the loader builds the
// overview-mode screen and the overlay root under the match canvas and sets
// the references their components need by the layouts' names; the overview
// panel's tabs hold their content (the event list and the statistic bars,
// which follow the UI bus, the latest score, the settings rows); a data
// folder without the layouts gives no UI, a logged reason and nothing left
// under the canvas.
#include "match/day/MatchdayContext.h"
#include "app/core/Translation.h"
#include "match/day/MatchdayEvents.h"
#include "match/day/MatchdayFeatures.h"
#include "match/overlay/InMatchSettings.h"
#include "match/overlay/LatestScoresParent.h"
#include "match/overlay/MatchEventParent.h"
#include "match/overlay/MatchMinimap.h"
#include "match/overlay/MatchOverlay.h"
#include "match/overlay/MatchUILoader.h"
#include "match/overlay/MatchdayScoreUI.h"
#include "match/overlay/MatchdayStatsBar.h"
#include "match/overlay/OverlayMatchDay.h"
#include "match/overlay/SettingsOptionRow.h"
#include "match/overlay/OverlayComponentTypes.h"
#include "match/overlay/OverviewParent.h"
#include "match/overlay/OverviewTabSelection.h"
#include "match/overlay/TabSystem_Overview.h"
#include "platform/Clock.h"
#include "platform/FrameLoop.h"
#include "platform/Resources.h"
#include "platform/anim/Animator.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "support/LogCapture.h"
#include "support/TempDataFolder.h"
#include "ui/layout/UiLayoutTypes.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

namespace {

struct MatchUILoaderTest : ::testing::Test {
    GameObject* canvas = nullptr;
    void SetUp() override {
        FrameLoop::Instance().Reset(std::make_shared<ManualClock>());
        ME::MatchdayContext::instance().Reset();
        GVX::UiLayoutTypes::Register();
        overlay::OverlayComponentTypes::Register();
        ui::Canvas::SetScreenSize({1280, 720});
        canvas = GameObject::Create("OverlayCanvasMatch");
        canvas->AddComponent<ui::RectTransform>();
        canvas->AddComponent<ui::Canvas>();
    }
    void TearDown() override {
        Object::Destroy(canvas);
        FrameLoop::Instance().Reset();
    }
};

}  // namespace

TEST_F(MatchUILoaderTest, TheShippedLayoutsGiveTheOverviewTheHalfTimeScreenAndTheMinimapTheirParts) {
    TempDataFolder data;
    overlay::MatchOverlay* root = overlay::MatchUILoader::Load(*canvas);
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->gameObject()->name, "MatchOverlay_GVX(Clone)");
    EXPECT_EQ(root->transform()->parent(), canvas->transform());

    // The overview panel: closed, its canvas group its menu, the tab strip's
    // button template and panels, the play button wired.
    auto* panel = overlay::OverviewParent::Instance();
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->isOpen());
    ASSERT_NE(panel->menu, nullptr);
    EXPECT_EQ(panel->menu->gameObject(), panel->gameObject());
    EXPECT_NE(panel->homeTeamScore, nullptr);
    auto* tabs = overlay::OverviewTabSelection::Instance();
    ASSERT_NE(tabs, nullptr);
    EXPECT_NE(tabs->play, nullptr);
    EXPECT_NE(tabs->menu, nullptr);
    auto* system = panel->gameObject()->GetComponentInChildren<overlay::TabSystem_Overview>(true);
    ASSERT_NE(system, nullptr);
    ASSERT_NE(system->ButtonPrefab, nullptr);
    EXPECT_FALSE(system->ButtonPrefab->activeSelf());
    EXPECT_NE(system->ButtonPrefab->GetComponent<overlay::TabSystemButton_Overview>(), nullptr);
    for (GameObject* tab : {system->overView, system->stats, system->ratings, system->settings, system->latestScores})
        ASSERT_NE(tab, nullptr);

    // The half-time screen waits hidden with its continue button; each
    // score widget has its four texts.
    Transform* screen = canvas->transform()->Find("TZLMatchOverviewMode(Clone)/TacticsParent/TacticsScreen");
    ASSERT_NE(screen, nullptr);
    EXPECT_FALSE(screen->gameObject()->activeSelf());
    EXPECT_NE(screen->Find("PlayMatchBtn")->gameObject()->GetComponent<ui::Button>(), nullptr);
    const auto scores = canvas->GetComponentsInChildren<overlay::MatchdayScoreUI>(true);
    // The overview, the half-time screen and the latest-scores tab.
    EXPECT_EQ(scores.size(), 3u);
    for (const overlay::MatchdayScoreUI* s : scores) {
        EXPECT_NE(s->HomeScore, nullptr);
        EXPECT_NE(s->AwayScore, nullptr);
        EXPECT_NE(s->HomeAbvrText, nullptr);
        EXPECT_NE(s->AwayAbrvText, nullptr);
        EXPECT_NE(s->uiController, nullptr);
    }

    // The minimap: its marker template and area, and the layout's scale.
    auto* map = overlay::MatchMinimap::instance();
    ASSERT_NE(map, nullptr);
    ASSERT_NE(map->minimapPlayerCircle, nullptr);
    EXPECT_FALSE(map->minimapPlayerCircle->activeSelf());
    EXPECT_NE(map->playerArea, nullptr);
    EXPECT_FLOAT_EQ(map->scaleX, 2.1f);
    EXPECT_FLOAT_EQ(map->scaleY, 2.1f);
}

TEST_F(MatchUILoaderTest, TheOverviewsTabsHoldTheEventListTheStatisticBarsTheLatestScoreAndTheSettings) {
    TempDataFolder data;
    MatchdayFeatures::Instance().AddFeature(MatchdayFeature::Settings);
    ASSERT_NE(overlay::MatchUILoader::Load(*canvas), nullptr);
    auto* system = overlay::OverviewParent::Instance()->gameObject()->GetComponentInChildren<overlay::TabSystem_Overview>(true);
    ASSERT_NE(system, nullptr);

    // The overview tab shows first: the event list with a column and a
    // row template a side, and its listener made.
    ASSERT_NE(system->overView, nullptr);
    EXPECT_TRUE(system->overView->activeSelf());
    auto* list = system->overView->GetComponentInChildren<overlay::MatchEventParent>(true);
    ASSERT_NE(list, nullptr);
    EXPECT_NE(list->homeEventParent, nullptr);
    EXPECT_NE(list->awayEventParent, nullptr);
    ASSERT_NE(list->homeEventPrefab, nullptr);
    EXPECT_FALSE(list->homeEventPrefab->activeSelf());
    EXPECT_NE(list->awayEventPrefab, nullptr);
    EXPECT_NE(overlay::MatchEventParent::eventsController, nullptr);

    // Its statistic bars: named once they start, and counting the events
    // of the UI bus (possession in percent, shots and corners as counts).
    FrameLoop::Instance().RunFrame();
    std::map<std::string, overlay::MatchdayStatsBar*> bars;
    for (auto* bar : system->overView->GetComponentsInChildren<overlay::MatchdayStatsBar>(true)) {
        bars[bar->gameObject()->name] = bar;
        EXPECT_NE(bar->HomeBar, nullptr);
        EXPECT_NE(bar->AwayBarImage, nullptr);
    }
    ASSERT_EQ(bars.size(), 4u);
    EXPECT_EQ(bars["Possession"]->GetName(), Translation::GetText("possession"));
    EXPECT_EQ(bars["Corners"]->GetName(), Translation::GetText("attr-corners"));
    overlay::UIBus().Emit(ME::MatchdayPossessionEvent(30.0f, ME::TeamID::HOME, 5));
    overlay::UIBus().Emit(ME::MatchdayPossessionEvent(10.0f, ME::TeamID::AWAY, 2));
    overlay::UIBus().Emit(ME::MatchdayShotEvent(true, 9, 60.0f, true, false, false));
    overlay::UIBus().Emit(ME::MatchdayCornerEvent(false, 7, 70.0f));
    const struct {
        const char* bar;
        const char *home, *away;
    } cases[] = {{"Possession", "75%", "25%"}, {"Shots", "1", "0"}, {"OnTarget", "1", "0"}, {"Corners", "0", "1"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bar);
        EXPECT_EQ(bars[c.bar]->HomeText->text, c.home);
        EXPECT_EQ(bars[c.bar]->AwayText->text, c.away);
    }

    // The latest-scores tab: its block and this match's score line.
    auto* latest = system->latestScores->GetComponent<overlay::LatestScoresParent>();
    ASSERT_NE(latest, nullptr);
    ASSERT_NE(latest->tableEntry, nullptr);
    EXPECT_NE(latest->tableEntry->GetComponent<overlay::MatchdayScoreUI>(), nullptr);

    // The settings tab's rows, made before it first shows, each titled and
    // with its buttons in its "Buttons" part (the speeds come from the
    // scene controller's table: none here).
    auto* settings = system->settings->GetComponent<overlay::InMatchSettings>();
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->optionsRows.size(), 8u);
    for (const auto& [title, row] : settings->optionsRows) {
        SCOPED_TRACE(title);
        ASSERT_NE(row->title, nullptr);
        EXPECT_EQ(row->title->text, title);
        EXPECT_EQ(row->options().empty(), title == Translation::GetText("speed"));
        for (const auto& option : row->options())
            EXPECT_EQ(option.button->transform()->parent(), row->buttonParent);
    }
}

TEST_F(MatchUILoaderTest, WithoutItsLayoutsNoUIIsMadeAndTheReasonIsLogged) {
    TempDataFolder data;
    std::filesystem::remove(Resources::DataFolder() / "UI" / "MatchOverlay_GVX.json");
    ErrorLog log;
    EXPECT_EQ(overlay::MatchUILoader::Load(*canvas), nullptr);
    EXPECT_TRUE(log.mentions("the match plays without its overlay"));
    FrameLoop::Instance().RunFrame();
    EXPECT_EQ(canvas->transform()->childCount(), 0);
}

namespace {

void RunFor(float seconds) {
    for (float t = 0.0f; t < seconds; t += 1.0f / 30.0f) {
        FrameLoop::Instance().manualClock()->Advance(1.0 / 30.0);
        FrameLoop::Instance().RunFrame();
    }
}

float AlphaOf(overlay::MatchOverlay* root, const char* path) {
    Transform* t = root->transform()->Find(path);
    auto* group = t ? t->gameObject()->GetComponent<ui::CanvasGroup>() : nullptr;
    return group ? group->alpha : -1.0f;
}

}  // namespace

// The overlay root's intro: hidden until its states play, each state
// bringing its parts in and ending with them hidden (so a skip to the end
// leaves nothing), the score's coming in putting them away, and the
// cut-scenes' hiding leaving the intro and giving back only what it hid.
TEST_F(MatchUILoaderTest, TheIntroStatesBringTheirPartsInAndEndWithThemHidden) {
    TempDataFolder data;
    overlay::MatchOverlay* root = overlay::MatchUILoader::Load(*canvas);
    ASSERT_NE(root, nullptr);
    ASSERT_NE(root->animator, nullptr);
    ASSERT_NE(root->formationBoxHome, nullptr);
    ASSERT_NE(root->formationBoxAway, nullptr);
    EXPECT_EQ(root->formationBoxHome->transform()->childCount(), 11);
    EXPECT_EQ(root->formationBoxAway->transform()->childCount(), 11);
    RunFor(0.1f);
    EXPECT_EQ(AlphaOf(root, "IntroLogos"), 0.0f);
    EXPECT_EQ(AlphaOf(root, "TacticPitchHome"), 0.0f);

    root->ShowClubLogos();
    RunFor(1.0f);
    EXPECT_EQ(AlphaOf(root, "IntroLogos"), 1.0f);
    EXPECT_EQ(AlphaOf(root, "TacticPitchHome"), 0.0f);
    root->SkipClubLogos();
    RunFor(0.05f);
    EXPECT_EQ(AlphaOf(root, "IntroLogos"), 0.0f) << "skipped to its end";
    root->ShowClubLogos();
    RunFor(4.0f);
    EXPECT_EQ(AlphaOf(root, "IntroLogos"), 0.0f) << "gone at the end of the look";

    // The line-up: the boxes laid out as it plays.
    overlay::MatchOverlay::formationPosition = [](overlay::MatchOverlay::MatchPreviewTeam, int slot) {
        return std::pair<int, int>{slot % 6, slot % 7};
    };
    const Vector3 before = root->formationBoxHome->transform()->GetChild(3)->localPosition();
    root->ShowTeamLineUps();
    RunFor(1.0f);
    overlay::MatchOverlay::formationPosition = nullptr;
    EXPECT_EQ(AlphaOf(root, "TacticPitchHome"), 1.0f);
    EXPECT_EQ(AlphaOf(root, "IntroLogos"), 0.0f);
    EXPECT_NE(root->formationBoxHome->transform()->GetChild(3)->localPosition().x, before.x) << "markers on their way";
    root->animator->Play("MatchScoreShow", 0, 0.0f);
    RunFor(0.05f);
    EXPECT_EQ(AlphaOf(root, "TacticPitchHome"), 0.0f) << "the score's coming in puts the boxes away";
    root->ShowTeamLineUps();
    RunFor(6.5f);
    EXPECT_EQ(AlphaOf(root, "TacticPitchHome"), 0.0f) << "gone at the end of the line-up";

    // A cut-scene's hiding: the intro stays, the minimap goes and comes
    // back; a part hidden before stays hidden.
    GameObject* map = root->transform()->Find("Minimap")->gameObject();
    GameObject* extra = GameObject::Create("Extra", root->transform());
    extra->SetActive(false);
    root->ShowAroundTheIntro(false);
    EXPECT_FALSE(map->activeSelf());
    EXPECT_TRUE(root->gameObject()->activeSelf());
    EXPECT_TRUE(root->transform()->Find("IntroLogos")->gameObject()->activeSelf());
    EXPECT_TRUE(root->transform()->Find("TacticPitchHome")->gameObject()->activeSelf());
    root->ShowAroundTheIntro(true);
    EXPECT_TRUE(map->activeSelf());
    EXPECT_FALSE(extra->activeSelf());
}
