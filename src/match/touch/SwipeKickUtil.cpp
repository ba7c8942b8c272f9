/*
 * Converts between pitch and scene coordinates, looks up the match, kicker, ball spot and goals,
 * and answers the geometric questions of a swipe. The look-ups start from the engine current on
 * this thread and give an empty answer (null, false, no value or infinity) when a link is missing.
 * Players are touched through capsules: AddPlayerColliders makes them switched off, and the cast
 * ignores them until EnablePlayerColliders has run. The nearest-player searches measure to the
 * models, so a player without a model does not count.
 */
#include "match/touch/SwipeKickUtil.h"

#include "match/touch/CapsuleCollider.h"
#include "match/touch/KickTutorialGate.h"
#include "me/flow/cMatch.h"
#include "me/flow/cSoccerEngine.h"
#include "me/flow/engineStates.h"
#include "me/geometry/cGameutil.h"
#include "me/geometry/v3d.h"
#include "me/interaction/InteractionChain.h"
#include "me/interaction/InteractionPause.h"
#include "me/pitch/cBall.h"
#include "me/pitch/cPlaces.h"
#include "me/player/cPlayer.h"
#include "me/setup/cMatchSetup.h"
#include "me/team/cTeam.h"
#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

namespace GVX {

using ME::cMatch;
using ME::cPlayer;
using ME::cTeam;
using ME::TeamID;

// Both hooks belong to one thread: installing one here leaves other threads with an empty
// function, which means the default model search or no swipe target.
thread_local SwipeKickUtil::PlayerObjectFn SwipeKickUtil::PlayerObject;
thread_local std::function<std::optional<Vector3>()> SwipeKickUtil::SwipeTarget;

namespace {

constexpr float kRadToDeg = 57.29578f;

cTeam* teamOf(TeamID side) {
    cMatch* m = SwipeKickUtil::Match();
    return m ? m->team(side) : nullptr;
}

// The scene position of a player's model; none without one.
std::optional<Vector3> modelPosition(const cPlayer& player) {
    GameObject* go = SwipeKickUtil::PlayerObjectOf(player);
    if (!go) return std::nullopt;
    return go->transform()->position();
}

// Each on-pitch player of the side that has a model, in the side's order,
// with his model's scene position.
template <class Fn>
void forEachModelOnPitch(TeamID side, Fn fn) {
    cTeam* team = teamOf(side);
    if (!team) return;
    for (int number : team->getPlayersOnPitch(nullptr)) {
        cPlayer* player = team->players.get(number);
        // A number without a player, or a player without a model, is passed over and the walk goes
        // on.
        if (!player) continue;
        if (const std::optional<Vector3> at = modelPosition(*player)) fn(*player, *at);
    }
}

template <class Fn>
void forEachNextTeamCollider(Fn fn) {
    cMatch* m = SwipeKickUtil::Match();
    // The side is read afresh on each call, so adding, enabling and disabling reach the same
    // players only while nextTeamInPlay stays the same. The walk covers the whole playerCache and
    // does not ask who is on the pitch.
    cTeam* team = m ? m->team(m->nextTeamInPlay) : nullptr;
    if (!team) return;
    for (const auto& [number, player] : team->playerCache) {
        if (!player) continue;
        if (GameObject* go = SwipeKickUtil::PlayerObjectOf(*player)) fn(*go);
    }
}

}  // namespace

GameObject* SwipeKickUtil::PlayerObjectOf(const cPlayer& player) {
    // An installed hook replaces the search by name entirely, even when it returns null. Without
    // one, number 1 of the home side is looked up as "PlayerModelHome0".
    if (PlayerObject) return PlayerObject(player);
    if (!player.team) return nullptr;
    const std::string side = player.team->homeAway == TeamID::AWAY ? "PlayerModelAway" : "PlayerModelHome";
    return GameObject::Find(side + std::to_string(player.playerNum - 1));
}

// The pitch's y axis runs against the scene's z: pitch (10, 5) becomes (10, 0, -5). The height is
// dropped, so converting there and back does not restore vz.
Vector3 SwipeKickUtil::PitchToScene(const ME::v3d& pitch) { return {pitch.vx, 0.0f, -pitch.vy}; }

ME::Ref<ME::v3d> SwipeKickUtil::SceneToPitch(const Vector3& scene) {
    return ME::makeRef<ME::v3d>(scene.x, -scene.z, scene.y);
}

cMatch* SwipeKickUtil::Match() {
    ME::cSoccerEngine* engine = ME::cSoccerEngine::instance;
    return engine ? engine->match.get() : nullptr;
}

ME::v3d* SwipeKickUtil::AttackedGoal(TeamID side) {
    cTeam* team = teamOf(side);
    ME::cSoccerEngine* engine = ME::cSoccerEngine::instance;
    if (!team || !team->otherTeam || !engine || !engine->places) return nullptr;
    // The attacked goal is found through the opponents' goalDirection, which is why otherTeam is
    // needed here while OwnGoal does without it.
    return engine->places->goal[static_cast<std::size_t>(ME::cGameutil::convertGoalDir(team->otherTeam->goalDirection, 0, 1))];
}

ME::v3d* SwipeKickUtil::OwnGoal(TeamID side) {
    cTeam* team = teamOf(side);
    ME::cSoccerEngine* engine = ME::cSoccerEngine::instance;
    if (!team || !engine || !engine->places) return nullptr;
    return engine->places->goal[static_cast<std::size_t>(ME::cGameutil::convertGoalDir(team->goalDirection, 0, 1))];
}

cPlayer* SwipeKickUtil::KickerOf(const ME::InteractionPause* pause) {
    if (pause && pause->player) return pause->player;
    cMatch* m = Match();
    cTeam* team = m ? m->team(m->teamInPlay) : nullptr;
    return team ? team->players.get(m->playerOnBall) : nullptr;
}

ME::Ref<ME::v3d> SwipeKickUtil::BallSpotOf(const ME::InteractionPause* pause) {
    // A new vector is made, so a caller that changes the result leaves the pause's own position
    // alone.
    if (pause && pause->position) return ME::makeRef<ME::v3d>(pause->position->vx, pause->position->vy, pause->position->vz);
    cMatch* m = Match();
    return m && m->ball ? m->ball->getPosition(0.0f) : nullptr;
}

float SwipeKickUtil::Angle(const Vector3& a, const Vector3& b) {
    const float lengths = std::sqrt(a.sqrMagnitude() * b.sqrMagnitude());
    // Guards the division: a zero vector has no direction, and 0 / 0 would give NaN.
    if (lengths < 1e-15f) return 0.0f;
    // Rounding can push the quotient of parallel vectors just past 1, where acos returns NaN. For
    // (1, 0, 0) and (1, 0, 1) it is 1 / 1.414 = 0.707, which gives 45 degrees.
    const float c = std::clamp(Vector3::Dot(a, b) / lengths, -1.0f, 1.0f);
    return std::acos(c) * kRadToDeg;
}

void SwipeKickUtil::AddPlayerColliders() {
    forEachNextTeamCollider([](GameObject& go) {
        // Makes repeated calls harmless: a capsule already there keeps its size and its on or off
        // state.
        if (go.GetComponent<CapsuleCollider>()) return;
        auto* c = go.AddComponent<CapsuleCollider>();
        // On an unscaled model the capsule reaches from 0.6 below its origin to 2.4 above, since
        // half the height is 1.5. The generous radius lets a touch beside the body count.
        c->center = {0.0f, 0.9f, 0.0f};
        c->radius = 1.25f;
        c->height = 3.0f;
        c->SetEnabled(false);
    });
}

void SwipeKickUtil::EnablePlayerColliders() {
    forEachNextTeamCollider([](GameObject& go) {
        if (auto* c = go.GetComponent<CapsuleCollider>()) c->SetEnabled(true);
    });
}

void SwipeKickUtil::DisablePlayerColliders() {
    forEachNextTeamCollider([](GameObject& go) {
        if (auto* c = go.GetComponent<CapsuleCollider>()) c->SetEnabled(false);
    });
}

std::optional<SwipeKickUtil::PlayerTouchInfo> SwipeKickUtil::GetPlayerTouched(const ME::InteractionPause& pause,
                                                                               const Vector3& screenPos,
                                                                               const render::Camera& camera) {
    const std::optional<RaycastHit> hit = GetObjectTouched(screenPos, camera);
    if (!hit || !hit->gameObject || !pause.chain) return std::nullopt;
    cTeam* team = teamOf(pause.chain->team);
    if (!team) return std::nullopt;
    for (int number : team->getPlayersOnPitch(nullptr)) {
        cPlayer* player = team->players.get(number);
        // The cast knows no sides, so the hit object is matched against the on-pitch players of
        // the pause's side. A hit on anyone else ends as no touch, even if a player of that side
        // stands behind, because the cast returns the nearest capsule only.
        if (player && PlayerObjectOf(*player) == hit->gameObject) return PlayerTouchInfo{*hit, player};
    }
    return std::nullopt;
}

std::optional<RaycastHit> SwipeKickUtil::GetObjectTouched(const Vector3& screenPos, const render::Camera& camera) {
    const render::Ray ray = camera.ScreenPointToRay({screenPos.x, screenPos.y, screenPos.z + 1.0f});
    return SwipeKickRaycast::Cast(ray, SwipeKickRaycast::PITCH_PLAYERS);
}

std::optional<RaycastHit> SwipeKickUtil::GetFloorHit(const Vector3& screenPos, const render::Camera& camera) {
    const render::Ray ray = camera.ScreenPointToRay({screenPos.x, screenPos.y, screenPos.z + 1.0f});
    return SwipeKickRaycast::Cast(ray, SwipeKickRaycast::PITCH_MARKINGS);
}

cPlayer* SwipeKickUtil::GetClosestPlayerToPoint(const ME::InteractionPause& pause, const Vector3& scenePos) {
    cPlayer* best = nullptr;
    float bestD = std::numeric_limits<float>::infinity();
    if (!pause.chain) return best;
    forEachModelOnPitch(pause.chain->team, [&](cPlayer& player, const Vector3& at) {
        const float d = (at - scenePos).sqrMagnitude();
        // Strictly less, so of two players equally far away the earlier one in the side's order is
        // kept.
        if (d < bestD) {
            bestD = d;
            best = &player;
        }
    });
    return best;
}

float SwipeKickUtil::GetClosestPlayerDistanceToPoint(TeamID side, const Vector3& scenePos) {
    float best = std::numeric_limits<float>::infinity();
    // The result stays squared: a nearest model 3 units away gives 9, so callers must compare it
    // with squared limits.
    forEachModelOnPitch(side, [&](cPlayer&, const Vector3& at) { best = std::min(best, (at - scenePos).sqrMagnitude()); });
    return best;
}

std::optional<Vector3> SwipeKickUtil::GetClosestPlayerDistanceToPointWithinSwipeArea(TeamID side,
                                                                                    const Vector3& scenePos) {
    std::optional<Vector3> best;
    float bestD = std::numeric_limits<float>::infinity();
    forEachModelOnPitch(side, [&](cPlayer&, const Vector3& at) {
        const float d = (at - scenePos).sqrMagnitude();
        // The lower bound leaves out a player standing at the point itself: 0.6 units away is 0.36
        // and skipped, 0.8 is 0.64 and passes. The area test comes last because it looks up the
        // target and the goal each time.
        if (d > 0.5f && d < bestD && IsPointInSwipeArea(at, side)) {
            bestD = d;
            best = at;
        }
    });
    return best;
}

bool SwipeKickUtil::IsPointInSwipeArea(const Vector3& point, TeamID side) {
    const std::optional<Vector3> target = SwipeTarget ? SwipeTarget() : std::nullopt;
    if (!target) return false;
    ME::v3d* goal = AttackedGoal(side);
    if (!goal) return false;
    const Vector3 g = goal->toVector3(true);
    // The angle is measured at the target, between the goal and the point. With the target at the
    // origin and the goal along x, the point (10, 0, 20) lies at 63.4 degrees and is inside, (10,
    // 0, 30) at 71.6 and outside. A point on the target itself gives 0 and counts as inside.
    return std::fabs(Angle(g - *target, point - *target)) < 70.325f;
}

bool SwipeKickUtil::IsPointInSwipeAreaServer(const Vector3& target, const Vector3& point, TeamID side) {
    ME::v3d* goal = AttackedGoal(side);
    if (!goal) return false;
    const Vector3 g = goal->toVector3(true);
    // The limit is wider than in IsPointInSwipeArea, so for the same target and goal whatever
    // passes there passes here too; 71.6 degrees passes only here.
    return std::fabs(Angle(g - target, point - target)) < 72.5f;
}

bool SwipeKickUtil::InsideGoalMouth(const ME::v3d& goal, const Vector3& target) {
    cMatch* m = Match();
    if (!m || !m->matchSetup || !m->matchSetup->dimensions.goal) return false;
    const ME::v3d& dims = *m->matchSetup->dimensions.goal;
    const float width = dims.vy, depth = dims.vx;
    // From here on the test is in pitch coordinates, hence the negated z.
    const float px = target.x, py = -target.z;
    // Three quarters of the width to each side of the goal's centre: a width of 8 around vy = 0
    // accepts py between -6 and 6, both ends excluded.
    if (!(py > goal.vy - 0.75f * width && py < goal.vy + 0.75f * width)) return false;
    // With the goal at 52 and a depth of 2, px must exceed 50. There is no far bound, so a target
    // well behind the goal still counts.
    if (goal.vx > 0.0f) return px > goal.vx - depth;
    if (goal.vx < 0.0f) return px < goal.vx + depth;
    return false;
}

bool SwipeKickUtil::IsShotAtGoal(TeamID side, const Vector3& target) {
    ME::v3d* goal = AttackedGoal(side);
    return goal && InsideGoalMouth(*goal, target);
}

bool SwipeKickUtil::IsShotAtGoalAndPlayerInBox(ME::InteractionPause& pause, const Vector3& start,
                                               const Vector3& target) {
    using Stage = KickTutorialGate::eStage;
    const Stage stage = KickTutorialGate::Current().GetStage(pause);
    // The tutorial stage is asked first, so in these stages no position can count as a shot.
    if (stage == Stage::PassTap || stage == Stage::PassDragOnto || stage == Stage::Dribble) return false;
    cMatch* m = Match();
    ME::v3d* goal = pause.chain ? AttackedGoal(pause.chain->team) : nullptr;
    if (!m || !m->matchSetup || !goal) return false;
    const float depth = m->matchSetup->dimensions.penaltyarea.x;
    const float width = m->matchSetup->dimensions.penaltyarea.y;
    const float sx = start.x, sy = -start.z;
    // Six tenths of the width to each side is the area enlarged by a fifth: a width of 40 allows
    // 24 each way.
    if (sy < goal->vy - 0.6f * width || sy > goal->vy + 0.6f * width) return false;
    if (goal->vx > 0.0f) {
        // With the goal at 52 and a depth of 16, the start must lie from 32.8 to 52; the other
        // branch mirrors this for a goal at negative x. A goal at x = 0 also takes that branch,
        // but InsideGoalMouth then turns it down.
        if (sx < goal->vx - 1.2f * depth || sx > goal->vx) return false;
    } else if (sx < goal->vx || sx > goal->vx + 1.2f * depth) {
        return false;
    }
    return InsideGoalMouth(*goal, target);
}

bool SwipeKickUtil::IsPositionCloseToGoal(const Vector3& scenePos) {
    // Both bounds must hold, near an end and away from the middle: (48, 0, 12) passes, (48, 0, 5)
    // does not.
    return std::fabs(scenePos.x) >= 47.0f && std::fabs(-scenePos.z) >= 11.0f;
}

bool SwipeKickUtil::IsSpecialEngineState(int engineState) {
    using S = ME::engineStates;
    switch (engineState) {
        case S::KICK_OFF:
        case S::THROW_IN:
        case S::GOAL_KICK:
        case S::CORNER:
        case S::FREE_KICK:
        case S::PENALTY:
        case S::KEEPER_KICK:
        case S::KEEPER_KICK_PREPARE:
        case S::KICK_OFF_PREPARE:
        case S::THROW_IN_PREPARE:
        case S::GOAL_KICK_PREPARE:
        case S::CORNER_PREPARE:
        case S::PENALTY_PREPARE:
        case S::KICK_OFF_DECISION:
        case S::FREE_KICK_PREPARE:
            return true;
        // Any number not listed, even one that is no engine state, counts as not special.
        default:
            return false;
    }
}

}  // namespace GVX
