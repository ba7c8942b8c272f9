/*
 * Restores the saved game stage into playerGameStateData, builds the checkpoint for its state and
 * drives it by bus events. CheckGameState makes the checkpoint and startFlow runs its first
 * remaining step. A finished step comes back through onCompleteFlowStep, which saves and runs the
 * next step from the save's callback. After the last step OnCompletedCheckpoint is emitted, and
 * its handler saves the idle stage before it shows the first screen. The handlers share
 * playerGameStateData and CurrentFlowCheckpoint and can run nested inside a step's own action.
 */
#include "app/launch/LaunchFlow.h"

#include "app/backend/requests/GetInitialPlayerData.h"
#include "app/backend/requests/SaveGameStateClient.h"
#include "app/core/AppControllerServices.h"
#include "app/core/GVXController.h"
#include "app/events/AppEvents.h"
#include "app/events/EventManager.h"
#include "app/json/JsonFields.h"
#include "app/launch/DeepLink.h"
#include "app/launch/FlowData.h"
#include "app/launch/FlowRecords.h"
#include "app/launch/LaunchFlowEvents.h"
#include "app/launch/LaunchFlowServices.h"
#include "app/launch/PostMatchController.h"
#include "platform/Debug.h"

namespace GVX {

// The bus is kept by reference and the destructor unsubscribes from it, so it must outlive the
// flow. Without a saved stage the default playerGameStateData stands.
LaunchFlow::LaunchFlow(EventManager& bus, Saver saver) : bus_(bus), saver_(std::move(saver)) {
    subscribe();
    if (const auto stage = GVXController::GVXaccount.GameStage()) {
        playerGameStateData.gameState = static_cast<GameStatePending>(static_cast<std::int32_t>(stage->State));
        playerGameStateData.stepsInCurrentFlow = static_cast<std::int32_t>(stage->StateStep);
        if (!stage->Data.is_null()) playerGameStateData.data = stage->Data;
    }
    // Comes after the stage is copied, so the flag overrides the saved state but leaves the saved
    // step and data.
    if (OrvexTestSeason) playerGameStateData.gameState = GameStatePending::NewSeasonDraft;
    if (PellamSkipGameState) skipFlow();
}

LaunchFlow::~LaunchFlow() { unsubscribe(); }

void LaunchFlow::subscribe() {
    bus_.AddListener(this, &LaunchFlow::onCheckPointComplete);
    bus_.AddListener(this, &LaunchFlow::onCompleteFlowStep);
}

void LaunchFlow::unsubscribe() {
    bus_.RemoveListener(this, &LaunchFlow::onCheckPointComplete);
    bus_.RemoveListener(this, &LaunchFlow::onCompleteFlowStep);
}

// Goes to the landing screen without building a checkpoint or saving a stage. The player data is
// requested with an empty callback, so nothing here waits for the reply.
void LaunchFlow::skipFlow() {
    if (GVXController::Instance && GVXController::Instance->ServerCallController)
        GVXController::Instance->ServerCallController->RequestServerCall(
            std::make_shared<GetInitialPlayerData>(std::function<void(const std::any&)>{}));
    AppControllerServices::SetStadiumCapacity();
    LaunchFlowServices::ChangeScreen(UIConstants::Screen::Landing, true);
}

void LaunchFlow::CheckLaunchFlow() {
    started = true;
    CheckGameState();
}

void LaunchFlow::ResubscribeEventsAfterSceneLoad() {
    ++resubscriptions;
    subscribe();
}

void LaunchFlow::save(std::function<void()> onSaved) {
    saver_(static_cast<std::int32_t>(playerGameStateData.gameState), playerGameStateData.stepsInCurrentFlow,
           FlowData::ToJson(playerGameStateData.data), std::move(onSaved));
}

// The data may be a typed MatchEndedData or, when restored from the saved stage, JSON. Missing or
// unreadable data counts as a failed match, which makes CheckGameState choose the returning-user
// checkpoint.
bool LaunchFlow::didMatchFail() const {
    const std::any& data = playerGameStateData.data;
    if (!data.has_value()) return true;
    MatchEndedData ended;
    if (const auto* record = std::any_cast<MatchEndedData>(&data)) {
        ended = *record;
    } else {
        try {
            nlohmann::json j = FlowData::ToJson(data);
            // The record can arrive as JSON text inside a JSON string and is then parsed a second
            // time. The text "null" becomes a null value here, so the null check has to follow.
            if (j.is_string()) j = nlohmann::json::parse(j.get<std::string>());
            if (j.is_null()) return true;
            Json::Read(j, ended);
        } catch (const std::exception& e) {
            Debug::LogError(std::string("The ended match's record cannot be read: ") + e.what());
            return true;
        }
    }
    return ended.MatchStatus == "FAILED";
}

// With no PostMatchController::Current, the data restored from the saved stage stays in place for
// the steps.
void LaunchFlow::initialisePostMatchFlowData() {
    CurrentFlowCheckpoint = LaunchFlowCheckpoint::Make(GameStatePending::PostMatch, false, bus_);
    if (const auto& current = PostMatchController::Current) {
        PostMatchReturnState state;
        if (current->PostMatchRewards.ResultRewards) state.resultData = *current->PostMatchRewards.ResultRewards;
        state.homeScore = current->homeScore;
        state.awayScore = current->awayScore;
        // The user counts as the home side when the match data is missing.
        state.isHome = current->PostMatchData ? current->PostMatchData->userAtHome : true;
        playerGameStateData.data = state;
    }
}

void LaunchFlow::CheckGameState() {
    const GameStatePending state = playerGameStateData.gameState;
    if (state == GameStatePending::PostMatch) {
        initialisePostMatchFlowData();
    } else {
        // The data is examined for MatchEnded alone; for other states the short circuit leaves it
        // unread.
        const bool failed = state == GameStatePending::MatchEnded && didMatchFail();
        CurrentFlowCheckpoint = LaunchFlowCheckpoint::Make(state, failed, bus_);
    }
    startFlow();
}

void LaunchFlow::startFlow() {
    // Held locally because a step that finishes inside RunCheckpoint can cause
    // CurrentFlowCheckpoint to be replaced while this one is still running.
    const std::shared_ptr<LaunchFlowCheckpoint> checkpoint = CurrentFlowCheckpoint;
    const auto steps = static_cast<std::int32_t>(checkpoint->FlowSteps.size());
    std::int32_t done = playerGameStateData.stepsInCurrentFlow;
    if (done < 0 || done >= steps) {
        // No step left to resume at: the saved stage names a step this
        // checkpoint does not have, so the checkpoint starts again.
        Debug::LogError("The saved launch-flow step " + std::to_string(done) + " is outside the " +
                        std::to_string(steps) + " steps of " + checkpoint->name() + "; it starts again");
        done = 0;
        playerGameStateData.stepsInCurrentFlow = 0;
    }
    // The index must be set before the done steps are dropped. A PostMatch stage saved at step 2
    // of 4 drops the screen and the cutscene and runs GiveMatchPack next.
    checkpoint->SetStartingFlowIndex(done);
    checkpoint->LoadFlowStartingPoint();
    checkpoint->RunCheckpoint(playerGameStateData.data);
    // A step that finished inside its action has advanced the flow already:
    // this save holds the stage of this moment.
    save({});
}

void LaunchFlow::onCompleteFlowStep(const OnCompletedFlowStep& e) {
    playerGameStateData.data = e.Data;
    const std::shared_ptr<LaunchFlowCheckpoint> checkpoint = CurrentFlowCheckpoint;
    if (!checkpoint || checkpoint->ended || checkpoint->FlowSteps.empty()) return;
    const std::shared_ptr<FlowStep> step = checkpoint->FlowSteps.front();
    step->CompleteFlowStep();
    checkpoint->RemoveFlowStep(step);
    checkpoint->IterateFlowIndex();
    // Saved as a count from the checkpoint's full step list, not from the steps that remain, since
    // startFlow compares it with a freshly built list.
    playerGameStateData.stepsInCurrentFlow = checkpoint->flowIndex;
    if (!checkpoint->FlowSteps.empty()) {
        // The next step runs only from the save's callback, so a failed save leaves it unstarted.
        // For a new user the first completion saves step 1, and ClubCreate runs after the reply.
        save([this, checkpoint] {
            // A flow set anew meanwhile runs its own steps.
            if (CurrentFlowCheckpoint != checkpoint || checkpoint->ended) return;
            checkpoint->RunCheckpoint(playerGameStateData.data);
        });
        return;
    }
    // The finished last step gets no save of its own: onCheckPointComplete runs inside this call
    // and saves the idle stage instead.
    bus_.Emit(OnCompletedCheckpoint());
}

void LaunchFlow::onCheckPointComplete(const OnCompletedCheckpoint&) {
    const std::shared_ptr<LaunchFlowCheckpoint> checkpoint = CurrentFlowCheckpoint;
    if (checkpoint) {
        // Ends once: the steps an early end leaves are dropped, so that a
        // later completion cannot end it (and run its end action) again.
        if (checkpoint->ended) return;
        checkpoint->ended = true;
        checkpoint->FlowSteps.clear();
    }
    // Copied out so that the end action does not depend on the checkpoint still being current when
    // the save replies.
    auto end = checkpoint ? checkpoint->endCheckpointCallback : nullptr;
    playerGameStateData.SetIdleState();
    // The idle screen is shown before the end action, so a match that the action starts is not
    // covered by a later screen change.
    save([this, end] {
        returnToIdle();
        if (end) end(true);
    });
}

// The deep link is used up here: both targets go back to their defaults, so the next return to
// idle shows the plain landing screen.
void LaunchFlow::returnToIdle() {
    if (DeepLink::InitialScreen != UIConstants::Screen::Landing) bus_.Emit(SetTopAndBottomBarInteractibility());
    LaunchFlowServices::ChangeScreen(DeepLink::InitialScreen, true);
    DeepLink::InitialScreen = UIConstants::Screen::Landing;
    if (DeepLink::InitialModal != UIConstants::Modal::Generic) {
        LaunchFlowServices::ShowModal(DeepLink::InitialModal);
        DeepLink::InitialModal = UIConstants::Modal::Generic;
    }
}

// State and step are set first because CheckGameState builds and resumes from them. The state data
// carries over unless the new flow replaces it.
void LaunchFlow::SetNewFlow(GameStatePending state) {
    pendingState = state;
    playerGameStateData.gameState = state;
    playerGameStateData.stepsInCurrentFlow = 0;
    // Sends the new stage before its first step acts. With no earlier checkpoint, the first save
    // is the one in startFlow.
    if (CurrentFlowCheckpoint) save([] {});
    CheckGameState();
}

// An onSaved that is empty, as startFlow passes, is skipped. Without a request starter, or on a
// reply that is not a true bool, onSaved does not run and the flow does not move on.
LaunchFlow::Saver LaunchFlow::BackendSaver() {
    return [](std::int32_t state, std::int32_t step, const nlohmann::json& data, std::function<void()> onSaved) {
        if (!GVXController::Instance || !GVXController::Instance->ServerCallController) {
            Debug::LogError("The launch flow cannot save its stage: the app controller has no request starter");
            return;
        }
        // Null data is passed as no body rather than as a JSON null.
        std::optional<nlohmann::json> body;
        if (!data.is_null()) body = data;
        GVXController::Instance->ServerCallController->RequestServerCall(std::make_shared<SaveGameStateClient>(
            state, step, body, [onSaved = std::move(onSaved)](const std::any& result) {
                const auto* ok = std::any_cast<bool>(&result);
                if (ok && *ok && onSaved) onSaved();
            }));
    };
}

void LaunchFlow::Install() {
    MainSceneLaunchFlowController::Create = []() -> std::unique_ptr<MainSceneLaunchFlowController> {
        // Checked when the controller is created, not at Install. Without an instance there is no
        // bus to refer to, so the base controller is made instead.
        if (!GVXController::Instance) return std::make_unique<MainSceneLaunchFlowController>();
        return std::make_unique<LaunchFlow>(GVXController::Instance->Events, BackendSaver());
    };
}

}  // namespace GVX
