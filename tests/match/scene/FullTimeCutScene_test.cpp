// The scene at full time: whose winners celebrate follows from the user's
// season standing with this result's points (the opponents' in a last game
// left at or below mid-table, the user's side at the title points or, in
// the last game, the promotion points, else the neutral scene); a played
// match plays the chosen one after 1.5 s and logs the client's end, and
// its breaks are the engine's requested stops, each with the overlay's
// half-time sequence. The match stays the headless runner's.
#include "match/scene/MatchOverlayPanels.h"
#include "match/scene/PostMatchCutScene.h"
#include "me/flow/cMatch.h"
#include "me/flow/cSoccerEngine.h"
#include "support/ControllerScene.h"
#include "support/RunnerTrace.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace ME;
using testsupport::ControllerScene;

namespace {

// Division 4: mid-table at 10 points, promotion at 20, the title at 30.
MatchdaySeasonStanding standing(std::int64_t points, int gamesRemaining, int divisionID = 4) {
    MatchdaySeasonStanding s;
    s.divisionID = divisionID;
    s.totalPoints = points;
    s.gamesRemaining = gamesRemaining;
    s.divisions = {{3, 0, 0, 0}, {4, 10, 20, 30}, {4, 99, 99, 99}};
    return s;
}

}  // namespace

TEST(PostMatchCutSceneChoice, FollowsTheSeasonStandingAndTheResult) {
    using K = PostMatchCutScene::Kind;
    struct Case {
        const char* name;
        MatchdaySeasonStanding standing;
        TeamID user;
        int home, away;
        PostMatchCutScene expected;
    };
    const TeamID H = TeamID::HOME, A = TeamID::AWAY;
    const std::vector<Case> cases{
        // Last game, at or below mid-table: the opponents celebrate, whatever the result.
        {"last game, a win leaves mid-table", standing(7, 1), H, 3, 0, {K::Winners, false}},
        {"last game, mid-table, away user", standing(10, 1), A, 1, 0, {K::Winners, true}},
        // The title points in any game; the promotion points in the last.
        {"title reached with a draw", standing(29, 5), H, 2, 2, {K::Winners, true}},
        {"title already, a loss, away user", standing(30, 4), A, 1, 0, {K::Winners, false}},
        {"last game, promotion reached", standing(17, 1), A, 0, 2, {K::Winners, false}},
        // Otherwise the neutral scene.
        {"a win below the title, not the last game", standing(0, 3), H, 3, 0, {K::Neutral, false}},
        {"promotion points before the last game", standing(25, 2), H, 0, 1, {K::Neutral, false}},
        {"last game, between mid-table and promotion", standing(11, 1), H, 0, 0, {K::Neutral, false}},
        {"the division is not in the list", standing(99, 1, 7), H, 3, 0, {K::Neutral, false, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(PostMatchCutScene::Choose(&c.standing, c.user, c.home, c.away), c.expected);
    }
    EXPECT_EQ(PostMatchCutScene::Choose(nullptr, H, 3, 0), PostMatchCutScene{});
}

// Played to the end at each speed outside fast mode: one full-time scene,
// also when the full-time state is saved folded into the final departure
// (mended: no full-time scene played then),
// the chosen one (here the user's side, at the title points), and the
// client's end logged once with its attribution copy; each break a stop of
// the engine's request with the half-time sequence; the runner's trace.
TEST_F(ControllerScene, APlayedMatchPlaysTheChosenFullTimeSceneAndStopsAtItsBreaks) {
    // Seed 3's full time is saved folded into the final departure.
    for (const auto& [seed, speed] : std::vector<std::pair<int, int>>{{3, 3}, {3, 5}, {7, 5}}) {
        SCOPED_TRACE(testing::Message() << "seed " << seed << " speed " << speed);
        const testsupport::RunnerMatch runner = testsupport::RunnerMatchOf(seed);
        FrameLoop::Instance().Reset(std::make_shared<::ManualClock>());
        startMatch(seed, speed, MatchSceneController::HIGHLIGHT_KEY);
        context.Fixture()->seasonStanding = standing(40, 6);
        auto panels = std::make_shared<MatchOverlayPanels>();
        controller->overlayPanels = panels;
        std::vector<std::pair<std::string, bool>> logged;
        controller->analytics = [&](const std::string& name, const auto&, bool attribution) {
            logged.emplace_back(name, attribution);
        };
        // The hook goes to the engine with the next match.
        controller->StartSeController();
        ASSERT_TRUE(controller->started());
        int stops = 0;
        int halfTimes = 0;
        bool breakFlagged = true;
        bool answered = false;
        for (int n = 0; n < 2'000'000 && !controller->matchFinished(); ++n) {
            if (!controller->tacticsOpen()) answered = false;
            else if (!answered) {
                answered = true;
                // Exactly one break's flag, and the first break is half time.
                const MatchController::BreakStops shown = controller->ShownBreakStops();
                breakFlagged = breakFlagged && shown.halfTime + shown.extraTime + shown.extraHalfTime == 1 &&
                               (stops > 0 || shown.halfTime);
                EXPECT_EQ(controller->SoccerEngine()->match->tacticsChangeSuggested,
                          meConst::Tactics::eRequestType::None);
                ++stops;
                controller->ConfirmTacticChanges();
            }
            frame();
        }
        ASSERT_TRUE(controller->matchFinished());
        EXPECT_EQ(controller->TraceHash(), runner.hash);
        for (const std::string& p : panels->asked()) halfTimes += p == "half time";
        EXPECT_GE(stops, 1);
        EXPECT_EQ(halfTimes, stops);
        EXPECT_TRUE(breakFlagged);
        std::vector<std::string> fullTime;
        for (const std::string& a : controller->cutScenes->asked())
            if (a.rfind("win", 0) == 0 || a == "draw") fullTime.push_back(a);
        EXPECT_EQ(fullTime, std::vector<std::string>{"win home"});
        int ended = 0;
        for (const auto& [name, attribution] : logged)
            if (name == "clientEnded") {
                ++ended;
                EXPECT_TRUE(attribution);
            }
        EXPECT_EQ(ended, 1);
        loader.reset();
    }
}

// The scene follows the result the display reached. Seed 123's only goal
// (home, 83:07; the first such match of seeds 1-200 with its goal past the
// hour since what is sideways stops at the boards; before, seed 117 at
// 69:58, and seed 14 at 75:34 before a fall was cut where it ends) comes
// within the last minute the engine plays ahead of the whistle, before the
// statistics take it in: read from them, the user's win left him at
// mid-table in his last game and the opponents celebrated.
TEST_F(ControllerScene, TheFullTimeSceneFollowsALateGoal) {
    const testsupport::RunnerMatch runner =
        testsupport::RunnerMatchOf(123, testsupport::RunnerAnswers::ComputerManaged);
    ASSERT_EQ(runner.goals(), 1);
    FrameLoop::Instance().Reset(std::make_shared<::ManualClock>());
    startMatch(123, 5, MatchSceneController::HIGHLIGHT_KEY, PauseAnswers::ComputerManaged);
    // Last game at 9 points: a win (12) is above mid-table (10), a draw or a loss is not.
    context.Fixture()->seasonStanding = standing(9, 1);
    controller->StartSeController();
    ASSERT_TRUE(controller->started());
    for (int n = 0; n < 2'000'000 && !controller->matchFinished(); ++n) {
        if (controller->tacticsOpen()) controller->ConfirmTacticChanges();
        frame();
    }
    ASSERT_TRUE(controller->matchFinished());
    EXPECT_EQ(controller->TraceHash(), runner.hash);
    std::vector<std::string> fullTime;
    for (const std::string& a : controller->cutScenes->asked())
        if (a.rfind("win", 0) == 0 || a == "draw") fullTime.push_back(a);
    EXPECT_EQ(fullTime, std::vector<std::string>{"draw"});
    loader.reset();
}
