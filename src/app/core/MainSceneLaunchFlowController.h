#pragma once
// The launch flow as the app controller drives it: started once the
// start-up chain is through (it shows the first screen), told to listen on
// the app bus again after a scene change, and switched to a pending game
// state (after a match: PostMatch). The flow itself belongs to start-up
// (app/launch), which installs Create so that the chain makes the real
// flow; until then the flow made here runs OnCheckLaunchFlow, by default
// nothing, and remembers what it was asked.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

namespace GVX {

// The launch flow's pending game states, as the server saves them.
enum class GameStatePending : std::int32_t {
    NewUser = 0, ReturningUser = 1, NewSeasonDraft = 2, PostMatch = 3, LevelUp = 4, TrainingComplete = 5,
    TutorialComplete = 6, SeasonEnd = 7, MatchEnded = 8, MatchInProgress = 9, NewSeasonDraftComplete = 10,
    PostFriendlyMatch = 11,
};

class MainSceneLaunchFlowController {
public:
    static inline std::function<void(MainSceneLaunchFlowController&)> OnCheckLaunchFlow =
        [](MainSceneLaunchFlowController&) {};
    // Makes the flow the start-up chain holds; the installed flow replaces it.
    static inline std::function<std::unique_ptr<MainSceneLaunchFlowController>()> Create = [] {
        return std::make_unique<MainSceneLaunchFlowController>();
    };

    virtual ~MainSceneLaunchFlowController() = default;

    virtual void CheckLaunchFlow() {
        started = true;
        if (OnCheckLaunchFlow) OnCheckLaunchFlow(*this);
    }
    virtual void ResubscribeEventsAfterSceneLoad() { ++resubscriptions; }
    virtual void SetNewFlow(GameStatePending state) { pendingState = state; }

    bool started = false;
    int resubscriptions = 0;
    std::optional<GameStatePending> pendingState;
};

}  // namespace GVX
