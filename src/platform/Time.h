#pragma once
// The frame loop's clock readings, as components read them during a frame:
// scaled and unscaled seconds of the last frame and since the start, the
// time scale, the fixed step and the frame number. Inside a fixed step the
// delta is the fixed step and the time is the fixed steps' time. Main thread.
class Time {
public:
    // Seconds of the last frame, times the time scale.
    static float deltaTime();
    static float unscaledDeltaTime();
    // Scaled and unscaled seconds since the loop started.
    static float time();
    static float unscaledTime();
    // Seconds on the loop's clock since it started, read now.
    static float realtimeSinceStartup();

    // Scaled seconds per real second (1 at start; 0 pauses scaled time).
    // A negative or non-finite scale is refused with an error.
    static float timeScale();
    static void SetTimeScale(float scale);

    // The fixed step in scaled seconds (0.02 at start); must be above 0.
    static float fixedDeltaTime();
    static void SetFixedDeltaTime(float seconds);
    // The longest frame the loop accounts for (1/3 s at start): a stall
    // beyond it (a debugger, a device asleep) counts as this much, so that
    // scaled time and fixed steps do not leap.
    static float maximumDeltaTime();
    static void SetMaximumDeltaTime(float seconds);

    // The number of the frame being run (the first frame is 1); 0 before.
    static int frameCount();
    static bool inFixedTimeStep();

private:
    friend class FrameLoop;
    static void Reset();
};
