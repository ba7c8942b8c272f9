// A ball arriving at a player: whether he needs a first touch and which
// (a body deflection that keeps the ball with him, a blocked shot, a header
// at goal or a flick-on), the touch before a kick and whether an opponent
// could take it, the touch actions themselves, and the control animation.
//
// Draws come from the engine's generator in the order listed in each step,
// also where a drawn value ends up weighted by zero.
#include "me/player/cPlayer.h"

#include "me/flow/SeController.h"
#include "me/flow/cMatch.h"
#include "me/flow/cSoccerEngine.h"
#include "me/flow/engineStates.h"
#include "me/geometry/cNewRun.h"
#include "me/geometry/cRand.h"
#include "me/geometry/cRot.h"
#include "me/pitch/cBall.h"
#include "me/pitch/p3dFlightTests.h"
#include "me/player/PlayerAnimationData.h"
#include "me/player/cActions.h"
#include "me/player/cPlan.h"
#include "me/player/cPlayResult.h"
#include "me/setup/cDecisionConstants.h"
#include "me/setup/cInstructions.h"
#include "me/setup/cMatchSetup.h"
#include "me/setup/cTactics.h"
#include "me/team/cTeam.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>
#include <utility>

namespace ME {

namespace {

// Handles a ball reaching a player, from the decision to the animation. getControlInfo gathers the
// facts of the arrival or returns null when no touch is needed; checkBallControl turns them into a
// plan with a deflection or a header, and handleKickControl prepares a touch to go before a kick.
// When an action is carried out, control, positionBall, turnToAngle and deflection send the ball
// off, move the players and return the next play result. Control and deflection also leave touch
// keys in the running state's info, which HandleControlAnimation reads from the previous state's
// info to place and time its clip. The ball must be kicked before its later positions are asked
// for, since they come from the new flight.
constexpr float kGravity = 9.81f;
constexpr float kMaxTouchSpeed = 25.0f;
constexpr float kHeadAtGoal = 18.0f;
constexpr float kComposedNearGoal = 14.0f;
constexpr float kPi = 3.1415927f;

cMatch& matchOf(const cPlayer& p, const char* who) {
    if (!p.match || !p.match->ball || !p.match->soccerEngine)
        throw std::logic_error(std::string(who) + ": the player belongs to no initialised match");
    return *p.match;
}

// The bounds are exclusive at the top: 0.4 is already KNEE, 0.9 CHEST and 1.6 HEAD.
controlHeight heightClass(float z) {
    if (z < cPlayerConstants::maxHeightFoot) return controlHeight::FOOT;
    if (z < cPlayerConstants::maxHeightKnee) return controlHeight::KNEE;
    if (z < cPlayerConstants::maxHeightChest) return controlHeight::CHEST;
    return controlHeight::HEAD;
}

// The control need of a ball at foot or knee height for a speed s.
float controlNeed(const cControlInfo& info, float s) {
    // Less time on the ball, more speed and weaker control all raise the need. With ballTime 0.5,
    // speed 20 and an adjustment of 0.2 it is 1.0 * 1 * 1.1 - 0.2 = 0.9, over the 0.45 at which
    // checkBallControl wants a touch; with ballTime 1 it is 0.35, under it.
    return (1.5f - info.ballTime) * s / 20.0f * (1.0f + 0.5f * info.skillControlAdj) - 0.2f;
}

// The sign tells on which side of a the vector (bx, by) lies.
float cross2(const v3d* a, float bx, float by) { return a->vx * by - a->vy * bx; }

// Turns V back when it points into the mouth of the goal behind goalX.
void keepOutOfOwnGoal(v3d* V, const v3d* B, int dir) {
    // Both post coordinates carry dir, so the signs in the test hold at either end of the pitch.
    // With dir 1, the ball at (-40, 0) and V = (-1, 0), the cross products are 4.5 and -4.5, so V
    // becomes (1, 0). The sideways part is kept.
    const float ax = -52.0f * static_cast<float>(dir);
    const float ay = -4.5f * static_cast<float>(dir);
    if (cross2(V, ax - B->vx, ay - B->vy) > 0.0f && cross2(V, ax - B->vx, -ay - B->vy) < 0.0f) V->vx = -V->vx;
}

// Changes v in place. A shorter vector is left alone, so a zero length is never divided by.
void capLength(v3d* v, float cap) {
    const float l = v3d::length(v);
    if (l > cap) v3d::scale(v, cap / l, false);
}

// Creates the info on first use, so writers can set keys without a null test.
cStateInfo& runningInfo(cMatch& m) {
    if (!m.engineStateInfo) m.engineStateInfo = makeRef<cStateInfo>();
    return *m.engineStateInfo;
}

// The touch keys of the state being run, read back by the next state's control animation.
void writeTouchKeys(cMatch& m, cPlayer& p, float touchOffset, v3d* touchPoint) {
    cStateInfo& info = runningInfo(m);
    // This is the squared speed, and HandleControlAnimation compares it as such.
    info.set("playervel", v3d::lengthSquared(p.getVelocity(0.0f)));
    // Stored as absolute match time, since it is read in a later state, when an offset from now
    // would mean another moment.
    info.set("controltime", touchOffset + m.time);
    info.set("controlpos", touchPoint);
    cPlayer* onBall = m.team(m.teamInPlay == TeamID::AWAY ? TeamID::AWAY : TeamID::HOME)->players.get(m.playerOnBall);
    // Cloned so that the stored target does not follow later changes to the player's start
    // position.
    if (onBall && onBall->startPosition) info.set("controltarget", v3d::clone(onBall->startPosition));
}

// A touch that sends the ball on with velocity: the player runs to meet it
// at time (less the ball's offset from him), a team-mate waiting for it
// stops, and the player turns from the touch's end towards targetPos.
void playTouch(cMatch& m, cPlayer& p, v3d* velocity, v3d* ballOffset, float time, cPlayer* waiting, v3d* end,
               v3d* targetPos) {
    Ref<v3d> gravity = makeRef<v3d>(0.0f, 0.0f, -kGravity);
    // The kick has to come first: the meeting point below is read from the ball's new path, not
    // the one it arrived on.
    m.ball->kick(makeRef<p3d>(m.ball->getPosition(0.0f), velocity, gravity), false, false);
    p.syncToState();
    Ref<v3d> offset = ballOffset ? Ref<v3d>(ballOffset) : makeRef<v3d>();
    // Taking the offset away gives the place where he stands, with the ball beside him, rather
    // than the ball's own spot.
    Ref<v3d> there = v3d::sub(m.ball->getPosition(time), offset, true);
    p.moveToTime(there, time);
    if (waiting) {
        waiting->syncToState();
        waiting->newRun->runToStandstill(2.0f);
        waiting->moved = true;
        waiting->overrideFormations = false;
        waiting->runFromFormation = false;
    }
    if (targetPos && end) {
        const float facing = cRot::vectorToAngle(end, targetPos);
        p.rot = cRot::moveToTime(p.rot->angle(0.0f), facing, p.rot->angvel(0.0f), time, 0, 30.0f, 60.0f);
    }
}

// An offside found by either side replaces the result; the kicker's own side is asked first.
// Without one, r is passed through unchanged.
Ref<cPlayResult> offsideOr(cPlayer& kicker, int receiverNum, TeamID receiverTeam, float t, Ref<cPlayResult> r) {
    if (Ref<cPlayResult> o = kicker.team->checkOffsideNew(&kicker, receiverNum, receiverTeam, t)) return o;
    if (Ref<cPlayResult> o = kicker.team->OtherTeam()->checkOffsideNew(&kicker, receiverNum, receiverTeam, t)) return o;
    return r;
}

}  // namespace

// ---- the arriving ball -------------------------------------------------------------------

Ref<cControlInfo> cPlayer::getControlInfo(float interval) {
    cMatch& m = matchOf(*this, "cPlayer::getControlInfo");
    const float dir = static_cast<float>(team->goalDirection);
    Ref<v3d> B = m.ball->getPosition(interval);
    Ref<v3d> ownGoal = makeRef<v3d>(-52.0f * dir, 0.0f, 0.0f);
    const float goalDist = v3d::dist(B, ownGoal);
    const actions prev = m.prevActionTemp;
    // A ball between 0.9 and 1.6 m skips these tests and always gets a control info. Lower or
    // higher balls need one only after a pass, interception, shot or long ball, or after a control
    // touch when he is not the one on the ball.
    if (!(B->vz >= maxHeightKnee && B->vz <= maxHeightChest)) {
        const bool passed = prev == actions::PASS || prev == actions::INTERCEPT || prev == actions::SHOOT ||
                            prev == actions::LONG_BALL ||
                            (prev == actions::CONTROL && !(m.playerOnBall == playerNum && m.teamInPlay == team->homeAway));
        if (!passed) return nullptr;
        // After a keeper's kick, a ball outside the chest band is taken without a touch unless it
        // is at least 45 m into the attacking half.
        if (m.prevEngineStateTemp == engineStates::KEEPER_KICK && B->vx * dir < 45.0f) return nullptr;
        Ref<v3d> attacked = makeRef<v3d>(52.0f * dir, 0.0f, 0.0f);
        if (v3d::dist(B, attacked) < kComposedNearGoal) {
            const float u = m.soccerEngine->rand->Float();
            const float conf = confidence ? confidence->get(0.0f) : 1.0f;
            // Near the goal he attacks, a composed player may do without the touch. With composure
            // 0.8 and full confidence the chance is 0.8 to the power 2.5, about 0.57.
            if (u < std::pow(attributes->composure.value * (1.0f + 0.2f * (1.0f - conf)), 2.5f)) return nullptr;
        }
    }
    Ref<cControlInfo> info = makeRef<cControlInfo>();
    info->myVel = getVelocity(interval);
    info->relVel = v3d::sub(m.ball->getVelocity(interval), info->myVel, true);
    info->relSpeed = v3d::length(info->relVel);
    info->myGoalDist = goalDist;
    info->receivedPass = prev == actions::PASS && m.teamInPlay == team->homeAway;
    // A pass from his own side counts as a full second on the ball. Otherwise it is the time until
    // the ball arrives, capped at 1, so the time factor in controlNeed never drops below 0.5.
    info->ballTime = info->receivedPass ? 1.0f : std::min(interval, 1.0f);
    info->skillControlAdj = 1.0f - attributes->control.value;
    info->blockingShot = prev == actions::SHOOT;
    info->height = heightClass(B->vz);
    const bool pressed = !team->OtherTeam()->GetPlayersInCircle(getPosition(interval), 6.0f, interval).empty();
    info->restFactor = pressed ? 1.0f : 2.0f;
    return info;
}

// Returns null when he needs no touch or may not make one, with the reason put on the decision. A
// deflection plan is returned without marking the decision completed; the header path completes
// the CONTROL decision itself.
Ref<cPlan> cPlayer::checkBallControl(cDecisionResult* decision, cControlInfo* info, float interval) {
    cMatch& m = matchOf(*this, "cPlayer::checkBallControl");
    if (!decision || !info) throw std::invalid_argument("cPlayer::checkBallControl: a decision and a control info");
    cRand& rand = *m.soccerEngine->rand;
    const int dir = team->goalDirection;
    Ref<v3d> B = m.ball->getPosition(interval);
    const bool low = info->height == controlHeight::FOOT || info->height == controlHeight::KNEE;

    float c = 0.0f;
    if (low) {
        // Near his own goal a ball at foot height counts at a quarter of its speed, so fewer
        // touches are forced there. With ballTime 0.5, no skill adjustment and speed 30, the need
        // falls from 1.3 to 0.175 and the touch is rejected.
        const float s =
            info->height == controlHeight::FOOT && info->myGoalDist < 18.0f ? info->relSpeed * 0.25f : info->relSpeed;
        c = controlNeed(*info, s);
        if (c <= 0.45f) {
            decision->Reject(cDecisionConstants::REASON_CONTROL_GROUND);
            return nullptr;
        }
    }
    Ref<v3d> V;
    if (low && info->receivedPass) {
        // The open direction is weighted by nothing: the touch keeps his own velocity.
        const float f = rand.Float();
        // The result is thrown away, but the call still moves the generator on, so leaving it out
        // would shift the draws that come after.
        rand.randXY(info->height == controlHeight::FOOT ? f * 0.0f : c * f);
        V = v3d::clone(info->myVel);
    } else if (low) {
        rand.minMax(6.0f, 12.0f);
        rand.Float();
        V = v3d::clone(info->myVel);
        // Deep in his own area, a player running back towards his goal at more than 4 m/s has the
        // lengthways part of the touch turned upfield.
        if (info->height == controlHeight::FOOT && B->vx * static_cast<float>(dir) < -34.0f &&
            V->vx * static_cast<float>(dir) < -4.0f)
            V->vx = -V->vx;
    } else {
        // What gets here is at chest or head height, which a keeper does not deflect.
        if (teamPos == 1) {
            decision->Reject(cDecisionConstants::REASON_CONTROL_GOALKEEPER_AIR);
            return nullptr;
        }
        if (info->height == controlHeight::HEAD) return makeControlHeaderPlan(info->relSpeed, interval);
        V = v3d::clone(info->myVel);
    }
    if (info->myGoalDist < 25.0f) keepOutOfOwnGoal(V, B, dir);
    capLength(V, kMaxTouchSpeed);
    // A blocked shot replaces the velocity worked out above. The need is computed afresh from the
    // full relative speed, without the quartering used near his own goal.
    if (info->blockingShot) V = playerDeflectBallDirection(controlNeed(*info, info->relSpeed), 0);
    Ref<cPlan> plan = makeRef<cPlan>(subPlan::DEFLECTION);
    Ref<cActionDeflection> touch = makeRef<cActionDeflection>();
    touch->velocity = V;
    touch->height = info->height;
    // ballPosY carries the ball's height, not its y; HandleControlAnimation compares it with 2 m
    // to choose the jumping header.
    touch->ballPosY = B->vz;
    plan->actions.push_back(touch);
    return plan;
}

// Either a header at goal or a flick-on, and both complete the CONTROL decision with score 1. The
// flick-on picks a receiver, scatters the aim, then solves for a launch speed that reaches it.
Ref<cPlan> cPlayer::makeControlHeaderPlan(float relSpeed, float interval) {
    cMatch& m = matchOf(*this, "cPlayer::makeControlHeaderPlan");
    cRand& rand = *m.soccerEngine->rand;
    if (!onBallPlayerDecisions) throw std::logic_error("cPlayer::makeControlHeaderPlan: the player has no decision set");
    cDecisionResult* decision =
        onBallPlayerDecisions->results.at(static_cast<std::size_t>(eOnBallDecisions::CONTROL)).get();
    decision->SetAsConsidered();
    const float dir = static_cast<float>(team->goalDirection);
    Ref<v3d> P = getPosition(interval);
    Ref<v3d> attacked = makeRef<v3d>(52.0f * dir, 0.0f, 0.0f);

    // Close enough: a header at goal.
    if (v3d::dist(P, attacked) < kHeadAtGoal) {
        Ref<cPlan> plan = makeRef<cPlan>(subPlan::SHOOT);
        Ref<cActionShoot> shot = makeRef<cActionShoot>(nullptr);
        shot->height = controlHeight::HEAD;
        plan->actions.push_back(shot);
        decision->SetAsCompleted(1.0f, plan);
        return plan;
    }

    // A flick-on to the best onside team-mate in range.
    if (!m.matchSetup) throw std::logic_error("cPlayer::makeControlHeaderPlan: the match has no set-up");
    const cRange place = m.matchSetup->kick.place;
    // Half the relative speed, held between 12 and 20 m: 30 m/s gives 15 m, while 20 m/s is raised
    // from 10 to 12.
    const float radius = std::max(12.0f, std::min(20.0f, relSpeed * 0.5f));
    Ref<v3d> ownGoal = makeRef<v3d>(-52.0f * dir, 0.0f, 0.0f);
    const cInstructions* inst = team->currentStateTactics ? team->currentStateTactics->inst.get() : nullptr;
    // Instructions may still be null after this, in which case the passing adjustment in the loop
    // is skipped.
    if (!inst) inst = team->inst;
    Ref<v3d> chosen;
    float best = 0.0f;
    for (cPlayer* mate : team->GetPlayersInCircle(P, radius, interval)) {
        if (!mate || mate == this) continue;
        Ref<v3d> R = mate->receiveBallPos(P, place.min, place.max, interval);
        // Keeps the flick-on away from his own goal by judging where the mate would receive the
        // ball, not where he stands now.
        if (v3d::dist(R, ownGoal) < 18.0f) continue;
        float score = 0.0f;
        const PlayerRoles role = mate->GetPlayerRole(false);
        if (role == PlayerRoles::TARGET_MAN) score += 20.0f;
        if (role == PlayerRoles::DEEP_LYING_PLAYMAKER || role == PlayerRoles::PLAYMAKER ||
            role == PlayerRoles::ADV_PLAYMAKER || role == PlayerRoles::BALL_PLAYING_DEF)
            score += 20.0f;
        if (type == formPlayerTypes::midfield && P->vx < 15.0f && inst) {
            bool lessDirect = static_cast<int>(inst->attmidfielders.value) == 3;
            // Draws only when the first instruction does not settle it, and does so even for a
            // score of 0, so the number of draws depends on which mates are in range.
            if (!lessDirect && static_cast<int>(inst->attforwards.value) == 1) lessDirect = rand.Float() > 0.5f;
            if (lessDirect) score *= 0.8f;
        }
        // Starting at 0 with >= lets a mate without a favoured role be chosen, and gives ties to
        // the later one. A reduced favoured role scores 16 and still beats 0.
        if (score >= best) {
            // The mate's position is drawn before the offside line, each in a statement of its own, so every
            // compiler hands out the same pooled vectors.
            const float mateX = mate->getPosition(interval)->vx * dir;
            // Multiplying by dir makes larger values mean further upfield for either side, the
            // frame in which the offside line is compared. A mate level with the line passes.
            if (mateX <= team->OtherTeam()->findOffsideLine(interval, getOffsideError())) {
                best = score;
                chosen = R;
            }
        }
    }
    // With nobody suitable he heads 10 m towards the middle of the attacked goal.
    if (!chosen) {
        Ref<v3d> ahead = v3d::sub(attacked, P, true);
        ahead->vz = 0.0f;
        chosen = v3d::add(P, v3d::normScale(ahead, 10.0f, false), true);
    }

    // The scatter grows with distance: 16 m gives 4 m, and the 10 m default gives 2.5 m.
    const float spread = std::clamp(0.25f * v3d::dist(chosen, P), 2.0f, 8.0f);
    Ref<v3d> T = v3d::add(chosen, rand.randXY(spread), true);
    Ref<v3d> D = makeRef<v3d>(T->vx - P->vx, T->vy - P->vy, 0.0f);
    const float theta = v3d::degToRad(5.0f + 15.0f * rand.Float());
    // The usual range formula for a ball landing at the height it left from, solved for speed. For
    // 10 m at 15 degrees, 2 sin cos is 0.5, so v = sqrt(98 / 0.5) = 14 m/s.
    const float v = std::sqrt(v3d::length(D) * 9.8f / (2.0f * std::sin(theta) * std::cos(theta)));
    Ref<v3d> H = v3d::normScale(D, v * std::cos(theta), true);
    Ref<v3d> mine = getVelocity(interval);
    const float carry = rand.Float();
    // Heading the way he already runs gives 0.1, and 90 degrees or more off it gives 1. With carry
    // 0.5, aerial ability 0.8 and a full right angle, a tenth of his own velocity leaks into the
    // header.
    const float off = std::clamp(v3d::angleTo(mine, H) / (kPi / 2.0f), 0.1f, 1.0f);
    v3d::add(H, v3d::scale(mine, carry * (1.0f - attributes->aerialAbility.value) * off, true));
    // Set after his own velocity is mixed in, so the launch height speed stays as solved. The cap
    // comes last and scales all three parts together.
    H->vz = v * std::sin(theta);
    capLength(H, kMaxTouchSpeed);

    Ref<cPlan> plan = makeRef<cPlan>(subPlan::DEFLECTION);
    Ref<cActionDeflection> header = makeRef<cActionDeflection>();
    header->velocity = H;
    header->height = controlHeight::HEAD;
    header->ballPosY = m.ball->getPosition(interval)->vz;
    plan->actions.push_back(header);
    decision->SetAsCompleted(1.0f, plan);
    return plan;
}

// ---- the touch before a kick -------------------------------------------------------------

Ref<cActionControl> cPlayer::handleKickControl(cAction::Type /*kickType*/, v3d* targetPos, cControlInfo* info,
                                               float /*controlTotal*/, float interval, PlayerAnimation anim, Foot foot,
                                               cPlayer* targetPlayer) {
    cMatch& m = matchOf(*this, "cPlayer::handleKickControl");
    Ref<v3d> P = getPosition(interval);
    const float a = cRot::vectorToAngle(P, targetPos);
    Ref<v3d> E = makeRef<v3d>(0.0f, -4.0f, 0.0f);
    // The end position is 4 m from him, 45 degrees off the line to the target, on one side for the
    // left foot and on the other for the right or BOTH.
    v3d::rotateXY(E, foot == Foot::LEFT ? a - kPi / 4.0f : a + kPi / 4.0f, false);
    v3d::add(E, P);
    // Clamped before the run time is worked out, so near a line the touch is shorter than 4 m and
    // its time matches the shortened run.
    cMatch::clampToPitch(E, 0.5f);
    const float t = getInterceptPointTime(E, interval);
    Ref<v3d> O = getOffsetFromBall(a, foot, anim, t, true);

    Ref<cActionControl> action = makeRef<cActionControl>();
    Ref<v3d> travel = makeRef<v3d>(E->vx + O->vx - P->vx, E->vy + O->vy - P->vy, 0.0f);
    // The ball's speed is chosen so that it covers the distance in the time he needs: 4 m in 0.8 s
    // is 5 m/s. Without a positive time the ball gets no velocity, which avoids the division.
    action->velocity = t > 0.0f ? v3d::setLengthXY(travel, v3d::length(travel) / t, false) : makeRef<v3d>();
    action->endPosition = E;
    action->time = t;
    action->height = info ? info->height : controlHeight::FOOT;
    action->targetPos = targetPos;
    action->targetPlayer = targetPlayer;
    action->ballOffset = O;
    action->ballPosY = m.ball->getPosition(interval)->vz;
    return action;
}

// Returns the time at which he collects his own touch, or -1 if he does not or if an opponent is
// in it too. Index 6 at a step of 1/15 is 0.4 s.
float cPlayer::getControlInterceptTime(cActionControl* action, float timestep, float interval) {
    if (!action || !action->velocity) throw std::invalid_argument("cPlayer::getControlInterceptTime: no touch");
    Ref<p3d> flight = calcFreeBall(action->velocity, kGravity, nullptr, interval, nullptr);
    // Team-mates are not among the candidates, so one who could reach the ball does not spoil the
    // touch.
    std::vector<cPlayer*> candidates{this};
    for (const auto& [num, p] : team->OtherTeam()->players) candidates.push_back(p);
    cInterceptPointGenConfig config(flight, std::move(candidates), timestep, 0.0f, {true, true}, TeamID::UNDEFINED,
                                    false, interval, 0.0f);
    Ref<cInterceptPointGenResult> r = interceptPointGen(config);
    if (r && r->player0 == this && !r->player1) return static_cast<float>(r->index0) * timestep;
    return -1.0f;
}

// ---- touch actions -----------------------------------------------------------------------

Ref<cPlayResult> cPlayer::control(cActionControl* action) {
    cMatch& m = matchOf(*this, "cPlayer::control");
    if (!action || !action->velocity) throw std::invalid_argument("cPlayer::control: no touch");
    playTouch(m, *this, action->velocity, action->ballOffset, action->time, action->targetPlayer,
              action->endPosition, action->targetPos);
    // Comes after playTouch because the touch point is where the ball will be on its new path.
    writeTouchKeys(m, *this, action->time, m.ball->getPosition(action->time));
    Ref<cPlayResult> r = cPlayResult::make(action->time, engineStates::PLAYER_IN_CONTROL, nullptr, team->homeAway,
                                           actions::POSITION_BALL, playerNum);
    // He is his own receiver here, since the touch is meant for himself.
    return offsideOr(*this, playerNum, team->homeAway, action->time, std::move(r));
}

// Like control, but the duration may be stretched to fit his run, and no touch keys are written.
// The time and velocity are local copies, so the planned action keeps its own values.
Ref<cPlayResult> cPlayer::positionBall(cActionPositionBall* action) {
    cMatch& m = matchOf(*this, "cPlayer::positionBall");
    if (!action || !action->velocity) throw std::invalid_argument("cPlayer::positionBall: no touch");
    // A touch planned ahead (to be played once he has reached the ball) may
    // find the ball away from his feet when it comes: his run there was
    // changed since. The ball still moves as planned from where it lies, and
    // the touch then lasts as long as his run to meet it takes.
    float time = action->time;
    Ref<v3d> velocity = action->velocity;
    Ref<v3d> here = getPosition(0.0f);
    Ref<v3d> ball = m.ball->getPosition(0.0f);
    const float gapX = ball->vx - here->vx;
    const float gapY = ball->vy - here->vy;
    if (time > 0.0f && gapX * gapX + gapY * gapY > kBallAtFeet * kBallAtFeet) {
        const float moveX = velocity->vx * time;
        const float moveY = velocity->vy * time;
        const float offX = action->ballOffset ? action->ballOffset->vx : 0.0f;
        const float offY = action->ballOffset ? action->ballOffset->vy : 0.0f;
        Ref<v3d> meet = makeRef<v3d>(ball->vx + moveX - offX, ball->vy + moveY - offY, 0.0f);
        const float reach = getInterceptPointTime(meet, 0.0f);
        // The touch is lengthened but never shortened. A planned 3 m in 0.5 s becomes 3 m/s if he
        // needs a full second, so the ball still covers the same ground.
        if (reach > time) {
            time = reach;
            velocity = makeRef<v3d>(moveX / time, moveY / time, velocity->vz);
        }
    }
    playTouch(m, *this, velocity, action->ballOffset, time, action->targetPlayer, action->position, action->targetPos);
    Ref<cPlayResult> r = cPlayResult::make(time, engineStates::PLAYER_IN_CONTROL, nullptr, team->homeAway,
                                           actions::POSITION_BALL, playerNum);
    return offsideOr(*this, playerNum, team->homeAway, time, std::move(r));
}

// Turns him while the ball rolls to the spot he will kick from. If the ball would leave the pitch
// on the way, the dead-ball state is returned instead and the receiver is not sent.
Ref<cPlayResult> cPlayer::turnToAngle(cActionTurn* action) {
    cMatch& m = matchOf(*this, "cPlayer::turnToAngle");
    if (!action || !action->turnInfo || !action->turnInfo->playerPos)
        throw std::invalid_argument("cPlayer::turnToAngle: no turn");
    cFootTurnRes& turn = *action->turnInfo;
    const float T = turn.turn.time;
    rot = cRot::moveToTime(rot->angle(0.0f), turn.turn.targetAngle, rot->angvel(0.0f), T, 0, 30.0f, 60.0f);
    rot->flag = 1;
    // Read before the kick, because the roll and the pitch check both need the ball's starting
    // point.
    Ref<v3d> B0 = m.ball->getPosition(0.0f);
    Ref<v3d> spot = makeRef<v3d>(turn.playerPos->vx, turn.playerPos->vy, 0.0f);
    Ref<v3d> offset = turn.offsetFromBall ? makeRef<v3d>(turn.offsetFromBall->vx, turn.offsetFromBall->vy, 0.0f)
                                          : makeRef<v3d>();
    move(spot, 2, 0.0f, T, 0.0f, 1.0f);
    // The ball rolls to the kicking spot and arrives when he stops there.
    Ref<v3d> K = v3d::add(spot, offset, true);
    const float f = B0->vz > 0.05f ? 0.1f : 0.5f;
    const float k = f / 0.4f;
    // Uses the end of the run that move has just set up, so this must stay below that call;
    // without a run the turn's own time stands in.
    const float stop = run ? run->stop : T;
    // Distance covered per unit of starting speed when the speed decays exponentially. On the
    // ground k = 1.25, so a stop after 1 s gives about 0.57, and a 2 m roll needs about 3.5 m/s.
    const float mRoll = (1.0f - std::exp(-k * stop)) / k;
    const float dx = K->vx - B0->vx;
    const float dy = K->vy - B0->vy;
    const float speed = std::max(std::sqrt(dx * dx + dy * dy) / mRoll, 0.1f);
    Ref<p3d> roll = calcKick(K, cRange(speed, speed), 0.0f, nullptr, f, f, true, 0.0f, nullptr);
    m.ball->kick(roll, false, false);
    Ref<v3d> then = m.ball->getPosition(T);
    if (!cSoccerEngine::isOnPitch(then, 0.0f)) {
        const std::array<Ref<v3d>, 2> segment{B0, then};
        if (std::optional<cCollisionInfo> coll =
                p3dFlightTests::collidePoints(segment, m.ball.get(), 2, false, meConst::gTimeStep, 0.0f)) {
            Ref<cStateInfo> dead = createDeadBallEngineStateInfo(*coll);
            // The floor of 0.01 s keeps the result from ending at the moment it begins.
            return cPlayResult::make(std::max(coll->t, 0.01f), dead->getInt("engineState"),
                                     dead->getDictionary("engineStateInfo"), team->homeAway, actions::NONE, playerNum);
        }
    }
    if (cPlayer* receiver = turn.receiver) {
        if (turn.receiverPos) {
            receiver->moved = false;
            receiver->overrideFormations = false;
            // If he can be there in time he runs to arrive on the interception; otherwise he goes
            // at top speed.
            if (receiver->interceptPoint(turn.receiverPos, turn.interceptTime, 0.0f, 0.0f, nullptr, nullptr, false)
                    .success)
                receiver->move(turn.receiverPos, 2, 0.0f, turn.interceptTime, 0.0f, 1.0f);
            else
                receiver->move(turn.receiverPos, 1, receiver->maxSpeed(true), 0.0f, 0.0f, 1.0f);
        }
    }
    return cPlayResult::make(T, engineStates::PLAYER_IN_CONTROL, nullptr, team->homeAway, actions::TURN, playerNum);
}

// Releases the ball as a free flight and lets whoever gets there first have it, so the result may
// name an opponent.
Ref<cPlayResult> cPlayer::deflection(cActionDeflection* action) {
    cMatch& m = matchOf(*this, "cPlayer::deflection");
    if (!action || !action->velocity) throw std::invalid_argument("cPlayer::deflection: no touch");
    Ref<p3d> flight = calcFreeBall(action->velocity, kGravity, nullptr, 0.0f, nullptr);
    m.ball->kick(flight, false, false);
    Ref<cPlayResult> r = interceptFreeBallNew(flight, 1.0f / 15.0f, TeamID::UNDEFINED, true, true, nullptr, false,
                                              false, false, true, nullptr);
    r->action = actions::CONTROL;
    const bool himself = r->playerOnBall == playerNum && r->teamInPlay == team->homeAway;
    // A ball that does not come back to him is marked as contested.
    if (!himself) m.fiftyFiftyState = true;
    // A moment just before the ball is taken: 0.1 s earlier for a flight of 1 s, but half way for
    // one of 0.1 s, so it does not go below zero.
    const float ti = std::max(0.5f * r->t, r->t - 0.1f);
    Ref<v3d> C = m.ball->getPosition(ti);
    if (himself) {
        Ref<v3d> there = getPosition(ti);
        const float facing = cRot::vectorToAngle(there, C);
        rot = cRot::moveToTime(rot->angle(0.0f), facing, rot->angvel(0.0f), ti, 0, 30.0f, 60.0f);
        // An aerial challenge needs the ball at least 1 m up and within 2 m of him at that moment,
        // as well as a possible challenger.
        if (!GetPlayersWhoCouldBeChallenging(ti, there).empty() && C->vz >= 1.0f && v3d::dist(C, there) <= 2.0f) {
            m.ArialChallengeFlag = true;
            m.ArialChallenger1 = playerNum;
            m.Challenger1Team = team->homeAway;
            m.ArialChallengePosition = C;
        }
    }
    writeTouchKeys(m, *this, ti, C);
    // Checked against the player who ends up with the ball, not against the one who touched it.
    return offsideOr(*this, r->playerOnBall, r->teamInPlay, r->t, r);
}

std::vector<cPlayer*> cPlayer::GetPlayersWhoCouldBeChallenging(float interval, v3d* myPos) {
    cMatch& m = matchOf(*this, "cPlayer::GetPlayersWhoCouldBeChallenging");
    cTeam* others = m.team(m.managedTeam == TeamID::HOME ? TeamID::AWAY : TeamID::HOME);
    std::vector<cPlayer*> out;
    for (const auto& [num, p] : others->players)
        if (v3d::dist(p->getPosition(interval), myPos) <= 1.5f) out.push_back(p);
    return out;
}

// ---- the control animation ---------------------------------------------------------------

void cPlayer::HandleControlAnimation(cAction* action) {
    cMatch& m = matchOf(*this, "cPlayer::HandleControlAnimation");
    const cAction* touch = action;
    if (!touch) throw std::invalid_argument("cPlayer::HandleControlAnimation: no touch action");
    const cStateInfo* prev = m.prevEngineStateInfo.get();
    float speedSq = v3d::lengthSquared(getVelocity(0.0f));
    Ref<v3d> touchPoint = m.ball->getPosition(0.0f);
    float touchTime = m.time;
    Ref<v3d> target;
    if (prev) {
        if (const InfoValue* v = prev->find("playervel"); v && std::holds_alternative<float>(*v))
            speedSq = std::get<float>(*v);
        if (Ref<v3d> p = prev->tryV3d("controlpos")) touchPoint = p;
        if (const InfoValue* v = prev->find("controltime"); v && std::holds_alternative<float>(*v))
            touchTime = std::get<float>(*v);
        target = prev->tryV3d("controltarget");
    }
    bool mirror = UsingLeftFoot();
    // The angle from the ball's present place to the touch point. Within 0.5 rad, about 29
    // degrees, of zero the forward clip is used, beyond it the 90 degree one.
    const float h = cRot::vectorToAngle(m.ball->getPosition(0.0f), touchPoint);
    int side = 0;
    if (h < -0.5f) side = -1;
    else if (h > 0.5f) {
        side = 1;
        // One side forces the mirrored clip; on the other the choice by foot stands.
        mirror = true;
    }
    // Squared, so the limit is about 0.55 m/s.
    const bool slow = speedSq <= 0.3f;
    using A = PlayerAnimation;
    A id = A::CONTROL_CHEST_FWD;
    switch (touch->height) {
        // A touch at foot height adds no clip here.
        case controlHeight::FOOT: return;
        case controlHeight::KNEE:
            id = slow ? (side == 0 ? A::CONTROL_KNEE_FWD : A::CONTROL_KNEE_90DEG)
                      : (side == 0 ? A::CONTROL_RUNNING_KNEE_FWD : A::CONTROL_RUNNING_KNEE_90DEG);
            break;
        case controlHeight::CHEST:
            id = slow ? (side == 0 ? A::CONTROL_CHEST_FWD : A::CONTROL_CHEST_90DEG)
                      : (side == 0 ? A::CONTROL_RUNNING_CHEST_FWD : A::CONTROL_RUNNING_CHEST_90DEG);
            break;
        case controlHeight::HEAD:
            if (touch->ballPosY > 2.0f) id = A::JUMPING_HEADER;
            else
                id = slow ? (side == 0 ? A::CONTROL_HEAD_FWD : A::CONTROL_HEAD_90DEG)
                          : (side == 0 ? A::CONTROL_RUNNING_HEAD_DOWN_FWD : A::CONTROL_RUNNING_HEAD_90DEG);
            break;
    }
    static constexpr std::array<A, 17> controls{
        A::STANDING_HEADER, A::HEADER, A::CONTROL_CHEST_90DEG, A::CONTROL_CHEST_FWD, A::CONTROL_HEAD_FWD,
        A::CONTROL_KNEE_FWD, A::CONTROL_KNEE_90DEG, A::CONTROL_RUNNING_HEAD_90DEG, A::CONTROL_RUNNING_HEAD_DOWN_FWD,
        A::CONTROL_HEAD_90DEG, A::CONTROL_RUNNING_KNEE_FWD, A::CONTROL_RUNNING_OUTSIDEFOOT_LOW_90DEG,
        A::CONTROL_RUNNING_KNEE_90DEG, A::CONTROL_CHEST_BACKWARD, A::CONTROL_RUNNING_CHEST_FWD,
        A::CONTROL_RUNNING_CHEST_90DEG, A::JUMPING_HEADER};
    // Gives way when one of the listed clips would overlap, so a single touch is not animated
    // twice.
    if (WillPlayerAnimationOverlapOthers(id, controls, touchTime)) return;
    Ref<cPlayerAnimation> request = target ? makeRef<cPlayerAnimation>(id, touchTime, mirror, target, 0.0f)
                                           : makeRef<cPlayerAnimation>(id, touchTime);
    // The shorter constructor takes no mirror flag, so it is set here for both cases.
    request->mirror = mirror;
    const float contact = PlayerAnimationData::instance().GetClipContactPointTime(id, false);
    // The touch time is absolute, hence getPositionAbs; adding the clip's contact time finds the
    // ball where the body meets it.
    request->SetContactPoint(m.ball->getPositionAbs(touchTime + contact));
    TryAddPlayerAnimationBlended(request, false);
}

// ---- control animations for the presentation's tools -----------------------------------

void cPlayer::PlayControlAnimation(float time) {
    if (!match) throw std::logic_error("cPlayer::PlayControlAnimation: the player belongs to no match");
    // The given time is an offset from now, while the animation is stamped with match time.
    AddPlayerAnimation(GetControlAnimation(time), match->time + time);
}

// Picks by the ball's height as a share of body height, tested from the top down, so the order
// matters. At 1.8 m the steps lie near 1.8, 1.52, 1.28, 1.12, 0.80 and 0.29 m. A keeper gets the
// foot clip for everything above 0.80 m.
PlayerAnimation cPlayer::GetControlAnimation(float time) {
    cMatch& m = matchOf(*this, "cPlayer::GetControlAnimation");
    const float z = m.ball->getPosition(time)->vz;
    const float h = bodyHeight();
    const bool keeper = teamPos == 1;
    using A = PlayerAnimation;
    if (z > h) return keeper ? A::FOOT_CONTROL : A::HEADER;
    if (z > 0.845f * h) return keeper ? A::FOOT_CONTROL : A::STANDING_HEADER;
    if (z > 0.71f * h) return keeper ? A::FOOT_CONTROL : A::CHEST_CONTROL;
    if (z > 0.622f * h) return keeper ? A::FOOT_CONTROL : A::CONTROL_HIGH_KICK;
    if (z > 0.444f * h) return keeper ? A::FOOT_CONTROL : A::WAIST_CONTROL;
    if (z > 0.163f * h) return A::KNEE_CONTROL;
    // Drawn only for a ball low enough for the foot, so higher balls leave the generator where it
    // was.
    const float u = m.soccerEngine->rand->Float();
    if (u < 0.33f) return A::FOOT_CONTROL;
    if (u < 0.66f) return A::FOOT_CONTROL_2;
    return A::CONTROL_CUSH_PASS;
}

// An opponent within 5 m at that time makes him take it on the chest rather than raise a foot.
PlayerAnimation cPlayer::ChooseBetweenHighKickAndChest(float time) {
    const bool pressed = !team->OtherTeam()->GetPlayersInCircle(getPosition(time), 5.0f, time).empty();
    return pressed ? PlayerAnimation::CHEST_CONTROL : PlayerAnimation::CONTROL_HIGH_KICK;
}

}  // namespace ME
