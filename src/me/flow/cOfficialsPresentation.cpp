// One rendered frame of the officials' models: the referee, each linesman
// and the physio are placed at their engine position for the viewer's time,
// turned smoothly towards what they should face, and their animation
// controllers are fed speed values. Presentation only: the results go into
// each official's modelFrame record and presentation fields, which the
// simulation never reads (besides the simulation time, which every query of
// the frame sets first). These members of the pitch's officials read the
// scene controller, so they are defined here, with the match root.
#include "me/flow/SeController.h"
#include "me/flow/cMatch.h"
#include "me/flow/cStateInfo.h"
#include "me/flow/engineStates.h"
#include "me/geometry/cRot.h"
#include "me/geometry/cSimClock.h"
#include "me/pitch/ModelAnimatorView.h"
#include "me/pitch/cLinesman.h"
#include "me/pitch/cPhysio.h"
#include "me/pitch/cReferee.h"
#include "me/player/cPlayer.h"
#include "me/team/cTeam.h"
#include "platform/Quaternion.h"
#include "platform/SmoothDamp.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <stdexcept>

namespace ME {

namespace {

constexpr float kRadToDeg = 57.29578f;
constexpr float kHiddenBelow = 100.0f;      // scene units under the pitch before the first kick-off
constexpr float kTurnSmoothTime = 0.1f;     // s
constexpr float kStandingSpeedSquared = 25.0f;
constexpr float kSpeedLimit = 10.0f;
constexpr float kSpeedFollow = 0.2f;        // share of the gap closed each frame
constexpr int kRefereeLayer = 3;
constexpr int kLinesmanLayer = 4;
constexpr int kPhysioLayer = 5;

const SeController& sceneOf(const cPerson& p, const char* who) {
    if (!p.match) throw std::logic_error(std::string(who) + ": the official belongs to no match");
    return p.match->sceneController();
}

// The player a card or an injury is about: "team" and "playerNum" of the
// current state, when that side has him on the pitch.
cPlayer* namedPlayer(const cMatch& m) {
    const cStateInfo* info = m.engineStateInfo;
    if (!info) return nullptr;
    std::optional<TeamID> side = info->tryTeam("team");
    if (!side) {
        if (std::optional<std::int32_t> code = info->tryInt("team")) side = static_cast<TeamID>(*code);
    }
    std::optional<std::int32_t> number = info->tryInt("playerNum");
    if (!side || !number || (*side != TeamID::HOME && *side != TeamID::AWAY)) return nullptr;
    cTeam* t = m.team(*side);
    return t ? t->players.get(*number) : nullptr;
}

bool refereeWatchesPlayer(int s) {
    return s == engineStates::YELLOW_CARD || s == engineStates::RED_CARD || s == engineStates::CARD_DECISION ||
           s == engineStates::NO_CARD || s == engineStates::SECOND_YELLOW_CARD ||
           s == engineStates::INJURY_ASSESS || s == engineStates::INJURY_PHYSIO_RUN_ON ||
           s == engineStates::INJURY_PHYSIO_ASSESS || s == engineStates::INJURY;
}

// The steps the three officials share, on their own fields.
template <class Official>
void placeModel(Official& o, const SeController& scene, const cMatch& m, bool hasModel) {
    Ref<v3d> p = o.getPosition(0.0f);
    o.posLastFrame = o.posThisFrame;
    o.currentPitchPos = p;
    o.posThisFrame = scene.pitchToScreen(p, false);
    if (m.time == 0.0f) o.posThisFrame.y -= kHiddenBelow;
    o.modelFrame.placed = hasModel;
    if (hasModel) o.modelFrame.position = o.posThisFrame;
}

template <class Official>
void weighLayer(Official& o, const ModelAnimatorView& animator, int layer) {
    o.modelFrame.SetLayerWeight(layer, animator.Layer(o, layer).currentOff ? 0.0f : 1.0f);
}

template <class Official>
void turnModel(Official& o, float target, float step, float timeScale, bool hasModel) {
    o.rotationThisFrame = target * kRadToDeg;
    o.rotation = SmoothDamp::Angle(o.rotation, o.rotationThisFrame, o.rotationChange, kTurnSmoothTime,
                                   SmoothDamp::kNoSpeedLimit, step);
    if (std::isnan(o.rotation)) o.rotation = 0.0f;
    o.localRot.y = o.rotation;
    if (hasModel) {
        o.modelFrame.animatorSpeed = timeScale;
        o.modelFrame.pivotEuler = o.localRot;
    }
}

// The scene velocity over the frame, in the model's own axes.
template <class Official>
void measureVelocity(Official& o, float timeScale, float step) {
    if (timeScale != 0.0f && step > 0.0f)
        o.velocityThisFrame = (o.posThisFrame - o.posLastFrame) / step;
    else
        o.velocityThisFrame = o.velocityLastFrame;
    const Quaternion turn = Quaternion::Euler(o.localRot.x, o.localRot.y, o.localRot.z);
    const Vector3& v = o.velocityThisFrame;
    o.playerVelocityVector = Vector3(Vector3::Dot(turn * Vector3::right(), v), Vector3::Dot(turn * Vector3::up(), v),
                                     Vector3::Dot(turn * Vector3::forward(), v));
}

// The linesmen and the physio give the animator their speeds as they are.
template <class Official>
void feedPlainSpeeds(Official& o) {
    o.modelFrame.SetParameter("Speed", o.playerVelocityVector.z);
    o.modelFrame.SetParameter("Strafe", o.playerVelocityVector.x);
    o.velocityLastFrame = o.velocityThisFrame;
}

}  // namespace

// ---- referee -------------------------------------------------------------------------

void cReferee::UpdateSpeedAndRotation(float liveTime, float interval) {
    const SeController& scene = sceneOf(*this, "cReferee::UpdateSpeedAndRotation");
    const ModelAnimatorView& animator = scene.Animator();
    const bool hasModel = animator.HasModel(*this);
    const float step = scene.FrameDeltaTime() * scene.TimeScale();
    modelFrame.BeginFrame();
    cSimClock::simTime = liveTime;
    placeModel(*this, scene, *match, hasModel);
    const float target = oldGetRotation(interval);
    rotationThisFrame = target;
    if (hasModel) weighLayer(*this, animator, kRefereeLayer);
    turnModel(*this, target, step, scene.TimeScale(), hasModel);
    measureVelocity(*this, scene.TimeScale(), step);
    // The speeds follow smoothly and are given only when they change.
    modelFrame.SetParameter("Strafe", playerVelocityVector.x);
    const float s = std::clamp(playerVelocityVector.z, -kSpeedLimit, kSpeedLimit);
    speedTarget += (s - speedTarget) * kSpeedFollow;
    if (speedTarget != lastSpeed) {
        modelFrame.SetParameter("Speed", speedTarget);
        lastSpeed = speedTarget;
    }
    const float rate = CalculatePlayerBlendTreePlaybackSpeed(speedTarget);
    playBackTarget += (rate - playBackTarget) * kSpeedFollow;
    if (playBackTarget != lastPlaybackSpeed) {
        modelFrame.SetParameter("PlaybackSpeed", playBackTarget);
        lastPlaybackSpeed = playBackTarget;
    }
    velocityLastFrame = velocityThisFrame;
}

float cReferee::oldGetRotation(float time) {
    if (!match) throw std::logic_error("cReferee::oldGetRotation: the referee belongs to no match");
    if (refereeWatchesPlayer(match->engineState)) {
        cPlayer* player = namedPlayer(*match);
        if (!player) return 0.0f;
        if (!lookingAtPlayer) {
            lookingAtPlayer = true;
            modelFrame.SetLookTarget(ModelFrame::LookTarget::REFEREE, player);
        }
        return getRotationToFacePlayer(player, time);
    }
    const float facing = velocityThisFrame.sqrMagnitude() < kStandingSpeedSquared ? getRotationToFaceBall(time, true)
                                                                                  : getRotationFromVel(time);
    if (lookingAtPlayer) {
        lookingAtPlayer = false;
        modelFrame.SetLookTarget(ModelFrame::LookTarget::BALL, nullptr);
    }
    return facing;
}

float cReferee::setRotation(float time) {
    if (!match) throw std::logic_error("cReferee::setRotation: the referee belongs to no match");
    if (refereeWatchesPlayer(match->engineState)) {
        if (!match->engineStateInfo) throw std::out_of_range("cReferee::setRotation: the state has no information");
        // Read as they are: a state without the keys is an engine fault here.
        const TeamID side = match->engineStateInfo->getTeam("team");
        const std::int32_t number = match->engineStateInfo->getInt("playerNum");
        cTeam* t = (side == TeamID::HOME || side == TeamID::AWAY) ? match->team(side) : nullptr;
        cPlayer* player = t ? t->players.get(number) : nullptr;
        if (!player) return 0.0f;
        if (!lookingAtPlayer) {
            lookingAtPlayer = true;
            modelFrame.SetLookTarget(ModelFrame::LookTarget::REFEREE, player);
        }
        return getRotationToFacePlayer(player, time);
    }
    return oldGetRotation(time);
}

// ---- linesmen ------------------------------------------------------------------------

void cLinesman::UpdateSpeedAndRotation(float liveTime, float deltaTime, float interval) {
    const SeController& scene = sceneOf(*this, "cLinesman::UpdateSpeedAndRotation");
    const ModelAnimatorView& animator = scene.Animator();
    modelFrame.BeginFrame();
    cSimClock::simTime = liveTime;
    placeModel(*this, scene, *match, true);
    const float target = oldGetRotation(interval);
    rotationThisFrame = target;
    rotationFromVelThisFrame = getRotationFromVel(interval) * kRadToDeg;
    weighLayer(*this, animator, kLinesmanLayer);
    turnModel(*this, target, deltaTime, scene.TimeScale(), true);
    measureVelocity(*this, scene.TimeScale(), deltaTime);
    feedPlainSpeeds(*this);
}

float cLinesman::oldGetRotation(float time) {
    if (velocityThisFrame.sqrMagnitude() < kStandingSpeedSquared) return getRotationToFacePitch(time);
    return getRotationFromVel(time);
}

float cLinesman::getRotationToFacePitch(float /*time*/) {
    // Scene z is -y: below 0 he stands on the line at y = +40.5 and faces -y.
    return posThisFrame.z < 0.0f ? 0.0f : cRot::PI;
}

// ---- physio --------------------------------------------------------------------------

void cPhysio::UpdateSpeedAndRotation(float liveTime, float /*interval*/) {
    const SeController& scene = sceneOf(*this, "cPhysio::UpdateSpeedAndRotation");
    const ModelAnimatorView& animator = scene.Animator();
    const float step = scene.FrameDeltaTime() * scene.TimeScale();
    modelFrame.BeginFrame();
    cSimClock::simTime = liveTime;
    placeModel(*this, scene, *match, true);
    const float target = oldGetRotation(0.0f);
    rotationThisFrame = target;
    rotationFromVelThisFrame = getRotationFromVel(0.0f) * kRadToDeg;
    weighLayer(*this, animator, kPhysioLayer);
    turnModel(*this, target, step, scene.TimeScale(), true);
    measureVelocity(*this, scene.TimeScale(), step);
    feedPlainSpeeds(*this);
}

float cPhysio::oldGetRotation(float time) {
    if (!match) throw std::logic_error("cPhysio::oldGetRotation: the physio belongs to no match");
    const int s = match->engineState;
    if (s == engineStates::INJURY_ASSESS || s == engineStates::INJURY_PHYSIO_ASSESS) {
        cPlayer* player = namedPlayer(*match);
        return player ? getRotationToFacePlayer(player, time) : 0.0f;
    }
    return getRotationFromVel(time);
}

}  // namespace ME
