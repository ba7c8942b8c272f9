#pragma once
// The launch flow: what the user goes through once the main scene has
// loaded and after every match. The user's progress is the game stage saved
// on the backend (pending state, steps done, state data); for the pending
// state the flow builds a checkpoint of steps and runs them one at a time.
// After a checkpoint starts, after each finished step and on becoming idle
// it saves the stage, and only runs what follows once that save succeeded,
// so a restarted app resumes at the step where it stopped, with its data.
// Idle (ReturningUser, step 0) shows the first screen: the landing screen or
// the screen and modal of a notification's deep link.
//
// Three faults of the plain reading are mended here: a saved step count at
// or past the checkpoint's steps starts the checkpoint again; a checkpoint
// that ended early ignores later completions (its end action runs once);
// and the post-match step after a restart passes on (FlowSteps).
//
// Main thread only; the app bus delivers synchronously, so a step that
// finishes inside its own action re-enters the flow.
#include "app/core/MainSceneLaunchFlowController.h"
#include "app/launch/LaunchFlowCheckpoint.h"
#include "app/launch/PlayerGameStateData.h"

#include <nlohmann/json.hpp>

#include <any>
#include <functional>
#include <memory>

namespace GVX {

class EventManager;
class OnCompletedFlowStep;
class OnCompletedCheckpoint;

class LaunchFlow : public MainSceneLaunchFlowController {
public:
    // Saves (state, step, data) with the game-stage request; onSaved runs
    // only after a successful reply.
    using Saver = std::function<void(std::int32_t state, std::int32_t step, const nlohmann::json& data,
                                     std::function<void()> onSaved)>;

    // Listens on the bus and copies the account's saved game stage.
    LaunchFlow(EventManager& bus, Saver saver);
    ~LaunchFlow() override;

    void CheckLaunchFlow() override;
    void ResubscribeEventsAfterSceneLoad() override;
    void SetNewFlow(GameStatePending state) override;
    void CheckGameState();

    PlayerGameStateData playerGameStateData;
    std::shared_ptr<LaunchFlowCheckpoint> CurrentFlowCheckpoint;

    // The default saver: the game-stage request through the app controller's
    // request starter.
    static Saver BackendSaver();
    // Makes the start-up chain build this flow on the app controller's bus.
    static void Install();
    // Developer flags read when the flow is made (the game-mode select).
    static inline bool OrvexTestSeason = false;
    static inline bool PellamSkipGameState = false;

private:
    void subscribe();
    void unsubscribe();
    void startFlow();
    void initialisePostMatchFlowData();
    bool didMatchFail() const;
    void onCompleteFlowStep(const OnCompletedFlowStep& e);
    void onCheckPointComplete(const OnCompletedCheckpoint& e);
    void returnToIdle();
    void skipFlow();
    void save(std::function<void()> onSaved);

    EventManager& bus_;
    Saver saver_;
};

}  // namespace GVX
