// After a challenge for the ball the player who came away with it plays
// the ball's rebound off the challenge (or heads it, or a keeper punches
// it), and the loose ball is chased again. A dribbler who meets a tackler
// first learns what kind of tackle it is.
//
// Draws: the tackle type's roulette (none for a header); in the rebound,
// the push and lift, the draw near his own corner when he is deep in his
// half, and the share of the tackler's run; three for a punch.
#include "me/player/cPlayer.h"

#include "me/flow/cMatch.h"
#include "me/flow/cSoccerEngine.h"
#include "me/flow/cStateInfo.h"
#include "me/geometry/cRand.h"
#include "me/pitch/cBall.h"
#include "me/player/cActions.h"
#include "me/player/cFoul.h"
#include "me/player/cPlan.h"
#include "me/player/cPlayResult.h"
#include "me/player/cPlayerDecisions.h"
#include "me/team/cTeam.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>

namespace ME {

namespace {

// Compared strictly: a ball at exactly 1.3 is still played as a ground tackle.
constexpr float kHeaderHeight = 1.3f;
constexpr float kFiveDegrees = 0.0872665f;
// An x already multiplied by goalDirection, which puts the player's own goal line at -52, so this
// marks the last 15 before it.
constexpr float kDeepInOwnHalf = -37.0f;
constexpr float kNearOwnGoal = 25.0f;
constexpr float kGravity = 9.81f;
constexpr float kTimeStep = 1.0f / 15.0f;
constexpr float kDegrees = 3.1415927f / 180.0f;

// Callers use the match, its ball and its engine without testing them again, so this has to come
// first; who only names the caller in the error text.
cMatch& matchOf(const cPlayer& p, const char* who) {
    if (!p.match || !p.match->ball || !p.match->soccerEngine)
        throw std::logic_error(std::string(who) + ": the player belongs to no initialised match");
    return *p.match;
}

// True only if the team's list gives back this very object for his number, so a player it no
// longer holds there fails, as does null.
bool onPitch(const cPlayer* p) { return p && p->team && p->team->players.get(p->playerNum) == p; }

// Positive when (bx, by) lies anticlockwise of a, negative when clockwise; height plays no part.
float cross2(v3d* a, float bx, float by) { return a->vx * by - a->vy * bx; }

// Whether the velocity from B points between the two points: across his own
// goal line between them.
bool pointsBetween(v3d* V, v3d* B, float ax, float ay) {
    // The first point must lie anticlockwise of V and its mirror (ax, -ay) clockwise, so ay needs
    // the same sign as ax. With B at (-40, 0), V (-1, 0) and the point (-52, -39) the products are
    // 39 and -39: true. A zero velocity gives 0 twice and fails.
    return cross2(V, ax - B->vx, ay - B->vy) > 0.0f && cross2(V, ax - B->vx, -ay - B->vy) < 0.0f;
}

}  // namespace

// A roulette over four weights. With space 0.2 and this player moving faster along the ball's
// path, they become 1.5, 0.25, 0.25 and 0.083, total 2.083. A draw of 0.75 passes CHOP's running
// share of 0.72 and stops at SLIDE's 0.84.
tackleTypes cPlayer::getTackleType(const cInterception& intercept, v3d* ballPos, float interval) {
    cMatch& m = matchOf(*this, "cPlayer::getTackleType");
    if (!ballPos) throw std::invalid_argument("cPlayer::getTackleType: no ball position");
    if (ballPos->vz > kHeaderHeight) return tackleTypes::HEADER;
    if (!intercept.player) throw std::invalid_argument("cPlayer::getTackleType: an interception without a player");
    // CHOP, SLIDE, CUT_OFF and BARGE, the order of roulTypes.
    std::array<float, 4> weights{0.25f, 0.25f, 0.25f, 0.25f};
    // The weight jumps at 1: a space of exactly 1 gives 1.05, anything above it gives 10, which
    // makes SLIDE by far the likeliest.
    weights[1] = intercept.space > 1.0f ? 10.0f : intercept.space + 0.05f;
    Ref<v3d> ballVel = m.ball->getVelocity(interval);
    // Both velocities are measured along the same ball velocity, so its length does not affect
    // which is larger. With a still ball both are 0 and the else branch favours BARGE.
    const float dSelf = v3d::dot(getVelocity(interval), ballVel);
    const float dOpp = v3d::dot(intercept.player->getVelocity(interval), ballVel);
    if (dSelf > dOpp) {
        weights[0] *= 6.0f;
        weights[3] /= 3.0f;
    } else {
        weights[0] /= 3.0f;
        weights[3] *= 6.0f;
    }
    const float total = weights[0] + weights[1] + weights[2] + weights[3];
    const float u = m.soccerEngine->rand->Float();
    float cumulative = 0.0f;
    for (std::size_t i = 0; i < weights.size() && i < roulTypes.size(); ++i) {
        cumulative += weights[i];
        if (cumulative / total >= u) return roulTypes[i];
    }
    // With all four types present the last running share is 1, so this serves a shorter roulTypes
    // whose end the draw has passed.
    return roulTypes.empty() ? tackleTypes::NONE : roulTypes.back();
}

// Turns the foul check stored in the match state into a plan: a punch or header for a high ball,
// otherwise a rebound velocity for tackle() to play. A missing check throws, while a player gone
// from the pitch or too soft a meeting only rejects the option.
Ref<cPlan> cPlayer::checkTackle(cDecisionResult* decision, float interval) {
    if (!decision) throw std::invalid_argument("cPlayer::checkTackle: no decision result");
    cMatch& m = matchOf(*this, "cPlayer::checkTackle");
    cRand& rand = *m.soccerEngine->rand;
    decision->SetAsConsidered();
    // No state, no such key and a value of another type all end as a null foul, and so in the one
    // error below.
    const InfoValue* value = m.engineStateInfoTemp ? m.engineStateInfoTemp->find("checkFoul") : nullptr;
    const Ref<cFoul>* foul = value ? std::get_if<Ref<cFoul>>(value) : nullptr;
    if (!foul || !*foul) throw std::logic_error("cPlayer::checkTackle: the state holds no foul check (\"checkFoul\")");
    cFoul& check = **foul;
    if (!onPitch(check.tackler) || !onPitch(check.tackledPlayer)) {
        decision->Reject("Tackle involves a player that is no longer on the pitch");
        return nullptr;
    }

    Ref<v3d> B = m.ball->getPosition(interval);
    Ref<v3d> myVel = getVelocity(interval);
    // The ball's speed relative to this player, not its speed over the ground.
    const float r = v3d::dist(m.ball->getVelocity(interval), myVel);

    if (check.type == tackleTypes::HEADER || (check.type == tackleTypes::FIFTY_FIFTY && B->vz > kHeaderHeight)) {
        Ref<cPlan> plan;
        if (teamPos == 1) {
            plan = makeRef<cPlan>(subPlan::PUNCH_BALL);
            plan->actions.push_back(makeRef<cActionPunchBall>(getPunchVelocity()));
        } else {
            plan = makeControlHeaderPlan(r, interval);
        }
        decision->SetAsCompleted(1.0f, plan);
        return plan;
    }

    // The rebound off the challenge: too soft a meeting leaves no rebound.
    const float dt = interval > 0.0f ? interval : m.time - m.prevStateTime;
    // Better control lowers the result, and so does a longer interval. With control 1, r 10 and dt
    // 1/15 it is 1 * 0.5 * 1.433 - 0.2 = 0.52; with r 2 it is -0.06 and the option is rejected.
    // The value only decides whether there is a rebound; its speed comes from the draws below.
    const float restitution =
        (2.0f - attributes->control.value) * std::min(r / 20.0f, 1.0f) * (1.5f - std::min(dt, 1.0f)) - 0.2f;
    if (restitution <= 0.0f) {
        decision->Reject("Restitution too low");
        return nullptr;
    }
    // The direction is taken from a copy, since myVel is added whole further down. A player
    // running at 6 with a push of 1.5 sends the ball on at about 7.5.
    Ref<v3d> V = v3d::rotateXY(v3d::normalize(myVel, true), kFiveDegrees, false);
    const float push = rand.minMax(1.0f, 2.0f);
    v3d::scale(V, push, false);
    V->vz = rand.minMax(0.5f, 1.0f);
    v3d::add(V, myVel);

    // Never back across his own goal line.
    const float g = static_cast<float>(team->goalDirection);
    if (B->vx * g < kDeepInOwnHalf) {
        // Drawn before the direction is tested, so whether a number is used up depends on the
        // ball's position alone. Moving the draw into the condition would shift the random numbers
        // that follow.
        const float chance = rand.Float();
        if (chance < 0.9f && pointsBetween(V, B, -52.0f * g, -39.0f * g)) V->vx = -V->vx;
    }
    Ref<v3d> ownGoal = makeRef<v3d>(-52.0f * g, 0.0f, 0.0f);
    // The goal mouth, 4.5 either side of the centre, gets no chance draw. A velocity already
    // turned above points away from the line, so with the ball in front of it this cannot turn it
    // back.
    if (v3d::dist(B, ownGoal) < kNearOwnGoal && pointsBetween(V, B, -52.0f * g, -4.5f * g)) V->vx = -V->vx;

    const float u = rand.Float();
    // The power leans the share towards small values: a draw of 0.5 adds about 0.52 of the
    // tackler's velocity, a draw of 1 adds 1.2 of it.
    v3d::add(V, v3d::scale(check.tackler->getVelocity(interval), 1.2f * std::pow(u, 1.2f), true));

    Ref<cPlan> plan = makeRef<cPlan>(subPlan::TACKLE);
    plan->actions.push_back(makeRef<cActionTackle>(V));
    decision->SetAsCompleted(1.0f, plan);
    return plan;
}

// Speed and elevation are split into a forward and an upward part, then the whole is turned up to
// 30 degrees either way. A speed of 16 at 30 degrees gives 13.9 up the pitch, by the sign of
// goalDirection, and 8 upwards.
Ref<v3d> cPlayer::getPunchVelocity() {
    cMatch& m = matchOf(*this, "cPlayer::getPunchVelocity");
    cRand& rand = *m.soccerEngine->rand;
    const float speed = rand.minMax(14.0f, 20.0f);
    const float elevation = rand.minMax(30.0f * kDegrees, 60.0f * kDegrees);
    const float g = static_cast<float>(team->goalDirection);
    Ref<v3d> v = makeRef<v3d>(speed * std::cos(elevation) * g, 0.0f, speed * std::sin(elevation));
    const float turn = rand.minMax(-30.0f * kDegrees, 30.0f * kDegrees);
    return v3d::rotateXY(v, turn, false);
}

// Plays the velocity checkTackle put in the action: the ball is kicked along the computed flight,
// and the same flight goes to the interception search, so both work from one path.
Ref<cPlayResult> cPlayer::tackle(cActionTackle* action) {
    if (!action || !action->velocity) throw std::invalid_argument("cPlayer::tackle: no tackle action");
    cMatch& m = matchOf(*this, "cPlayer::tackle");
    Ref<p3d> flight = calcFreeBall(action->velocity, kGravity, nullptr, 0.0f, nullptr);
    m.ball->kick(flight, true, true);
    Ref<cPlayResult> result =
        interceptFreeBallNew(flight, kTimeStep, TeamID::UNDEFINED, true, true, nullptr, false, false, false, false,
                             nullptr);
    result->action = actions::TACKLE;
    m.fiftyFiftyState = true;
    return result;
}

// Steps dist from the point towards the centre of the player's own goal and keeps the point's
// height. With goalDirection 1, (-32, 0) and dist 2 give (-34, 0). The step is not capped at the
// goal line.
Ref<v3d> cPlayer::blockPos(v3d* vPoint, float dist) {
    if (!vPoint || !team) throw std::invalid_argument("cPlayer::blockPos: no point or no side");
    Ref<v3d> ownGoal = makeRef<v3d>(-52.0f * static_cast<float>(team->goalDirection), 0.0f, 0.0f);
    Ref<v3d> towards = makeRef<v3d>(ownGoal->vx - vPoint->vx, ownGoal->vy - vPoint->vy, 0.0f);
    v3d::normalize(towards, false);
    return makeRef<v3d>(vPoint->vx + towards->vx * dist, vPoint->vy + towards->vy * dist, vPoint->vz);
}

}  // namespace ME
