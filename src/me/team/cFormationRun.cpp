// One player's open-play formation target and run. The target is his place
// in his side's shape report, the keeper's own place, or the target of the
// run his attacking decision makes. The run's speed gives up part of the gap
// between his sprint and a walk by how far he has to go, his line and role,
// where the ball is, the side's patience, and who he presses or marks.
#include "me/team/cFormation.h"

#include "me/flow/cMatch.h"
#include "me/flow/cSoccerEngine.h"
#include "me/flow/engineStates.h"
#include "me/geometry/cGameutil.h"
#include "me/geometry/cRand.h"
#include "me/geometry/cRun.h"
#include "me/geometry/cRunSection.h"
#include "me/player/cPlayer.h"
#include "me/player/cPlayerDecisions.h"
#include "me/setup/cInstructions.h"
#include "me/setup/cMatchSetup.h"
#include "me/team/ShapeMath.h"
#include "me/team/cTeam.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace ME {

using shape::clamp01;
using shape::clampf;
using shape::lerp;
using TacticalPos = MatchdayTacticsData::TacticalPos;
using PlayerRoles = MatchdayTacticsData::PlayerRoles;

namespace {

// Whether the player's tactical position is one of Set: the comparisons
// written out, which the compiler folds into one test where it can.
template <TacticalPos... Set>
bool isAny(const cPlayer* p) {
    const TacticalPos pos = p->currentTacticalPos;
    return ((pos == Set) || ...);
}

// The attacking decisions whose run target replaces the formation place.
bool makesRun(int decision) {
    switch (static_cast<eAttackingDecisions>(decision)) {
        case eAttackingDecisions::FORWARD_RUN_PEEL_AWAY:
        case eAttackingDecisions::FORWARD_RUN_BETWEEN_LINES:
        case eAttackingDecisions::FORWARD_RUN_MIDFIELD:
        case eAttackingDecisions::RUN_INTO_BOX:
        case eAttackingDecisions::SHOW_FOR_PASS:
        case eAttackingDecisions::LOOK_FOR_SPACE:
        case eAttackingDecisions::SUPPORT_PLAYER_ON_BALL:
            return true;
        default:
            return false;
    }
}

bool attackingSet(const cPlayer* p) {
    return p->playerDecisions && p->playerDecisions->decisionSet == eDecisionSet::ATTACKING;
}

}  // namespace

Ref<v3d> cFormation::CalculateFormationPosition(cPlayer* player, v3d* ballPos, cFormationOptions* /*options*/) {
    cTeam* team = player->team;
    if (!team) throw std::logic_error("cFormation::CalculateFormationPosition: the player belongs to no side");
    bool convertToPitchSpace = true;
    if (!player->formationPosition) player->formationPosition = makeRef<v3d>();

    const bool charging = player->currentFormationData.formationAction == formationActions::KEEPER_CHARGE;
    if (player->teamPos == 1 && !charging) {
        CalculateKeeperFormationPosition(player, ballPos);
    } else {
        const cPlayerDecisions* decisions = player->playerDecisions.get();
        if (attackingSet(player) && makesRun(decisions->bestDecisionIndex) && decisions->bestDecisionIndex >= 0 &&
            static_cast<std::size_t>(decisions->bestDecisionIndex) < decisions->results.size()) {
            const cDecisionResult& run = *decisions->results[static_cast<std::size_t>(decisions->bestDecisionIndex)];
            player->formationPosition->vx = run.positionData.runTarget.x;
            player->formationPosition->vy = run.positionData.runTarget.y;
            convertToPitchSpace = !run.positionData.pitchSpace;
        } else {
            const std::vector<v2d>& places = team->formationReport.formationPositions;
            const std::size_t index = static_cast<std::size_t>(player->teamPos - 1);
            if (player->teamPos < 1 || index >= places.size())
                throw std::out_of_range("cFormation::CalculateFormationPosition: no shape place for the player");
            player->formationPosition->vx = places[index].x;
            player->formationPosition->vy = places[index].y;
        }
    }

    // The two copies are pitchPos's and clone's draws, into the player's last
    // ones while nobody else holds them (v3dCache::GetOwn).
    if (convertToPitchSpace) {
        Ref<v3d> p = v3d::cache.GetOwn(player->formationPitchPos);
        v3d::copy(player->formationPosition, p);
        player->formationPitchPos = v3d::pitchPos(team->goalDirection, p, false);
    } else {
        player->formationPitchPos = player->formationPosition;
    }
    Ref<v3d> last = v3d::cache.GetOwn(player->lastFormationFromBallPos);
    v3d::copy(player->formationPitchPos, last);
    player->lastFormationFromBallPos = last;
    return player->formationPitchPos;
}

float cFormation::MakeFormationRun(cPlayer* player, v3d* ballPos, cFormationOptions* options) {
    cTeam* team = player->team;
    if (!team) throw std::logic_error("cFormation::MakeFormationRun: the player belongs to no side");
    cMatch* m = team->match();
    const float dur = m->nextStateTime - m->time;
    const float dir = static_cast<float>(team->goalDirection);
    Ref<v3d> target = player->formationPitchPos;
    if (!target) throw std::logic_error("cFormation::MakeFormationRun: the player has no formation target");

    // A run of his own this state stands; his target becomes where it ends.
    const indyTypes indy = player->getIndyType(0.0f);
    if (player->moved && (indy == indyTypes::NONE || indy == indyTypes::OCCUPIED)) {
        if (player->run) {
            Ref<v3d> end = cRun::position(player->run, player->run->stop);
            target->vx = end->vx;
            target->vy = end->vy;
        }
        player->makingIndependentRun = true;
        player->formationPosChanged = true;
        player->formationSpeed = dur > 0.0f ? v3d::dist(player->startPosition, player->getPosition(dur)) / dur : 0.0f;
        return 0.0f;
    }

    player->formationPosChanged = true;
    player->willMakeFormationRun = true;
    const bool inPossession = m->teamInPlay == team->homeAway;
    const float dist = v3d::dist(player->startPosition, target);
    float lo = 0.1f;
    float hi = 0.9f;
    float range = lerp(0.8f, 1.0f, team->patience);
    const float ballX = ballPos->vx;
    const float startX = player->startPosition->vx * dir;
    const float targetX = target->vx * dir;

    if (isAny<TacticalPos::AM, TacticalPos::AMLR, TacticalPos::FC, TacticalPos::FLR>(player)) {
        lo = 0.0f;
        hi = 0.7f;
        if (inPossession) range = std::min(lerp(0.5f, 1.0f, team->patience), lerp(0.2f, 1.0f, ballX - targetX / 26.0f));
    }

    // The share of the gap between his sprint and 3 m/s that he gives up.
    float r = 1.0f - clampf(dist / (range * (player->wideAttackingInfluence > 0.4f ? 12.0f : 15.0f)), lo, hi);

    if (isAny<TacticalPos::GK, TacticalPos::DC, TacticalPos::DLR, TacticalPos::DM>(player)) {
        const float s = ballX - startX;
        r = inPossession ? clampf(s * 0.25f, 0.3f, r) : clampf(s / 3.0f, 0.0f, r);
    }

    // Runners from behind the ball get forward quickly.
    if (isAny<TacticalPos::MC, TacticalPos::AM, TacticalPos::AMLR, TacticalPos::FLR, TacticalPos::FC>(player) &&
        startX < ballX && targetX > ballX - 2.0f) {
        const PlayerRoles role = player->currentTacticalRole;
        if ((player->currentTacticalPos == TacticalPos::MC &&
             (role == PlayerRoles::PLAYMAKER || role == PlayerRoles::BOX_TO_BOX)) ||
            player->currentTacticalPos == TacticalPos::AMLR)
            r = std::min(r, 0.2f);
        else if (player->currentTacticalPos == TacticalPos::AM || player->currentTacticalPos == TacticalPos::FLR)
            r = std::min(r, 0.1f);
        else if (player->currentTacticalPos == TacticalPos::FC)
            r = 0.0f;
    }

    switch (player->currentTacticalRole) {
        case PlayerRoles::STOPPER:
        case PlayerRoles::GENERAL_DEF:
        case PlayerRoles::BALL_PLAYING_DEF:
            if (inPossession) r += (1.0f - r) * 0.3f;
            break;
        case PlayerRoles::WINGER:
        case PlayerRoles::ADV_PLAYMAKER:
        case PlayerRoles::SUPPORT_STRIKER:
        case PlayerRoles::TARGET_MAN:
        case PlayerRoles::FINISHER:
        case PlayerRoles::WIDE_FORWARD:
        case PlayerRoles::DEEP_LYING_FORWARD:
        case PlayerRoles::GENERAL_FORWARD:
            if (!inPossession) r += (1.0f - r) * 0.5f;
            break;
        default:
            break;
    }

    const formationActions action = player->currentFormationData.formationAction;
    if (player->currentTacticalPos == TacticalPos::GK) r = 0.2f;
    if (m->engineState == engineStates::KEEPER_MAKING_SAVE &&
        (m->nextEngineState == engineStates::KEEPER_KICK_PREPARE || m->nextEngineState == engineStates::OUT_OF_PLAY))
        r = 0.9f;
    if (action == formationActions::MAKE_RUN) r = 0.1f;
    if (team->formationReport.defendersSprint) {
        if (isAny<TacticalPos::DM, TacticalPos::DMLR>(player)) r = std::min(r, 0.2f);
        if (isAny<TacticalPos::DC, TacticalPos::DLR>(player)) r = 0.0f;
    }

    const float sprint = player->maxSpeed(true);
    float speed = lerp(sprint, 3.0f, r);

    cPlayer* t = player->currentFormationData.formationActionTargetPlayer;
    if (player->formationRunSpeed != 0.0f && action == formationActions::NONE) {
        speed = clampf((dist - 15.0f) / 50.0f * 5.0f + 3.0f, 3.0f, 8.0f);
    } else if (t && action == formationActions::PRESSURE_POB) {
        const int pressing = team->instructionsInForce().pressingid.value;
        float d = 67.0f, c = 47.0f;
        if (pressing == 1) {
            d = 42.0f;
            c = 26.5f;
        } else if (pressing == 2) {
            d = 57.0f;
            c = 27.333332f;
        } else if (pressing == 3) {
            d = 69.33333f;
            c = 42.333332f;
        }
        const float k = clamp01((d - (ballX + 52.0f)) / (d - c));
        const float low = lerp(cMatchSetup::PRESSURE_PLAYER_MIN_SPEED_LOW.value,
                               cMatchSetup::PRESSURE_PLAYER_MIN_SPEED_HIGH.value, k);
        const float high = lerp(cMatchSetup::PRESSURE_PLAYER_MAX_SPEED_LOW.value,
                                cMatchSetup::PRESSURE_PLAYER_MAX_SPEED_HIGH.value, k);
        const float x0 = startX;
        const float tx = t->startPosition->vx * dir;
        const bool wide = isAny<TacticalPos::DLR, TacticalPos::DMLR, TacticalPos::MLR>(player);
        const float a = lerp(x0 + (wide ? -4.0f : -2.0f), x0, k);
        const float b = lerp(x0 + (wide ? 2.0f : 5.0f), x0 + (wide ? 6.0f : 10.0f), k);
        float g = 1.0f - (a - tx) / (a - b);
        if (tx > 17.333332f) g *= cMatchSetup::PRESSURE_PLAYER_FINAL_THIRD_MULTIPLIER.value;
        const float w = cMatchSetup::PRESSURE_PLAYER_SMOOTHNESS_MARKING_THREAT.value;
        speed = lerp(low * 6.0f, sprint * high, std::min(clamp01(g) + t->threat * w, 1.0f));
    } else if (t && action == formationActions::MARKING) {
        const float theta = std::max(t->threat, 0.0f);
        const float tx = t->startPosition->vx * dir;
        if (startX > tx - 2.0f) {
            speed = lerp(speed, std::min(t->formationSpeed * 1.1f, sprint), theta);
        } else {
            const float keepUp = dur > 0.0f ? dist / dur : sprint;
            speed = clampf(keepUp * lerp(0.5f, 1.0f, t->threat), 1.8000001f, sprint);
        }
    }
    speed = std::max(0.1f, speed);

    if (attackingSet(player)) {
        // Runners hold back a little when the side is patient and the man on
        // the ball no threat; one draw for every such player.
        const float u = team->soccerEngine->rand->Float();
        const float onBallThreat = m->playerWithBall ? m->playerWithBall->threat : 0.0f;
        const float factor =
            cGameutil::ApplyWeight(ballX > 17.333332f ? 0.4f : 0.7f, std::max(1.0f - team->patience, onBallThreat));
        float g = -1.0f, f0 = 0.0f;
        switch (static_cast<eAttackingDecisions>(player->playerDecisions->bestDecisionIndex)) {
            case eAttackingDecisions::FORWARD_RUN_PEEL_AWAY: g = 0.6f; f0 = 0.2f; break;
            case eAttackingDecisions::FORWARD_RUN_BETWEEN_LINES: g = 0.45f; f0 = 0.4f; break;
            case eAttackingDecisions::FORWARD_RUN_MIDFIELD: g = 0.55f; f0 = 0.25f; break;
            case eAttackingDecisions::RUN_INTO_BOX:
            case eAttackingDecisions::OVERLAPPING_RUN: g = 0.5f; f0 = 0.4f; break;
            case eAttackingDecisions::SHOW_FOR_PASS:
            case eAttackingDecisions::LOOK_FOR_SPACE: g = 0.6f; f0 = 0.3f; break;
            default: break;
        }
        if (g >= 0.0f) speed = std::min(speed, (factor * g + f0 + u * 0.1f) * sprint);
    }
    player->formationSpeed = speed;

    float runtime;
    // Nothing since the type was read changed his intervals.
    if (indy == indyTypes::NONE) {
        // He stands until the run below is added. When he has an old run and
        // no pause is asked for, the append takes that old run back at once
        // (he is on no action of his own, and nothing in between looks at his
        // run), so the standing run is dropped before anything reads it. From
        // empty vector and section pools it is then only new objects made and
        // freed, none of them ever in a pool, and it is not built; with
        // anything in either pool it is built as always, since which objects
        // a draw hands out is behaviour.
        const bool droppedUnseen = player->oldRun && !(options && options->pause) &&
                                   v3d::cache.cacheTotal == 0 && cRunSectionCache::cacheTotal == 0;
        if (!droppedUnseen) player->run = cRun::standStill(player->startPosition, 0.0f);
    }
    if (options && options->pause) {
        const float accel = player->maxAccel();
        player->run = cRun::runToStop(player->startPosition, player->startVelocity, 1.5f * accel);
        const float wait = team->soccerEngine->rand->minMax(*options->pause);
        Ref<v3d> rest = cRun::position(player->run, player->run->stop);
        cRun::addSection(player->run, player->run->stop, rest, v3d::cache.Get());
        player->run->stop += wait;
        player->appendAvoidGoal(target, 1, player->formationSpeed, 0.0f, accel);
        runtime = player->run->stop;
    } else {
        runtime = player->appendRun(target, 1, player->formationSpeed, 0.0f, 0.0f, 1.0f, indy);
    }

    if (options && options->maxTime > 0.0f && runtime > 0.0f && runtime < options->maxTime &&
        player->run->stop > 0.0001f)
        cRun::scale(player->run, options->maxTime / player->run->stop);

    if (player->run->stop == 0.0f) {
        player->playerMoved(false, false);
        runtime = player->move(target, 1, player->formationSpeed, 0.0f, 0.0f, 1.0f);
    }

    if (player->run->stop < dur) cRun::slowToStop(player->run, player->maxAccel() / 1.5f, 5.0f);

    player->runFromFormation = true;
    player->makingIndependentRun = false;
    formationRunMaxTimeTaken = std::max(formationRunMaxTimeTaken, runtime);
    return runtime;
}

}  // namespace ME
