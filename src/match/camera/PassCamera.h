#pragma once
// The pass arc of the current interaction pause, for the broadcast camera:
// where the pause is, the way the user aims, how wide the arc is, which of
// the home side's players lie in it and the point the camera should centre
// on. The swipe input sets it up for each pause; between pauses it keeps
// the last pause's arc. A scene component on an object of its own, made on
// first use.
#include "platform/Vector3.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

#include <string>
#include <vector>

namespace ME {
class InteractionPause;
}

class PassCamera : public Component {
public:
    static constexpr float MAX_DIST_FROM_PLAYER = 45.0f;
    static constexpr float GOAL_DIST_CHECK = 35.0f;

    // The pause of the last set-up (not owned: compared, never read after
    // the set-up) and what the set-up took of it.
    const ME::InteractionPause* currentInteraction = nullptr;
    float pauseTime = 0.0f, finishTime = 0.0f;
    Vector3 initialPosition;
    Vector3 interactionDirection;
    float dotLimit = -1.0f;
    Vector3 targetGoal;
    Vector3 focalPoint;
    std::vector<Vector3> validPlayerPositions;
    // Kept, not filled.
    std::vector<Vector3> pointsForCamera;
    std::vector<std::string> dataSort;
    std::vector<float> DistanceBetweenPoints;
    float totalLength = 0.0f;
    Vector3 initialRotation;

    // The live component; made with an object of its own when there is none.
    static PassCamera* Instance();

    // The arc of a pause: aim by Euler angles from world forward, arc width
    // in degrees; the last two arguments have no effect.
    void SetUpCameraPath(const ME::InteractionPause& interaction, const Vector3& angleFromOrigin, float sizeOfAnlge,
                         const Vector3& cameraPosition = {}, const Vector3& direction = {});
    // The opposition goal lies in the arc and less than 35 m from the pause.
    bool IsOppGoalInArc() const;

    // Queries nothing in the match flow asks.
    bool IsBallCloseToTarget() const;
    bool IsBallGoingToGoOverMidLine() const;
    bool IsCurrentlyInInteraction() const;
    static float DotToPoint(const Vector3& testPoint, const Vector3& cameraPosition, const Vector3& focalPoint);

protected:
    void Awake() override;

private:
    static inline Handle<PassCamera> instance_;
};
