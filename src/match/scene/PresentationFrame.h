#pragma once
// What the scene controller's presentation passes read of one frame: the
// match, the state on display and the one after it, the display time and
// the frame's steps, and the viewer's modes. The engine generates ahead of
// the display, so everything shown is read at the display time, never at
// the engine's own.
#include "me/geometry/meConst.h"

namespace ME {

class cMatch;
class cState;

struct PresentationFrame {
    cMatch* match = nullptr;
    const cState* shown = nullptr;  // the state on display
    const cState* next = nullptr;   // the state after it, when generated
    float time = 0.0f;              // the display time (simulation seconds)
    float deltaTime = 0.0f;         // display seconds since the last frame
    float frameDeltaTime = 0.0f;    // real seconds since the last frame
    float timeScale = 1.0f;
    bool fastMode = false;
    bool highlightShown = false;  // a highlight window is being shown
    bool playersShown = true;     // the cut-scenes leave the players on the pitch
    bool view2D = false;          // the match is shown in the 2D view
    bool userPause = false;       // the display holds at a pause of the user's side
    int replayPhase = 0;
    bool replayGoalLocation = false;  // the replayed goal lies at positive x

    int State() const;
    int NextState() const;
    int PreviousState() const;
};

}  // namespace ME
