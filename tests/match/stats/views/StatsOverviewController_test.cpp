/*
 * Drives the statistics overview through its dropdown, pass switches, team selection, player
 * toggles and close button, and reads the outcome from the arrow layer, the labels and the active
 * flags. The drawing test records players and passes first, because choosing an option draws from
 * what is already recorded. Some of the state touched is static, such as the pass switches and the
 * tactics hook, so the tests set it back themselves.
 */
#include "match/day/MatchdayContext.h"
#include "match/day/MatchdayEvents.h"
#include "match/stats/views/ArrowRenderer.h"
#include "match/stats/views/HeatmapRenderer.h"
#include "match/stats/views/PassRenderer.h"
#include "match/stats/views/RadialButton.h"
#include "platform/ui/Button.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "support/StatsViewScene.h"

using namespace statsview;

namespace {
// Counts the announcements it hears. The bus is given its address, so it has to be removed before
// it goes out of scope.
struct TacticsOpenCount {
    int count = 0;
    void On(const ME::MatchdayEvent::TacticsOpen&) { ++count; }
};
}  // namespace

using StatsOverview = StatsViewScene;

TEST_F(StatsOverview, ChoosingAnOptionClearsTheLastAndDrawsTheNew) {
    Players(TeamID::HOME, {4, 7});
    Pass(10, TeamID::HOME, 4, PassType::Normal, {-10, 0, 0}, {10, 5, 0});
    Pass(20, TeamID::HOME, 7, PassType::Short, {0, 0, 0}, {5, 5, 0});
    Pass(30, TeamID::AWAY, 4, PassType::Normal, {0, 0, 0}, {5, 5, 0});
    ArrowRenderer* arrows = ArrowRenderer::Instance();
    ASSERT_NE(arrows, nullptr);
    // Option 1 is the pass view. Of the three passes recorded, the two home ones are drawn.
    view->optionsSelectDropdown->SetValue(1);
    EXPECT_EQ(arrows->ArrowsInUse().size(), 2u);  // the away pass is not the selected side's
    EXPECT_TRUE(view->showCrosses->gameObject()->activeSelf());
    // The same option again: cleared and drawn again, not doubled.
    view->OnDropdownValueChange(1);
    EXPECT_EQ(arrows->ArrowsInUse().size(), 2u);
    EXPECT_EQ(view->filterAllPlayersText->text, "(2)");
    // Switching a kind off redraws without it.
    view->showShortPasses->SetButtonState(false);
    // The switch writes a static flag. Player 7's short pass drops out and player 4's normal pass
    // remains, so both the arrows and the label go from 2 to 1.
    EXPECT_FALSE(PassRenderer::shouldDrawShort);
    EXPECT_EQ(arrows->ArrowsInUse().size(), 1u);
    EXPECT_EQ(view->filterAllPlayersText->text, "(1)");  // the team total follows the switches
    // Switched on again because the static flag would otherwise stay off for later tests.
    view->showShortPasses->SetButtonState(true);
    // Leaving for shots hides the pass toggles and takes the arrows away.
    view->optionsSelectDropdown->SetValue(3);
    EXPECT_FALSE(view->showCrosses->gameObject()->activeSelf());
    EXPECT_TRUE(view->showGoals->gameObject()->activeSelf());
    // No shot was recorded, so the shots option has nothing to draw and an empty layer proves that
    // the pass arrows were cleared.
    EXPECT_TRUE(arrows->ArrowsInUse().empty());
}

TEST_F(StatsOverview, PlayerHeatmapsAreOpenOnlyAfterSetUpWithThatOption) {
    // The answer goes from false to true with option 6 and back to false with option 1, so it
    // follows the player heatmap option and not whether the view itself is showing.
    EXPECT_FALSE(view->AreStatsOpen());
    view->OnDropdownValueChange(6);
    EXPECT_TRUE(view->AreStatsOpen());
    // Going from the player heatmaps to passes runs no leave step: the pass toggles show.
    view->OnDropdownValueChange(1);
    EXPECT_FALSE(view->AreStatsOpen());
    EXPECT_TRUE(view->showNormalPasses->gameObject()->activeSelf());
    HeatmapRenderer* heat = HeatmapRenderer::Instance();
    ASSERT_NE(heat, nullptr);
    view->OnDropdownValueChange(6);
    EXPECT_TRUE(heat->DoWeNeedToRenderHeatmaps);
}

TEST_F(StatsOverview, TeamSelectionAndThePlayerFilter) {
    Players(TeamID::HOME, {2, 3});
    Players(TeamID::AWAY, {5});
    const auto& home = *view->toggles(TeamID::HOME);
    const auto& away = *view->toggles(TeamID::AWAY);
    EXPECT_TRUE(home.at(2)->gameObject()->activeSelf());
    EXPECT_FALSE(away.at(5)->gameObject()->activeSelf());
    EXPECT_TRUE(view->ShouldPlayerBeRendererd(2, TeamID::HOME));
    EXPECT_FALSE(view->ShouldPlayerBeRendererd(5, TeamID::AWAY));
    // True is the answer for away 5, whose toggle exists and has not been clicked. BOTH, and home
    // 9 who was never added, have no such toggle and give false.
    EXPECT_TRUE(view->IsPlayerFilteredOut(TeamID::AWAY, 5));  // the selected side plays no part
    EXPECT_FALSE(view->IsPlayerFilteredOut(TeamID::BOTH, 5));
    EXPECT_FALSE(view->IsPlayerFilteredOut(TeamID::HOME, 9));

    view->SetSelectedTeam(TeamID::AWAY);
    EXPECT_FALSE(home.at(2)->gameObject()->activeSelf());
    EXPECT_TRUE(away.at(5)->gameObject()->activeSelf());
    EXPECT_TRUE(view->ShouldPlayerBeRendererd(5, TeamID::AWAY));

    view->SetSelectedTeam(TeamID::HOME);
    ui::PointerEventData click;
    // One player switched off is enough to turn the all-players icon red and its flag false, even
    // though home 2 is still shown. A single call to OnFilterAllPlayers then brings player 3 back
    // and turns the icon green.
    home.at(3)->OnPointerClick(click);
    EXPECT_FALSE(home.at(3)->shouldShowPlayer);
    EXPECT_EQ(view->filterAllPlayersIcon->color, (Color{1, 0, 0, 1}));
    EXPECT_FALSE(view->shouldShowAllPlayers);
    view->OnFilterAllPlayers();
    EXPECT_TRUE(home.at(3)->shouldShowPlayer);
    EXPECT_EQ(view->filterAllPlayersIcon->color, (Color{0, 1, 0, 1}));
}

TEST_F(StatsOverview, ClosingTellsTheMatchDayOnceThatTheTacticsAreOpen) {
    TacticsOpenCount heard;
    auto& bus = ME::MatchdayContext::instance().events;
    bus.AddListener<ME::MatchdayEvent::TacticsOpen>(&heard, &TacticsOpenCount::On);
    view->Close();
    EXPECT_EQ(heard.count, 1);
    // With the overlay's tactics tab installed, the tab tells it; the view does not again.
    StatsOverviewController::forceTacticsTabOpen = [&] { bus.Emit(ME::MatchdayEvent::TacticsOpen()); };
    view->closeButton->onClick.Invoke();
    // Up by exactly one from the first close: 3 would mean that the hook and the view had both
    // announced it.
    EXPECT_EQ(heard.count, 2);
    // The hook is static and its lambda captures by reference from this test, so it must be
    // emptied before the test returns.
    StatsOverviewController::forceTacticsTabOpen = nullptr;
    bus.RemoveListener<ME::MatchdayEvent::TacticsOpen>(&heard, &TacticsOpenCount::On);
}

TEST_F(StatsOverview, FigureTexts) {
    // Kilometres begin above 1000, not at it: 1000 stays in metres and 1001 becomes 1.001km.
    // Trailing zeros are dropped, so 12500 reads 12.5km.
    struct Case {
        int metres;
        const char* text;
    } metres[] = {{0, "0m"}, {1000, "1000m"}, {1001, "1.001km"}, {12500, "12.5km"}};
    for (const Case& c : metres) EXPECT_EQ(StatsOverviewController::MetersToString(c.metres), c.text);
    // Whole minutes come off first. In these cases a remainder below ten goes up to the next
    // second, so 65.2 leaves 5.2 and shows 06, while 70.4 leaves 10.4 and shows 10.
    struct Clock {
        float in, out;
        const char* text;
    } clocks[] = {{65.2f, 0.0f, "stats-inPlay:1:06\nstats-outOfPlay:0:00"},
                  {70.4f, 599.0f, "stats-inPlay:1:10\nstats-outOfPlay:9:59"},
                  {9.5f, 130.0f, "stats-inPlay:0:10\nstats-outOfPlay:2:10"}};
    for (const Clock& c : clocks) EXPECT_EQ(StatsOverviewController::BallInPlayText(c.in, c.out), c.text);
    // Each channel becomes two hex digits, alpha included: 0.5 * 255 = 127.5, which rounds up to
    // 128, or 80.
    EXPECT_EQ(StatsOverviewController::GetRichColouredText("5%", {1, 0, 0.5f, 1}), "<color=#FF0080FF>5%</color>");
    EXPECT_EQ(view->GetDropdownOptions().size(), 7u);
    EXPECT_EQ(view->optionsSelectDropdown->options.size(), 7u);
}
