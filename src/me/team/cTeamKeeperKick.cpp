// A keeper who holds the ball in open play distributes it: he rolls it to a
// free full-back, throws it, or drops it onto his foot and kicks it upfield.
// The kind is drawn from the side's mean rating; the prepare state repeats
// through a set-up (holding the ball for a few seconds), a run-up, for a kick
// the release, and the distribution itself. A roll or throw an opponent
// would win is abandoned before the ball leaves his hands, and the next
// set-up kicks long. The user's distribution at an answered pause goes where
// he aimed it.
#include "me/team/cTeam.h"
#include "me/team/RestartInput.h"
#include "me/team/AttackingStyleInForce.h"

#include "me/flow/cMatch.h"
#include "me/flow/cSoccerEngine.h"
#include "me/flow/cStateInfo.h"
#include "me/flow/engineStates.h"
#include "me/geometry/cNewRun.h"
#include "me/geometry/cRand.h"
#include "me/geometry/cRot.h"
#include "me/geometry/cRun.h"
#include "me/geometry/p3d.h"
#include "me/interaction/InteractionPause.h"
#include "me/interaction/MatchInputPass.h"
#include "me/interaction/MatchInteractions.h"
#include "me/pitch/cBall.h"
#include "me/player/cPlayResult.h"
#include "me/player/cPlayer.h"
#include "me/setup/MatchdayData.h"
#include "me/setup/MatchdayTacticsData.h"
#include "me/setup/PlayerPosition.h"
#include "me/setup/cInstructions.h"
#include "me/setup/cMatchSetup.h"
#include "me/setup/cTactics.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace ME {

namespace {

using Kind = cTeam::eKeeperKickType;
using Sub = cTeam::keeperKickSubStates;
using TacticalPos = MatchdayTacticsData::TacticalPos;

constexpr float kApproach = 5.0f;          // m towards the target the keeper runs up
constexpr float kRunUpMargin = 9.0f;       // m inside the penalty area for the run-up point
constexpr float kRunMargin = 0.5f;         // m inside it for the run-up and release
constexpr float kSafeTime = 2.0f;          // s no opponent may reach a full-back within
constexpr float kFreeCircle = 8.0f;        // m around the receiver no opponent may stand in
constexpr float kStep = 1.0f / 30.0f;
constexpr float kKickAngle = 0.5235988f;   // rad (30 degrees)
constexpr float kPi = 3.1415927f;

// The stored value may be an enum entry or a plain integer, and both are cast unchecked. Missing
// information, a missing key or another type gives LONG, so a fresh distribution starts out as a
// long kick.
Kind storedKind(const cStateInfo* info) {
    const InfoValue* v = info ? info->find("kickType") : nullptr;
    if (!v) return Kind::LONG;
    if (const auto* e = std::get_if<InfoEnum>(v)) return static_cast<Kind>(e->value);
    if (const auto* i = std::get_if<std::int32_t>(v)) return static_cast<Kind>(*i);
    return Kind::LONG;
}

// With no stored step the result is SETUP, which is how a newly entered state begins the sequence.
// An unknown number passes through here and ends in the throwing default of the switch in
// processKeeperKick.
Sub storedSub(const cStateInfo* info) {
    const InfoValue* v = info ? info->find("subState") : nullptr;
    if (!v) return Sub::SETUP;
    if (const auto* e = std::get_if<InfoEnum>(v)) return static_cast<Sub>(e->value);
    if (const auto* i = std::get_if<std::int32_t>(v)) return static_cast<Sub>(*i);
    return Sub::SETUP;
}

bool storedBool(const cStateInfo* info, const char* key) {
    const InfoValue* v = info ? info->find(key) : nullptr;
    const bool* b = v ? std::get_if<bool>(v) : nullptr;
    return b && *b;
}

// Holds the end values outside the range, so a t of -0.5 gives a and a t of 1.4 gives b.
float lerp01(float a, float b, float t) { return a + (b - a) * std::clamp(t, 0.0f, 1.0f); }

// Hands the ball to the holder, then restarts its path from its present position and velocity,
// replacing the flight it was on.
void holdBall(cBall& ball, cPlayer* holder) {
    ball.setPlayer(holder);
    // Pooled vectors are drawn one at a time, in this order, so every compiler hands out the same ones.
    Ref<v3d> vel = ball.getVelocity(0.0f);
    Ref<v3d> pos = ball.getPosition(0.0f);
    ball.kickP3d(pos, vel, false, false);
}

// The turn starts from the present angle and turning rate, so the facing does not jump when a new
// turn replaces a running one.
void turnTo(cPlayer* p, float angle) {
    p->rot = cRot::moveTo(p->rot->angle(0.0f), angle, p->rot->angvel(0.0f), 0.0f, 0, cRot::maxSpeed, cRot::maxAcc);
}

// 5 m from the keeper towards the target, kept inside his own penalty area.
Ref<v3d> approachPoint(cPlayer* keeper, v3d* target, int goalDirection, float margin) {
    // Both points pass through pitchPos with the side's direction and the result passes back
    // through it, so the step and the clamp are worked out in one frame for either end of the
    // pitch.
    Ref<v3d> at = v3d::pitchPos(goalDirection, keeper->getPosition(0.0f), true);
    Ref<v3d> to = v3d::pitchPos(goalDirection, target, true);
    Ref<v3d> d = v3d::sub(to, at, true);
    d->vz = 0.0f;
    // A target on the keeper's own spot has no direction to scale, so the step stays zero and the
    // point is his own position. Otherwise the step is 5 m long even when the target is nearer.
    if (v3d::length(d) > 0.0f) v3d::normScale(d, kApproach, false);
    Ref<v3d> q = v3d::add(at, d, true);
    q->vz = 0.0f;
    // The clamp changes q in place, so it has to come before the conversion back.
    keeper->clampToPenaltyArea(q, margin);
    return v3d::pitchPos(goalDirection, q, true);
}

float runSpeed(Kind kind) {
    switch (kind) {
        case Kind::SHORT: return cRun::walkSpeed;
        case Kind::MID: return cRun::jogSpeed;
        default: return cRun::sprintSpeed;
    }
}

}  // namespace

void cTeam::moveKeeperToRunUpPos(cPlayer* keeper, v3d* targetPos, float time) {
    if (!keeper || !targetPos) throw std::invalid_argument("cTeam::moveKeeperToRunUpPos: no keeper or no target");
    // The 9 m margin keeps him deep in the area, which leaves ground ahead for the later run to a
    // point 0.5 m inside its edge.
    Ref<v3d> point = approachPoint(keeper, targetPos, goalDirection, kRunUpMargin);
    keeper->syncToState();
    keeper->moveToTime(point, time);
    // The facing is a quarter turn signed by the playing direction, not the bearing to the target.
    // The run-up step turns him towards the target itself.
    turnTo(keeper, static_cast<float>(goalDirection) * kPi / 2.0f);
}

// Measures how soon the quickest opponent could reach the player's present position. At 1.9 s he
// is refused, at exactly 2 s he is accepted, and he also passes when no opponent is found. The
// role is not checked here, so callers filter by position, and the result tells whether he was
// added.
bool cTeam::checkAndAddFullback(cPlayer* player, std::vector<cPlayer*>& fullbacks) {
    if (!player || !otherTeam) return false;
    const cClosestPlayer first = otherTeam->firstToPoint(player->getPosition(0.0f), nullptr, 0.0f);
    if (first.player && first.time < kSafeTime) return false;
    fullbacks.push_back(player);
    return true;
}

// Runs one step per call and leaves the rest to the state it schedules. A roll goes SETUP, KICK; a
// throw goes SETUP, RUN_UP, KICK; a long kick goes SETUP, RUN_UP, RELEASE, KICK. What one step
// decides reaches the next through the state information written by writeKeys.
void cTeam::processKeeperKick() {
    cMatch* m = match();
    if (m->teamInPlay != homeAway) return;
    m->currentSetPiece = eFormationSetPiece::KEEPER_KICK;
    cBall& ball = *m->ball;
    cRand& rand = *soccerEngine->rand;
    const cStateInfo* info = m->engineStateInfo.get();
    cPlayer* keeper = teamPos.get(1);
    if (!keeper) throw std::logic_error("cTeam::processKeeperKick: the side has no goalkeeper on the pitch");
    const float dir = static_cast<float>(goalDirection);

    // Cloned so that this call works on its own vector and the one in the state information stays
    // unchanged.
    Ref<v3d> target = info && info->tryV3d("targetPos") ? v3d::clone(info->tryV3d("targetPos")) : nullptr;
    const std::optional<std::int32_t> targetNum = info ? info->tryInt("targetPlayer") : std::nullopt;
    // The receiver travels between steps as a number and is looked up again here. If the lookup
    // finds nobody, the KICK step picks the player closest to the target.
    cPlayer* receiver = targetNum ? players.get(*targetNum) : nullptr;
    Kind kind = storedKind(info);
    const Sub sub = storedSub(info);
    bool forceLong = storedBool(info, "forceLongKick");
    // The attacking style of the side in play's tactics in force, pending changes left out.
    const int style = attackingStyleInForce(*match());

    // The side of the pitch the distribution goes to, by the attacking style.
    auto drawSide = [&]() {
        // With draws from 0 to 1, style 2 gives 15 to 25 m on either side, 3 gives -25 to -15, 4
        // gives 15 to 25, 5 stays within 7.5 m of the middle and the rest within 31.2 m. Style 2
        // takes a second draw for the side, so a draw of 0.8 followed by 0.6 gives 23 and then
        // -23.
        switch (style) {
            case 2: {
                float y = (rand.Float() - 0.5f) * 10.0f + 20.0f;
                if (rand.Float() > 0.5f) y = -y;
                return y;
            }
            case 3: return (rand.Float() - 0.5f) * 10.0f - 20.0f;
            case 4: return (rand.Float() - 0.5f) * 10.0f + 20.0f;
            case 5: return (rand.Float() - 0.5f) * 15.0f;
            default: return (rand.Float() - 0.5f) * 39.0f * 1.6f;
        }
    };
    // Leaves target non-null for the code that follows, since it is captured by reference. The
    // player key is left out without a receiver, which the next step reads as nobody chosen.
    auto writeKeys = [&](cStateInfo& out, Sub nextSub) {
        if (!target) target = makeRef<v3d>(0.0f, 0.0f, 0.0f);
        out.set("targetPos", target);
        if (receiver) out.set("targetPlayer", static_cast<std::int32_t>(receiver->playerNum));
        out.setEnum("kickType", eInfoDictionaryTypes::kkType, static_cast<std::int32_t>(kind));
        out.setEnum("subState", eInfoDictionaryTypes::keeperKickStates, static_cast<std::int32_t>(nextSub));
        out.set("forceLongKick", forceLong);
    };
    auto prepare = [&](float duration, Sub nextSub) {
        Ref<cStateInfo> next = makeRef<cStateInfo>();
        next->set("type", std::string("keeperKick"));
        // Must precede the formation call below, which uses the target this may have just created.
        writeKeys(*next, nextSub);
        m->nextEngineState = engineStates::KEEPER_KICK_PREPARE;
        m->nextEngineStateInfo = next;
        m->nextStateTime = m->time + duration;
        m->nextTeamInPlay = m->teamInPlay;
        m->nextPlayerOnBall = m->playerOnBall;
        m->action = static_cast<actions>(0);
        m->formationParams.Set(FormationScenario::KeeperKick, m->team(TeamID::HOME), duration, target, m->teamInPlay,
                               0.0f, 0.0f);
    };

    switch (sub) {
        case Sub::SETUP: {
            const float u = getUrgency();
            const float o = rand.Float();
            // Less urgency means a longer hold: with urgency 0.5 and a draw of 0.5 the wait is 2 +
            // 3 + 1 = 6 s.
            const float w = (1.0f - u) * 4.0f + 3.0f + 2.0f * o;
            float sum = 0.0f;
            int count = 0;
            for (const auto& [pos, p] : teamPos) {
                if (p->currentTacticalPos == TacticalPos::GK) continue;
                sum += static_cast<float>(p->attributes->rating);
                ++count;
            }
            const float a = count > 0 ? sum / static_cast<float>(count) : 0.0f;
            // The roll's chance climbs from 0 at a mean of 55 to 0.33 at 85, the throw's from 0 at
            // 30 to 0.33 at 75. A mean of 70 gives about 0.165 and 0.293, so a draw below 0.165
            // rolls, one below 0.458 throws and the rest kick long.
            const float pShort = lerp01(0.0f, 0.33f, (a - 55.0f) / 30.0f);
            const float pMid = lerp01(0.0f, 0.33f, (a - 30.0f) / 45.0f);
            const float r = rand.Float();
            if (r < pShort) kind = Kind::SHORT;
            else if (r < pShort + pMid) kind = Kind::MID;
            // Applied after the draw, so it overrides whatever came out of it.
            if (forceLong) kind = Kind::LONG;
            if (kind == Kind::SHORT) {
                std::vector<cPlayer*> fullbacks;
                const int formation = instructionsInForce().formationid;
                // Team positions count from 1 and the formation handler takes an index from 0,
                // hence the subtraction.
                auto slotIs = [&](cPlayer* p, PlayerPosition side) {
                    return MatchdayTacticsData::GetFormationPosition(
                               MatchdayData::ExecuteFormationPosHandler(formation, p->teamPos - 1)) == side;
                };
                for (const auto& [pos, p] : teamPos) {
                    if (p->currentTacticalPos != TacticalPos::DLR) continue;
                    if (style == 3 && !slotIs(p, PlayerPosition::DL)) continue;
                    if (style == 4 && !slotIs(p, PlayerPosition::DR)) continue;
                    checkAndAddFullback(p, fullbacks);
                }
                // The search widens when nobody is free: centre-backs next, then the first free
                // outfield player, where it stops with a single candidate.
                if (fullbacks.empty())
                    for (const auto& [pos, p] : teamPos)
                        if (p->currentTacticalPos == TacticalPos::DC) checkAndAddFullback(p, fullbacks);
                if (fullbacks.empty())
                    for (const auto& [pos, p] : teamPos)
                        if (p->currentTacticalPos != TacticalPos::GK && checkAndAddFullback(p, fullbacks)) break;
                if (!fullbacks.empty()) {
                    float r2 = rand.Float();
                    const float share = 1.0f / static_cast<float>(fullbacks.size());
                    // Covers rounding: if the subtractions below never bring the draw down to a
                    // share, the last candidate is taken. With three candidates and a draw of 0.5,
                    // the first share of 0.333 leaves 0.167 and the second player is chosen.
                    receiver = fullbacks.back();
                    for (cPlayer* p : fullbacks) {
                        if (r2 <= share) {
                            receiver = p;
                            break;
                        }
                        r2 -= share;
                    }
                    target = makeRef<v3d>(0.0f, 0.0f, 0.0f);
                    // A roll needs no run-up, so the wait leads straight to the distribution,
                    // which reads the receiver's position afresh.
                    prepare(w, Sub::KICK);
                    return;
                }
                kind = Kind::MID;
            }
            const float y = drawSide();
            // The origin is the centre spot, so a throw is aimed into the own half and a long kick
            // 15 m beyond halfway.
            target = makeRef<v3d>((kind == Kind::MID ? -34.666668f : 15.0f) * dir, y, 0.0f);
            moveKeeperToRunUpPos(keeper, target, w);
            prepare(w, Sub::RUN_UP);
            return;
        }

        case Sub::RUN_UP:
        case Sub::RELEASE: {
            if (receiver) target = receiver->getPosition(0.0f);
            if (!target) target = makeRef<v3d>(15.0f * dir, 0.0f, 0.0f);
            // Read before the new run is laid out, so it is the speed he brings from the previous
            // step.
            const float startSpeed = v3d::length(keeper->startVelocity ? keeper->startVelocity
                                                                        : keeper->getVelocity(0.0f));
            keeper->syncToState();
            Ref<v3d> point = approachPoint(keeper, target, goalDirection, kRunMargin);
            const float run = keeper->moveTo(point, runSpeed(kind));
            turnTo(keeper, cRot::vectorToAngle(point, target));
            if (sub == Sub::RUN_UP) {
                // The next step starts 0.2 s before the run ends, while he is still moving. The
                // floor keeps the state from having no length: a run of 0.25 s gives 0.1 s, not
                // 0.05 s.
                prepare(std::max(run - 0.2f, 0.1f), kind == Kind::LONG ? Sub::RELEASE : Sub::KICK);
                return;
            }
            // The ball is dropped ahead of him onto his foot.
            const float speed = startSpeed + 1.0f;
            Ref<p3d> drop = keeper->calcKick(point, cRange(speed, speed), 0.2f, nullptr, 0.2f, 0.1f, false, 0.0f,
                                             nullptr);
            ball.setPlayer(nullptr);
            ball.kick(drop, false, false);
            prepare(run, Sub::KICK);
            return;
        }

        case Sub::KICK:
            break;

        default:
            throw std::logic_error("cTeam::processKeeperKick: no such step of the distribution (" +
                                   std::to_string(static_cast<int>(sub)) + ")");
    }

    // The distribution. 1.
    m->currentSetPiece = eFormationSetPiece::NONE;
    if (!target) target = makeRef<v3d>(15.0f * dir, 0.0f, 0.0f);
    const std::vector<int> notTheKeeper{1};
    if (!receiver) receiver = players.get(getClosePlayer(target, 0.0f, &notTheKeeper));
    if (!receiver) throw std::logic_error("cTeam::processKeeperKick: the keeper has nobody to distribute to");
    // The earlier target served to pick the receiver; from here his actual position counts.
    target = receiver->getPosition(0.0f);
    Ref<MatchInputPass> input = answeredPassInput(*m);
    const std::vector<cPlayer*> ignore{keeper};
    Ref<cPlayResult> result;

    if (kind == Kind::SHORT || kind == Kind::MID) {
        const cMatchSetup::cKick& kick = m->matchSetup->kick;
        // Both ends are pulled inwards, so the range in the match set-up must be wider than 6 for
        // a roll and 3 for a throw to leave min below max.
        const cRange speeds = kind == Kind::SHORT ? cRange(kick.place.min + 4.0f, kick.place.max - 2.0f)
                                                  : cRange(kick.pass.min + 2.0f, kick.pass.max - 1.0f);
        Ref<v3d> from = ball.getPosition(0.0f);
        Ref<v3d> aim = input ? makeRef<v3d>(input->target.vx, input->target.vy, input->target.vz)
                             : receiver->receiveBallPos(from, speeds.min, speeds.max, 0.0f);
        cMatch::clampToPitch(aim, 0.1f);
        // The error grows with distance and shrinks with skill. Over 20 m with a distribution
        // value of 0.5 it is 20 * 3.35 * 0.05 = 3.35 m, then scaled by the draw. The user's aim is
        // scattered too.
        const float e = v3d::dist(from, aim) * (6.5f - 6.3f * keeper->attributes->distribution.value) * 0.05f;
        const float r3 = rand.Float();
        aim = v3d::add(aim, rand.randXY(e * r3), true);
        Ref<p3d> flight = keeper->calcKick(aim, speeds, 0.0f, nullptr, 0.32f, 0.2f, kind == Kind::SHORT, 0.0f, nullptr);
        Ref<InterceptTarget> ballTarget = input ? makeRef<InterceptTarget>(aim, nullptr) : nullptr;
        // The outcome is worked out while the ball is still in his hands, since the flight is not
        // played until the kick below. The keeper is ignored so that he is not found collecting
        // his own ball.
        Ref<cPlayResult> outcome = keeper->interceptFreeBallNew(flight, kStep, TeamID::UNDEFINED, true, true, &ignore,
                                                                false, false, false, false, ballTarget);
        if (!outcome) throw std::logic_error("cTeam::processKeeperKick: the distribution gave no outcome");
        const bool contested =
            otherTeam && !otherTeam->GetPlayersInCircleQuick(receiver->getPosition(outcome->t), kFreeCircle, 0, true)
                               .empty();
        // Three things abandon the attempt: the other side wins the ball, a different team-mate
        // gets it, or an opponent will be within 8 m of the receiver when it arrives. The user's
        // choice is played regardless.
        if (!input && (outcome->teamInPlay != homeAway || outcome->playerOnBall != receiver->playerNum || contested)) {
            keeper->syncToState();
            keeper->newRun->runToStandstill(keeper->maxAccel());
            keeper->setNewRun();
            holdBall(ball, keeper);
            target = makeRef<v3d>(15.0f * dir, 0.0f, 0.0f);
            receiver = nullptr;
            // Carried into the next set-up, this prevents an endless loop of abandoned attempts,
            // because the long kick has no such check. The receiver is cleared so that a new one
            // is chosen near the new target.
            forceLong = true;
            prepare(0.1f, Sub::SETUP);
            return;
        }
        if (!input) {
            const bool roll = kind == Kind::SHORT;
            // The animation is dated back, so it is already 1.16 s or 1.5 s in when the ball
            // leaves his hand.
            Ref<cPlayerAnimation> request =
                makeRef<cPlayerAnimation>(roll ? PlayerAnimation::KEEPER_ROLL : PlayerAnimation::KEEPER_THROW,
                                          m->time - (roll ? 1.16f : 1.5f), false, v3d::clone(target), 0.0f);
            keeper->TryAddPlayerAnimationBlended(request, false);
        }
        ball.setPlayer(nullptr);
        ball.kick(flight, false, false);
        result = outcome;
    } else {
        if (input) target = makeRef<v3d>(input->target.vx, input->target.vy, input->target.vz);
        result = keeper->longKick(target, kKickAngle, 10.0f, TeamID::BOTH, &ignore, nullptr, false, 1000.0f, false);
        if (!result) throw std::logic_error("cTeam::processKeeperKick: the kick gave no result");
        if (!input) {
            Ref<cPlayerAnimation> request =
                makeRef<cPlayerAnimation>(PlayerAnimation::KEEPER_KICK, m->time, false, v3d::clone(target), 0.0f);
            keeper->TryAddPlayerAnimationBlended(request, false);
        }
        if (otherTeam) otherTeam->block(receiver, result->t);
    }

    // The outcome may come without information, and the keys are added to whatever it already
    // holds.
    if (!result->engineStateInfo) result->engineStateInfo = makeRef<cStateInfo>();
    writeKeys(*result->engineStateInfo, Sub::KICK);
    setMatchState(result);
    // Set after setMatchState, so that nothing it writes for the result replaces this action and
    // formation.
    m->action = actions::KEEPER_KICK;
    m->formationParams.Set(FormationScenario::KeeperKick, m->team(TeamID::HOME), result->t, target, m->teamInPlay,
                           0.0f, 0.0f);
}

}  // namespace ME
