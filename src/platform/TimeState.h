#pragma once
// The frame loop's time readings behind Time, in double precision so that
// long sessions keep their resolution. Written by the frame loop only.
struct TimeState {
    static TimeState& Get();

    double delta = 0.0;
    double unscaledDelta = 0.0;
    double time = 0.0;
    double unscaledTime = 0.0;
    double fixedTime = 0.0;
    double timeScale = 1.0;
    double fixedDelta = 0.02;
    double maximumDelta = 1.0 / 3.0;
    int frameCount = 0;
    bool inFixedStep = false;
};
