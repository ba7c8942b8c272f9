// The launch flow's checkpoints and steps, walked with a saver that records
// each save and answers it when the test says: each game state's steps, each
// resume point, the idle return with and without a deep link, and the mends
// (a saved step past the steps, the post-match step after a restart, an
// early checkpoint end followed by a later completion).
#include "app/account/CustomerDataController.h"
#include "app/backend/requests/GetMatchReadyData.h"
#include "app/backend/ServerCallServices.h"
#include "app/core/AppControllerServices.h"
#include "app/core/GVXController.h"
#include "app/events/AppEvents.h"
#include "app/events/EventManager.h"
#include "app/launch/DeepLink.h"
#include "app/launch/LaunchFlow.h"
#include "app/launch/LaunchFlowEvents.h"
#include "app/launch/LaunchFlowServices.h"
#include "app/launch/MatchDayFlow.h"
#include "app/launch/PostMatchController.h"
#include "app/launch/RemoteConfig.h"
#include "platform/FrameLoop.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

namespace {

using namespace GVX;
using nlohmann::json;
using Screen = UIConstants::Screen;

struct Save {
    int state;
    int step;
    json data;
    std::function<void()> onSaved;
};

class LaunchFlowTest : public ::testing::Test {
protected:
    void SetUp() override {
        FrameLoop::Instance().Reset();
        LaunchFlowServices::Reset();
        MatchDayFlow::hooks = {};
        PostMatchController::Current.reset();
        DeepLink::InitialScreen = Screen::Landing;
        DeepLink::InitialModal = UIConstants::Modal::Generic;
        FirebaseController::Reset();
        LaunchFlowServices::ChangeScreen = [this](Screen s, bool) { screens.push_back(s); };
        LaunchFlowServices::ShowModal = [this](UIConstants::Modal m) { modals.push_back(m); };
        AppControllerServices::LoadPackOpeningScene = [this](const json& pack, const std::string& type) {
            packOpenings.push_back(pack);
            packTypes.push_back(type);
        };
        MatchDayFlow::hooks.StartMatch = [this](GVXConstants::MatchType, const std::string&) { ++matchesStarted; };
    }
    void TearDown() override {
        flow.reset();
        LaunchFlowServices::Reset();
        MatchDayFlow::hooks = {};
        AppControllerServices::Reset();
        PostMatchController::Current.reset();
        FrameLoop::Instance().Reset();
    }

    // The account's saved stage, then the flow made from it.
    void start(int state, int step, json data = nullptr) {
        CustomerDataController::Instance().LoadCustomerRecord(
            {{"Userdata", {{"GameStage", {{"State", state}, {"StateStep", step}, {"Data", data}}}}}});
        flow = std::make_unique<LaunchFlow>(bus, [this](std::int32_t st, std::int32_t sp, const json& d,
                                                        std::function<void()> done) {
            saves.push_back({st, sp, d, std::move(done)});
        });
        flow->CheckLaunchFlow();
    }
    // Answers the oldest unanswered save with success.
    void answer() {
        ASSERT_FALSE(pending() == 0) << "no save waits";
        Save& s = saves[answered++];
        if (s.onSaved) s.onSaved();
    }
    void answerAll() {
        while (pending() > 0) answer();
    }
    std::size_t pending() const { return saves.size() - answered; }
    std::vector<std::string> steps() const { return flow->CurrentFlowCheckpoint->StepNames(); }
    void complete(std::any data = FlowStepCompletedDebug{}) { bus.Emit(OnCompletedFlowStep(std::move(data))); }

    EventManager bus;
    std::unique_ptr<LaunchFlow> flow;
    std::deque<Save> saves;
    std::size_t answered = 0;
    std::vector<Screen> screens;
    std::vector<UIConstants::Modal> modals;
    std::vector<json> packOpenings;
    std::vector<std::string> packTypes;
    int matchesStarted = 0;
};

// Each game state's checkpoint, from its start: its name, its steps and what
// the first step shows.
TEST_F(LaunchFlowTest, EachGameStateBuildsItsCheckpoint) {
    struct Case {
        int state;
        json data;
        std::string checkpoint;
        std::vector<std::string> stepsLeft;  // after the first step ran (a step that finishes at once is gone)
    };
    const std::vector<Case> cases = {
        {0, nullptr, "NewUserFlowCheckpoint",
         {"TemporaryOnboardingScreenFlowStep", "ClubCreateFlowStep", "OpenFirstPackFlowStep"}},
        {1, nullptr, "ReturningUserFlowCheckpoint", {}},
        {2, nullptr, "NewSeasonUserFlowCheckpoint",
         {"SeasonRecapModalFlowStep", "SeasonLadderScreen", "PackOpeningSceneFlowStep"}},
        {4, nullptr, "ReturningUserFlowCheckpoint", {}},
        {5, nullptr, "ReturningUserFlowCheckpoint", {}},
        {6, nullptr, "ReturningUserFlowCheckpoint", {}},
        {7, nullptr, "ReturningUserFlowCheckpoint", {}},
        {8, {{"MatchStatus", "COMPLETED"}}, "MatchEndedFlowCheckpoint", {}},
        {8, {{"MatchStatus", "FAILED"}}, "ReturningUserFlowCheckpoint", {}},
        {8, nullptr, "ReturningUserFlowCheckpoint", {}},
        {9, nullptr, "MatchFlowCheckpoint", {}},
        {10, nullptr, "ReturningUserFlowCheckpoint", {}},
        {11, nullptr, "PostFriendlyMatchCheckpoint", {"LoadBackToMainSceneAfterFriendlyStep"}},
        {42, nullptr, "ReturningUserFlowCheckpoint", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("state " + std::to_string(c.state) + " " + c.data.dump());
        saves.clear();
        answered = 0;
        start(c.state, 0, c.data);
        EXPECT_EQ(flow->CurrentFlowCheckpoint->name(), c.checkpoint);
        EXPECT_EQ(steps(), c.stepsLeft);
        flow.reset();
    }
}

TEST_F(LaunchFlowTest, ANewUserGoesThroughOnboardingClubAndFirstPackThenTheFirstMatchStartsOnce) {
    start(0, 0);
    EXPECT_EQ(screens, std::vector<Screen>{Screen::TemporaryOnboarding});
    ASSERT_EQ(saves.size(), 1u);
    EXPECT_EQ(saves[0].state, 0);
    EXPECT_EQ(saves[0].step, 0);
    answer();

    complete(std::any{});  // the onboarding screen's continue button
    ASSERT_EQ(saves.size(), 2u);
    EXPECT_EQ(saves[1].step, 1);
    EXPECT_EQ(screens.size(), 1u) << "the next step waits for the save";
    answer();
    EXPECT_EQ(screens.back(), Screen::ChooseCaptainTC);

    const json reply = {{"success", true}, {"updatedData", {{"GVX_Packs", {{"Bronze#1#7", 1}}}}}};
    complete(reply);  // the club-creation reply
    EXPECT_EQ(saves.back().step, 2);
    EXPECT_EQ(saves.back().data, reply);
    answer();
    ASSERT_EQ(packOpenings.size(), 1u);
    EXPECT_EQ(packOpenings[0], reply);
    EXPECT_EQ(packTypes[0], "Initial");

    complete(std::any{});  // the pack-contents modal
    EXPECT_EQ(saves.back().state, 1);
    EXPECT_EQ(saves.back().step, 0);
    EXPECT_EQ(matchesStarted, 0) << "the end action waits for the idle save";
    answer();
    EXPECT_EQ(screens.back(), Screen::PreMatch);
    EXPECT_EQ(std::count(screens.begin(), screens.end(), Screen::Landing), 1);
    EXPECT_EQ(matchesStarted, 1);

    // A stray completion afterwards changes nothing.
    complete();
    answerAll();
    EXPECT_EQ(matchesStarted, 1);
}

TEST_F(LaunchFlowTest, TheRemoteMatchTutorialFlagSkipsTheOnboardingScreen) {
    FirebaseController::Initialise();
    FirebaseController::RemoteConfigFetchComplete(json{{"MatchTutorial", "true"}});
    start(0, 0);
    // The onboarding step finished inside its action; the club step waits
    // for that step's save.
    EXPECT_TRUE(screens.empty());
    EXPECT_EQ(steps(), (std::vector<std::string>{"ClubCreateFlowStep", "OpenFirstPackFlowStep"}));
    answerAll();
    EXPECT_EQ(screens, std::vector<Screen>{Screen::ChooseCaptainTC});
    EXPECT_TRUE(saves[0].data.is_null());
}

// Each resume point of the new user's and the post-match checkpoint: the
// steps done are dropped and the next runs with the saved data.
TEST_F(LaunchFlowTest, ASavedStageResumesAtItsStepWithItsData) {
    struct Case {
        int state, step;
        json data;
        std::vector<std::string> stepsLeft;
        std::vector<Screen> shown;
    };
    const json pack = {{"updatedData", {{"GVX_Packs", json::object()}}}};
    const std::vector<Case> cases = {
        {0, 1, nullptr, {"ClubCreateFlowStep", "OpenFirstPackFlowStep"}, {Screen::ChooseCaptainTC}},
        {0, 2, pack, {"OpenFirstPackFlowStep"}, {}},
        {2, 1, json::object(), {"SeasonLadderScreen", "PackOpeningSceneFlowStep"}, {Screen::EndofSeasonRewardLadder}},
        {2, 2, json::object(), {"PackOpeningSceneFlowStep"}, {}},
        // After a restart the match-pack and division steps finish at once
        // (the next waits for the finished one's save).
        {3, 2, json::object(), {"DivisionPackSetup"}, {}},
        {3, 3, json::object(), {}, {}},
        {11, 1, json::object(), {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.state) + "/" + std::to_string(c.step));
        saves.clear();
        answered = 0;
        screens.clear();
        packOpenings.clear();
        start(c.state, c.step, c.data);
        EXPECT_EQ(steps(), c.stepsLeft);
        EXPECT_EQ(screens, c.shown);
        if (c.state == 0 && c.step == 2) {
            ASSERT_EQ(packOpenings.size(), 1u);
            EXPECT_EQ(packOpenings[0], pack);
        }
        // The first save names the resumed state, or idle when its last
        // step finished at once.
        EXPECT_EQ(saves.front().state, c.stepsLeft.empty() ? 1 : c.state);
        flow.reset();
    }
}

TEST_F(LaunchFlowTest, TheIdleStageShowsTheLandingScreenOnceItsSaveSucceeded) {
    start(1, 0);
    // The landing step finished at once: the idle save, then the
    // checkpoint's own save of the same stage.
    ASSERT_EQ(saves.size(), 2u);
    for (const Save& s : saves) {
        EXPECT_EQ(s.state, 1);
        EXPECT_EQ(s.step, 0);
        EXPECT_EQ(s.data, json::object());
    }
    EXPECT_TRUE(screens.empty());
    answerAll();
    EXPECT_EQ(screens, std::vector<Screen>{Screen::Landing});
    EXPECT_TRUE(modals.empty());
}

TEST_F(LaunchFlowTest, ADeepLinkShowsItsScreenAndModalAtIdleAndIsReset) {
    DeepLink::InitialScreen = Screen::ShopHome;
    DeepLink::InitialModal = UIConstants::Modal::SeasonPass;
    int barsOn = 0;
    struct Bars {
        int* n;
        void on(const SetTopAndBottomBarInteractibility&) { ++*n; }
    } bars{&barsOn};
    bus.AddListener(&bars, &Bars::on);
    start(1, 0);
    answerAll();
    EXPECT_EQ(screens, std::vector<Screen>{Screen::ShopHome});
    EXPECT_EQ(modals, std::vector<UIConstants::Modal>{UIConstants::Modal::SeasonPass});
    EXPECT_EQ(barsOn, 1);
    EXPECT_EQ(DeepLink::InitialScreen, Screen::Landing);
    EXPECT_EQ(DeepLink::InitialModal, UIConstants::Modal::Generic);
}

TEST_F(LaunchFlowTest, ASavedStepAtOrPastTheStepCountStartsTheCheckpointAgain) {
    for (int step : {3, 4, 99, -1}) {
        SCOPED_TRACE(step);
        saves.clear();
        answered = 0;
        screens.clear();
        ErrorLog log;
        start(0, step);
        EXPECT_EQ(steps(), (std::vector<std::string>{"TemporaryOnboardingScreenFlowStep", "ClubCreateFlowStep",
                                                     "OpenFirstPackFlowStep"}));
        EXPECT_EQ(screens, std::vector<Screen>{Screen::TemporaryOnboarding});
        EXPECT_EQ(saves.back().step, 0);
        EXPECT_TRUE(log.mentions("outside the 3 steps of NewUserFlowCheckpoint"));
        flow.reset();
    }
}

TEST_F(LaunchFlowTest, ThePostMatchStepAfterARestartPassesAndTheFirstScreenShows) {
    const json record = {{"resultData", {{"cashAmount", 100}}}, {"homeScore", 2}, {"awayScore", 1}, {"isHome", true}};
    for (int state : {3, 8}) {
        SCOPED_TRACE(state);
        saves.clear();
        answered = 0;
        screens.clear();
        start(state, 0, state == 8 ? json{{"MatchStatus", "COMPLETED"}} : record);
        answerAll();
        EXPECT_EQ(screens, std::vector<Screen>{Screen::Landing});
        EXPECT_EQ(saves.back().state, 1);
        flow.reset();
    }
}

TEST_F(LaunchFlowTest, AnUnreadableSavedRecordEndsTheCheckpoint) {
    for (const json& bad : {json("not json {"), json(7)}) {
        SCOPED_TRACE(bad.dump());
        saves.clear();
        answered = 0;
        screens.clear();
        packOpenings.clear();
        matchesStarted = 0;
        ErrorLog log;
        start(0, 2, bad);
        answerAll();
        EXPECT_TRUE(packOpenings.empty());
        EXPECT_TRUE(log.mentions("OpenFirstPackFlowStep: the saved state data cannot be read"));
        EXPECT_EQ(screens, (std::vector<Screen>{Screen::Landing, Screen::PreMatch}));
        EXPECT_EQ(matchesStarted, 1) << "the new user's end action still starts the first match";
        flow.reset();
    }
}

TEST_F(LaunchFlowTest, AnEarlyCheckpointEndFollowedByALaterCompletionEndsItOnce) {
    start(0, 0);
    answerAll();
    bus.Emit(OnCompletedCheckpoint());
    answerAll();
    EXPECT_EQ(matchesStarted, 1);
    const std::size_t savesBefore = saves.size();
    // The onboarding screen's button still fires, and the club reply comes.
    complete(std::any{});
    complete(json::object());
    complete(std::any{});
    bus.Emit(OnCompletedCheckpoint());
    answerAll();
    EXPECT_EQ(matchesStarted, 1);
    EXPECT_EQ(saves.size(), savesBefore);
    EXPECT_EQ(std::count(screens.begin(), screens.end(), Screen::Landing), 1);
}

TEST_F(LaunchFlowTest, AMatchPlayedInThisRunIsAppliedAndItsPackAddedAfterARestartNot) {
    start(1, 0);
    answerAll();
    screens.clear();
    auto played = std::make_shared<PostMatchController>();
    ResultData result;
    result.matchReward = MatchReward{};
    result.matchReward->packData = BaseTimePack{};
    result.matchReward->packData->PackID = "Bronze#1#3";
    played->SetResultData(result);
    played->homeScore = 3;
    played->awayScore = 1;
    PostMatchData data;
    data.userAtHome = true;
    played->SetPostMatchData(data);
    PostMatchController::Current = played;

    flow->SetNewFlow(GameStatePending::PostMatch);
    answerAll();
    EXPECT_EQ(screens, std::vector<Screen>{Screen::PostMatch});
    EXPECT_EQ(saves.back().state, 3);
    EXPECT_EQ(saves.back().data["homeScore"], 3);
    EXPECT_EQ(saves.back().data["resultData"]["matchReward"]["packData"]["PackID"], "Bronze#1#3");
    complete();  // the post-match screen's continue button
    answerAll();
    // The cut-scene step loads nothing outside the match scene, the pack
    // step adds the pack, the division step finishes: idle.
    EXPECT_EQ(screens.back(), Screen::Landing);
    EXPECT_EQ(saves.back().state, 1);
}

// A division match the device played and the backend settled: the
// post-match step hands the screen the score and the clubs' names on the
// account, and the season-pass XP and division change the backend granted;
// the account, read from the backend after the match, gets none of it again,
// however often the step runs, and the match pack stays the backend's.
TEST_F(LaunchFlowTest, ThePostMatchStepHandsTheScreenTheScoreAndTheBackendsRewardsWithoutCountingThemAgain) {
    start(1, 0);
    answerAll();
    CustomerDataController::Instance().CustomerDataHolder->Userdata.GVX_BattlePass.Level = 1;
    CustomerDataController::Instance().CustomerDataHolder->Userdata.GVX_BattlePass.XP = 95;
    ResultData granted;
    granted.battlePassData = BattlePassData{95, 1, BPXPDetailed{50, 25, 20, 0}};
    granted.divisionUpdate = DivisionUpdate{};
    granted.divisionUpdate->promoType = DivisionUpdate::PromotionType::NoChange;
    granted.matchReward = MatchReward{};
    granted.matchReward->packData = BaseTimePack{};
    granted.matchReward->packData->PackID = "Bronze#1#3";
    GetMatchReadyData::MatchRewards = granted;
    PostMatchController::SetPlayedDivisionMatch(2, 1, false,
                                                json{{"homeTeamName", "Harbour Rovers"}, {"awayTeamName", "Rovers FC"}});
    screens.clear();

    flow->SetNewFlow(GameStatePending::PostMatch);
    answerAll();
    ASSERT_EQ(screens, std::vector<Screen>{Screen::PostMatch});
    const auto& shown = GVXController::GVXaccount.postMatchData;
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->homeTeamStats, json({{"score", 2}}));
    EXPECT_EQ(shown->awayTeamStats, json({{"score", 1}}));
    EXPECT_EQ(shown->fixtureInfo, json({{"homeTeamName", "Harbour Rovers"}, {"awayTeamName", "Rovers FC"}}));
    EXPECT_FALSE(shown->userAtHome);
    const auto& result = PostMatchController::Current->PostMatchRewards.ResultRewards;
    ASSERT_TRUE(result && result->battlePassData && result->divisionUpdate);
    EXPECT_EQ(result->battlePassData->BPXPAdded, 95);
    EXPECT_EQ(result->battlePassData->BPXPDetailed->cleanSheetXP, 20);
    EXPECT_FALSE(result->matchReward) << "the pack step would add the backend's pack a second time";
    EXPECT_EQ(GVXController::GVXaccount.battlePassData().XP, 95);

    // The step run again (the flow checked anew) adds nothing either.
    PostMatchController::Current->PostMatchUpdate();
    EXPECT_EQ(GVXController::GVXaccount.battlePassData().XP, 95);
    EXPECT_EQ(GVXController::GVXaccount.battlePassData().Level, 1);
    GetMatchReadyData::MatchRewards.reset();
    GVXController::GVXaccount.ClearPostMatchData();
}

TEST_F(LaunchFlowTest, TheNextStepWaitsForItsSaveAndAFlowSetAnewDropsTheOldStep) {
    start(0, 0);
    answer();
    complete(std::any{});
    // The save of step 1 is in flight when a new flow is set.
    flow->SetNewFlow(GameStatePending::ReturningUser);
    answerAll();
    EXPECT_EQ(std::count(screens.begin(), screens.end(), Screen::ChooseCaptainTC), 0);
    EXPECT_EQ(screens.back(), Screen::Landing);
}

}  // namespace
