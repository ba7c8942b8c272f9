// The player-statistics checks: the pass-success warning about the line with
// the weakest passing, measured from recorded passes; the ratings and
// challenges figures, which warn about nobody; and the shots of one line
// drawn on the assistant panel's pitch view.
#include "match/assistant/AssistantManager_PlayerStats.h"

#include "match/assistant/AssistantManager.h"
#include "match/assistant/AssistantManagerAction_Warning.h"
#include "match/assistant/AssistantManagerText.h"
#include "match/assistant/AssistantManager_UI2.h"
#include "match/stats/views/MiniStatsView.h"
#include "platform/FrameLoop.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "support/AssistantFixtures.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using Pos = AssManTeam::TacticalPos;
using ME::TeamID;

// A running match of the user's home side, whose sides field two defenders
// (2, 3), two midfielders (6, 7) and two forwards (9, 10); the other players
// have no line. Home players have the ids 101 to 111, away players 201 to 211.
struct PlayerStatsCheck : ::testing::Test {
    PlayerStatsCheck() {
        running.match().managedTeam = TeamID::HOME;
        AssistantManager_UI2::Install(nullptr);
        AssistantManagerText::PassText =
            std::make_shared<std::vector<std::string>>(std::vector<std::string>{"{Area Name} misplace passes"});
        AssistantManager::Instance().actionsFromCheck->clear();
        const std::pair<int, Pos> lines[] = {{2, Pos::DC}, {3, Pos::DLR}, {6, Pos::MC},
                                             {7, Pos::MLR}, {9, Pos::FC}, {10, Pos::FLR}};
        for (TeamID side : {TeamID::HOME, TeamID::AWAY})
            for (int number = 1; number <= 11; ++number) {
                Pos position = Pos::UNKNOWN;
                for (const auto& [n, pos] : lines)
                    if (n == number) position = pos;
                running.Describe(side, number, (side == TeamID::HOME ? 100 : 200) + number, position);
            }
    }
    const std::vector<AssistantManagerActionPtr>& Queue() { return *AssistantManager::Instance().actionsFromCheck; }
    std::string Warned() {
        if (Queue().empty()) return "";
        const auto* warning = dynamic_cast<const AssistantManagerAction_Warning*>(Queue().back().get());
        return warning ? warning->Message : "?";
    }

    assistanttest::RunningMatch running;
    AssistantManager_PlayerStats check;
};

TEST_F(PlayerStatsCheck, PassSuccessWarnsAboutTheWeakestLineFromRecordedPasses) {
    running.match().time = 42.0f;
    for (int n : {2, 3}) running.Passes(TeamID::HOME, n, 7, 3);  // 70 %
    for (int n : {6, 7}) running.Passes(TeamID::HOME, n, 4, 6);  // 40 %
    for (int n : {9, 10}) running.Passes(TeamID::HOME, n, 5, 4);  // 55.6 %
    running.Passes(TeamID::HOME, 1, 0, 20);                        // the keeper belongs to no line
    check.PerformPassSuccessCheck();
    ASSERT_EQ(Queue().size(), 1u);
    const auto* warning = dynamic_cast<const AssistantManagerAction_Warning*>(Queue()[0].get());
    ASSERT_NE(warning, nullptr);
    EXPECT_EQ(warning->Message, "Our Midfielders misplace passes");
    EXPECT_EQ(warning->ActionWeight, 5);
    EXPECT_EQ(warning->TimeSuggested, 42.0f);
    EXPECT_EQ(warning->warningContent, ShoutContent::PassAccuracy);
    EXPECT_EQ(warning->ShoutMood, Mood::Neutral);
}

TEST_F(PlayerStatsCheck, PassSuccessBoundariesTiesAndTheUsersSide) {
    struct Passes {
        int made, failed;
    };
    struct Case {
        const char* what;
        TeamID managed;
        Passes back, mid, forward;  // each player of the line, home side
        const char* warned;
    } cases[] = {
        {"a line at exactly 50 % is no warning", TeamID::HOME, {5, 5}, {8, 2}, {8, 2}, ""},
        {"55 % is no warning either", TeamID::HOME, {11, 9}, {8, 2}, {8, 2}, ""},
        {"just below 50 % warns", TeamID::HOME, {5, 6}, {8, 2}, {8, 2}, "Our Defenders misplace passes"},
        {"defenders and midfielders tied: the defenders", TeamID::HOME, {4, 6}, {4, 6}, {8, 2},
         "Our Defenders misplace passes"},
        {"midfielders and forwards tied: the midfielders", TeamID::HOME, {8, 2}, {2, 3}, {2, 3},
         "Our Midfielders misplace passes"},
        {"4 passes a player are too few to judge", TeamID::HOME, {8, 2}, {1, 3}, {8, 2}, ""},
        {"5 passes a player are enough", TeamID::HOME, {8, 2}, {1, 4}, {8, 2}, "Our Midfielders misplace passes"},
        {"nothing recorded: every line averages 0 with 0 passes", TeamID::HOME, {0, 0}, {0, 0}, {0, 0}, ""},
        {"the user plays away: the home side's passing is not his", TeamID::AWAY, {1, 9}, {1, 9}, {1, 9}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        running.match().managedTeam = c.managed;
        stats::MatchEventManager::OnMatchStart();
        AssistantManager::Instance().actionsFromCheck->clear();
        for (int n : {2, 3}) running.Passes(TeamID::HOME, n, c.back.made, c.back.failed);
        for (int n : {6, 7}) running.Passes(TeamID::HOME, n, c.mid.made, c.mid.failed);
        for (int n : {9, 10}) running.Passes(TeamID::HOME, n, c.forward.made, c.forward.failed);
        check.PerformPassSuccessCheck();
        EXPECT_EQ(Warned(), c.warned);
        EXPECT_LE(Queue().size(), 1u);
    }
}

TEST_F(PlayerStatsCheck, TheRoundedPassCountDecidesAndTheUsersAwaySideIsRead) {
    // Midfielders with 4 and 5 passes average 4.5, which rounds to 4; with 5
    // and 6 they average 5.5, which rounds to 6.
    for (int n : {2, 3, 9, 10}) running.Passes(TeamID::HOME, n, 8, 2);
    running.Passes(TeamID::HOME, 6, 1, 3);
    running.Passes(TeamID::HOME, 7, 1, 4);
    check.PerformPassSuccessCheck();
    EXPECT_EQ(Warned(), "");
    running.Passes(TeamID::HOME, 6, 0, 1);
    running.Passes(TeamID::HOME, 7, 0, 1);
    check.PerformPassSuccessCheck();
    EXPECT_EQ(Warned(), "Our Midfielders misplace passes");

    AssistantManager::Instance().actionsFromCheck->clear();
    running.match().managedTeam = TeamID::AWAY;
    for (int n : {2, 3, 6, 7}) running.Passes(TeamID::AWAY, n, 8, 2);
    for (int n : {9, 10}) running.Passes(TeamID::AWAY, n, 2, 8);
    check.PerformPassSuccessCheck();
    EXPECT_EQ(Warned(), "Our Forwards misplace passes");
}

TEST_F(PlayerStatsCheck, ALineWithoutPassesCountsAsTheWeakestAndSilencesTheCheck) {
    // The forwards have tried no pass: their line averages 0, is the weakest
    // and holds 0 passes, so the midfielders' poor passing goes unmentioned.
    for (int n : {2, 3}) running.Passes(TeamID::HOME, n, 8, 2);
    for (int n : {6, 7}) running.Passes(TeamID::HOME, n, 1, 9);
    check.PerformPassSuccessCheck();
    EXPECT_TRUE(Queue().empty());
}

TEST_F(PlayerStatsCheck, RatingsCheckFindsTheOutfieldPlayerFurthestBelowTheLine) {
    assistanttest::NamedPlayers named;
    auto field = [&](std::vector<int> ratings) {  // numbers 1 to 11
        named.fixture->homeTeam->players.clear();
        for (std::size_t i = 0; i < ratings.size(); ++i)
            if (ratings[i] >= 0) named.Add(101 + static_cast<int>(i), "P", std::to_string(i + 1), ratings[i]);
    };
    struct Case {
        const char* what;
        std::vector<int> ratings;  // -1: no match-day record
        std::optional<int> found;
    } cases[] = {
        // Outfield average 68, so the line is 53.
        {"one player well below", {10, 70, 70, 70, 70, 50, 70, 70, 70, 70, 70}, 106},
        // Outfield average 68.4, line 53.4: 54 is not below it.
        {"one player a little below", {10, 70, 70, 70, 70, 54, 70, 70, 70, 70, 70}, std::nullopt},
        {"the larger shortfall", {10, 70, 70, 48, 70, 50, 70, 70, 70, 70, 70}, 104},
        {"equal shortfalls: the first", {10, 70, 70, 50, 70, 50, 70, 70, 70, 70, 70}, 104},
        // The keeper's rating counts for nothing; without him 70 is the average.
        {"a weak keeper is not looked at", {0, 70, 70, 70, 70, 70, 70, 70, 70, 70, 70}, std::nullopt},
        // Players without a record are left out of the average too: 80, 80
        // and 50 average 70, so 50 lies below the line of 55.
        {"unknown players are left out", {10, 80, -1, -1, -1, -1, -1, -1, -1, 80, 50}, 111},
        {"no records at all", {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        field(c.ratings);
        EXPECT_EQ(check.PerformRatingsCheck(), c.found);
    }
    field(cases[0].ratings);
    ASSERT_NE(check.GetMatchdayPlayer(106), nullptr);
    EXPECT_EQ(check.GetMatchdayPlayer(106)->Rating, 50);
    EXPECT_EQ(check.GetMatchdayPlayer(999), nullptr);
    check.PerformCheck();
    EXPECT_TRUE(Queue().empty());  // it warns about nobody
}

TEST_F(PlayerStatsCheck, ChallengesCheckAveragesTheOutfieldWinRates) {
    check.averageChallengeWin = 33.0f;
    check.PerformChallengesCheck();
    EXPECT_EQ(check.averageChallengeWin, 0.0f);  // nobody challenged

    running.Challenges(TeamID::HOME, 1, 0, 5);  // the keeper is not counted
    running.Challenges(TeamID::HOME, 2, 0, 2);
    check.PerformChallengesCheck();
    EXPECT_EQ(check.averageChallengeWin, 0.0f);  // every rate 0: the sum stays 0

    running.Challenges(TeamID::HOME, 3, 3, 1);  // 75 %
    running.Challenges(TeamID::HOME, 6, 1, 1);  // 50 %
    running.Challenges(TeamID::AWAY, 4, 9, 0);  // the other side
    check.PerformChallengesCheck();
    EXPECT_FLOAT_EQ(check.averageChallengeWin, 125.0f / 3.0f);
    check.PerformChallengesCheck();  // starts from 0 again
    EXPECT_FLOAT_EQ(check.averageChallengeWin, 125.0f / 3.0f);
    EXPECT_EQ(check.challengeWarningThreshold, 15.0f);
    EXPECT_TRUE(Queue().empty());
}

TEST_F(PlayerStatsCheck, ChecksWithoutARunningMatchLogAndDoNothing) {
    stats::StatsMatch::Detach();
    LogLines log(Debug::Level::Error);
    AssistantManager_PlayerStats idle;
    idle.averageChallengeWin = 12.0f;
    idle.PerformPassSuccessCheck();
    idle.PerformChallengesCheck();
    EXPECT_EQ(idle.PerformRatingsCheck(), std::nullopt);
    idle.DisplayShotsForShout(AssManTeam{}, PitchArea::None, 100.0f);
    EXPECT_TRUE(Queue().empty());
    EXPECT_EQ(idle.averageChallengeWin, 0.0f);
    EXPECT_TRUE(AssistantManager_UI2::Instance().requests.empty());
    EXPECT_EQ(log.lines.size(), 4u);
    EXPECT_TRUE(log.mentions("no running match"));
}

// The panel's statistics view on a screen canvas, and players of the shared
// table with line-up numbers of their own.
struct ShotsForShout : PlayerStatsCheck {
    ShotsForShout() {
        FrameLoop::Instance().Reset(std::make_shared<ManualClock>());
        ui::Canvas::SetScreenSize({1280, 720});
        ui::Canvas::SetSortingLayers({"Default"});
        GameObject* canvas = GameObject::Create("Canvas");
        canvas->AddComponent<ui::RectTransform>();
        canvas->AddComponent<ui::Canvas>();
        GameObject* go = GameObject::Create("Assistant Pitch", canvas->transform());
        go->AddComponent<ui::RectTransform>()->SetSizeDelta({208, 156});
        view = go->AddComponent<stats::MiniStatsView>();
        AssManTeam register_;
        register_.AddPlayer(9012, 12, "Striker", Pos::FC, 0.0f);
        register_.AddPlayer(9014, 14, "Playmaker", Pos::MC, 0.0f);
        register_.AddPlayer(9013, 13, "Winger", Pos::FLR, 0.0f);
        register_.AddPlayer(9015, 15, "Stopper", Pos::DC, 0.0f);
        for (int n : {12, 13, 14, 15}) running.Shot(TeamID::HOME, n, 10.0f);
        running.Shot(TeamID::AWAY, 12, 20.0f);  // the other side's number 12
        running.Shot(TeamID::HOME, 12, 40.0f);  // after the time asked for
    }
    ~ShotsForShout() override { FrameLoop::Instance().Reset(); }

    stats::MiniStatsView* view = nullptr;
};

TEST_F(ShotsForShout, DrawsTheShotsOfTheChosenLineAndOpensThePitchView) {
    AssistantManager_UI2& panel = AssistantManager_UI2::Instance();
    panel.statsView = view;
    check.DisplayShotsForShout(AssManTeam{}, PitchArea::Forwards, 30.0f);
    ASSERT_EQ(panel.requests.size(), 1u);
    EXPECT_EQ(panel.requests[0].kind, AssistantManager_UI2::Request::Kind::EnablePitchView);
    EXPECT_TRUE(panel.pitchViewShown);
    EXPECT_EQ(view->TeamToRender(), TeamID::HOME);
    EXPECT_EQ(view->typeToRender, stats::MiniStatsType::Shot);
    EXPECT_EQ(view->EndTime(), 30.0f);
    EXPECT_EQ(view->arrows().size(), 2u);  // numbers 12 and 13

    check.DisplayShotsForShout(AssManTeam{}, PitchArea::None, 30.0f);
    EXPECT_EQ(view->arrows().size(), 4u);  // drawn afresh: every registered player
    check.DisplayShotsForShout(AssManTeam{}, PitchArea::Defenders, 30.0f);
    EXPECT_EQ(view->arrows().size(), 1u);
    check.DisplayShotsForShout(AssManTeam{}, PitchArea::None, 50.0f);
    EXPECT_EQ(view->arrows().size(), 5u);  // the later shot too

    running.match().managedTeam = TeamID::AWAY;
    check.DisplayShotsForShout(AssManTeam{}, PitchArea::Forwards, 30.0f);
    EXPECT_EQ(view->arrows().size(), 1u);  // the away side's number 12
}

TEST_F(ShotsForShout, WithoutAStatisticsViewThePitchViewOpensAndNothingIsDrawn) {
    LogLines log(Debug::Level::Error);
    check.DisplayShotsForShout(AssManTeam{}, PitchArea::None, 30.0f);
    AssistantManager_UI2& panel = AssistantManager_UI2::Instance();
    EXPECT_TRUE(panel.pitchViewShown);
    EXPECT_EQ(panel.requests.size(), 1u);
    EXPECT_TRUE(log.mentions("no statistics view"));
    EXPECT_TRUE(view->arrows().empty());
}

}  // namespace
