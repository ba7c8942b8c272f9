#pragma once
// The script of a cut-scene asset: the component on the asset's object that
// dresses its placeholder people for the match and chooses among its
// alternative tracks. The director hands every script the one request of
// the start operation (each script reads what its kind needs of it), binds
// the timeline's camera tracks to the cut-scene camera's brain through
// `AssignCameras` and, for the scripts whose set-up spans frames, waits for
// `InitRoutine` to end before playing.
#include "platform/Routine.h"
#include "platform/scene/Component.h"

class CameraBrain;

struct CutSceneRequest {
    bool homeTeamScored = false;  // goal celebrations
    int scorerID = 0;
    bool homeWon = false;  // post-match, trophy and shoot-out scenes
    int kickerID = 0;  // the shoot-out's celebrating kicker (his player number)
    CameraBrain* brain = nullptr;  // the cut-scene camera's brain
};

class CutSceneScript : public Component {
public:
    virtual void Init(const CutSceneRequest& /*request*/) {}
    virtual void AssignCameras(CameraBrain* /*brain*/) {}
    // Whether the set-up spans frames (then the director awaits InitRoutine).
    virtual bool SetUpSpansFrames() const { return false; }
    virtual Routine InitRoutine(CutSceneRequest request) {
        Init(request);
        co_return;
    }
};
