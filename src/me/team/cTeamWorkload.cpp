// The per-state chores a side runs over all its players for the match and
// the formation builder: decision sets and reaction times of the off-ball
// decisions, work done, energy and dribble chains, pending travels, run
// stretching, the dribble count, facings, and the developer run checks.
#include "me/team/cTeam.h"

#include "me/flow/cMatch.h"
#include "me/flow/engineStates.h"
#include "me/geometry/cNewRun.h"
#include "me/geometry/cRun.h"
#include "me/geometry/cRunSection.h"
#include "me/player/FacingPlaces.h"
#include "me/player/cPlayer.h"
#include "me/player/cPlayerDecisions.h"

#include <algorithm>
#include <stdexcept>

namespace ME {

namespace {

constexpr float kTravelArrived = 2.0f;
constexpr float kTravelPause = 5.0f;
constexpr float kShortestRun = 0.1f;
constexpr float kShortestWork = 0.01f;

}  // namespace

void cTeam::GenerateDecisionSets(bool attacking) {
    cMatch* m = match();
    const eDecisionSet wanted = attacking ? eDecisionSet::ATTACKING : eDecisionSet::DEFENDING;
    for (int i = 0; i < quickLength(); ++i) {
        cPlayer* p = quickTeamPos[static_cast<std::size_t>(i)];
        if (!p) continue;
        if (!p->makeNewDecision) {
            // A decision of the same kind that still holds is kept.
            cPlayerDecisions* current = p->playerDecisions;
            const bool holds = p->prevDecisionSet == wanted && current && current->decisionDuration > 0.0f &&
                               !(m->nextStateTime > current->decisionTime + current->decisionDuration);
            if (holds) continue;
            p->makeNewDecision = true;
        }
        p->playerDecisions = attacking ? p->attackingPlayerDecisions : p->defendingPlayerDecisions;
        if (p->playerDecisions) p->playerDecisions->Reset();
        p->prevDecisionSet = wanted;
    }
}

void cTeam::GenerateReactionTimes() {
    for (int i = 0; i < quickLength(); ++i) {
        cPlayer* p = quickTeamPos[static_cast<std::size_t>(i)];
        if (p && p->formationReactionTime == 0.0f) p->formationReactionTime = p->GetReactionTime();
    }
}

void cTeam::GenerateAdditionalFactors() {
    CalculateWidePlayerAttackingInfluences();
    CalculateFormationPositionLines();
}

void cTeam::updateWorkdone(float time) {
    const float t = std::max(kShortestWork, time);
    for (const auto& [position, player] : teamPos) {
        if (!player) continue;
        player->updateWorkdone(t);
        player->UpdateEnergy(t);
        player->UpdateDribbleChain(t);
    }
}

// Nothing in the engine creates a travel; these keep such moves honest
// should one exist.
void cTeam::updateTravel(float time) {
    cMatch* m = match();
    const int state = m->engineState;
    if (state != engineStates::PLAYER_IN_CONTROL && state != engineStates::INTERCEPT &&
        state != engineStates::SLIDING_TACKLE) {
        deleteTravels();
        return;
    }
    for (const auto& [position, p] : teamPos) {
        if (!p || !p->travel) continue;
        cTravel& travel = *p->travel;
        if (!travel.dest) throw std::logic_error("cTeam::updateTravel: a travel without a destination");
        if (v3d::dist(p->getPosition(0.0f), travel.dest) < kTravelArrived) {
            p->travel = nullptr;
            continue;
        }
        if (!p->runFromFormation || p->makingIndependentRun || !(travel.startTime < m->time + time)) continue;
        const float accel = p->maxAccel();
        if (travel.startTime > m->time) {
            if (!p->run) throw std::logic_error("cTeam::updateTravel: a player on a formation run has no run");
            p->run->chopEnd(travel.startTime - m->time);
            cRun::append(p, travel.dest, travel.speed, accel, 1, 0.0f);
        } else {
            // Pooled vectors are drawn one at a time, in this order, so every compiler hands out the same ones.
            const float top = p->maxSpeed(true);
            Ref<v3d> vel = p->getVelocity(0.0f);
            Ref<v3d> pos = p->getPosition(0.0f);
            p->run = cRun::moveTo(pos, travel.dest, vel, top, accel);
        }
        cRun::slowToStop(p->run, accel, kTravelPause);
    }
}

void cTeam::deleteTravels() {
    for (const auto& [position, p] : teamPos)
        if (p) p->travel = nullptr;
}

void cTeam::adjustRunSpeeds(float timeTaken) {
    for (const auto& [position, p] : teamPos) {
        if (!p || !p->runFromFormation || !p->run) continue;
        const float end = p->run->stop == 0.0f ? kShortestRun : p->run->stop;
        if (end < timeTaken) cRun::scale(p->run, timeTaken / end);
    }
}

void cTeam::setDribbleCount() {
    slideDribbleCount = match()->action == actions::DRIBBLE ? slideDribbleCount + 1 : 0;
}

void cTeam::updateRotation(float time) {
    // The players read the same places at the ends of the same turns (the
    // ball's, the opponents'); they are worked out once for the side.
    FacingPlaces places;
    for (const auto& [position, p] : teamPos)
        if (p) p->updateRotation(time);
}

void cTeam::setRunUsed() {
    for (const auto& [number, p] : players)
        if (p && p->run) p->run->used = true;
}

void cTeam::checkTeamRunIntegrity() {
    for (const auto& [number, p] : players) {
        if (!p || !p->newRun) continue;
        for (const Ref<cRunSection>& section : p->newRun->sections)
            if (section) p->newRun->position(section->t);
    }
}

}  // namespace ME
