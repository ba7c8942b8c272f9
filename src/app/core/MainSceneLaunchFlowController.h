#pragma once
// The launch flow as the app controller drives it: started once the
// start-up chain is through (it shows the first screen), told to listen on
// the app bus again after a scene change, and switched to a pending game
// state (after a match: PostMatch). The flow's steps belong to start-up;
// until they exist each operation runs a hook, by default nothing, and the
// flow remembers what it was asked.
#include <cstdint>
#include <functional>
#include <optional>

namespace GVX {

enum class GameStatePending : std::int32_t { PostMatch = 3, MatchInProgress = 9 };

class MainSceneLaunchFlowController {
public:
    static inline std::function<void(MainSceneLaunchFlowController&)> OnCheckLaunchFlow =
        [](MainSceneLaunchFlowController&) {};

    void CheckLaunchFlow() {
        started = true;
        if (OnCheckLaunchFlow) OnCheckLaunchFlow(*this);
    }
    void ResubscribeEventsAfterSceneLoad() { ++resubscriptions; }
    void SetNewFlow(GameStatePending state) { pendingState = state; }

    bool started = false;
    int resubscriptions = 0;
    std::optional<GameStatePending> pendingState;
};

}  // namespace GVX
