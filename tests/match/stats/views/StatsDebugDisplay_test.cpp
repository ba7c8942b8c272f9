/*
 * Exercises the debug statistics panel through its shared instance: the heatmap page's buttons and
 * the switching between the team, event and heatmap pages. Each test starts the heatmap
 * controller's match before it asks for the panel, and ends by clicking the panel's close button,
 * running one frame and cleaning up the controller, because both objects are reached through
 * static calls and outlive a test body. Pages are told apart by the alpha of their canvas groups,
 * the close group by its object's active flag.
 */
#include "match/stats/positions/HeatmapController.h"
#include "match/stats/views/DebugHeatmapRenderer.h"
#include "match/stats/views/StatsDebugDisplay.h"
#include "match/stats/views/StatsTextures.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "support/StatsViewScene.h"

using namespace statsview;

using StatsDebug = StatsViewScene;

TEST_F(StatsDebug, HeatmapPageHasAButtonPerGridThatShowsItsPicture) {
    HeatmapController& heat = HeatmapController::Instance();
    heat.OnMatchStart();
    // Recorded before the panel is requested, since the buttons follow the recorded grids: one for
    // the ball plus one for each of these two players gives the three expected below.
    heat.AddPlayerPositionToHeatmap(TeamID::HOME, 7, ME::v3d(10, 0, 0));
    heat.AddPlayerPositionToHeatmap(TeamID::AWAY, 11, ME::v3d(-10, 0, 0));
    StatsDebugDisplay* panel = StatsDebugDisplay::Instance();
    ASSERT_NE(panel, nullptr);
    DebugHeatmapRenderer* page = panel->heatmapPage;
    ASSERT_EQ(page->buttons().size(), 3u);
    EXPECT_EQ(page->ButtonLabel(0), "Ball Heatmap");
    EXPECT_EQ(page->ButtonLabel(1), "Home 7 Heatmap");
    EXPECT_EQ(page->ButtonLabel(2), "Away 11 Heatmap");
    page->buttons()[1]->onClick.Invoke();
    ASSERT_EQ(page->heatmapDisplay->sprite, "stats/debug-heatmap");
    EXPECT_EQ(StatsTextures::Find("stats/debug-heatmap"), heat.GetHeatmapData(TeamID::HOME)->at(7).heatmap());
    // The pages: the heatmap page opens, the team page closes it again.
    panel->ShowHeatmapScreen();
    EXPECT_EQ(page->heatmapCanvasGroup->alpha, 1.0f);
    EXPECT_EQ(panel->statsScreen->alpha, 0.0f);
    panel->ShowStatsScreen();
    EXPECT_EQ(page->heatmapCanvasGroup->alpha, 0.0f);
    EXPECT_EQ(StatsDebugDisplay::Instance(), panel);
    panel->closeDebugScreen->onClick.Invoke();
    // A frame runs between the close click and the next request, so the panel is asked for again
    // only after the loop has had its turn.
    FrameLoop::Instance().RunFrame();
    EXPECT_NE(StatsDebugDisplay::Instance(), nullptr);  // a new panel is made on the next request
    HeatmapController::Cleanup();
}

TEST_F(StatsDebug, ShowRoutesEachButtonToItsPageAndStartsHidden) {
    HeatmapController::Instance().OnMatchStart();
    StatsDebugDisplay* panel = StatsDebugDisplay::Instance();
    ASSERT_NE(panel, nullptr);
    panel->Show();
    // Shown hidden: the open button's group only.
    EXPECT_EQ(panel->openStats->alpha, 1.0f);
    EXPECT_FALSE(panel->closeStats->gameObject()->activeSelf());
    // Expected state after each click. The rows run in order on one panel, so each starts from
    // what the last one left: the events row must take teams from 1 to 0 as well as raise events.
    // The last row brings the open group back and leaves the team page's alpha at 1, with the
    // close group inactive.
    struct Click {
        ui::Button* button;
        float open, teams, events, heatmaps;
        bool closeGroupActive;
    } clicks[] = {
        {panel->openStatsButton, 0, 1, 0, 0, true},
        {panel->showEventsScreen, 0, 0, 1, 0, true},
        {panel->showHeatmapScreen, 0, 0, 0, 1, true},
        {panel->showStatsScreen, 0, 1, 0, 0, true},
        {panel->closeStatsButton, 1, 1, 0, 0, false},
    };
    for (const Click& c : clicks) {
        c.button->onClick.Invoke();
        // The checks are shared by all five rows, so the button's name is what tells a failing row
        // apart.
        SCOPED_TRACE(c.button->gameObject()->name);
        EXPECT_EQ(panel->openStats->alpha, c.open);
        EXPECT_EQ(panel->statsScreen->alpha, c.teams);
        EXPECT_EQ(panel->eventsScreen->alpha, c.events);
        EXPECT_EQ(panel->heatmapPage->heatmapCanvasGroup->alpha, c.heatmaps);
        EXPECT_EQ(panel->closeStats->gameObject()->activeSelf(), c.closeGroupActive);
    }
    panel->closeDebugScreen->onClick.Invoke();
    FrameLoop::Instance().RunFrame();
    HeatmapController::Cleanup();
}
