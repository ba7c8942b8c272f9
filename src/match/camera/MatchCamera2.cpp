/*
 * Turns the displayed match state, the ball and the user's side into a focal point and a camera
 * point, and eases the object's transform accordingly. Update drives the work in a fixed order:
 * re-arm the corner memory, find the focal point, find the camera point, derive the orbited
 * variant from it, then move. Engine state codes and possession select among rules, and the first
 * rule that matches wins, so the order of the tests matters. The previous focal point, the target
 * point and the orbit angles carry results between steps and frames, and several getters also
 * write labels or cached flags.
 */
#include "match/camera/MatchCamera2.h"

#include "app/core/GVXController.h"
#include "match/camera/CameraOptionsDebug.h"
#include "match/camera/MatchCameraController.h"
#include "match/camera/MatchCameraScene.h"
#include "match/camera/PassCamera.h"
#include "match/camera/SwipeCameraInput.h"
#include "me/flow/cMatch.h"
#include "me/flow/cState.h"
#include "platform/Debug.h"
#include "platform/Input.h"
#include "platform/Quaternion.h"
#include "platform/Time.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace {

using CO = CameraOptionsDebug;

// Linear blend: 0 gives a, 1 gives b, and 0.7 lies seventy percent of the way to b. The factor is
// not clamped.
Vector3 Towards(const Vector3& a, const Vector3& b, float x) { return a + (b - a) * x; }

std::string Text(const Vector3& v) {
    std::ostringstream s;
    s << "(" << v.x << ", " << v.y << ", " << v.z << ")";
    return s.str();
}

// Both codes count as a corner, for the state on display, for the previous state and for entries
// of the state history.
bool Corner(int s) { return s == 104 || s == 9; }

}  // namespace

MatchCamera2* MatchCamera2::Instance() {
    if (MatchCamera2* live = instance_.get()) return live;
    instance_ = GameObject::Create("TEST CAMERA")->AddComponent<MatchCamera2>();
    // The tuning panel, when the scene has one.
    CameraOptionsDebug::Instance();
    return instance_.get();
}

MatchCamera2::~MatchCamera2() = default;

// The first component to wake keeps the slot; a later one neither replaces it nor removes itself.
void MatchCamera2::Awake() {
    if (!instance_) instance_ = this;
}

// ---- what it reads ----

ME::PresentationFrame MatchCamera2::frame() const {
    // Without a scene a default frame comes back, so the state getters still have something to
    // read.
    MatchCameraScene* scene = MatchCameraScene::Current();
    return scene ? scene->Frame() : ME::PresentationFrame{};
}

int MatchCamera2::state() const { return frame().State(); }
int MatchCamera2::previousState() const { return frame().PreviousState(); }
int MatchCamera2::nextState() const { return frame().NextState(); }

// False without a scene as well, so callers then take the branch for the other side's possession.
bool MatchCamera2::userInPlay() const {
    MatchCameraScene* scene = MatchCameraScene::Current();
    return scene && MatchCameraScene::TeamInPlay(scene->Frame()) == scene->UserTeam();
}

Vector3 MatchCamera2::ball() const {
    MatchCameraScene* scene = MatchCameraScene::Current();
    Transform* b = scene ? scene->Ball() : nullptr;
    return b ? b->position() : Vector3();
}

bool MatchCamera2::IsPointOnPitch(const Vector3& v) {
    return !(v.z > 39.5f || v.x < -52.5f || v.x > 52.5f || v.z < -39.5f);
}

ME::TeamID MatchCamera2::GetOppositionTeam() {
    MatchCameraScene* scene = MatchCameraScene::Current();
    // Without a scene the user counts as HOME, which makes the answer AWAY.
    const ME::TeamID user = scene ? scene->UserTeam() : ME::TeamID::HOME;
    return user == ME::TeamID::AWAY ? ME::TeamID::HOME : ME::TeamID::AWAY;
}

// ---- goals and halves ----

bool MatchCamera2::InSecondHalf() const {
    const ME::PresentationFrame f = frame();
    return f.shown && f.shown->currentPeriod == 1;
}

Vector3 MatchCamera2::GetOppositionGoaPositionl() const {
    MatchCameraScene* scene = MatchCameraScene::Current();
    // Without a scene the attacked goal is taken to be the one at positive x, so the user's own
    // goal falls at x -52.
    if (!scene) return {52.0f, 0.0f, 0.0f};
    return MatchCameraScene::AttackedGoal(scene->Frame(), scene->UserTeam());
}

// Negating works because the pitch is centred on the origin with the goals mirrored at either end
// of x.
Vector3 MatchCamera2::GetMyGoalPosition() const { return -GetOppositionGoaPositionl(); }

Vector3 MatchCamera2::GetDirectionToMyGoal() const { return GetMyGoalPosition().normalized(); }

bool MatchCamera2::PlayerGoalIsNegativeX() const { return GetMyGoalPosition().x < 0.0f; }

// The halfway line belongs to the user's half whichever end is defended: x 0 passes both tests.
bool MatchCamera2::IsPosInOwnHalf(const Vector3& pos) const {
    return PlayerGoalIsNegativeX() ? pos.x <= 0.0f : pos.x >= 0.0f;
}

bool MatchCamera2::IsBallInOwnHalf() const { return IsPosInOwnHalf(ball()); }

// ---- the state on display ----

bool MatchCamera2::AreWeInCorner() const { return Corner(state()); }
bool MatchCamera2::AreWeInGoalKick() const { return state() == 8 || state() == 103; }
bool MatchCamera2::AreWeInKeeperKick() const { return state() == 12 || state() == 60; }
bool MatchCamera2::AreWeInThrowIn() const { return state() == 7 || state() == 102; }
bool MatchCamera2::AreWeInFreeKick() const { return state() == 10 || state() == 205; }
bool MatchCamera2::IsOutOfPlay() const { return state() == 100; }

bool MatchCamera2::IsInInteraction() const {
    const ME::InteractionPause* pause = SwipeCameraInput::Instance().currentInteraction();
    // The null test comes first so that two absent pauses do not compare equal and count as an
    // interaction.
    return pause && pause == PassCamera::Instance()->currentInteraction;
}

// Needs both the attacked goal inside the pass camera's arc and a next state of 2, 100 or 62; the
// state on display is not consulted.
bool MatchCamera2::IsResultingInAShot() const {
    const int next = nextState();
    return PassCamera::Instance()->IsOppGoalInArc() && (next == 2 || next == 100 || next == 62);
}

// ---- the ball on the pitch ----

bool MatchCamera2::IsBallOffOfPlay(bool includePitchEdge) const {
    const float e = includePitchEdge ? BORDER_SIZE : 0.0f;
    const Vector3 b = ball();
    return b.z > 39.0f + e || b.z < -(39.0f + e) || b.x > 52.0f + e || b.x < -(52.0f + e);
}

bool MatchCamera2::IsBallCloseToMyCorners() const {
    // The two corners are the own goal shifted by 39 along z. With the goal at (-52, 0, 0), a ball
    // at (-48, 0, 36) is 5 m from the corner at z 39 and counts as close.
    const Vector3 goal = GetMyGoalPosition();
    const Vector3 b = ball();
    return Vector3::Distance(b, goal + Vector3(0, 0, 39)) < BALL_TO_CORNER_LIMIT ||
           Vector3::Distance(b, goal - Vector3(0, 0, 39)) < BALL_TO_CORNER_LIMIT;
}

bool MatchCamera2::ShouldHoverNearGoalForThrowIn() const { return AreWeInThrowIn() && IsBallCloseToMyCorners(); }

Vector3 MatchCamera2::GetFixedPositionForThrowIn() const {
    // A point 70% of the way from the ball to the own goal, raised by the camera height. For a
    // ball at (-48, 0, 36) and a goal at (-52, 0, 0) the ground point is (-50.8, 0, 10.8).
    return Towards(ball(), GetMyGoalPosition(), 0.7f) + Vector3(0, GetHeightForCamera(), 0);
}

Vector3 MatchCamera2::GetNearestCornerPos(const Vector3& p) {
    // The table is filled on first use and kept. The comparison below is strict, so on a tie the
    // earlier entry wins: the centre spot yields (52, 0, 39).
    if (cornerPositions.empty()) cornerPositions = {{52, 0, 39}, {-52, 0, 39}, {52, 0, -39}, {-52, 0, -39}};
    Vector3 best = cornerPositions.front();
    for (const Vector3& c : cornerPositions)
        if (Vector3::Distance(p, c) < Vector3::Distance(p, best)) best = c;
    return best;
}

// A negative dot product means that the pass camera's focal point lies on the other side of the
// ball from the attacked goal.
bool MatchCamera2::IsInteractionABackpass() const {
    const Vector3 b = ball();
    return IsInInteraction() &&
           Vector3::Dot(GetOppositionGoaPositionl() - b, PassCamera::Instance()->focalPoint - b) < -0.75f;
}

// The history is searched at most once per frame: Update raises the refresh flag, the first call
// clears it and stores the answer, and later calls return that. The zoom, focal point and camera
// point therefore agree within a frame.
bool MatchCamera2::WereWeInCornerInLastWhile() {
    MatchCameraScene* scene = MatchCameraScene::Current();
    if (!scene) return false;
    if (!refreshWereWeInCorner) return wereWeInCornerVal;
    refreshWereWeInCorner = false;
    const ME::PresentationFrame f = scene->Frame();
    const ME::TeamID user = scene->UserTeam();
    // State 104 itself is not a memory of a corner, and the memory is also dropped as soon as the
    // user's side is no longer in play.
    if (f.State() == 104 || MatchCameraScene::TeamInPlay(f) != user || !f.match) {
        wereWeInCornerVal = false;
        return wereWeInCornerVal;
    }
    wereWeInCornerVal = false;
    const auto& history = f.match->stateHistory;
    for (std::size_t i = 1; i < history.size(); ++i) {
        const ME::cState* s = history[i].get();
        const float ago = f.time - s->time;
        // Both ends are exclusive. At time 100 an entry from 96 qualifies with 4 s, one from 95
        // does not, and entries with a later time give a negative age and are passed over.
        if (ago > 0.0f && ago < TIME_TO_CHECK_FOR_CORNER && Corner(s->engineState) && s->teamInPlay == user) {
            wereWeInCornerVal = true;
            break;
        }
    }
    return wereWeInCornerVal;
}

Vector3 MatchCamera2::LimitVectorToBounds(Vector3 val) const {
    if (val.x < -2548.0f) val.x = -2548.0f;
    if (val.x > 49.0f) val.x = 49.0f;
    if (IsPosInOwnHalf(val)) val.x = std::clamp(val.x, -52.0f, 52.0f);
    // Corners and throw-ins get 2 m more room sideways: a point at z 45 comes back as 42 there and
    // as 40 otherwise. Height is left alone.
    const float z = AreWeInCorner() || AreWeInThrowIn() ? 42.0f : 40.0f;
    val.z = std::clamp(val.z, -z, z);
    return val;
}

// ---- height, distance, focal point and camera point ----

float MatchCamera2::GetHeightForCamera() const {
    // Corners are settled first, so the shot height further down never applies to them, even in a
    // pause with the goal in the arc.
    if (AreWeInCorner()) return userInPlay() ? KEEPER_KICK_HEIGHT : CO::CornerHeightVal;
    if ((AreWeInGoalKick() || AreWeInKeeperKick()) && userInPlay()) return KEEPER_KICK_HEIGHT;
    if (IsInInteraction() && PassCamera::Instance()->IsOppGoalInArc()) return CO::ShotHeightFromPlayerVal;
    return CO::CameraHeightVal;
}

// Picks the distance by the first matching rule and records that rule in DistFromFocal. The corner
// memory is read before the rules because it separates a shot chance after a corner from the
// corner itself.
float MatchCamera2::GetCameraZoomDistance() {
    const bool memory = WereWeInCornerInLastWhile();
    const bool inArc = PassCamera::Instance()->IsOppGoalInArc();
    const bool pause = IsInInteraction();
    const int prev = previousState();
    if (memory && inArc && pause) {
        DistFromFocal = "1.5";
        return CO::ShotZoomVal;
    }
    // Also taken while the previous state was a corner, so the distance does not switch at the
    // moment the corner is taken. It stands before the shot rule and therefore overrides it.
    if (!memory && (AreWeInCorner() || Corner(prev))) {
        DistFromFocal = "1";
        return CO::CameraDistFromPlayerVal;
    }
    // The shot distance for open play, where no corner is remembered.
    if (inArc && pause && !AreWeInCorner() && !AreWeInGoalKick() && !AreWeInKeeperKick()) {
        DistFromFocal = "2";
        return CO::ShotZoomVal;
    }
    if (pause && IsInteractionABackpass() && !AreWeInCorner() && !AreWeInThrowIn() && !AreWeInFreeKick()) {
        DistFromFocal = "2.5";
        return CO::CameraDistFromPlayerVal + CO::OppPossessionOffsetVal;
    }
    if (userInPlay()) {
        DistFromFocal = "4";
        return CO::CameraDistFromPlayerVal;
    }
    DistFromFocal = "3";
    return CO::CameraDistFromPlayerVal + CO::OppPossessionOffsetVal;
}

Vector3 MatchCamera2::GetFocalPoint() {
    MatchCameraScene* scene = MatchCameraScene::Current();
    const ME::PresentationFrame f = scene ? scene->Frame() : ME::PresentationFrame{};
    // Update replaces prevFocalPoint only at its end, so each call within one frame holds to the
    // same earlier point.
    const Vector3 p = prevFocalPoint;
    const int s = f.State();
    // Holds the view still with no match, in state 100, and until the wait set after an
    // interaction pause has run out.
    if (!scene || !f.match || s == 100 || f.time < timeToWaitToStartMovement) {
        Focal = "1";
        return p;
    }
    if (s == 212 || s == 211) {
        Focal = "2";
        return Vector3();
    }
    const Vector3 b = ball();
    const Vector3 opposition = GetOppositionGoaPositionl();
    if (IsInInteraction()) {
        if (!Corner(s)) {
            Focal = "6";
            return b;
        }
        if (userInPlay()) {
            Focal = "3";
            // After a recent corner the aim is a tenth of the way from the pass camera's starting
            // point to the attacked goal; otherwise the view stays where it was.
            return WereWeInCornerInLastWhile() ? Towards(PassCamera::Instance()->initialPosition, opposition, 0.1f) : p;
        }
        if (IsBallInOwnHalf()) {
            Focal = "4";
            return Towards(b, GetMyGoalPosition(), 0.55f);
        }
        Focal = "5";
        return Towards(b, opposition, 0.62f);
    }
    if (Corner(s)) {
        Focal = IsBallInOwnHalf() ? "8" : "9";
        // Aims between the ball and the goal at that end. A ball at (-52, 0, 39) with the own goal
        // at (-52, 0, 0) gives (-52, 0, 17.55), so the goalmouth and the kicker share the view.
        return IsBallInOwnHalf() ? Towards(b, GetMyGoalPosition(), 0.55f) : Towards(b, opposition, 0.55f);
    }
    const int next = f.NextState();
    // Tested before the off-pitch rule, so when state 8 or 12 comes next the ball is followed even
    // beyond the lines.
    if (next == 8 || next == 12) {
        Focal = "10";
        return b;
    }
    Vector3 point = b;
    if (IsBallOffOfPlay(true)) {
        point = PassCamera::Instance()->IsOppGoalInArc() ? Towards(b, opposition, 0.5f) : p;
        point.x = std::clamp(point.x, -39.0f, 39.0f);
        point.z = std::clamp(point.z, -52.0f, 52.0f);
        Focal = "12";
    } else {
        Focal = "11";
    }
    if (std::isnan(point.x)) Debug::LogError("NAN FOUND IN GETTING FOCAL POINT " + Text(point));
    return point;
}

// Logs the inputs and answers with the present position, so that a NaN camera point does not
// become the target.
Vector3 MatchCamera2::stayWithError(const char* label, const Vector3& focal, const Vector3& direction, float height) {
    Position = label;
    Debug::LogError("NAN HERE " + Text(focal) + "|" + Text(direction) + "|" + std::to_string(height));
    return transform()->position();
}

Vector3 MatchCamera2::GetPositionForCamera() {
    MatchCameraScene* scene = MatchCameraScene::Current();
    const ME::PresentationFrame f = scene ? scene->Frame() : ME::PresentationFrame{};
    const Vector3 here = transform()->position();
    const int s = f.State();
    // In these two states the pose is left alone before any other rule is looked at.
    if (s == 705 || s == 799) return here;
    if (ShouldHoverNearGoalForThrowIn()) return GetFixedPositionForThrowIn();
    const bool cornerCase = Corner(s) || f.PreviousState() == 104;
    const bool memory = WereWeInCornerInLastWhile();
    const bool inArc = PassCamera::Instance()->IsOppGoalInArc();
    // A remembered corner, or a pause outside corners with the goal in the arc, bypasses the hold
    // below. Without this, a pause whose next state is 2 would count as a resulting shot and
    // freeze the camera.
    const bool gateSkipped = memory || (!cornerCase && IsInInteraction() && inArc);
    if (!gateSkipped && (!scene || !f.match || s == 100 || f.time < timeToWaitToStartMovement || s == 2 ||
                         s == 200 || s == 201 || IsResultingInAShot())) {
        Position = "1";
        return here;
    }
    const float height = GetHeightForCamera();
    const Vector3 up{0, height, 0};
    const Vector3 b = ball();
    const Vector3 myGoal = GetMyGoalPosition();
    const Vector3 opposition = GetOppositionGoaPositionl();
    if (CO::HoverOverGoal) {
        const float d = Vector3::Distance(b, myGoal);
        // Within 5 m of the own goal the camera hovers whoever has the ball; further out, up to
        // the tuned distance, only while the user's side is not in play.
        if ((d < CO::MagnetToYourGoalDistVal && !userInPlay()) || d < 5.0f) {
            Position = "2";
            // 3.6 m behind the goal line, so a goal at x -52 puts the camera at x -55.6.
            // LimitVectorToBounds is left out because it would pull the point back inside the
            // line.
            return myGoal + GetDirectionToMyGoal() * 3.6f + up;
        }
    }
    // A side effect inside a getter: reaching this step in one of the three states ends a running
    // cut scene.
    if (scene && scene->CutScenePlaying() && (s == 101 || s == 6 || s == 212)) scene->StopCutScene();
    const float zoom = GetCameraZoomDistance();
    if (cornerCase) {
        Position = "9";
        Vector3 base, offset;
        if (IsBallInOwnHalf()) {
            base = myGoal;
            // Continues the line from the ball through the own goal by 12 m. With the ball at
            // (-52, 0, 39) and the goal at (-52, 0, 0) the camera stands at z -12, facing the kick
            // across the goalmouth.
            offset = (myGoal - b).normalized() * 12.0f;
        } else {
            base = GetNearestCornerPos(b);
            // At the other end the camera stands behind the corner nearest the ball, moved out
            // past the goal line by the tuned distance.
            offset = opposition.normalized() * CO::CornerDistanceFromLineVal;
        }
        if (!memory) return base + offset + up;
        const Vector3 i = PassCamera::Instance()->initialPosition;
        // With a remembered corner the camera backs away from the attacked goal, starting at the
        // pass camera's initial position, so the goal stays ahead of it.
        const Vector3 direction = (i - opposition).normalized();
        const Vector3 point = LimitVectorToBounds(i + direction * zoom + up);
        if (std::isnan(point.x)) return stayWithError("11", GetFocalPoint(), direction, height);
        Position = "12";
        return point;
    }
    if (s == 102) {
        // Shifts the camera infield, against the ball's side: a ball at (0, 0, 39) has unit z 1
        // and gives -5.
        const Vector3 z{0, 0, -5.0f * b.normalized().z};
        return LimitVectorToBounds(b + GetDirectionToMyGoal() * zoom + Vector3(0, BASE_CAM_HEIGHT, 0) + z);
    }
    if (!userInPlay() && (AreWeInGoalKick() || AreWeInKeeperKick())) {
        Position = "3";
        // Backs off 50 m towards the own goal at the fixed base height. A ball at x 47 with the
        // own goal at x -52 puts the camera at x -3.
        return LimitVectorToBounds(b + GetDirectionToMyGoal() * 50.0f + Vector3(0, BASE_CAM_HEIGHT, 0));
    }
    if (!userInPlay() && AreWeInFreeKick()) {
        Position = "4";
        return LimitVectorToBounds(b + GetDirectionToMyGoal() * 30.0f + Vector3(0, BASE_CAM_HEIGHT, 0));
    }
    const Vector3 focal = GetFocalPoint();
    if (IsBallInOwnHalf()) {
        // In the own half the camera backs straight along the pitch, whatever the ball's z; in the
        // other half it backs along the line from the attacked goal through the ball.
        const Vector3 direction = GetDirectionToMyGoal();
        const Vector3 point = focal + direction * zoom + up;
        // Three bands by ball position: beyond 52.5 by 39.5 the camera stays put, between that and
        // the 52 by 39 lines its point is limited, and inside the lines the point is used as it
        // is.
        if (std::isnan(point.x) || b.x < -52.5f || b.x > 52.5f || b.z < -39.5f || b.z > 39.5f) {
            Position = "5";
            return here;
        }
        if (IsBallOffOfPlay(false)) {
            Position = "6";
            return LimitVectorToBounds(point);
        }
        Position = "6.5";
        return point;
    }
    const Vector3 direction = (b - opposition).normalized();
    const Vector3 point = LimitVectorToBounds(focal + direction * zoom + up);
    if (std::isnan(point.x)) return stayWithError("7", focal, direction, height);
    Position = "8";
    return point;
}

// Needs targetPos from this frame and may run only once per frame, since each call adds the orbit
// change since prevOrbitAngle.
Vector3 MatchCamera2::ApplyRotationOffset() {
    currentAngle += prevOrbitAngle - SwipeCameraInput::Instance().OrbitAngle();
    const Vector3 f = GetFocalPoint();
    const Vector3 v{targetPos.x - f.x, -f.y, targetPos.z - f.z};
    // Turns the way from the focal point to the target about the vertical axis. With the focal
    // point at the origin, a target at (-20, 13, 0), zoom 20 and height 13, an angle of 180 gives
    // (20, 13, 0).
    const Vector3 r = Quaternion::AngleAxis(currentAngle, Vector3::up()) * v.normalized();
    return f + r.normalized() * GetCameraZoomDistance() + Vector3(0, GetHeightForCamera(), 0);
}

// ---- the frame ----

void MatchCamera2::Update() {
    MatchCameraScene* scene = MatchCameraScene::Current();
    if (!scene) return;
    // Has to come before the first rule is asked, or the corner answer of an earlier frame would
    // be used again.
    refreshWereWeInCorner = true;
    Transform* self = transform();
    if (CheckForIntersection) CheckForIntersection(self->position());
    if (!GVX::GVXController::launchTutorial) snapRotationAndPosition = false;
    const ME::PresentationFrame f = scene->Frame();
    MatchCameraController* controller = MatchCameraController::instance();
    if (Transform* visualBall = scene->BallVisual(); visualBall && controller) {
        if (f.replayPhase == 0) {
            inReplay = false;
            // Asked for on each frame outside replays. The controller returns early when nothing
            // has changed, so the repetition costs little, and it wins the selection back after
            // another SetCameraBehaviour call.
            controller->SetCameraBehaviour(CameraTypes::INTERACTION, CameraBehaviour::INTERACTION, visualBall, false);
        } else if (!inReplay) {
            // The scene's director shows the replay part through its replay camera.
            inReplay = true;
        }
    }
    const int s = f.State();
    if (!WereWeInCornerInLastWhile() &&
        (s == 218 || s == 211 || s == 212 || s == 111 || s == 252 || s == 101 || s == 251 || scene->MatchOutroStarted())) {
        // In these states the pose is set outright, on the user's side of the centre and looking
        // at it. The early return also skips the pause tracking and the stored focal point and
        // orbit angle, which keep their earlier values.
        self->SetPosition(GetDirectionToMyGoal() * GetCameraZoomDistance() + Vector3(0, GetHeightForCamera(), 0));
        self->LookAt(Vector3());
        return;
    }
    const Vector3 focal = GetFocalPoint();
    const Vector3 a = GetPositionForCamera();
    // Stored before ApplyRotationOffset, which reads it.
    targetPos = a;
    const Vector3 b = ApplyRotationOffset();
    self->LookAt(focal);
    // A share of the remaining gap per frame: at 60 frames a second it is about 0.083, so a 12 m
    // gap closes by 1 m in the first step.
    const float t = snapRotationAndPosition ? 1.0f : 5.0f * Time::deltaTime();
    const bool pause = IsInInteraction();
    // The orbited point is used only in a pause, outside corners and outside the guided tutorial.
    const Vector3 goal = pause && !AreWeInCorner() ? (GVX::GVXController::launchTutorial ? a : b) : a;
    self->SetPosition(Vector3::Lerp(self->position(), goal, t));
    SwipeCameraInput& swipe = SwipeCameraInput::Instance();
    if (pause) {
        // A pause cancels any wait still running, so the hold tests pass from the next frame on.
        if (timeToWaitToStartMovement > f.time) timeToWaitToStartMovement = f.time;
        if (!wasInInteractionLastFrame) {
            const Vector3 d = targetPos - ball();
            const float m = d.magnitude();
            // The angle between the offset and the z axis in degrees, so an offset along x gives
            // 90. The clamp keeps rounding from pushing acos outside its domain, and a zero offset
            // avoids the division.
            startingAngle = m > 0.0f ? std::acos(std::clamp(d.z / m, -1.0f, 1.0f)) * 57.29578f : 0.0f;
            // Each pause starts its orbit from zero, measured against the swipe angle at this
            // moment.
            currentAngle = 0.0f;
            prevOrbitAngle = swipe.OrbitAngle();
            initialOrbitProgress = swipe.GetOrbitProgress();
            wasInInteractionLastFrame = true;
        }
    } else if (wasInInteractionLastFrame) {
        // Holds the view until one second after the next state is due: with that state at 80 the
        // camera moves again at 81.
        timeToWaitToStartMovement = (f.shown ? f.shown->nextStateTime : f.time) + 1.0f;
        wasInInteractionLastFrame = false;
    }
    prevFocalPoint = focal;
    prevOrbitAngle = swipe.OrbitAngle();
}

// ---- queries the rules do not use ----

bool MatchCamera2::IsPositionTooCloseToEdge(const Vector3& pos) const {
    const Vector3 goal = GetMyGoalPosition();
    return goal.z > 0.0f ? pos.x >= goal.x - BORDER_SIZE : pos.x <= goal.x + BORDER_SIZE;
}

bool MatchCamera2::ShouldCheckIfNearBorder() const {
    const int s = state();
    return s == 102 || s == 7 || s == 8 || s == 103 || s == 60 || s == 205;
}

float MatchCamera2::DistanceBetweenFocalPointAndBall() const {
    return Vector3::Distance(ball(), PassCamera::Instance()->focalPoint);
}

float MatchCamera2::GetInteractionLerpValue() const {
    // Exactly 10 m still counts as near. Backpasses get the larger value at either distance.
    const bool far = DistanceBetweenFocalPointAndBall() > 10.0f;
    if (IsInteractionABackpass()) return far ? 0.4f : 0.7f;
    return far ? 0.35f : 0.5f;
}

bool MatchCamera2::DoWeNeedToResetCameraBehaviour() const {
    const ME::PresentationFrame f = frame();
    if (f.replayPhase != 0) return false;
    // Either the present or the coming state is enough to refuse, and so is any running replay
    // phase.
    for (int s : {f.State(), f.NextState()})
        if (s == 2 || s == 200 || s == 201 || s == 210) return false;
    return true;
}

// Looks at the first finger only, and a finger resting in place counts as not touching.
bool MatchCamera2::AreWeTouching() {
    if (Input::touchCount() == 0) return false;
    const TouchPhase phase = Input::GetTouch(0).phase;
    return phase != TouchPhase::Ended && phase != TouchPhase::Stationary && phase != TouchPhase::Canceled;
}

Vector3 MatchCamera2::RotateAroundPoint(const Vector3& vector, const Quaternion& rotation, const Vector3& pivot) {
    return pivot + rotation * (vector - pivot);
}

Vector3 MatchCamera2::LimitVectorToPitch(const Vector3& pos, bool includePitchEdge) {
    const float e = includePitchEdge ? BORDER_SIZE : 0.0f;
    // Height passes through. (60, 5, -45) becomes (52, 5, -39), or (54, 5, -41) with the edge
    // included.
    return {std::clamp(pos.x, -(52.0f + e), 52.0f + e), pos.y, std::clamp(pos.z, -(39.0f + e), 39.0f + e)};
}

Vector3 MatchCamera2::LimitToPitch(const Vector3& v) {
    return {std::clamp(v.x, -39.0f, 39.0f), v.y, std::clamp(v.z, -52.0f, 52.0f)};
}
