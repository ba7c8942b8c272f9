// Open play: after the handlers of a state, both sides move into their
// shape. Temporary passes place everybody so that the attacking and
// defensive plans can see where the players would end up; their runs are
// taken back before the final passes.
#include "me/team/cTeam.h"

#include "me/flow/cMatch.h"
#include "me/pitch/cBall.h"
#include "me/player/cPlayer.h"
#include "me/team/cFormation.h"

#include <algorithm>
#include <stdexcept>

namespace ME {

void cTeam::formationsToBallPos(cFormationParams& params) {
    cMatch* m = match();
    cTeam* attackers = (params.teamInPlay == TeamID::HOME || params.teamInPlay == TeamID::AWAY)
                           ? m->team(params.teamInPlay)
                           : m->attackers;
    if (!attackers) throw std::logic_error("cTeam::formationsToBallPos: the match has no attacking side");
    cTeam* defenders = attackers->otherTeam;
    if (!defenders) throw std::logic_error("cTeam::formationsToBallPos: the attacking side has no opponents");
    const float time = params.time;

    cFormationOptions options;
    options.maxTime = params.time;
    options.destOffside = true;
    options.biasMod = params.attackBias;

    // After a corner or a free kick both sides keep the goal-mouth shape while
    // the ball stays near the goal and nobody holds it.
    if (m->afterGoalmouthDeadball != 0) {
        Ref<v3d> mouth = makeRef<v3d>(static_cast<float>(m->afterGoalmouthDeadball) * 52.0f, 0.0f, 0.0f);
        Ref<v3d> ball = m->ball->getPosition(0.0f);
        if (v3d::dist(ball, mouth) > 22.0f || m->ball->getPlayer(0.0f)) {
            m->afterGoalmouthDeadball = 0;
            m->afterDirectFreekick = false;
        } else {
            const TeamID inPlay = params.team ? params.team->homeAway : params.teamInPlay;
            attackers->formationToCornerBallPos(params.ballPos, inPlay, &options);
            defenders->markPlayers(time, false);
            options.biasMod = params.defenceBias;
            defenders->formationToCornerBallPos(params.ballPos, inPlay, &options);
            m->afterDirectFreekick = false;
            defenders->updateTravel(time);
            attackers->updateTravel(time);
            attackers->updateWorkdone(time);
            defenders->updateWorkdone(time);
            return;
        }
    }

    const bool noPlan = m->NoPlanHappening();
    if (noPlan) attackers->GenerateDecisionSets(true);
    defenders->GenerateDecisionSets(false);
    attackers->GenerateReactionTimes();
    defenders->GenerateReactionTimes();
    attackers->CalculateWidePlayerAttackingInfluences();
    attackers->CalculateFormationPositionLines();
    defenders->CalculateWidePlayerAttackingInfluences();
    defenders->CalculateFormationPositionLines();

    if (noPlan) {
        attackers->PlayersToFormationPositions(params.ballPos, true, &options);
        defenders->PlayersToFormationPositions(params.ballPos, true, &options);
        attackers->StoreStateEndPositions(true);
        defenders->StoreStateEndPositions(false);
        attackers->GenerateThreatLevels();
        defenders->GenerateThreatLevels();
        attackers->BuildAttackingPlan(params);
        attackers->RevertFormationRuns();
        attackers->PlayersToFormationPositions(params.ballPos, true, &options);
        attackers->StoreStateEndPositions(false);
        defenders->BuildDefensivePlan(params);
        defenders->RevertFormationRuns();
        attackers->RevertFormationRuns();
        attackers->PlayersToFormationPositions(params.ballPos, false, &options);
    } else {
        // The attackers keep the runs of the plan on the ball.
        defenders->PlayersToFormationPositions(params.ballPos, true, &options);
        attackers->StoreStateEndPositions(true);
        defenders->StoreStateEndPositions(false);
        attackers->GenerateThreatLevels();
        defenders->GenerateThreatLevels();
        defenders->BuildDefensivePlan(params);
        defenders->RevertFormationRuns();
    }
    defenders->PlayersToFormationPositions(params.ballPos, false, &options);

    defenders->updateTravel(time);
    attackers->updateTravel(time);
    attackers->updateWorkdone(time);
    defenders->updateWorkdone(time);
}

void cTeam::PlayersToFormationPositions(v3d* ballPos, bool isTemporary, cFormationOptions* options) {
    cMatch* m = match();
    cFormationOptions fresh;
    cFormationOptions* opts = options ? options : &fresh;
    const float dir = static_cast<float>(goalDirection);
    const float dur = m->nextStateTime - m->time;

    // A ball that went back from deep in this half is treated as still there.
    Ref<v3d> b = v3d::flattenZ(ballPos, true);
    if (m->teamInPlay == homeAway && m->nextTeamInPlay == homeAway && m->prevBallPos) {
        const float p = m->prevBallPos->vx;
        const float current = m->ball->getPosition(0.0f)->vx;
        if (current * dir < p * dir && p * dir < -15.0f) b->vx = p;
    }
    Ref<v3d> B = v3d::pitchPos(goalDirection, b, true);

    for (int i = 0; i < quickLength(); ++i) {
        cPlayer* p = quickTeamPos[static_cast<std::size_t>(i)];
        if (!p) continue;
        p->formationPosChanged = false;
        p->willMakeFormationRun = false;
        p->formationRunSpeed = opts->speed;
        cFormation::CalculateFormationPosition(p, B, opts);
        cFormation::MakeFormationRun(p, B, opts);
        if (!isTemporary) p->formationReactionTime = std::max(0.0f, p->formationReactionTime - dur);
        if (!p->formationPosChanged) {
            p->formationPosBaseShape = nullptr;
        } else if (isTemporary) {
            // The place without the player's own noise, written into his last
            // one while nobody else holds it (v3d::unheldOrNew), where it
            // cannot be told from a new one; else a new vector, as always.
            const float x = p->formationPitchPos->vx - p->formationNoise.x * dir;
            const float y = p->formationPitchPos->vy - p->formationNoise.y * dir;
            Ref<v3d> base = v3d::unheldOrNew(p->formationPosBaseShape);
            base->vx = x;
            base->vy = y;
            base->vz = 0.0f;
        }
    }
    offsideTrapLine = -52.0f;
}

void cTeam::StoreStateEndPositions(bool storeBall) {
    cMatch* m = match();
    const float interval = std::max(0.01f, m->nextStateTime - m->time);
    // The place is getPosition's draw, into the player's last one while nobody
    // else holds it (v3dCache::GetOwn).
    for (const auto& [position, player] : teamPos) {
        if (!player) continue;
        Ref<v3d> end = v3d::cache.GetOwn(player->stateEndPosition);
        player->stateEndPosition = player->getPositionInto(interval, end);
    }
    if (storeBall && m->ball) m->ball->stateEndPosition = m->ball->getPosition(interval);
}

void cTeam::RevertFormationRuns() {
    for (const auto& [position, player] : teamPos) {
        if (!player || !player->willMakeFormationRun) continue;
        if (!player->isIndependent(0.0f)) player->removeRun();
        player->willMakeFormationRun = false;
    }
}

}  // namespace ME
