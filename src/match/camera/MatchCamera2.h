#pragma once
// The broadcast camera: every frame of a match it decides where the match
// picture should be taken from and what it should look at. It is a scene
// component on an object of its own ("TEST CAMERA"), made on first use; the
// object's pose is the desired camera pose, which the interaction camera
// follows along a curved path. It works out a focal point (the ball, a
// point towards a goal at corners, the previous point while play is held),
// a camera point behind or beside play at a height and distance that
// depend on the situation and the tuning, and eases its pose there,
// looking at the focal point. Outside replays it keeps the interaction
// camera selected; during an interaction pause the user's orbit turns it
// about the focal point. It reads the match on display.
#include "me/geometry/meConst.h"
#include "platform/Quaternion.h"
#include "platform/Vector3.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

#include <functional>
#include <string>
#include <vector>

class GameObject;

namespace ME {
class InteractionPause;
struct PresentationFrame;
}  // namespace ME

class MatchCamera2 : public Component {
public:
    static constexpr float BASE_CAM_HEIGHT = 13.0f;
    static constexpr float KEEPER_KICK_HEIGHT = 11.0f;
    static constexpr float BASE_FOV = 60.0f;
    static constexpr float LOW_FOV = 50.0f;
    static constexpr float ZOOMED_FOV = 40.0f;
    static constexpr float TIME_TO_CHECK_FOR_CORNER = 5.0f;
    static constexpr float BALL_TO_CORNER_LIMIT = 7.0f;
    static constexpr float DIST_TO_GOAL_LIMIT = 35.0f;
    static constexpr float BORDER_SIZE = 2.0f;
    static constexpr float NORMAL_ZOOM_DIST = 20.0f;
    static constexpr float SHOT_ZOOM_DIST = 12.0f;
    static constexpr float RotationSpeed = 5.0f;

    // The live component; made with an object of its own when there is none.
    static MatchCamera2* Instance();

    // The rule last taken by the zoom distance, the focal point and the
    // camera point, for inspection only.
    std::string DistFromFocal, Focal, Position, HeightFromFocal;
    // A request to jump to the pose instead of easing there; outside the
    // guided tutorial it lives for one frame.
    bool snapRotationAndPosition = false;
    bool wereWeInCornerVal = false;
    bool refreshWereWeInCorner = true;
    // Kept without effect on the picture.
    Handle<GameObject> CameraObj;
    float lastInteractionTime = -1.0f, timeToIgnoreMovement = -1.0f;
    bool ignoreMovementWhileBallMoves = false, gotDifferenceBetweenCameraAndFocal = false;
    Vector3 cameraFromFocalOffset;
    bool wasLastInteractionACorner = false;
    float RotValue = 0.0f, yRot = 0.0f, initialOrbitProgress = 0.0f, startingAngle = 0.0f;
    // The last camera point worked out.
    Vector3 targetPos;
    // The hold on movement after an interaction pause.
    bool wasInInteractionLastFrame = false;
    float timeToWaitToStartMovement = -1.0f;
    std::vector<Vector3> cornerPositions;
    bool inReplay = false;
    float prevOrbitAngle = 0.0f, currentAngle = 0.0f;
    Vector3 prevFocalPoint;

    // The stadium's check of the camera against its stands, called with the
    // camera's position each frame while set.
    static inline std::function<void(const Vector3&)> CheckForIntersection;

    void SnapCameraToLookTarget() { snapRotationAndPosition = true; }
    // Whether a world point lies on the pitch (with half a metre to spare).
    static bool IsPointOnPitch(const Vector3& v);
    // The side the user does not play.
    static ME::TeamID GetOppositionTeam();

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

    // The engine state on display.
    bool AreWeInCorner() const;
    bool AreWeInGoalKick() const;
    bool AreWeInKeeperKick() const;
    bool AreWeInThrowIn() const;
    bool AreWeInFreeKick() const;
    bool IsOutOfPlay() const;
    // The swipe input's pause is the pass camera's.
    bool IsInInteraction() const;
    bool IsResultingInAShot() const;
    // Pitch tests of the ball.
    bool IsBallOffOfPlay(bool includePitchEdge) const;
    bool IsBallCloseToMyCorners() const;
    bool ShouldHoverNearGoalForThrowIn() const;
    Vector3 GetFixedPositionForThrowIn() const;
    Vector3 GetNearestCornerPos(const Vector3& p);
    bool IsInteractionABackpass() const;
    // A corner of the user's side within the last 5 s (worked out once a frame).
    bool WereWeInCornerInLastWhile();
    Vector3 LimitVectorToBounds(Vector3 val) const;

    float GetHeightForCamera() const;
    float GetCameraZoomDistance();
    Vector3 GetFocalPoint();
    Vector3 GetPositionForCamera();
    Vector3 ApplyRotationOffset();

    // Queries the rules above do not use.
    bool IsPositionTooCloseToEdge(const Vector3& pos) const;
    bool ShouldCheckIfNearBorder() const;
    float DistanceBetweenFocalPointAndBall() const;
    float GetInteractionLerpValue() const;
    bool DoWeNeedToResetCameraBehaviour() const;
    static bool InvertCameraDirection() { return true; }
    static float GetFOVForCamera() { return BASE_FOV; }
    static bool AreWeTouching();
    static Vector3 RotateAroundPoint(const Vector3& vector, const Quaternion& rotation, const Vector3& pivot);
    static Vector3 LimitVectorToPitch(const Vector3& pos, bool includePitchEdge);
    static Vector3 LimitToPitch(const Vector3& v);

    ~MatchCamera2() override;

protected:
    void Awake() override;
    void Update() override;

private:
    // The frame on display and the engine codes of its state.
    ME::PresentationFrame frame() const;
    int state() const;
    int previousState() const;
    int nextState() const;
    bool userInPlay() const;
    Vector3 ball() const;
    // The point stays where the object is, with the rule's label and the error line.
    Vector3 stayWithError(const char* label, const Vector3& focal, const Vector3& direction, float height);

    static inline Handle<MatchCamera2> instance_;
};
