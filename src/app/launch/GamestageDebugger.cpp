/*
 * Shows the launch flow's state as text and drives the flow by hand. The flow is looked up through
 * the app controller at each use. Control goes either straight to the flow with SetNewFlow or as
 * completion events through the controller, and the made-up data is chosen by the state and step
 * the flow holds at that moment.
 */
#include "app/launch/GamestageDebugger.h"

#include "app/account/CustomerDataController.h"
#include "app/core/GVXController.h"
#include "app/events/AppEvents.h"
#include "app/json/JsonFields.h"
#include "app/launch/FlowData.h"
#include "app/launch/FlowRecords.h"
#include "app/launch/LaunchFlow.h"
#include "app/launch/LaunchFlowEvents.h"
#include "app/launch/PostMatchController.h"

namespace GVX {

// Null when there is no app controller, when it holds no flow, or when the flow it holds is not a
// LaunchFlow; the callers then do nothing or answer empty.
LaunchFlow* GamestageDebugger::flow() {
    GVXController* app = GVXController::Instance.get();
    return app && app->MainSceneLaunchFlow ? dynamic_cast<LaunchFlow*>(app->MainSceneLaunchFlow.get()) : nullptr;
}

std::string GamestageDebugger::StateName(GameStatePending state) {
    // Indexed by the state's number, so the names must stay in the enum's order and the 12 below
    // must match their count. A number outside 0 to 11 is shown as digits.
    static const char* const names[] = {"NewUser",   "ReturningUser", "NewSeasonDraft",  "PostMatch",
                                        "LevelUp",   "TrainingComplete", "TutorialComplete", "SeasonEnd",
                                        "MatchEnded", "MatchInProgress", "NewSeasonDraftComplete", "PostFriendlyMatch"};
    const auto i = static_cast<std::int32_t>(state);
    return i >= 0 && i < 12 ? names[i] : std::to_string(i);
}

std::vector<std::string> GamestageDebugger::Lines() const {
    const LaunchFlow* f = flow();
    if (!f || !Display || !debugEnable) return {};
    // Null stands for absent data and also for a kind ToJson does not know, which logs an error
    // line each time the lines are built.
    const nlohmann::json data = FlowData::ToJson(f->playerGameStateData.data);
    return {"Current Gamestate: " + StateName(f->playerGameStateData.gameState),
            "CurrentFlowStep: " + std::to_string(f->playerGameStateData.stepsInCurrentFlow),
            data.is_null() ? std::string("DATA: NULL") : "DATA: " + data.dump()};
}

void GamestageDebugger::ResetState() {
    if (LaunchFlow* f = flow()) f->SetNewFlow(GameStatePending::ReturningUser);
}

void GamestageDebugger::NextFlowStep() {
    // Passing false asks for the result of the step being finished, not the data that opens a
    // flow. The event still goes out with an empty value when the state and step have none.
    if (GVXController::Instance) GVXController::Instance->Events.Emit(OnCompletedFlowStep(GetDummyDataForCurrentFlowStep(false)));
}

void GamestageDebugger::CompleteCurrentCheckpoint() {
    if (GVXController::Instance) GVXController::Instance->Events.Emit(OnCompletedCheckpoint());
}

void GamestageDebugger::SimulateNewFlow(GameStatePending state) {
    LaunchFlow* f = flow();
    if (!f) return;
    // Set before the data is made, because GetDummyDataForCurrentFlowStep reads the state from the
    // flow.
    f->playerGameStateData.gameState = state;
    const std::any made = GetDummyDataForCurrentFlowStep(true);
    // Made data is stored as JSON text. An empty answer leaves the flow's data untouched, which
    // keeps the record that the PostMatch case writes there itself.
    if (made.has_value()) f->playerGameStateData.data = FlowData::ToJson(made).dump();
    f->SetNewFlow(state);
}

std::any GamestageDebugger::GetDummyDataForCurrentFlowStep(bool isNewFlow) {
    LaunchFlow* f = flow();
    if (!f) return {};
    const std::int32_t step = f->playerGameStateData.stepsInCurrentFlow;
    // An opened-pack result that lists every owned player as new.
    auto everyPlayer = [] {
        nlohmann::json players = nlohmann::json::object();
        // JSON object keys are text, so player 17 is listed under "17".
        for (const auto& [id, player] : GVXController::GVXaccount.Players())
            players[std::to_string(id)] = nlohmann::json::parse(Json::Write(player).dump());
        return players;
    };
    switch (f->playerGameStateData.gameState) {
        case GameStatePending::NewUser:
            // The players are wrapped under "updatedData" and "newPlayerData" here, while step 1
            // of NewSeasonDraft hands over the bare player object.
            if (step == 0 && !isNewFlow) return nlohmann::json{{"updatedData", {{"newPlayerData", everyPlayer()}}}};
            return {};
        case GameStatePending::NewSeasonDraft:
            if (step == 0 && isNewFlow) {
                // The account's own season end gives way to an empty one; the
                // made-up season goes to the flow.
                SeasonEndData emptied;
                emptied.SeasonalEndData = EndSeasondata{};
                CustomerDataController::Instance().seasonEndData = std::move(emptied);
                return nlohmann::json{{"SeasonPassLevel", 22}, {"CurrentDivision", 2}, {"HighestDivision", 6},
                                      {"Wins", 22},           {"Draws", 22},          {"Losses", 22},
                                      {"RewardedDraftPoints", 2222}};
            }
            if (step == 1) return everyPlayer();
            return {};
        case GameStatePending::PostMatch: {
            if (step != 0 || !isNewFlow) return {};
            const auto& played = PostMatchController::Current;
            // With no match played in this run, a 1-1 home draw with empty rewards is used.
            if (!played) {
                PostMatchReturnState r;
                r.homeScore = 1;
                r.awayScore = 1;
                r.isHome = true;
                return r;
            }
            PostMatchReturnState r;
            // A match without result rewards gives an empty record instead of failing.
            r.resultData = played->PostMatchRewards.ResultRewards.value_or(ResultData{});
            r.homeScore = played->homeScore;
            r.awayScore = played->awayScore;
            // The match data is tested before it is read, so a match without it counts as away.
            r.isHome = played->PostMatchData && played->PostMatchData->userAtHome;
            // Goes into the flow as the typed record; returning it would make SimulateNewFlow
            // replace it with text.
            f->playerGameStateData.data = r;
            return {};
        }
        case GameStatePending::MatchEnded: {
            // Made for any step, for a new flow and a finished step alike; rewards stay empty and
            // both scores 0.
            MatchEndedData r;
            r.isHome = true;
            r.MatchStatus = matchCompleted ? "COMPLETED" : "FAILED";
            return r;
        }
        case GameStatePending::MatchInProgress:
            return nlohmann::json{{"TicketId", "debug-ticket-0001"},
                                  {"GameSessionConnectionInfo",
                                   {{"IpAddress", "127.0.0.1"}, {"Port", 1600}, {"DnsName", "localhost"},
                                    {"MatchedPlayerSessions", {{{"PlayerId", "debug-player"}, {"PlayerSessionId", "debug-session"}}}}}}};
        default:
            return {};
    }
}

}  // namespace GVX
