/*
 * Turns an interaction pause into an arc on the pitch and answers questions about it.
 * SetUpCameraPath has to run first: it copies the pause's times and position and stores the aim
 * and the cosine limit, which IsOppGoalInArc and IsCurrentlyInInteraction then read. Those two
 * test the pause pointer only for null. The two ball queries work from the current scene's frame
 * and need no set-up.
 */
#include "match/camera/PassCamera.h"

#include "match/camera/MatchCamera2.h"
#include "match/camera/MatchCameraScene.h"
#include "me/flow/cMatch.h"
#include "me/flow/cState.h"
#include "me/geometry/v3d.h"
#include "me/interaction/InteractionPause.h"
#include "me/pitch/cBall.h"
#include "platform/Quaternion.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// A pitch point (x along, y across, z up) in the world.
Vector3 World(const ME::v3d& v) { return MatchCameraScene::PitchToWorld(v.vx, v.vy, v.vz); }

}  // namespace

PassCamera* PassCamera::Instance() {
    if (PassCamera* live = instance_.get()) return live;
    instance_ = GameObject::Create("PassCamera")->AddComponent<PassCamera>();
    return instance_.get();
}

void PassCamera::Awake() {
    // A component that wakes in a scene registers itself only while the slot is empty, so a second
    // one does not displace the first.
    if (!instance_) instance_ = this;
}

void PassCamera::SetUpCameraPath(const ME::InteractionPause& interaction, const Vector3& angleFromOrigin,
                                 float sizeOfAnlge, const Vector3&, const Vector3&) {
    currentInteraction = &interaction;
    pauseTime = interaction.pauseTime;
    finishTime = interaction.finishTime;
    const Vector3 p = interaction.position ? World(*interaction.position) : Vector3();
    initialPosition = p;
    pointsForCamera.clear();
    validPlayerPositions.clear();
    dataSort.clear();
    targetGoal = MatchCamera2::Instance()->GetOppositionGoaPositionl();
    focalPoint = interaction.endPosition ? World(*interaction.endPosition) : Vector3();
    interactionDirection = Quaternion::Euler(angleFromOrigin.x, angleFromOrigin.y, angleFromOrigin.z) * Vector3::forward();
    const Vector3 left = Quaternion::AngleAxis(-sizeOfAnlge / 2.0f, Vector3::up()) * interactionDirection;
    const Vector3 right = Quaternion::AngleAxis(sizeOfAnlge / 2.0f, Vector3::up()) * interactionDirection;
    // For a level aim this is the cosine of half the arc: 60 degrees gives cos 30, about 0.87. A
    // player 20 degrees off the aim (0.94) passes and one 40 degrees off (0.77) does not.
    dotLimit = Vector3::Dot(left, interactionDirection);
    std::vector<std::pair<float, Vector3>> inArc;
    if (MatchCameraScene* scene = MatchCameraScene::Current())
        for (const MatchCameraScene::PlayerOnDisplay& player : scene->Players(ME::TeamID::HOME)) {
            const Vector3 v = (player.position - p).normalized();
            if (Vector3::Dot(v, interactionDirection) >= dotLimit && Vector3::Distance(player.position, p) <= MAX_DIST_FROM_PLAYER)
                inArc.emplace_back(Vector3::Dot(right, v), player.position);
        }
    // Ascending by the dot product with the right edge puts the player furthest from that edge
    // first, so the order runs left to right across the arc.
    std::stable_sort(inArc.begin(), inArc.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    Vector3 sum;
    for (const auto& [key, at] : inArc) {
        (void)key;
        validPlayerPositions.push_back(at);
        sum += at;
    }
    // The pause's own position comes last and stays out of the average below, which divides by the
    // players alone.
    validPlayerPositions.push_back(p);
    const std::size_t n = inArc.size();
    if (n == 1) {
        focalPoint = p;
    } else if (n > 1) {
        focalPoint = sum / static_cast<float>(n);
    } else {
        // No team-mate in the arc: the ball.
        MatchCameraScene* scene = MatchCameraScene::Current();
        Transform* ball = scene ? scene->Ball() : nullptr;
        focalPoint = ball ? ball->position() : p;
    }
}

bool PassCamera::IsOppGoalInArc() const {
    if (!currentInteraction) return false;
    const Vector3 g = MatchCamera2::Instance()->GetOppositionGoaPositionl();
    const Vector3 p = initialPosition;
    return Vector3::Dot((g - p).normalized(), interactionDirection) >= dotLimit &&
           Vector3::Distance(g, p) < GOAL_DIST_CHECK;
}

// Compares the ball on display with the engine's ball at the next state, ignoring height. Pitch y
// maps to world -z, hence the sign: pitch (10, 5) is world x 10, z -5, and a ball at x 12, z -5 is
// 2 away, so close. With nothing to compare the answer is true.
bool PassCamera::IsBallCloseToTarget() const {
    MatchCameraScene* scene = MatchCameraScene::Current();
    if (!scene) return true;
    const ME::PresentationFrame frame = scene->Frame();
    Transform* ball = scene->Ball();
    if (!frame.match || !frame.match->ball || !frame.shown || !ball) return true;
    const ME::Ref<ME::v3d> at = frame.match->ball->getPositionAbs(frame.shown->nextStateTime);
    const Vector3 b = ball->position();
    const float dx = at->vx - b.x, dz = -at->vy - b.z;
    return std::sqrt(dx * dx + dz * dz) < 3.0f;
}

bool PassCamera::IsBallGoingToGoOverMidLine() const {
    MatchCameraScene* scene = MatchCameraScene::Current();
    if (!scene) return false;
    const ME::PresentationFrame frame = scene->Frame();
    if (!frame.match || !frame.match->ball || !frame.shown) return false;
    const float a = frame.match->ball->getPositionAbs(frame.shown->prevStateTime)->vy;
    const float b = frame.match->ball->getPositionAbs(frame.shown->nextStateTime)->vy;
    return (a < 0.0f && b > -2.0f) || (a > 0.0f && b < 0.0f);
}

// Both ends count: with a pause at 12 and a finish at 15, times 12 and 15 are inside and 15.1 is
// not.
bool PassCamera::IsCurrentlyInInteraction() const {
    MatchCameraScene* scene = MatchCameraScene::Current();
    if (!currentInteraction || !scene) return false;
    const float t = scene->Frame().time;
    return t >= pauseTime && t <= finishTime;
}

// Neither vector is normalised, so the result grows with both distances: a focal point 10 ahead
// and a test point 5 ahead give 50.
float PassCamera::DotToPoint(const Vector3& testPoint, const Vector3& cameraPosition, const Vector3& focal) {
    return Vector3::Dot(testPoint - cameraPosition, focal - cameraPosition);
}
