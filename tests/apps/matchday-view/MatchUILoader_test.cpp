// The match UI from the shipped layouts, headless: the loader builds the
// overview-mode screen and the overlay root under the match canvas and sets
// the references their components need by the layouts' names; a data
// folder without the layouts gives no UI, a logged reason and nothing left
// under the canvas.
#include "match/day/MatchdayContext.h"
#include "match/overlay/MatchMinimap.h"
#include "match/overlay/MatchOverlay.h"
#include "match/overlay/MatchUILoader.h"
#include "match/overlay/MatchdayScoreUI.h"
#include "match/overlay/OverlayComponentTypes.h"
#include "match/overlay/OverviewParent.h"
#include "match/overlay/OverviewTabSelection.h"
#include "match/overlay/TabSystem_Overview.h"
#include "platform/Clock.h"
#include "platform/FrameLoop.h"
#include "platform/Resources.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "support/LogCapture.h"
#include "support/TempDataFolder.h"
#include "ui/layout/UiLayoutTypes.h"

#include <gtest/gtest.h>

#include <filesystem>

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
    EXPECT_EQ(scores.size(), 2u);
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

TEST_F(MatchUILoaderTest, WithoutItsLayoutsNoUIIsMadeAndTheReasonIsLogged) {
    TempDataFolder data;
    std::filesystem::remove(Resources::DataFolder() / "UI" / "MatchOverlay_GVX.json");
    ErrorLog log;
    EXPECT_EQ(overlay::MatchUILoader::Load(*canvas), nullptr);
    EXPECT_TRUE(log.mentions("the match plays without its overlay"));
    FrameLoop::Instance().RunFrame();
    EXPECT_EQ(canvas->transform()->childCount(), 0);
}
