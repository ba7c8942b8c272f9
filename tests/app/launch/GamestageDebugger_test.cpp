// Developer builds: the game-stage debugger shows the flow's state, step
// and data, and its simulations start each checkpoint with made-up data;
// a failed MatchEnded record leads to the landing screen, and the
// new-season one empties the account's season end.
#if MATCHDAY_DEVELOPER_TOOLS
#include "app/account/CustomerDataController.h"
#include "app/core/GVXController.h"
#include "app/launch/FlowData.h"
#include "app/launch/FlowRecords.h"
#include "app/launch/GamestageDebugger.h"
#include "app/launch/LaunchFlow.h"
#include "app/launch/LaunchFlowServices.h"
#include "app/launch/PostMatchController.h"
#include "platform/FrameLoop.h"
#include "platform/scene/GameObject.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

namespace {

using namespace GVX;
using Screen = UIConstants::Screen;

class GamestageDebuggerTest : public ::testing::Test {
protected:
    void SetUp() override {
        FrameLoop::Instance().Reset();
        LaunchFlowServices::Reset();
        PostMatchController::Current.reset();
        CustomerDataController::Instance().LoadCustomerRecord(
            {{"Userdata", {{"GameStage", {{"State", 1}, {"StateStep", 0}}}}}});
        app = GameObject::Create("GVXController")->AddComponent<GVXController>();
        auto made = std::make_unique<LaunchFlow>(app->Events, [this](std::int32_t state, std::int32_t, const nlohmann::json&,
                                                                      std::function<void()> done) {
            saved.push_back(state);
            if (done) done();
        });
        flow = made.get();
        app->MainSceneLaunchFlow = std::move(made);
        LaunchFlowServices::ChangeScreen = [this](Screen s, bool) { screens.push_back(s); };
    }
    void TearDown() override {
        LaunchFlowServices::Reset();
        FrameLoop::Instance().Reset();
    }
    GVXController* app = nullptr;
    LaunchFlow* flow = nullptr;
    std::vector<int> saved;
    std::vector<Screen> screens;
    GamestageDebugger debugger;
};

TEST_F(GamestageDebuggerTest, TheLinesShowTheStateTheStepAndTheData) {
    EXPECT_EQ(debugger.Lines(),
              (std::vector<std::string>{"Current Gamestate: ReturningUser", "CurrentFlowStep: 0", "DATA: NULL"}));
    debugger.Display = false;
    EXPECT_TRUE(debugger.Lines().empty());
}

TEST_F(GamestageDebuggerTest, EachSimulationStartsItsCheckpointWithMadeUpData) {
    struct Case {
        GameStatePending state;
        bool matchCompleted;
        std::string checkpoint;
        Screen firstScreen;
    };
    for (const Case& c : {Case{GameStatePending::MatchEnded, false, "ReturningUserFlowCheckpoint", Screen::Landing},
                          // No match in this run: the post-match screen is passed.
                          Case{GameStatePending::MatchEnded, true, "MatchEndedFlowCheckpoint", Screen::Landing},
                          Case{GameStatePending::NewUser, true, "NewUserFlowCheckpoint", Screen::TemporaryOnboarding},
                          Case{GameStatePending::NewSeasonDraft, true, "NewSeasonUserFlowCheckpoint",
                               Screen::EndOfSeasonOverview},
                          Case{GameStatePending::ReturningUser, true, "ReturningUserFlowCheckpoint", Screen::Landing}}) {
        SCOPED_TRACE(GamestageDebugger::StateName(c.state) + (c.matchCompleted ? " completed" : " failed"));
        QuietLog quiet;
        screens.clear();
        debugger.matchCompleted = c.matchCompleted;
        debugger.SimulateNewFlow(c.state);
        ASSERT_TRUE(flow->CurrentFlowCheckpoint);
        EXPECT_EQ(flow->CurrentFlowCheckpoint->name(), c.checkpoint);
        ASSERT_FALSE(screens.empty());
        EXPECT_EQ(screens.front(), c.firstScreen);
    }
    // The post-match simulation without a match played: a 1-1 record at
    // home; "Next Flow Step" hands nothing on in the post-match flow.
    flow->playerGameStateData.gameState = GameStatePending::PostMatch;
    flow->playerGameStateData.stepsInCurrentFlow = 0;
    const std::any made = debugger.GetDummyDataForCurrentFlowStep(true);
    const auto* record = std::any_cast<PostMatchReturnState>(&made);
    ASSERT_TRUE(record);
    EXPECT_EQ(record->homeScore, 1);
    EXPECT_EQ(record->awayScore, 1);
    EXPECT_TRUE(record->isHome);
    EXPECT_FALSE(debugger.GetDummyDataForCurrentFlowStep(false).has_value());
}

// The new-season simulation: the account's season end, as the last load
// brought it, is replaced by an empty one, and the made-up season is what
// the flow holds.
TEST_F(GamestageDebuggerTest, TheNewSeasonSimulationEmptiesTheAccountsSeasonEndAndGivesTheFlowItsOwn) {
    auto& customer = CustomerDataController::Instance();
    SeasonEndData loaded;
    loaded.rewardedPackplayers = {5401, 5402};
    loaded.SeasonalEndData = EndSeasondata{};
    loaded.SeasonalEndData->BattlePassLevel = 9;
    loaded.SeasonalEndData->EndSeasonStats->Wins = 7;
    loaded.SeasonalEndData->RewardedPack = "Gold#3#3";
    customer.seasonEndData = loaded;

    QuietLog quiet;
    debugger.SimulateNewFlow(GameStatePending::NewSeasonDraft);
    ASSERT_TRUE(customer.seasonEndData);
    EXPECT_TRUE(customer.seasonEndData->PlayerData.empty());
    EXPECT_TRUE(customer.seasonEndData->rewardedPackplayers.empty());
    ASSERT_TRUE(customer.seasonEndData->SeasonalEndData);
    const EndSeasondata& season = *customer.seasonEndData->SeasonalEndData;
    EXPECT_EQ(season.BattlePassLevel, 0);
    EXPECT_EQ(season.RewardedPack, "");
    EXPECT_EQ(season.RewardedDraftPoints, 0);
    ASSERT_TRUE(season.EndSeasonStats && season.EndSeasonDivisionData);
    EXPECT_EQ(season.EndSeasonStats->Wins, 0);
    EXPECT_EQ(season.EndSeasonDivisionData->HighestDivision, 0);

    // The record as JSON text, as the flow saves it.
    const nlohmann::json data = FlowData::ToJson(flow->playerGameStateData.data);
    ASSERT_TRUE(data.is_string()) << data.dump();
    EXPECT_EQ(nlohmann::json::parse(data.get<std::string>()), (nlohmann::json{{"SeasonPassLevel", 22}, {"CurrentDivision", 2}, {"HighestDivision", 6},
                                    {"Wins", 22},           {"Draws", 22},          {"Losses", 22},
                                    {"RewardedDraftPoints", 2222}}));

    // Past the first step nothing of the account is replaced again.
    customer.seasonEndData = loaded;
    flow->playerGameStateData.stepsInCurrentFlow = 1;
    debugger.GetDummyDataForCurrentFlowStep(false);
    EXPECT_EQ(customer.seasonEndData->SeasonalEndData->BattlePassLevel, 9);
    customer.seasonEndData.reset();
}

TEST_F(GamestageDebuggerTest, ResetAndCheckpointButtonsDriveTheFlow) {
    debugger.SimulateNewFlow(GameStatePending::NewUser);
    screens.clear();
    debugger.NextFlowStep();
    EXPECT_EQ(flow->playerGameStateData.stepsInCurrentFlow, 1);
    debugger.CompleteCurrentCheckpoint();
    EXPECT_EQ(flow->playerGameStateData.gameState, GameStatePending::ReturningUser);
    debugger.ResetState();
    EXPECT_EQ(saved.back(), 1);
    EXPECT_EQ(screens.back(), Screen::Landing);
}

}  // namespace
#endif
