#pragma once
// The full-screen wipe of the match scene: it covers the picture while the
// view changes behind it. Its object's direct children form the wipe, its
// animator plays it ("Wipe0" short, "Wipe0Slow" normal, "New State" idle),
// and the camera controller's overlay camera draws it only while it runs.
// A wipe runs 2.05 s before the camera may move, and 2.05 s more; another
// can start only 10 s after it started. A reset makes it idle and available
// at once and cancels its timers (leaving the children and the overlay
// camera as they are).
#include "platform/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

#include <functional>

namespace render {
class SceneCamera;
}

class Overlay3D : public Component {
public:
    static constexpr float HALF_WIPE_SECONDS = 2.05f;
    static constexpr float AVAILABLE_AGAIN_SECONDS = 10.0f;
    static constexpr const char* SHORT_WIPE = "Wipe0";
    static constexpr const char* NORMAL_WIPE = "Wipe0Slow";
    static constexpr const char* IDLE = "New State";

    // The camera controller's overlay camera; installed by it (none: no camera).
    static inline std::function<render::SceneCamera*()> UI3DCamera;

    bool NextSwipeShort = false;
    bool swipeAvailable = true;
    bool waitingForSwipe = false;
    bool isInSwipe = false;
    bool halfWayThroughSwipe = false;

    // The wipe of the loaded scenes (inactive objects included), found on
    // first use and kept while it lives.
    static Overlay3D* Instance();

    // A routine for the caller to start on this component: a pending start,
    // the delay (when above 0), the wipe, then no wipe available.
    Routine StartWipeAfterDelay(float delay);
    void DisplaySwipe();
    void ResetWipeState();
    void OnMatchOver() { ResetWipeState(); }
    void OverrideSwipeAvailablity();
    bool WaitingForSwipeToStart() const { return waitingForSwipe; }
    bool IsSwipeVisible() const { return isInSwipe; }
    bool CanMoveCamera() const { return !isInSwipe || halfWayThroughSwipe; }
    void Enable3DOverlayCamera() { setOverlayCamera(true); }
    void Disable3DOverlayCamera() { setOverlayCamera(false); }
    // Shows or hides every direct child of the wipe's object.
    void SetChildren(bool val);

protected:
    void Awake() override { SetChildren(false); }

private:
    void play(const char* state);
    void setOverlayCamera(bool on);
    Routine EndOfWipe();
    Routine AvailableAgain();

    static inline Handle<Overlay3D> instance_;
};
