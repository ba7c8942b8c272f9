/*
 * Drives the debug events screen through its type dropdown, event slider and buttons, then checks
 * which recorded events it lists and how many objects it puts on the pitch. The fixture opens the
 * screen on top of the shared stats scene, and Choose stands in for a user picking a type. The
 * side on show is carried from one type to the next, so the steps inside a test depend on their
 * order.
 */
#include "match/stats/positions/BallPositionRecorder.h"
#include "match/stats/positions/HeatmapController.h"
#include "match/stats/views/DebugEventsDisplay.h"
#include "match/stats/views/StatsDebugDisplay.h"
#include "platform/ui/Button.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "support/StatsViewScene.h"

using namespace statsview;

namespace {
struct DebugEvents : StatsViewScene {
    void SetUp() override {
        StatsViewScene::SetUp();
        StatsDebugDisplay::Instance()->ShowEventsScreen();
        screen = DebugEventsDisplay::Instance();
        // A fatal failure in SetUp keeps the test body from running, so the tests can use screen
        // without checking it again.
        ASSERT_NE(screen, nullptr);
    }
    void TearDown() override {
        // Ball samples live in a singleton and would otherwise still be there for the next test.
        BallPositionRecorder::Cleanup();
        HeatmapController::Cleanup();
        StatsViewScene::TearDown();
    }
    // Entry 0 of the dropdown is not a type, so a type sits one place after its enum value: value
    // 0 is entry 1.
    void Choose(MatchEventType t) { screen->eventTypeToRender->SetValue(static_cast<int>(t) + 1); }
    DebugEventsDisplay* screen = nullptr;
};
}  // namespace

TEST_F(DebugEvents, ListsFollowTheTypeAndTheSharedSide) {
    ASSERT_EQ(screen->eventTypeToRender->options.size(), 28u);
    EXPECT_EQ(screen->eventTypeToRender->options[1].text, "None");
    EXPECT_EQ(screen->eventTypeToRender->options[27].text, "Tutorial");
    Shot(1, TeamID::HOME, 9, true, {0, 0, 0}, {1, 0, 0});
    Shot(2, TeamID::AWAY, 4, true, {0, 0, 0}, {1, 0, 0});
    auto tackle = std::make_shared<TackleEvent>(blank, 3, TeamID::AWAY, false, StatsVector{0, 0, 0});
    Add(tackle, 3, TeamID::AWAY, 3, {0, 0, 0});
    Choose(MatchEventType::Shot);
    ASSERT_EQ(screen->eventsToRender().size(), 1u);
    EXPECT_EQ(screen->eventsToRender()[0]->team, TeamID::HOME);
    Choose(MatchEventType::Tackle);  // tackles list both sides
    EXPECT_EQ(screen->GetTeamToRender(), TeamID::BOTH);
    // Goal's first choice presses its side button once: the side turns away.
    Choose(MatchEventType::Goal);
    EXPECT_EQ(screen->teamToRender, TeamID::AWAY);
    EXPECT_EQ(screen->ButtonText(screen->SwitchButton("Side 2")), "Show Home Team");
    // Shots follow the side that Goal has just turned to away, so the same two shots now give the
    // away one.
    Choose(MatchEventType::Shot);
    ASSERT_EQ(screen->eventsToRender().size(), 1u);
    EXPECT_EQ(screen->eventsToRender()[0]->team, TeamID::AWAY);
    // The first entry changes nothing.
    screen->eventTypeToRender->SetValue(0);
    EXPECT_EQ(screen->eventsToRender().size(), 1u);
}

TEST_F(DebugEvents, AnEventIsDrawnWithTheBallAroundItAndItsSwitches) {
    BallPositionRecorder* balls = BallPositionRecorder::Instance();
    // The samples at 4 and 16 s lie 6 s from the shot at 10 s and stay out, while 15 s is exactly
    // 5 s away and still counts.
    for (float t : {4.0f, 6.0f, 10.0f, 15.0f, 16.0f}) balls->AddBallPosition(t, ME::v3d(t, 0, 0), TeamID::HOME, 9);
    Shot(10, TeamID::HOME, 9, true, {-20, 0, 0}, {-52, 1, 0});
    auto blocked = Shot(11, TeamID::HOME, 9, true, {-20, 0, 0}, {-52, 1, 0});
    blocked->shotBlocked = true;
    Choose(MatchEventType::Shot);
    ASSERT_EQ(screen->eventsToRender().size(), 2u);
    // Ball at 6, 10 and 15 s (within 5 s), then the shot's two icons.
    EXPECT_EQ(screen->createdObjects().size(), 5u);
    // The counter shows the slider's index, which starts at 0, so "(0/2)" is the first of two
    // events.
    EXPECT_EQ(screen->currentEventDisplay->text, "Event: (0/2)");
    EXPECT_NE(screen->eventInfoDisplay->text.find("Shot on Target: True"), std::string::npos);
    screen->SwitchBall();
    EXPECT_EQ(screen->ButtonText(screen->shouldShowBall), "Show Ball");
    // Hiding the ball takes away its three markers: 5 - 3 leaves the two icons.
    EXPECT_EQ(screen->createdObjects().size(), 2u);
    // A blocked shot with its switch off draws nothing, whatever the on-target switch says.
    screen->SwitchButton("Hide blocked shots")->onClick.Invoke();
    screen->eventToRender->SetValue(1);
    EXPECT_TRUE(screen->createdObjects().empty());
    EXPECT_EQ(screen->currentEventDisplay->text, "Event: (1/2)");
    // An empty list leaves no icon.
    Choose(MatchEventType::Dribble);
    EXPECT_TRUE(screen->createdObjects().empty());
}
