#pragma once
// The 30 seconds a user has to change tactics when opening the tactics view
// in an offline match: counted down on the overview panel's pause timer,
// and when they run out the pause ends as if the user had confirmed (the
// pause reported done, the minimap markers and the overview tab back, the
// match resumed with the changes made, the timer hidden). At most one runs;
// it lives on an object of its own, which it destroys when done.
#include "platform/Routine.h"
#include "platform/scene/Component.h"

namespace overlay {

class OfflineMatchTacticsTimer : public Component {
public:
    static constexpr float SECONDS = 30.0f;

    // The running timer; none.
    static OfflineMatchTacticsTimer* instance();

    float timer = SECONDS;

    // Starts a countdown unless one runs.
    static void StartTimerCountdown();
    // Stops the running countdown (its object goes).
    static void ExitedEarly();
    // One second, then the next step of the countdown.
    Routine Countdown();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void endPause();
};

}  // namespace overlay
