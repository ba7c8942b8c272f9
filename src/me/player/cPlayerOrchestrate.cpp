// Performing the on-ball player's plan: one action per open-play state, in
// the order the plan holds them. Before the action the state's information
// may ask for something else first (a player falling over, a foul to judge,
// an offside), and a user's answer at an interaction pause for this moment
// replaces the action. Whatever is performed returns the next state.
#include "me/player/cPlayer.h"

#include "me/flow/cMatch.h"
#include "me/flow/cSoccerEngine.h"
#include "me/flow/cStateInfo.h"
#include "me/flow/engineStates.h"
#include "me/geometry/cRand.h"
#include "me/geometry/cRun.h"
#include "me/interaction/InteractionPause.h"
#include "me/interaction/MatchInputDribble.h"
#include "me/interaction/MatchInputLongPass.h"
#include "me/interaction/MatchInputPass.h"
#include "me/interaction/MatchInputShoot.h"
#include "me/interaction/MatchInteractions.h"
#include "me/pitch/cBall.h"
#include "me/player/cActions.h"
#include "me/player/cPlan.h"
#include "me/player/cPlayResult.h"
#include "me/setup/cMatchSetup.h"
#include "me/team/cTeam.h"
#include "platform/Debug.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace ME {

namespace {

constexpr float kPauseBraking = 20.0f;   // m/s^2 of the stop before a pause
constexpr float kPassPause = 0.5f;       // s the passer waits after a pass
constexpr float kLongKickPause = 0.7f;   // s after a long ball or a ball into space
constexpr float kShortPassLimit = 15.0f; // m: a user's pass this short is played softly
constexpr float kDribbleArrived = 2.0f;  // m from its destination a user's dribble ends
constexpr float kDribbleTouch = 3.0f;    // m, the longest touch of a user's dribble

// Checks match, ball and engine once and throws if one is absent, so the methods that start with
// this call use m.ball and m.soccerEngine without testing them again. The name in who goes into
// the message to show which method was called on an unattached player.
cMatch& matchOf(cPlayer& p, const char* who) {
    if (!p.match || !p.match->ball || !p.match->soccerEngine)
        throw std::logic_error(std::string(who) + ": the player belongs to no initialised match");
    return *p.match;
}

// Whatever is not HOME gives HOME, so an UNDEFINED side would also come back as HOME.
TeamID otherSide(TeamID t) { return t == TeamID::HOME ? TeamID::AWAY : TeamID::HOME; }

// The offside stop: a free kick to the other side, with the state's own
// information; its goalkeeper stands in until the free kick picks the taker.
Ref<cPlayResult> offsideResult(cMatch& m, cTeam& team, cStateInfo* info) {
    // The team's own link to its opponents is preferred; the lookup by side covers a team whose
    // link is not set.
    cTeam* opponents = team.otherTeam ? team.otherTeam : m.team(otherSide(team.homeAway));
    return cPlayResult::make(0.01f, engineStates::FREE_KICK_PREPARE, info, opponents->homeAway, actions::OFFSIDE,
                             opponents->getKeeperNum());
}

// Whether the information marks an offside; a "type" that is not text is a
// broken state.
bool marksOffside(const cStateInfo& info) {
    // No "type" at all is an ordinary state and gives false, as does any text other than
    // "offside"; only a value of another kind throws.
    const InfoValue* type = info.find("type");
    if (!type) return false;
    const auto* text = std::get_if<std::string>(type);
    if (!text) throw std::logic_error("cPlayer::orchestrate: the state's \"type\" is not text");
    return *text == "offside";
}

// A missing key, a value of another kind and an empty reference all throw, so callers test
// has("checkFoul") first. The pointer returned is not an owning one: the information keeps the
// foul record alive.
cFoul* foulOf(const cStateInfo& info, const char* who) {
    const InfoValue* value = info.find("checkFoul");
    const auto* foul = value ? std::get_if<Ref<cFoul>>(value) : nullptr;
    if (!foul || !*foul) throw std::logic_error(std::string(who) + ": the state's \"checkFoul\" is not a foul record");
    return foul->get();
}

// The type tag picks the class, and the dynamic_cast confirms it, so an input whose tag and class
// disagree throws here instead of being read as the wrong type.
template <class Input>
Input& inputAs(MatchInput& input) {
    auto* typed = dynamic_cast<Input*>(&input);
    if (!typed) throw std::logic_error("cPlayer::orchestrate: the pause's input is not of the class its type names");
    return *typed;
}

}  // namespace

// ---- the plan's life ------------------------------------------------------------------------

void cPlayer::runPlan(cPlan* plan, float interval) {
    // Starts the action at the match's plan index but does not advance that index; orchestrate
    // does so after the action is performed. The index belongs to the match, not to the plan
    // passed in, so the two must fit together.
    cMatch& m = matchOf(*this, "cPlayer::runPlan");
    if (!plan) throw std::invalid_argument("cPlayer::runPlan: no plan");
    if (m.planIndex < 0 || m.planIndex >= static_cast<int>(plan->actions.size()))
        throw std::out_of_range("cPlayer::runPlan: the plan has no action at the match's plan index");
    cAction* action = plan->actions[static_cast<std::size_t>(m.planIndex)];
    if (!action) throw std::logic_error("cPlayer::runPlan: the plan holds an empty action");
    action->startAction(this, interval);
}

// The ended plan stays reachable as planPrev, and planIndex keeps its old value. Call it once per
// plan: a second call would copy the null plan over planPrev. Once the plan is null, orchestrate
// skips its index step and returns null at the next call until a new plan is set.
void cPlayer::endPlan() {
    cMatch& m = matchOf(*this, "cPlayer::endPlan");
    m.planPrev = m.plan;
    m.plan = nullptr;
}

void cPlayer::pause(float time, indyTypes kind) {
    Ref<cRun> stop = cRun::runToStop(startPosition, startVelocity, kPauseBraking);
    // The resting point is read at the end of the braking, and the standing section is added
    // there, before the end time is moved. Extending first would make stop->stop name the end of
    // the pause instead of the moment the player comes to rest. Braking from 6 m/s at 20 m/s^2
    // takes 0.3 s, so a pause of 0.5 s follows that and does not include it.
    Ref<v3d> rest = cRun::position(stop, stop->stop);
    cRun::addSection(stop, stop->stop, rest, v3d::cache.Get());
    stop->stop += time;
    // The replaced run is kept in oldRun before run is overwritten; the other order would lose it.
    oldRun = run;
    run = stop;
    // Marks the player's movement as settled, which is what orchestrate tests before it adds a
    // pause of its own.
    moved = true;
    overrideFormations = false;
    // Uses the extended end, so the independent period covers both the braking and the wait.
    setIndependent(kind, 0.0f, run->stop);
}

Ref<cPlayResult> cPlayer::holdBall(cActionHoldBall*) {
    throw std::logic_error("cPlayer::holdBall is not built: no option of the engine builds a hold-ball plan");
}

Ref<cPlayResult> cPlayer::standoff(cActionStandoff*) {
    throw std::logic_error("cPlayer::standoff is not built: no option of the engine builds a stand-off plan");
}

// Three kinds of answer come back. A kick is an action ready to perform; null means the input is
// refused and the planned action stands; a NONE action means a dribble was started in the match's
// DribbleInfo_, from which orchestrate builds the touch. A new input type must keep to one of
// these.
Ref<cAction> cPlayer::actionForInput(MatchInput& input) {
    cMatch& m = matchOf(*this, "cPlayer::actionForInput");
    const cMatchSetup& setup = *m.soccerEngine->matchSetup;
    cRand& rand = *m.soccerEngine->rand;
    Ref<cAction> A = makeRef<cAction>(cAction::Type::NONE);
    switch (input.type) {
        case MatchInput::Type::Pass: {
            MatchInputPass& in = inputAs<MatchInputPass>(input);
            // A number of zero or more names a receiver; a negative one means the ball is played
            // to a point.
            if (in.playerNum >= 0) {
                cPlayer* receiver = nullptr;
                // The match is made on the player's own playerNum, not on the key of the map, and
                // empty entries are passed over.
                for (const auto& [num, mate] : team->players)
                    if (mate && mate->playerNum == in.playerNum) {
                        receiver = mate;
                        break;
                    }
                if (receiver) {
                    // Seconds from now to the moment of the input; both players and the ball are
                    // looked up that far ahead.
                    const float i = input.time - m.time;
                    // Drawn whether or not the receiver turns out to be ahead, so the number of
                    // draws does not depend on where the players stand.
                    const float r = rand.Float();
                    // The receiver's position is drawn before the player's own, each in a statement of its
                    // own, so every compiler hands out the same pooled vectors.
                    const float receiverX = receiver->getPosition(i)->vx;
                    const float ownX = getPosition(i)->vx;
                    // Multiplying by the goal direction makes forward positive for either side.
                    // With a direction of -1, a receiver at x = -20 and a passer at -5 give -15 *
                    // -1 = 15, so the receiver is ahead. Level players do not count as ahead.
                    const bool ahead = (receiverX - ownX) * static_cast<float>(team->goalDirection) > 0.0f;
                    // The fast range needs both a draw below 0.5 and a receiver ahead; square and
                    // backward passes get the normal range.
                    cRange range = r < 0.5f && ahead ? setup.kick.fastPass : setup.kick.pass;
                    Ref<v3d> ballThen = m.ball->getPosition(i);
                    Ref<v3d> target = receiver->receiveBallPos(ballThen, range.min, range.max, 0.0f);
                    // The meeting point is worked out with the first range and is not recomputed
                    // here; only the speed changes. A target 12 m from the ball takes the soft
                    // range, one at exactly 15 m keeps the earlier choice.
                    if (v3d::dist(target, ballThen) < kShortPassLimit) range = setup.kick.shortPass;
                    Ref<cActionPass> pass = makeRef<cActionPass>(receiver, nullptr, range, Foot::RIGHT, true,
                                                                 PlayerAnimation::NONE, false, 0);
                    pass->ballTarget = makeRef<InterceptTarget>(target, receiver);
                    pass->fullDepth = true;
                    A = pass;
                } else {
                    // The input check refuses such a pass; a NONE action would stall the match.
                    Debug::LogError("cPlayer::actionForInput: receiver " + std::to_string(in.playerNum) +
                                    " is not on the pitch; the player's own choice stands");
                    // Null, unlike a NONE action, makes orchestrate keep the action it took from
                    // the plan.
                    return nullptr;
                }
            } else {
                // The coordinates go into a new vector, so a change to the action's point does not
                // reach the user's input.
                Ref<v3d> target = makeRef<v3d>(in.target.vx, in.target.vy, in.target.vz);
                Ref<cActionSpaceball> space = makeRef<cActionSpaceball>(target, nullptr, 0.0f);
                // Here the power is itself the lower end of the speed range, while a long ball
                // below takes it as a fraction.
                space->speedRange.min = in.power;
                space->customInput = true;
                space->alongGround = in.alongGround;
                space->forceTurnover = in.forceTurnover;
                space->curl = makeRef<v3d>(in.curl.vx, in.curl.vy, in.curl.vz);
                A = space;
            }
            break;
        }
        case MatchInput::Type::Shoot:
            (void)inputAs<MatchInputShoot>(input);
            // The cast before this is made only for its class check; no value of the user's shot
            // is passed on to the action.
            A = makeRef<cActionShoot>(nullptr);
            break;
        case MatchInput::Type::Long_Ball: {
            MatchInputLongPass& in = inputAs<MatchInputLongPass>(input);
            Ref<cActionLongball> lob =
                makeRef<cActionLongball>(makeRef<v3d>(in.target.vx, in.target.vy, in.target.vz), 0.0f);
            // Power scales the upper speed between the range's two ends: 0 brings it down to the
            // minimum and 1 leaves it as it was. A range of 20 to 30 with power 0.5 becomes 20 to
            // 25.
            lob->speedRange.max = lob->speedRange.min + (lob->speedRange.max - lob->speedRange.min) * in.power;
            A = lob;
            break;
        }
        case MatchInput::Type::Dribble:
            // Only the match's dribble record is changed here, so A stays NONE. The steering block
            // in orchestrate reads the record in the same call and turns it into a first touch.
            m.DribbleInfo_.StartDribble(this, &inputAs<MatchInputDribble>(input), m.time);
            break;
        default:
            Debug::LogError("cPlayer::actionForInput: an input of type " +
                            std::to_string(static_cast<int>(input.type)) +
                            " is no kick; the player's own choice stands");
            return nullptr;
    }
    return A;
}

// ---- one action -----------------------------------------------------------------------------

Ref<cPlayResult> cPlayer::orchestrate() {
    cMatch& m = matchOf(*this, "cPlayer::orchestrate");
    if (!m.plan) return nullptr;

    Ref<cPlayResult> R = makeRef<cPlayResult>();
    cTeam* opponents = team->otherTeam ? team->otherTeam : m.team(otherSide(team->homeAway));
    // Comes before the state's information is read, so it also runs in states that a foul or an
    // offside then cuts short.
    opponents->botSlideTackle();

    if (cStateInfo* I = m.engineStateInfo.get()) {
        if (std::optional<std::int32_t> n = I->tryInt("fallOver")) {
            // The number is looked up in the team in play, which need not be this player's. A
            // number without a player is ignored, and the fall does not end the call: the action
            // is still performed.
            if (cPlayer* faller = m.team(m.teamInPlay)->players.get(*n)) faller->fallOver();
        }
        if (I->has("checkFoul")) {
            // A null answer lets play go on to the planned action. While a foul is present the
            // offside test is skipped, because it sits in the else branch.
            if (Ref<cPlayResult> r = checkFoul(foulOf(*I, "cPlayer::orchestrate"))) {
                endPlan();
                return r;
            }
        } else if (marksOffside(*I)) {
            endPlan();
            return offsideResult(m, *team, I);
        }
    }

    if (m.planIndex < 0 || m.planIndex >= static_cast<int>(m.plan->actions.size()))
        throw std::out_of_range("cPlayer::orchestrate: the plan has no action at the match's plan index");
    // Held as a Ref of its own, so the action outlives the plan being ended or replaced further
    // down.
    Ref<cAction> A = m.plan->actions[static_cast<std::size_t>(m.planIndex)];
    if (!A) throw std::logic_error("cPlayer::orchestrate: the plan holds an empty action");

    // The user's answer at a pause of this moment replaces the action.
    MatchInput* input = nullptr;
    // There may be no interactions, no pause at this time, or a pause without an input; in each
    // case input stays null and the plan is followed.
    if (InteractionPause* P = m.interactions ? m.interactions->GetInteractedPauseAtTime(m.time) : nullptr)
        input = P->input.get();
    // Remembered for the case where the user's choice leaves nothing to play.
    const Ref<cAction> planned = A;
    if (input) {
        m.tutorialRollbackTime = 0.0f;
        m.tutPause = false;
        if (Ref<cAction> chosen = actionForInput(*input)) A = chosen;
    }

    // Overwrites whatever foot the action was built with, including the RIGHT of a user's pass.
    // The pass reads it to choose the side of its animation.
    A->foot = preferredFoot;

    // A dribble the user steers goes on touch by touch.
    if (m.DribbleInfo_.InDribble) {
        DribbleInfo& d = m.DribbleInfo_;
        if (d.TeamInPlay != team->homeAway) {
            d.EndDribble();
        } else if (d.PlayerNum == playerNum) {
            Ref<v3d> ball = m.ball->getPosition(0.0f);
            const float left = v3d::dist(ball, d.Destination);
            if (left < kDribbleArrived) {
                d.EndDribble();
            } else {
                // The height is set to zero, so the touch is aimed along the ground whatever the
                // heights of ball and destination.
                Ref<v3d> dir = makeRef<v3d>(d.Destination->vx - ball->vx, d.Destination->vy - ball->vy, 0.0f);
                v3d::normalize(dir, false);
                Ref<cActionDribble> touch = makeRef<cActionDribble>(dir);
                // The last touch is shortened so that it does not pass the destination: with 8 m
                // left the touch is 3 m, with 2.5 m left it is 2.5 m.
                touch->distance = std::min(kDribbleTouch, left);
                touch->intent = DribbleIntent::KNOCK_AND_RUN;
                Ref<cPlan> plan = makeRef<cPlan>(subPlan::DRIBBLE);
                plan->actions.push_back(touch);
                // The touch becomes a plan of one action that takes the place of the current plan.
                // The index must go back to 0, as the old one may lie past the end of the new
                // list. The replaced plan does not go into planPrev; the endPlan after the dribble
                // stores this small one there.
                m.plan = plan;
                m.planIndex = 0;
                A = touch;
            }
        } else {
            d.EndDribble();
        }
    }
    if (input && A->type == cAction::Type::NONE) {
        // A user's dribble that ended where it began (the input check refuses
        // such a target): nothing to play would make a state without a code,
        // repeated to the whistle. The plan's own action is played instead.
        Debug::LogError("cPlayer::orchestrate: the user's dribble ends where it starts; the plan's own action stands");
        // The foot was set above on the user's NONE action, so the planned one has to be given it
        // here.
        A = planned;
        A->foot = preferredFoot;
    }

    // Each static_cast relies on the type tag matching the action's class. Passes, long balls,
    // balls into space, shots, tackles and dribbles end the plan; after the others it stays, so
    // the next call can perform the action that follows.
    switch (A->type) {
        case cAction::Type::PASS:
            R = pass(static_cast<cActionPass*>(A.get()));
            CheckAndInsertControlAnim();
            // The kicker waits only if nothing has given him a movement already; a pause would
            // replace that run.
            if (!moved) pause(kPassPause, indyTypes::PASSING);
            endPlan();
            break;
        case cAction::Type::LONG_BALL: {
            auto* lob = static_cast<cActionLongball*>(A.get());
            // Only an unset side is filled in with the kicker's own; a side already chosen for the
            // action is kept.
            if (lob->pruneUp == TeamID::UNDEFINED) lob->pruneUp = team->homeAway;
            R = longBall(lob);
            CheckAndInsertControlAnim();
            if (!moved) pause(kLongKickPause, indyTypes::PASSING);
            endPlan();
            break;
        }
        case cAction::Type::SPACE_BALL: {
            auto* space = static_cast<cActionSpaceball*>(A.get());
            if (space->pruneUp == TeamID::UNDEFINED) space->pruneUp = team->homeAway;
            R = spaceBall(space);
            CheckAndInsertControlAnim();
            if (!moved) pause(kLongKickPause, indyTypes::PASSING);
            endPlan();
            break;
        }
        case cAction::Type::TURN:
            R = turnToAngle(static_cast<cActionTurn*>(A.get()));
            CheckAndInsertControlAnim();
            break;
        case cAction::Type::SHOOT:
            R = shoot(static_cast<cActionShoot*>(A.get()));
            CheckAndInsertControlAnim();
            if (!moved) {
                // A shooter is not given a pause() like the passers: he is synced to the state,
                // then braked at the same 20 m/s^2, then held still.
                syncToState();
                newRun->runToStandstill(kPauseBraking);
                standStill(0.1f);
            }
            endPlan();
            break;
        case cAction::Type::CONTROL:
            R = control(static_cast<cActionControl*>(A.get()));
            CheckAndInsertControlAnim();
            break;
        case cAction::Type::DEFLECTION:
            R = deflection(static_cast<cActionDeflection*>(A.get()));
            CheckAndInsertControlAnim();
            break;
        case cAction::Type::PUNCH_BALL:
            R = keeperPunchBall(static_cast<cActionPunchBall*>(A.get()));
            break;
        case cAction::Type::CATCH_BALL:
            R = keeperCatchBall(false, 0, false);
            break;
        case cAction::Type::TACKLE:
            R = tackle(static_cast<cActionTackle*>(A.get()));
            CheckAndInsertControlAnim();
            endPlan();
            break;
        case cAction::Type::HOLD_BALL:
            R = holdBall(static_cast<cActionHoldBall*>(A.get()));
            CheckAndInsertControlAnim();
            break;
        case cAction::Type::STANDOFF:
            R = standoff(static_cast<cActionStandoff*>(A.get()));
            CheckAndInsertControlAnim();
            break;
        case cAction::Type::DRIBBLE:
            R = dribble(static_cast<cActionDribble*>(A.get()));
            endPlan();
            break;
        case cAction::Type::POSITION_BALL:
            R = positionBall(static_cast<cActionPositionBall*>(A.get()));
            break;
        case cAction::Type::NONE:
            break;
    }
    // Records what was really performed, which may be the user's action or a dribble touch and not
    // the planned one.
    m.stateType = A->type;

    // Still set only if the action did not end its plan. With a plan of TURN and PASS, the turn
    // moves the index from 0 to 1 and the plan stays; the next call plays the pass, which ends it.
    // A plan whose last action does not end it is ended here.
    if (m.plan) {
        ++m.planIndex;
        if (m.planIndex >= static_cast<int>(m.plan->actions.size())) endPlan();
    }
    // Reached only after the action has been performed, and also when the input was refused and
    // the planned action was played.
    if (input) input->AwaitResult();
    return R;
}

// Makes the same foul and offside tests as orchestrate but performs no action, lets nobody fall
// over and leaves the plan in place. Null means that nothing interrupts play; with a foul present,
// checkFoul's answer is returned as it is, without looking for an offside.
Ref<cPlayResult> cPlayer::checkDelayedEvents() {
    cMatch& m = matchOf(*this, "cPlayer::checkDelayedEvents");
    cStateInfo* I = m.engineStateInfo.get();
    if (!I) return nullptr;
    if (I->has("checkFoul")) return checkFoul(foulOf(*I, "cPlayer::checkDelayedEvents"));
    if (marksOffside(*I)) return offsideResult(m, *team, I);
    return nullptr;
}

}  // namespace ME
