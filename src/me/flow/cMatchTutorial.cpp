// The guided tutorial match: engine states 700 to 799 replace open play by a
// scripted move of the user's side. A first pass, a second pass or a dribble
// to a marker, then a shot, each kick taken at an interaction pause where the
// user swipes. The scripted players get ready-made plans; the normal
// orchestration plays them, so the user's swipe overrides them exactly as it
// overrides a kick in a match.
#include "me/flow/cMatch.h"

#include "me/interaction/MatchInteractions.h"
#include "me/pitch/cBall.h"
#include "me/player/cActions.h"
#include "me/player/cPlayResult.h"
#include "me/player/cPlayer.h"
#include "me/team/cTeam.h"

#include <stdexcept>
#include <string>

namespace ME {

namespace {

// The tutorial hands the scripted players their plans and lets them play them.

// A pass plan of the player to the receiver over the interval, with no control information.
Ref<cPlan> tutPass(cPlayer& p, cPlayer* receiver, float interval) { return p.TutPass(nullptr, receiver, interval); }

// A shot plan of the player towards the receiver over the interval, with no control information.
Ref<cPlan> tutShoot(cPlayer& p, cPlayer* receiver, float interval) { return p.TutShoot(nullptr, receiver, interval); }

// The on-ball player plays his current plan (or the user's input) for the
// state; without a plan the state has no player result, an empty one.
Ref<cPlayResult> orchestrate(cPlayer& p) {
    Ref<cPlayResult> r = p.orchestrate();
    return r ? r : makeRef<cPlayResult>();
}

// One dribble action from the ball towards the destination, with intent
// KNOCK_AND_RUN over 3 m.
Ref<cPlan> dribblePlan(v3d* from, v3d* destination) {
    Ref<v3d> direction = makeRef<v3d>(destination->vx - from->vx, destination->vy - from->vy, 0.0f);
    v3d::normalize(direction, false);
    Ref<cActionDribble> touch = makeRef<cActionDribble>(direction);
    touch->intent = DribbleIntent::KNOCK_AND_RUN;
    touch->distance = 3.0f;
    Ref<cPlan> plan = makeRef<cPlan>(subPlan::DRIBBLE);
    plan->actions.push_back(touch);
    return plan;
}

// ---- the script's places ------------------------------------------------------------

constexpr float FORWARD_RUN_SPEED = 9.0f;
constexpr float DRIBBLE_ARRIVED = 2.0f;     // m from the dribble's destination
constexpr float SHOT_FROM_MARKER = 10.0f;   // m from the dribble marker

bool goalOrSave(const cPlayResult& r) {
    return r.engineState == engineStates::GOAL || r.engineState == engineStates::KEEPER_MAKING_SAVE;
}

bool deadBall(const cPlayResult& r) { return r.engineState == engineStates::OUT_OF_PLAY; }

cPlayer* scripted(cTeam* side, int playerNum, const char* role) {
    cPlayer* p = side->players.get(playerNum);
    if (!p)
        throw std::logic_error(std::string("cMatch::processTutorialPassShoot: the ") + role + " (player " +
                               std::to_string(playerNum) + ") is not on the pitch");
    return p;
}

// The forward makes his run for the next kick, facing the way he runs.
void forwardRuns(cPlayer* forward, float x, float y) {
    Ref<v3d> to = makeRef<v3d>(x, y, 0.0f);
    forward->syncToState();
    forward->moveToAndRotate(to, FORWARD_RUN_SPEED, -1.0f);
}

}  // namespace

Ref<cPlayResult> cMatch::processTutorialPassShoot() {
    if (!ball) throw std::logic_error("cMatch::processTutorialPassShoot: the match is not initialised");

    Ref<cPlayResult> out = makeRef<cPlayResult>();
    out->action = actions::NONE;
    out->teamInPlay = teamInPlay;
    out->playerOnBall = playerOnBall;

    // The player on the ball of the team in play, or its first scripted player.
    auto actingPlayer = [this]() {
        cTeam* side = team(teamInPlay == TeamID::UNDEFINED ? TeamID::HOME : teamInPlay);
        if (cPlayer* p = side->players.get(playerOnBall)) return p;
        return scripted(side, GetTutPlayerNum(0), "first scripted player");
    };
    auto lastInteractedPause = [this]() -> InteractionPause* {
        return interactions ? interactions->GetLastInteractedPause(0.0f) : nullptr;
    };
    auto lastPassPause = [this]() -> InteractionPause* {
        InteractionPause* best = nullptr;
        if (!interactions) return best;
        for (const Ref<InteractionPause>& p : interactions->pendingPauses) {
            if (!p->interacted || !(p->stateTime > 0.0f) || p->engineState == engineStates::TUTORIAL_SHOOT) continue;
            if (!best || p->stateTime > best->stateTime) best = p;
        }
        return best;
    };
    auto takeResult = [&out](const cPlayResult& r) {
        out->t = r.t;
        out->teamInPlay = r.teamInPlay;
        out->playerOnBall = r.playerOnBall;
    };
    auto next = [&out](int state, float wait) {
        out->engineState = state;
        out->t = wait;
    };

    switch (engineState) {
        case engineStates::TUTORIAL_PASSSHOOT_PREPARE: {
            cTeam* side = team(managedTeam);
            TutResetSetup(side);
            TutTestSetup();
            DribbleInfo_.EndDribble();
            tutDribbled = false;
            tutDribbleStartTime = 0.0f;
            cPlayer* passer = scripted(side, GetTutPlayerNum(0), "first scripted player");
            cPlayer* receiver = scripted(side, GetTutPlayerNum(1), "second scripted player");
            plan = tutPass(*passer, receiver, 1.0f);
            planIndex = 0;
            tutorialChain = true;
            tutorialEventType = MatchEventType::Pass;
            tutPause = true;
            playerOnBall = passer->playerNum;
            out->teamInPlay = managedTeam;
            out->playerOnBall = passer->playerNum;
            next(tutorialStart ? engineStates::TUTORIAL_FIRST_PASS : engineStates::TUTORIAL_PASSSHOOT_PREPARE, 1.0f);
            break;
        }

        case engineStates::TUTORIAL_FIRST_PASS: {
            cPlayer* acting = actingPlayer();
            cTeam* side = acting->team;
            Ref<cPlayResult> r = orchestrate(*acting);
            takeResult(*r);
            const bool missed = lastInteractedPause() && !WasFirstPassCloseEnough(ball->getPosition(1.0f));
            const bool sameHolder = r->teamInPlay == side->homeAway && r->playerOnBall == acting->playerNum;
            const bool receiverHasIt = r->teamInPlay == side->homeAway && r->playerOnBall == GetTutPlayerNum(1);
            if (plan && sameHolder) {
                out->engineState = engineStates::TUTORIAL_FIRST_PASS;
            } else if (goalOrSave(*r) || missed || deadBall(*r) || !receiverHasIt) {
                out->engineState = engineStates::TUTORIAL_PAUSE;
            } else {
                out->engineState = engineStates::TUTORIAL_SECOND_PASS;
                stateType = cAction::Type::PASS;
                tutorialChain = true;
                tutorialEventType = MatchEventType::Pass;
                cPlayer* forward = scripted(side, GetTutPlayerNum(2), "third scripted player");
                forwardRuns(forward, -20.0f, -14.0f);
                cPlayer* holder = scripted(side, r->playerOnBall, "receiver of the first pass");
                plan = tutPass(*holder, forward, r->t);
                planIndex = 0;
            }
            break;
        }

        case engineStates::TUTORIAL_SECOND_PASS: {
            cPlayer* acting = actingPlayer();
            cTeam* side = acting->team;
            Ref<cPlayResult> r = orchestrate(*acting);
            takeResult(*r);
            if (plan) {
                out->engineState = engineStates::TUTORIAL_SECOND_PASS;
                break;
            }
            out->engineState = engineStates::TUTORIAL_PAUSE;
            if (goalOrSave(*r)) break;
            const float start = DribbleInfo_.StartTime;
            Ref<v3d> destination = DribbleInfo_.Destination;
            const bool sameDribble = !tutDribbled || start == tutDribbleStartTime;
            if (r->teamInPlay != side->homeAway || !sameDribble || !destination || deadBall(*r)) break;
            Ref<v3d> ballThen = ball->getPosition(r->t);
            const bool stillDribbling =
                r->playerOnBall == acting->playerNum && v3d::dist(ballThen, destination) > DRIBBLE_ARRIVED;
            if (stillDribbling && WasResultCloseEnoughToDribbleMarker(destination)) {
                forwardRuns(scripted(side, GetTutPlayerNum(2), "third scripted player"), -35.0f, -14.0f);
                tutDribbled = true;
                tutDribbleStartTime = start;
                stateType = cAction::Type::DRIBBLE;
                plan = dribblePlan(ballThen, destination);
                planIndex = 0;
                out->engineState = engineStates::TUTORIAL_SECOND_PASS;
            } else if (tutDribbled && v3d::dist(ballThen, tutDribbleTarget) <= SHOT_FROM_MARKER) {
                stateType = cAction::Type::SHOOT;
                tutorialChain = true;
                tutorialEventType = MatchEventType::Shot;
                plan = tutShoot(*acting, scripted(side, GetTutPlayerNum(2), "third scripted player"), r->t);
                planIndex = 0;
                out->engineState = engineStates::TUTORIAL_SHOOT;
            }
            break;
        }

        case engineStates::TUTORIAL_SHOOT: {
            InteractionPause* pause = lastInteractedPause();
            if (!pause) {
                next(engineStates::TUTORIAL_PASSSHOOT_PREPARE, 0.01f);
                break;
            }
            // The swipe whose result is tested is the pass that set the shot
            // up: once the shot's own pause is answered (its end is the goal)
            // it is the last answered pause made before this stage.
            if (pause->engineState == engineStates::TUTORIAL_SHOOT) pause = lastPassPause();
            if (!pause || !WasSwipeResultCloseEnoughToPassMarker(pause->endPosition)) {
                next(engineStates::TUTORIAL_PAUSE, 0.01f);
                break;
            }
            cPlayer* acting = actingPlayer();
            cTeam* side = acting->team;
            Ref<cPlayResult> r = orchestrate(*acting);
            takeResult(*r);
            const bool sameHolder = r->teamInPlay == side->homeAway && r->playerOnBall == acting->playerNum;
            if (plan && sameHolder) {
                out->engineState = engineStates::TUTORIAL_SHOOT;
            } else if (goalOrSave(*r)) {
                out->engineState = engineStates::TUTORIAL_CELEBRATE;
                out->teamInPlay = TeamID::HOME;
                out->playerOnBall = 2;
            } else if (sameHolder || r->teamInPlay != side->homeAway) {
                out->engineState = engineStates::TUTORIAL_PAUSE;
            } else {
                cPlayer* holder = scripted(side, r->playerOnBall, "new holder");
                plan = tutShoot(*holder, scripted(side, 2, "shot's target player"), r->t);
                planIndex = 0;
                out->engineState = engineStates::TUTORIAL_SHOOT;
            }
            break;
        }

        case engineStates::TUTORIAL_CELEBRATE:
        case engineStates::TUTORIAL_END:
            next(engineStates::TUTORIAL_END, 1.0f);
            out->teamInPlay = TeamID::HOME;
            out->playerOnBall = 2;
            break;

        case engineStates::TUTORIAL_PAUSE:
            next(engineStates::TUTORIAL_PASSSHOOT_PREPARE, 1.0f);
            break;

        default:
            next(engineStates::TUTORIAL_PASSSHOOT_PREPARE, 0.01f);
            break;
    }

    tutorialHideUnusedPlayers();
    return out;
}

}  // namespace ME
