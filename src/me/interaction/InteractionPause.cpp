// One interaction pause: its making, its resolution, the swipe it is
// answered with and the input it makes itself when the time runs out.
#include "me/flow/cMatch.h"
#include "me/flow/cSoccerEngine.h"
#include "me/flow/engineStates.h"
#include "me/geometry/cRand.h"
#include "me/interaction/MatchInputLongPass.h"
#include "me/interaction/MatchInputShoot.h"
#include "me/interaction/MatchInteractions.h"
#include "me/pitch/cBall.h"
#include "me/pitch/cPlaces.h"
#include "me/player/cPlayer.h"
#include "me/setup/cMatchSetup.h"
#include "me/team/cTeam.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace ME {

namespace {

using eType = eInteractionType;
using eAction = InteractionOverlay::eAction;

bool isSide(TeamID t) { return t == TeamID::HOME || t == TeamID::AWAY; }

// The side's team, or none while the match has no such side.
cTeam* sideTeam(cMatch* m, TeamID t) {
    if (!m || !isSide(t)) return nullptr;
    auto it = m->teams.find(t);
    return it == m->teams.end() ? nullptr : it->second.get();
}

// Swipes are turned into kicks by the touch layer, which installs its
// operations; a process without one cannot decide them.
[[noreturn]] void noTouchLayer(const char* operation) {
    throw std::logic_error(std::string("InteractionPause::PerformAction: InteractionOverlay::") + operation +
                           " is not installed (no touch layer runs on this thread)");
}

}  // namespace

InteractionPause::InteractionPause(eType type, InteractionChain* chain_, std::int32_t engineState_,
                                   std::int32_t timelineID_, float pauseTime_, float stateTime_, float duration_,
                                   v3d* position_, v3d* endPosition_, cPlayer* player_, float aftermath)
    : timelineID(timelineID_),
      engineState(engineState_),
      pauseTime(pauseTime_),
      stateTime(stateTime_),
      duration(duration_),
      chain(chain_),
      position(position_),
      endPosition(endPosition_),
      player(player_) {
    if (!chain) throw std::invalid_argument("InteractionPause: a pause needs its chain");
    interactions = chain->interactions;
    cMatch* m = match();
    if (m && m->matchMode != cMatch::Mode::Client) {
        // The tutorial's scripted kicks have fixed targets.
        if (engineState == engineStates::TUTORIAL_SHOOT) {
            endPosition = makeRef<v3d>(-52.0f, 0.0f, 0.0f);
        } else if (engineState == engineStates::TUTORIAL_SECOND_PASS) {
            if (m->tutDribbled) {
                if (!position)
                    throw std::invalid_argument("InteractionPause: the tutorial pass needs its kick position");
                endPosition = makeRef<v3d>(position->vx - 10.0f, position->vy - 10.0f, position->vz);
            } else {
                endPosition = m->tutDribbleTarget;
            }
        }
    }
    const cTeam* side = sideTeam(m, chain->team);
    botPause = side && side->isBot;
    beforePauseInteractionType = type;
    GeneratePauseID();
    finishTime = pauseTime + aftermath;
    pauseRemaining = duration;
    slowMoSpeed = 1.0f / duration;
}

cMatch* InteractionPause::match() const { return interactions ? interactions->match : nullptr; }

void InteractionPause::GeneratePauseID() {
    if (!interactions) throw std::logic_error("InteractionPause::GeneratePauseID: the pause belongs to no registry");
    pauseID = interactions->TakePauseID();
}

void InteractionPause::SetInteracted(eType type) {
    interacted = true;
    afterPauseInteractionType = type;
    pauseRemaining = 0.0f;
    cMatch* m = match();
    const cMatch::Mode mode = m ? m->matchMode : cMatch::Mode::Standalone;
    if (mode != cMatch::Mode::Client && interactions) {
        interactions->interactedPauses.emplace_back(pauseID, type);
        interactions->interactedPausesHistory.emplace_back(pauseID, type);
    }
    const EngineHooks& hooks = m ? m->hooks() : EngineHooks::headless();
    if (mode != cMatch::Mode::Server && !hooks.LaunchingTutorial() && InteractionOverlay::HideTimer)
        InteractionOverlay::HideTimer(pauseID);
}

bool InteractionPause::IsShotAllowed() const {
    switch (engineState) {
        case engineStates::KICK_OFF:
        case engineStates::THROW_IN:
        case engineStates::GOAL_KICK:
        case engineStates::CORNER:
        case engineStates::KEEPER_KICK:
        case engineStates::KEEPER_KICK_PREPARE:
        case engineStates::KICK_OFF_PREPARE:
        case engineStates::THROW_IN_PREPARE:
        case engineStates::GOAL_KICK_PREPARE:
        case engineStates::CORNER_PREPARE:
        case engineStates::KICK_OFF_DECISION:
            return false;
        default:
            return true;
    }
}

bool InteractionPause::IsShotWithinRange() const {
    cMatch* m = match();
    if (!m) throw std::logic_error("InteractionPause::IsShotWithinRange: the pause belongs to no match");
    if (!isSide(m->teamInPlay)) return false;
    cPlayer* onBall = m->team(m->teamInPlay)->players.get(m->playerOnBall);
    if (!onBall) return false;
    return v3d::dist(m->ball->getPosition(0.0f), onBall->GetOppositionGoalPos()) < 50.0f;
}

std::optional<eAction> InteractionPause::PerformAction(bool timeout, const InteractionOverlay::SwipeData& swipe) {
    if (!InteractionOverlay::PerformAction)
        noTouchLayer("PerformAction");

    const bool targeted = swipe.PlayerNum >= 0;
    eType expected = beforePauseInteractionType;
    std::optional<eAction> action;
    if (swipe.Dribble) {
        action = eAction::Dribble;
    } else {
        if (!targeted || expected == eType::Pass) {
            if (IsShotAllowed() && IsShotWithinRange()) {
                if (!InteractionOverlay::IsShotAtGoal)
                    noTouchLayer("IsShotAtGoal");
                if (InteractionOverlay::IsShotAtGoal(chain ? chain->team : TeamID::UNDEFINED, swipe.HitPoint))
                    action = eAction::Shoot;
            }
        } else {
            // A swipe onto a team-mate is a pass, whatever kick was expected.
            expected = eType::Pass;
        }
        if (!action) {
            switch (expected) {
                case eType::Shot:
                case eType::FreeKick:
                case eType::Penalty:
                    action = timeout ? eAction::AutoShoot : eAction::Pass;
                    break;
                case eType::Pass:
                case eType::LongBall:
                    if (timeout) {
                        action = eAction::AutoPass;
                    } else if (targeted) {
                        action = eAction::PassPlayer;
                    } else {
                        if (!InteractionOverlay::IsShotAtGoalAndPlayerInBox)
                            noTouchLayer("IsShotAtGoalAndPlayerInBox");
                        const bool shot =
                            InteractionOverlay::IsShotAtGoalAndPlayerInBox(this, swipe.StartHitPoint, swipe.HitPoint);
                        action = shot ? eAction::Shoot : eAction::Pass;
                    }
                    break;
                case eType::Dribble:
                    action = eAction::Dribble;
                    break;
                default:
                    // No kick for the rest (time-outs, goal kicks, corners
                    // nobody was picked for, codes from elsewhere): the pause
                    // stays open.
                    break;
            }
        }
    }
    if (action) InteractionOverlay::PerformAction(this, *action, swipe);
    return action;
}

void InteractionPause::TimedOut() {
    if (interacted || input) return;
    cMatch* m = match();
    if (!m || !interactions) throw std::logic_error("InteractionPause::TimedOut: the pause belongs to no match");
    if (!m->matchSetup || !m->soccerEngine)
        throw std::logic_error("InteractionPause::TimedOut: the match is not initialised");
    if (!position || !endPosition)
        throw std::logic_error("InteractionPause::TimedOut: the pause has no kick positions");
    const cMatchSetup& setup = *m->matchSetup;
    const float halfWidth = setup.dimensions.goal->vy / 2.0f + 1.0f;
    const float height = setup.dimensions.goal->vz + 1.0f;

    Ref<v3d> zero = makeRef<v3d>(0.0f, 0.0f, 0.0f);
    Ref<MatchInput> made;
    switch (beforePauseInteractionType) {
        case eType::Shot:
        case eType::Penalty: {
            Ref<v3d> target = makeRef<v3d>(endPosition->vx, endPosition->vy, endPosition->vz);
            // The miss is aimed at the goal line level with the planned end:
            // a shot blocked by a player by the kicker was planned to end
            // beside the ball, and a target there, struck at shot speed, is a
            // lob straight up, tens of metres high.
            target->vx = std::copysign(cSoccerEngine::pitchHalfLength, target->vx);
            if (std::fabs(target->vy) < halfWidth && target->vz < height) {
                // A shot that would go in is pushed out to the edge of a frame
                // 1 m wider and higher than the goal, along its direction from
                // the goal centre.
                Ref<v3d> dir = makeRef<v3d>(0.0f, target->vy, target->vz);
                v3d::normalize(dir, false);
                const float larger = std::max(std::fabs(dir->vy), std::fabs(dir->vz));
                if (larger > 0.0f) {
                    target->vy = dir->vy / larger * halfWidth;
                    target->vz = dir->vz / larger * height;
                } else {
                    // Aimed at the goal centre itself (penalties and the
                    // shoot-out): the direction is undefined, so the miss goes
                    // over the middle of the bar.
                    target->vy = 0.0f;
                    target->vz = height;
                }
            }
            made = makeRef<MatchInputShoot>(stateTime, target, zero, 0.0f);
            break;
        }
        case eType::Corner: {
            if (!player) throw std::logic_error("InteractionPause::TimedOut: a corner pause without its taker");
            // A long ball into the box, its height and width drawn.
            cRand& rand = *m->soccerEngine->rand;
            const float a = rand.Float();
            const float b = rand.Float();
            const float sx = position->vx >= 0.0f ? 1.0f : -1.0f;
            const float sy = position->vy >= 0.0f ? 1.0f : -1.0f;
            Ref<v3d> target = makeRef<v3d>(sx * 52.0f, sy * 19.0f * b, setup.dimensions.goal->vz + 5.0f * a);
            Ref<v3d> curl = player->getCrossCurl(position, 0.0f);
            made = makeRef<MatchInputLongPass>(stateTime, target, curl, 0.5f);
            break;
        }
        default: {
            if (!chain || !isSide(chain->team))
                throw std::logic_error("InteractionPause::TimedOut: the pause's chain has no side");
            cTeam* opposition = m->team(cSoccerEngine::otherTeam(chain->team));
            const int receiverNum = opposition->getClosePlayer(endPosition, 0.0f, nullptr);
            cPlayer* receiver = opposition->players.get(receiverNum);
            if (!receiver) throw std::logic_error("InteractionPause::TimedOut: the opposition has nobody to pass to");
            // The strike range cut to its lower half: a pass the opponent takes.
            const cRange& strike = setup.kick.strike;
            Ref<v3d> target =
                receiver->receiveBallPos(position, strike.min, strike.min + (strike.max - strike.min) / 2.0f, 0.0f);
            made = makeRef<MatchInputPass>(stateTime, target, zero, 0.5f, true, true);
            break;
        }
    }
    made->SetPauseID(pauseID);
    if (interactions->AddInput(made, chain ? chain->team : TeamID::UNDEFINED)) SetInteracted(eType::Timeout);
}

}  // namespace ME
