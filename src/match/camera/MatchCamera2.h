#pragma once
// The broadcast camera: every frame of a match it decides where the match
// picture should be taken from and what it should look at. It is a scene
// component on an object of its own ("TEST CAMERA"), made on first use; the
// object's pose is the desired camera pose, which the interaction camera
// follows along a curved path.
#include "me/geometry/meConst.h"
#include "platform/Vector3.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

class MatchCamera2 : public Component {
public:
    // The live component; made with an object of its own when there is none.
    static MatchCamera2* Instance();

    // A request to jump to the pose instead of easing there; outside the
    // guided tutorial it lives for one frame.
    bool snapRotationAndPosition = false;
    void SnapCameraToLookTarget() { snapRotationAndPosition = true; }

    // The goals as the user's side plays on display: the one it defends,
    // the one it attacks, and the unit way to the first.
    bool InSecondHalf() const;
    Vector3 GetMyGoalPosition() const;
    Vector3 GetOppositionGoaPositionl() const;
    Vector3 GetDirectionToMyGoal() const;
    bool PlayerGoalIsNegativeX() const;
    // Whether a point (the ball) lies in the user's own half.
    bool IsPosInOwnHalf(const Vector3& pos) const;
    bool IsBallInOwnHalf() const;

    // Whether a world point lies on the pitch (with half a metre to spare).
    static bool IsPointOnPitch(const Vector3& v);
    // The side the user does not play.
    static ME::TeamID GetOppositionTeam();

    ~MatchCamera2() override;

protected:
    void Awake() override;

private:
    static inline Handle<MatchCamera2> instance_;
};
