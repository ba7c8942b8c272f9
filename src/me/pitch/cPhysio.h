#pragma once
// The physio: brought on from the tunnel to an injured player by the injury
// handling of the side in play, kept there while the injury is assessed and
// taken off again. The match refreshes its state at every engine state.
#include "me/geometry/Ref.h"
#include "me/geometry/v3d.h"
#include "me/pitch/ModelFrame.h"
#include "me/pitch/cPerson.h"
#include "platform/Vector3.h"

namespace ME {

class cSoccerEngine;
struct cOfficialsView;

struct physioStates {
    static constexpr int NONE = 0;
    static constexpr int ASSESS = 1;
};

// The physio's part of a history state; its runs are not saved.
class cPhysioState : public RefCounted {
public:
    int physioState = physioStates::NONE;
};

class cPhysio : public cPerson {
public:
    int physioState = physioStates::NONE;

    // Per-frame presentation of the model; the simulation never reads these.
    Vector3 velocityThisFrame;
    Vector3 velocityLastFrame;
    float lastRot = 0.0f;
    float speedThisFrame = 0.0f;
    Ref<v3d> currentPitchPos;
    Vector3 posLastFrame{0.0f, -100.0f, 0.0f};
    Vector3 posThisFrame{0.0f, -100.0f, 0.0f};
    Vector3 playerVelocityVector;
    float speed = 0.0f;
    float velocity = 0.0f;
    float rotationThisFrame = 0.0f;
    float rotation = 0.0f;
    float rotationChange = 0.0f;
    float strafeValue = 0.0f;
    float turnVelocity = 0.0f;
    Vector3 localRot;
    float rotationFromVelThisFrame = 0.0f;
    float rotationToBallThisFrame = 0.0f;
    float turnAmountNormalised = 0.0f;
    bool turnRight = false;

    // The engine is not kept: the physio joins the current engine's match.
    explicit cPhysio(cSoccerEngine* soccerEngine);

    // Standing at the tunnel point.
    void initState();
    Ref<cPhysioState> saveState(cPhysioState* oldState = nullptr);
    void loadState(cPhysioState* state);

    // ASSESS while the physio is on; the time until the next step.
    float physioRunState();
    float physioRunState(const cOfficialsView& view);
    bool physioInPlay();
    static bool physioInPlay(const cOfficialsView& view);

    void update(float liveTime, cPersonEvent* ev) override;
    void setPhysioState(int state) { physioState = state; }
    // Runs on from now to foulPos at a random speed between jog and sprint
    // (one draw) and waits there 10 s; the time to the next state.
    float runToFoulPos(v3d* foulPos);
    // ---- per-frame presentation of the model (defined in flow/cOfficialsPresentation.cpp) ----
    ModelFrame modelFrame;  // what the last frame placed and fed
    // One rendered frame, as the linesman's, with the referee's time step.
    void UpdateSpeedAndRotation(float liveTime, float interval);
    // The injured player while the injury is assessed, else the way he runs.
    float oldGetRotation(float time);
};

}  // namespace ME
