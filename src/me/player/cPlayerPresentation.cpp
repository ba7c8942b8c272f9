// One rendered frame of a player's model: where it stands, how it is turned
// and raised, and what its animation controller is fed (the forward speed
// "Speed", the sideways speed "Strafe", the weights of its upper-body and
// keeper layers). Presentation only: the results go into the player's
// modelFrame record and the presentation fields, which the simulation never
// reads; the match day drives the model from them.
#include "me/player/cPlayer.h"

#include "me/flow/SeController.h"
#include "me/flow/cMatch.h"
#include "me/flow/engineStates.h"
#include "me/pitch/ModelAnimatorView.h"
#include "me/pitch/cBall.h"
#include "me/team/cTeam.h"
#include "platform/Quaternion.h"
#include "platform/SmoothDamp.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace ME {

namespace {

constexpr float kRadToDeg = 57.29578f;
constexpr float kHiddenBelow = 100.0f;          // the scene units a model sits under the pitch before kick-off
constexpr float kSpeedMin = -3.8f, kSpeedMax = 10.0f;
constexpr float kStrafeLimit = 4.3f;
constexpr float kCloseToBallSquared = 1.0f;
constexpr float kReadySpeed = 0.2f;            // a keeper slower than this gets ready for the kick
constexpr int kBaseLayer = 0;
constexpr int kCelebrationCappedLayer = 2;
constexpr int kKeeperReadyLayer = 6;

bool isDeparture(int s) { return s >= engineStates::HALF_END_DEPART && s <= engineStates::ET_SECOND_HALF_DEPART; }

bool isJumpingKick(PlayerAnimationData::AnimationName clip) {
    using N = PlayerAnimationData::AnimationName;
    return clip == N::Jump_Header || clip == N::JumpingHeader || clip == N::Overhead_Kick;
}

// The weight of a layer that fades in or out through its transitions.
float transitionWeight(const ModelAnimatorView::LayerState& layer) {
    const float t = layer.transitionTime;
    if (t < 0.0f || t > 1.0f) return 0.0f;
    if (layer.currentOff) return t;
    if (layer.nextOff) return 1.0f - t;
    return 1.0f;
}

}  // namespace

void cPlayer::UpdateSpeedAndRotation(float liveTime, float matchDeltaTime) {
    if (!match) throw std::logic_error("cPlayer::UpdateSpeedAndRotation: the player belongs to no match");
    cMatch& m = *match;
    const SeController& scene = m.sceneController();
    const ModelAnimatorView& animator = scene.Animator();
    const float frameTime = scene.FrameDeltaTime();
    const float timeScale = scene.TimeScale();
    modelFrame.BeginFrame();

    // The live position and velocity, kept inside the stadium.
    if (!livePosition || !liveVelocity)
        throw std::logic_error("cPlayer::UpdateSpeedAndRotation: the player has no live position");
    currentPitchPos = v3d::clone(livePosition);
    currentPitchVel = v3d::clone(liveVelocity);
    currentTimescale = matchDeltaTime / frameTime;
    if (!isDeparture(m.engineState)) currentPitchPos = cMatch::clampInsideWalls(currentPitchPos, 0.0f);

    // Into the scene, pushed aside by the bodies around him.
    posLastFrame = posThisFrame;
    postCollisionPosThisFrame = v3d::clone(currentPitchPos);
    if (collisionInfo.offset) v3d::add(postCollisionPosThisFrame, collisionInfo.offset);
    posThisFrame = scene.pitchToScreen(postCollisionPosThisFrame, false);
    velocityThisFrame = scene.pitchToScreenDirection(currentPitchVel);
    if (m.time == 0.0f) posThisFrame.y -= kHiddenBelow;

    // A jumping header or an overhead kick lifts the body to the ball.
    const bool jumping = currPlayingAction && currentClipData && currentPlayerAction &&
                         isJumpingKick(currentClipData->animName);
    if (jumping) {
        const float contact = currentPlayerAction->contactPos ? currentPlayerAction->contactPos->vz : 0.0f;
        const float curve =
            animator.ClipRootHeight(*this, static_cast<int>(currentClipData->animName), currActionNrmTime);
        pivotOffset.y = (contact - currentClipData->contactPoint.contactPos.y) * curve;
    } else if (pivotOffset.y != 0.0f) {
        pivotOffset.y = 0.0f;
    }
    modelFrame.placed = true;
    modelFrame.position = posThisFrame;
    modelFrame.pivotOffset = pivotOffset;

    // The upper-body layers fade with their transitions.
    for (const auto& [layer, factor] : layerValues) {
        const ModelAnimatorView::LayerState state = animator.Layer(*this, layer);
        currStateIsOff = state.currentOff;
        nextStateIsOff = state.nextOff;
        float weight = transitionWeight(state);
        if (layer == kCelebrationCappedLayer && celebrationRole != CelebrateRole::NONE)
            weight = std::min(weight, celebrationLayerWeight);
        newLayerWeight = weight * factor;
        modelFrame.SetLayerWeight(layer, newLayerWeight);
    }

    // A keeper facing a spot kick gets ready while he stands.
    if (teamPos == 1) {
        const int s = m.engineState;
        const bool spotKick = s == engineStates::SHOOTOUT_RUN_DOWN || s == engineStates::SHOOTOUT_RUN_UP ||
                              s == engineStates::PENALTY_PREPARE;
        if (!spotKick || (team && m.teamInPlay == team->homeAway)) {
            goalkeeperReadinessTarget = 0.0f;
        } else {
            const float lastFrameSpeed = velocityLastFrame.magnitude();
            if (lastFrameSpeed < kReadySpeed) goalkeeperReadinessTarget = 1.0f - lastFrameSpeed / kReadySpeed;
        }
        goalkeeperReadiness = SmoothDamp::Float(goalkeeperReadiness, goalkeeperReadinessTarget,
                                                goalkeeperReadinessSmoothing, 2.0f * frameTime,
                                                SmoothDamp::kNoSpeedLimit, frameTime);
        const bool off = animator.Layer(*this, kKeeperReadyLayer).currentOff;
        modelFrame.SetLayerWeight(kKeeperReadyLayer, off ? 0.0f : goalkeeperReadiness);
    }

    // The facing at the live time, and what the head looks at.
    playerRotation = rot ? rot->angle(std::max(0.0f, liveTime - m.time)) * kRadToDeg : 0.0f;
    Ref<v3d> look = animator.HeadLookTarget(*this);
    if (look) {
        lookTargetPos = makeRef<v3d>(look->vx, look->vy, 0.0f);
    } else if (m.ball) {
        lookTargetPos = m.ball->getPosition(liveTime - cSimClock::simTime);
    }
    if (lookTargetPos) {
        const float dx = lookTargetPos->vx - currentPitchPos->vx;
        const float dy = lookTargetPos->vy - currentPitchPos->vy;
        distanceToBall = dx * dx + dy * dy;
        isCloseToBall = distanceToBall < kCloseToBallSquared;
    }

    // The pivot turns to the facing; the animator runs at the match's pace.
    isIKOff = animator.Layer(*this, kBaseLayer).currentNoIK;
    modelFrame.ikOff = isIKOff;
    modelFrame.animatorSpeed = currentTimescale;
    modelFrame.pivotEuler = Vector3(localRot.x, playerRotation, localRot.z);

    // Forward and sideways speed in the model's own axes.
    const Quaternion facing = Quaternion::Euler(localRot.x, playerRotation, localRot.z);
    const Vector3 right = facing * Vector3::right();
    const Vector3 up = facing * Vector3::up();
    const Vector3 forward = facing * Vector3::forward();
    playerVelocityVector = Vector3(Vector3::Dot(right, velocityThisFrame), Vector3::Dot(up, velocityThisFrame),
                                   Vector3::Dot(forward, velocityThisFrame));
    speedTarget = std::clamp(playerVelocityVector.z, kSpeedMin, kSpeedMax);
    if (speedTarget != lastSpeed) {
        modelFrame.SetParameter("Speed", speedTarget);
        lastSpeed = speedTarget;
    }
    currentStrafe = std::clamp(playerVelocityVector.x, -kStrafeLimit, kStrafeLimit);
    if (currentStrafe != lastStrafe) {
        modelFrame.SetParameter("Strafe", currentStrafe);
        lastStrafe = currentStrafe;
    }

    // The balance leans after the velocity; fast play shows no lean.
    const float smoothing =
        scene.InFastMode() ? 0.0f : playerBalanceSmoothing * frameTime / std::max(timeScale, 0.000001f);
    currPlayerBalanceVector = SmoothDamp::Vector(currPlayerBalanceVector, playerVelocityVector,
                                                 playerBalanceVectorChange, smoothing, SmoothDamp::kNoSpeedLimit,
                                                 frameTime);
    velocityLastFrame = velocityThisFrame;
    overrideTimeScale = 0.0f;
}

float cPlayer::GetPlayerCurrentSpeed() {
    const float frameTime = match ? match->sceneController().FrameDeltaTime() : 0.0001f;
    speedNow = Vector3::Distance(posThisFrame, posLastFrame) / frameTime;
    return speedNow;
}

}  // namespace ME
