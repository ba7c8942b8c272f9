#pragma once
// The match overlay and the online client as the per-frame pause handling
// meets them: the swipe input (the pause it serves, its camera, showing and
// hiding it, the call made when a swipe ends), the pause countdown, the
// result pop-up, the "client reached the pause" record for the server, and
// the developer's space key.
//
// The engine owns this seam. Every request is recorded here, so a process
// without an overlay (the match server, headless runs, tests) can read what
// it would have shown; an overlay or online client installs the listeners to
// act on them as well. One per thread, like every engine-wide value.
#include "me/geometry/Ref.h"
#include "me/interaction/InteractionOverlay.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace ME {

class InteractionPause;

class PauseOverlay {
public:
    // A countdown shown for a pause.
    struct TimerRequest {
        std::int32_t pauseID = 0;
        float totalTime = 0.0f;     // the pause's duration
        float unpauseEpoch = 0.0f;  // network time at which the pause ends
        float timeLeft = 0.0f;
    };
    // The swipe input shown (or hidden) for a pause.
    struct SwipeShow {
        bool show = false;
        std::int32_t pauseID = 0;
    };
    // The client reached a pause at that network time.
    struct PauseReady {
        std::int32_t pauseID = 0;
        float networkTime = 0.0f;
    };
    using SwipeEndFn = std::function<void(const InteractionOverlay::SwipeData& swipe)>;

    // ---- the swipe input ----
    Ref<InteractionPause> currentInteraction;  // the pause the swipe input serves
    std::vector<std::int32_t> cameraSetups;    // pauses the camera was set up for, in order
    std::vector<SwipeShow> swipeShows;
    SwipeEndFn swipeEndCallback;  // what a finished swipe does
    std::int32_t swipeEndPauseID = -1;
    // ---- the countdown and the pop-up ----
    std::vector<TimerRequest> timers;
    bool popupCreated = false;  // the pop-up is made on first use and then reused
    int popupCreations = 0;
    std::vector<std::string> popupTexts;
    // ---- the match-day bus: ready records for the online client to send ----
    std::vector<PauseReady> readyRecords;
    // ---- developer input: the space key went down this frame ----
    bool spaceKeyDown = false;

    // Listeners an overlay or online client installs; empty: nobody listens.
    std::function<void(InteractionPause* pause)> onSetupCamera;
    std::function<void(bool show, InteractionPause* pause)> onShowSwipe;
    std::function<void(const TimerRequest& timer)> onShowTimer;
    std::function<void(const PauseReady& ready)> onPauseReady;

    // The seam of the calling thread.
    static PauseOverlay& current();
    // Back to the headless state: nothing recorded, no listener.
    void Clear();

    void SetCurrentInteraction(InteractionPause* pause);
    void SetupCamera(InteractionPause* pause);
    void Show(bool show, InteractionPause* pause);
    void SetSwipeEndCallback(InteractionPause* pause, SwipeEndFn callback);
    void ShowTimer(std::int32_t pauseID, float totalTime, float unpauseEpoch, float timeLeft);
    // The result text in the pop-up, made (once) under the match overlay's
    // canvas from its resource; an installed result listener sees it too.
    void ShowEvent(const std::string& text);
    void RaisePauseReady(std::int32_t pauseID, float networkTime);

    // The names of the pop-up's resource and of the canvas it goes under.
    static constexpr const char* kPopupResource = "EventPopupUI";
    static constexpr const char* kPopupParent = "OverlayCanvasMatch";
};

}  // namespace ME
