#pragma once
// The runtime's frame loop. One frame, in order:
//   1. the clock is read: unscaled delta (at most the maximum delta), scaled
//      delta = unscaled x time scale, the frame number goes up;
//   2. the input reported since the last frame is latched (Input); work
//      posted to the main thread runs (MainThreadQueue);
//   3. Start of components that are enabled and not yet started;
//   4. as many fixed steps as the scaled time allows: FixedUpdate;
//   5. Update; then scene loads and unloads asked for before this frame
//      complete; then routines waiting for a frame, for seconds or for a
//      condition resume;
//   6. LateUpdate;
//   7. the render step (installed by the renderer; none when headless);
//   8. routines waiting for the end of the frame resume;
//   9. objects destroyed during the frame are ended.
// Main thread only. The loop is process-wide; Reset starts it over.
#include "platform/Clock.h"

#include <functional>
#include <memory>

class FrameLoop {
public:
    static FrameLoop& Instance();

    // Destroys every object, template and scene, drops routines and posted
    // work, puts the render pipeline back to the built-in settings, sets
    // every time to zero and takes the clock (a steady clock when none is
    // given); the next frame's delta is measured from now.
    void Reset(std::shared_ptr<Clock> clock = nullptr);
    void RunFrame();
    // Runs frames until the predicate holds or `maxFrames` ran; whether it
    // held. For hosts and tests that step a manual clock by `step`.
    bool RunUntil(const std::function<bool()>& done, int maxFrames, double step);

    void SetRenderStep(std::function<void()> render) { render_ = std::move(render); }
    // The frames per second the host should pace its frames to (the app
    // asks for 60); -1, the default, for as fast as the host goes. RunFrame
    // itself never waits: a windowed host sleeps between frames, a headless
    // one need not.
    void SetTargetFrameRate(int fps) { targetFrameRate_ = fps > 0 ? fps : -1; }
    int targetFrameRate() const { return targetFrameRate_; }
    // Tells the components that the application goes to the background or
    // comes back.
    void SetApplicationPaused(bool paused);

    Clock& clock() { return *clock_; }
    // The clock as a manual one; null when it is not.
    ManualClock* manualClock() { return dynamic_cast<ManualClock*>(clock_.get()); }

private:
    friend class Time;
    FrameLoop();

    std::shared_ptr<Clock> clock_;
    std::function<void()> render_;
    double startedAt_ = 0.0;
    double lastFrameAt_ = 0.0;
    double fixedAccumulator_ = 0.0;
    int targetFrameRate_ = -1;
};
