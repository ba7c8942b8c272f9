/*
 * Notes each request in the calling thread's object and then hands it to the matching listener if
 * one is installed. The note comes first, so a listener that reads the lists already finds its own
 * request there.
 */
#include "me/interaction/PauseOverlay.h"

#include "me/interaction/InteractionPause.h"

#include <utility>

namespace ME {

PauseOverlay& PauseOverlay::current() {
    thread_local PauseOverlay overlay;
    return overlay;
}

// Listeners go too, along with the held pause and the swipe callback, so they must be installed
// again.
void PauseOverlay::Clear() { *this = PauseOverlay(); }

void PauseOverlay::SetCurrentInteraction(InteractionPause* pause) { currentInteraction = Ref<InteractionPause>(pause); }

void PauseOverlay::SetupCamera(InteractionPause* pause) {
    // -1 records a request without a pause; the listener still gets the null pointer.
    cameraSetups.push_back(pause ? pause->pauseID : -1);
    if (onSetupCamera) onSetupCamera(pause);
}

void PauseOverlay::Show(bool show, InteractionPause* pause) {
    swipeShows.push_back({show, pause ? pause->pauseID : -1});
    if (onShowSwipe) onShowSwipe(show, pause);
}

void PauseOverlay::SetSwipeEndCallback(InteractionPause* pause, SwipeEndFn callback) {
    // One callback is held at a time: a second call replaces the first.
    swipeEndPauseID = pause ? pause->pauseID : -1;
    swipeEndCallback = std::move(callback);
}

void PauseOverlay::ShowTimer(std::int32_t pauseID, float totalTime, float unpauseEpoch, float timeLeft) {
    const TimerRequest timer{pauseID, totalTime, unpauseEpoch, timeLeft};
    timers.push_back(timer);
    if (onShowTimer) onShowTimer(timer);
}

void PauseOverlay::ShowEvent(const std::string& text) {
    if (!popupCreated) {
        popupCreated = true;
        ++popupCreations;
    }
    popupTexts.push_back(text);
    if (InteractionOverlay::ShowResult) InteractionOverlay::ShowResult(text);
}

void PauseOverlay::RaisePauseReady(std::int32_t pauseID, float networkTime) {
    const PauseReady ready{pauseID, networkTime};
    readyRecords.push_back(ready);
    if (onPauseReady) onPauseReady(ready);
}

}  // namespace ME
