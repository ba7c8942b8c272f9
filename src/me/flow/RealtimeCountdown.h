#pragma once
// A countdown in real seconds, independent of the match's time scale; the
// end-of-period rule uses it as a 30-second limit on waiting for a good
// moment to blow the whistle. At most one runs at a time (per thread).
//
// It reads real time only from the clock it is given, and moves only when
// Update is called (each frame, by whoever drives the match), so a headless
// run with a deterministic clock ends its periods at the same states every
// time.
#include "me/flow/IClock.h"

#include <functional>
#include <memory>
#include <vector>

class RealtimeCountdown {
public:
    // The running countdown, or none.
    static RealtimeCountdown* Instance();

    // Starts a countdown of length seconds on the clock (which must outlive
    // it). While one runs, logs "TIMER ALREADY ACTIVE" and changes nothing.
    static void StartRealtimeCountdown(float length, std::function<void()> onFinish, ME::IClock& clock);

    // Sets both fields and starts another countdown routine alongside any
    // running one.
    void SetLength(float length, std::function<void()> action);

    // Ends the countdown, running its action first when asked. The
    // countdown is destroyed: do not use it afterwards.
    void StopCountdown(bool performFinishAction);

    // The countdown routine: each full second of the clock since a routine
    // began takes 1 from length; at 0 or below the countdown ends, runs its
    // action and is destroyed (do not use it afterwards).
    void Update();

    // Runs Update of the running countdown, if any.
    static void UpdateRunning();

    // Whether this countdown reads the given clock.
    bool ReadsClock(const ME::IClock* clock) const { return clock_ == clock; }

    float length = 0.0f;                  // whole seconds left
    std::function<void()> actionOnFinish;  // run when the countdown ends

private:
    explicit RealtimeCountdown(ME::IClock& clock);
    friend struct std::default_delete<RealtimeCountdown>;
    ~RealtimeCountdown() = default;

    // Ends this countdown (Instance cleared, object destroyed) and returns
    // its action for the caller to run afterwards.
    std::function<void()> Destroy();

    ME::IClock* clock_;
    std::vector<double> routineStarts_;  // clock reading when each running routine began waiting

    static thread_local std::unique_ptr<RealtimeCountdown> instance_;
};
