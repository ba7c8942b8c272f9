// The throw-in, from the ball crossing a touch line until it is thrown. The
// prepare state repeats: the ball is fetched or passed to the thrower, he
// carries it to the spot and turns his back to the pitch, waits for a
// team-mate to throw to, and performs one step of his routine (a step back
// and a run-up, a dummy throw or a look for space) per state; the throw's
// result is the next state. The user's throw at an answered pause goes where
// he aimed it, within 15 m of the spot.
#include "me/team/cTeam.h"
#include "me/team/RestartInput.h"

#include "me/flow/cMatch.h"
#include "me/flow/cSoccerEngine.h"
#include "me/flow/cStateInfo.h"
#include "me/flow/engineStates.h"
#include "me/geometry/cRand.h"
#include "me/geometry/cRot.h"
#include "me/geometry/cRun.h"
#include "me/interaction/InteractionPause.h"
#include "me/interaction/MatchInputPass.h"
#include "me/interaction/MatchInteractions.h"
#include "me/pitch/cBall.h"
#include "me/player/cDecisionData.h"
#include "me/player/cPlayResult.h"
#include "me/player/cPlayer.h"

#include <cmath>
#include <limits>
#include <optional>
#include <stdexcept>

namespace ME {

namespace {

using Step = cTeam::eThrowInAction;

constexpr float kOutsideLine = 39.25f;     // m: the spot lies 0.25 m outside the touch line
constexpr float kBallXLimit = 45.0f;       // m: a spot taken from the ball stays this far from the goal lines
constexpr float kAtSpot = 0.5f;            // m^2 (horizontal) between the ball and the spot
constexpr float kOnTheBall = 1.0f;         // m between the player on the ball and the ball
constexpr float kWaitStep = 0.5f;          // s of one state waiting for a target
constexpr float kMaxWait = 7.0f;           // s of waiting before the fallback receiver
constexpr float kTurnTime = 0.5f;          // s of every turn of the thrower
constexpr float kTurnAcc = 30.0f;          // rad/s^2
constexpr float kTurnMaxAcc = 60.0f;       // rad/s^2
constexpr float kStepBack = 1.5f;          // m behind the spot, away from the target
constexpr float kRunUpBehind = 0.25f;      // m further outside the line than the spot
constexpr float kFakeThrowTime = 1.5f;     // s
constexpr float kFindSpaceTime = 4.0f;     // s
constexpr float kUserReach = 15.0f;        // m from the spot a user's throw may go
constexpr float kShortThrow = 3.0f;        // m
constexpr float kFallbackMin = 3.0f;       // m from the thrower a fallback receiver stands at least
constexpr float kFallbackMax = 1000.0f;
constexpr float kThrowMaxAngle = 0.4712389f;   // rad (27 degrees)
constexpr float kThrowAngleSpan = 0.31415927f; // rad (18 degrees)
constexpr float kPi = 3.1415927f;

float horizontalDistSq(v3d* a, v3d* b) {
    const float dx = a->vx - b->vx;
    const float dy = a->vy - b->vy;
    return dx * dx + dy * dy;
}

Step storedStep(const cStateInfo* info) {
    const InfoValue* v = info ? info->find("throwAction") : nullptr;
    if (!v) return Step::Start;
    if (const auto* e = std::get_if<InfoEnum>(v)) return static_cast<Step>(e->value);
    if (const auto* i = std::get_if<std::int32_t>(v)) return static_cast<Step>(*i);
    return Step::Start;
}

float storedFloat(const cStateInfo* info, const char* key) {
    const InfoValue* v = info ? info->find(key) : nullptr;
    if (!v) return 0.0f;
    if (const auto* f = std::get_if<float>(v)) return *f;
    if (const auto* i = std::get_if<std::int32_t>(v)) return static_cast<float>(*i);
    return 0.0f;
}

// Where the ball is thrown from: the spot named earlier, else the crossing
// point, else the ball itself kept off the goal lines; always just outside
// the touch line on the ground.
Ref<v3d> throwInPosition(const cStateInfo* info, cBall& ball) {
    Ref<v3d> pos;
    if (Ref<v3d> kick = info ? info->tryV3d("kickPos") : nullptr) {
        pos = v3d::clone(kick);
    } else if (Ref<v3d> crossing = info ? info->tryV3d("pPos") : nullptr) {
        pos = v3d::clone(crossing);
    } else {
        pos = v3d::clone(ball.getPosition(0.0f));
        pos->vx = std::fmax(-kBallXLimit, std::fmin(kBallXLimit, pos->vx));
    }
    pos->vy = pos->vy >= 0.0f ? kOutsideLine : -kOutsideLine;
    pos->vz = 0.0f;
    return pos;
}

// The player holds the ball from now on.
void holdBall(cBall& ball, cPlayer* holder) {
    ball.setPlayer(holder);
    // Pooled vectors are drawn one at a time, in this order, so every compiler hands out the same ones.
    Ref<v3d> vel = ball.getVelocity(0.0f);
    Ref<v3d> pos = ball.getPosition(0.0f);
    ball.kickP3d(pos, vel, false, false);
}

void turnWithin(cPlayer* p, float angle) {
    p->rot = cRot::moveToTime(p->rot->angle(0.0f), angle, p->rot->angvel(0.0f), kTurnTime, 0, kTurnAcc, kTurnMaxAcc);
}

void faceTarget(cPlayer* p, v3d* from, v3d* target) { turnWithin(p, cRot::vectorToAngle(from, target)); }

void animate(cPlayer* p, PlayerAnimation kind, float time, v3d* aim, v3d* contact) {
    Ref<cPlayerAnimation> request = makeRef<cPlayerAnimation>(kind, time, false, aim ? v3d::clone(aim) : nullptr, 0.0f);
    request->SetContactPoint(contact);
    p->TryAddPlayerAnimationBlended(request, false);
}

Ref<cStateInfo> throwInInfo(Step step, int takerNum, v3d* kickPos, bool doneRunDown, float totalWait) {
    Ref<cStateInfo> info = makeRef<cStateInfo>();
    info->set("type", std::string("throwin"));
    info->setEnum("throwAction", eInfoDictionaryTypes::throwInType, static_cast<std::int32_t>(step));
    info->set("takerNum", static_cast<std::int32_t>(takerNum));
    info->set("kickPos", Ref<v3d>(kickPos));
    info->set("doneRunDown", doneRunDown);
    info->set("totalWait", totalWait);
    return info;
}

}  // namespace

void cTeam::processThrowIn() {
    cMatch* m = match();
    if (m->teamInPlay != homeAway) return;
    m->currentSetPiece = eFormationSetPiece::THROW_IN;
    cBall& ball = *m->ball;
    cRand& rand = *soccerEngine->rand;
    const cStateInfo* info = m->engineStateInfo.get();

    Step step = storedStep(info);
    Ref<v3d> spot = throwInPosition(info, ball);
    float totalWait = storedFloat(info, "totalWait");
    const std::optional<std::int32_t> storedTaker = info ? info->tryInt("takerNum") : std::nullopt;
    cPlayer* thrower = storedTaker && *storedTaker != 0 ? players.get(*storedTaker) : nullptr;
    const std::vector<int> notTheKeeper{1};
    if (!thrower) thrower = players.get(getClosePlayer(spot, 0.0f, &notTheKeeper));
    if (!thrower) throw std::logic_error("cTeam::processThrowIn: the side has nobody to take the throw-in");

    Ref<v3d> ballNow = ball.getPosition(0.0f);
    const bool atSpot = ball.getPlayer(0.0f) && horizontalDistSq(ballNow, spot) <= kAtSpot;
    Ref<v3d> formationBall = spot;
    float duration = 0.0f;

    if (step == Step::Start && !atSpot) {
        // The ball is brought back to the spot.
        Ref<cStateInfo> next = throwInInfo(Step::Start, thrower->playerNum, spot, false, totalWait);
        int nextOnBall = thrower->playerNum;
        cPlayer* onBall = players.get(m->playerOnBall);
        if (onBall && horizontalDistSq(onBall->getPosition(0.0f), ballNow) <= kOnTheBall * kOnTheBall) {
            if (onBall == thrower) {
                thrower->syncToState();
                if (horizontalDistSq(ballNow, spot) > kAtSpot) {
                    holdBall(ball, thrower);
                    duration = thrower->moveToAndRotate(spot, cRun::jogSpeed, -1.0f);
                } else {
                    next->set("endDeadballSpeedUp", true);
                    holdBall(ball, thrower);
                    thrower->standStill(kWaitStep);
                    turnWithin(thrower, spot->vy > 0.0f ? kPi : 0.0f);
                    duration = kWaitStep;
                }
            } else {
                duration = giveBallToPlayer(onBall, thrower, spot, 0.0f);
            }
        } else {
            const cDeadballPlayerNum fetched = retrieveDeadball(thrower, spot);
            nextOnBall = fetched.playerNum;
            duration = fetched.time;
        }
        m->nextEngineState = engineStates::THROW_IN_PREPARE;
        m->nextEngineStateInfo = next;
        m->nextStateTime = m->time + duration;
        m->nextTeamInPlay = m->teamInPlay;
        m->nextPlayerOnBall = nextOnBall;
        m->action = static_cast<actions>(0);
        m->formationParams.Set(FormationScenario::ThrowIn, m->team(TeamID::HOME), duration, formationBall,
                               m->teamInPlay, 0.0f, 0.0f);
        return;
    }

    // The thrower at work.
    thrower->syncToState();
    Ref<v3d> from = thrower->getPosition(0.0f);
    if (step == Step::Start) {
        const float r = rand.Float();
        step = r < 0.33f ? Step::FakeThrow : (r < 0.66f ? Step::FindSpace : Step::StepBack);
    }
    std::optional<cPlayerPos> scored = thrower->getBestThrowScore();
    const std::vector<int> notKeeperOrThrower{1, thrower->playerNum};
    const bool twoMates = getPlayersOnPitch(&notKeeperOrThrower).size() >= 2;
    std::array<int, 2> nearest{0, 0};
    if (twoMates) {
        nearest = getClosestPlayers(from, &notKeeperOrThrower, nullptr, nullptr,
                                    std::numeric_limits<float>::infinity());
    } else {
        nearest[0] = nearest[1] = getClosePlayer(from, 0.0f, &notKeeperOrThrower);
    }
    cPlayer* receiver = players.get(nearest[0]);

    Ref<v3d> target;
    if (totalWait != 0.0f && scored) {
        receiver = scored->player;
        target = scored->position;
    } else if (totalWait < kMaxWait) {
        thrower->standStill(kWaitStep + (step != Step::StepBack && step != Step::RunUp ? 0.1f : 0.0f));
        duration = kWaitStep;
    } else {
        cPlayer* fallback = nullptr;
        for (const auto& [pos, p] : teamPos) {
            const float d = v3d::distXY(p->getPosition(0.5f), from);
            if (d > kFallbackMin && d < kFallbackMax) fallback = p;
        }
        if (fallback) receiver = fallback;
        if (!receiver) throw std::logic_error("cTeam::processThrowIn: the thrower has nobody to throw to");
        target = receiver->getPosition(0.5f);
    }

    Step nextStep = step;
    bool throwNow = false;
    if (target) {
        switch (step) {
            case Step::StepBack: {
                Ref<v3d> away = v3d::sub(spot, target, true);
                away->vz = 0.0f;
                v3d::normScale(away, kStepBack, false);
                Ref<v3d> point = v3d::add(spot, away, true);
                duration = thrower->moveTo(point, cRun::walkSpeed);
                faceTarget(thrower, point, target);
                nextStep = Step::RunUp;
                break;
            }
            case Step::RunUp: {
                Ref<v3d> point = v3d::clone(spot);
                point->vy += point->vy >= 0.0f ? kRunUpBehind : -kRunUpBehind;
                duration = thrower->moveTo(point, cRun::walkSpeed);
                thrower->standStill(0.2f);
                faceTarget(thrower, point, target);
                animate(thrower, PlayerAnimation::THROW_IN_RUNUP, m->time + duration, target, ballNow);
                nextStep = Step::RunDone;
                break;
            }
            case Step::FakeThrow: {
                animate(thrower, PlayerAnimation::THROW_IN_DUMMYFWD, m->time, target, ballNow);
                if (twoMates) {
                    if (cPlayer* second = players.get(nearest[1])) target = second->getPosition(0.5f);
                }
                faceTarget(thrower, from, target);
                thrower->standStill(0.1f);
                duration = kFakeThrowTime;
                nextStep = Step::Throw;
                break;
            }
            case Step::FindSpace: {
                animate(thrower, PlayerAnimation::THROW_IN_FINDSPACE, m->time, target, ballNow);
                faceTarget(thrower, from, target);
                thrower->standStill(0.1f);
                duration = kFindSpaceTime;
                nextStep = Step::Throw;
                break;
            }
            case Step::Throw:
                faceTarget(thrower, from, target);
                throwNow = true;
                break;
            case Step::RunDone:
                throwNow = true;
                break;
            default:
                throw std::logic_error("cTeam::processThrowIn: no such step of the thrower (" +
                                       std::to_string(static_cast<int>(step)) + ")");
        }
    }

    if (!throwNow) {
        totalWait += duration;
        Ref<cStateInfo> next = throwInInfo(nextStep, thrower->playerNum, spot, true, totalWait);
        next->set("endDeadballSpeedUp", true);
        m->nextEngineState = engineStates::THROW_IN_PREPARE;
        m->nextEngineStateInfo = next;
        m->nextStateTime = m->time + duration;
        m->nextTeamInPlay = m->teamInPlay;
        m->nextPlayerOnBall = m->playerOnBall;
        m->action = static_cast<actions>(0);
        m->formationParams.Set(FormationScenario::ThrowIn, m->team(TeamID::HOME), duration, formationBall,
                               m->teamInPlay, 0.0f, 0.0f);
        return;
    }

    // The throw. 1. The user's throw goes where he aimed it, within reach.
    if (Ref<MatchInputPass> in = answeredPassInput(*m)) {
        Ref<v3d> aim = makeRef<v3d>(in->target.vx, in->target.vy, in->target.vz);
        target = v3d::clampedPoint(spot, aim, kUserReach);
    }
    const float d = v3d::dist(spot, target);
    const float r = rand.Float();
    const float angle = kThrowMaxAngle - kThrowAngleSpan * r;
    Ref<v3d> contact = ball.getPosition(0.0f);
    const std::vector<cPlayer*> ignore{thrower};
    Ref<cPlayResult> result =
        thrower->longKick(target, angle, 0.1f * d, TeamID::UNDEFINED, &ignore, nullptr, true, 1000.0f, true);
    if (!result) throw std::logic_error("cTeam::processThrowIn: the throw gave no result");
    thrower->startVelocity = makeRef<v3d>(0.0f, 0.0f, 0.0f);
    thrower->setIndependent(indyTypes::OCCUPIED, 0.0f, 1.0f);
    thrower->moved = true;
    thrower->standStill(1.0f);
    PlayerAnimation kind = PlayerAnimation::THROW_IN_SHORT;
    if (d >= kShortThrow) {
        const float r2 = rand.Float();
        kind = r2 < 0.5f ? PlayerAnimation::THROW_IN_LONG : PlayerAnimation::THROW_IN;
    }
    Ref<v3d> receiverThen = receiver ? receiver->getPosition(result->t) : v3d::clone(target);
    animate(thrower, kind, m->time, receiverThen, contact);
    if (!result->engineStateInfo) result->engineStateInfo = makeRef<cStateInfo>();
    cStateInfo& out = *result->engineStateInfo;
    out.setEnum("throwAction", eInfoDictionaryTypes::throwInType, static_cast<std::int32_t>(step));
    out.set("takerNum", static_cast<std::int32_t>(thrower->playerNum));
    out.set("kickPos", receiverThen);
    out.set("doneRunDown", true);
    out.set("totalWait", totalWait);
    out.set("endDeadballSpeedUp", true);
    setMatchState(result);
    m->action = actions::THROW_IN;
    m->formationParams.Set(FormationScenario::ThrowIn, m->team(TeamID::HOME), result->t, receiverThen, m->teamInPlay,
                           0.0f, 0.0f);
}

}  // namespace ME
