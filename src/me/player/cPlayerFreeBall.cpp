// Every loose ball (a pass, a deflection, a rebound, a shot that is not
// caught) is resolved here into the next engine state: the loose flight is
// built, both sides are searched for who reaches it, and the search result
// becomes a play result. The winner runs onto the ball; a contested ball is
// challenged for and leaves a foul check; a ball nobody reaches becomes the
// dead-ball state of its boundary crossing, unless the keeper gets to it on
// his line or a defender's own goal is turned into a roll.
//
// Draws come from the engine's generator in the order the steps take them.
#include "me/player/cPlayer.h"

#include "me/flow/cMatch.h"
#include "me/flow/cSoccerEngine.h"
#include "me/flow/engineStates.h"
#include "me/geometry/cRand.h"
#include "me/geometry/cRot.h"
#include "me/geometry/cRun.h"
#include "me/pitch/cBall.h"
#include "me/pitch/cPlaces.h"
#include "me/player/cPlan.h"
#include "me/player/cPlayResult.h"
#include "me/setup/MatchDebugSettings.h"
#include "me/team/cTeam.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace ME {

namespace {

constexpr float kMinResultTime = 0.01f;
constexpr float kCurlForceCap = 120.0f;
constexpr float kKeeperLeaveFar = 15.0f;
constexpr float kKeeperLeaveNear = 8.0f;
constexpr float kHeaderAbove = 0.2f;
constexpr float kStandAfterRun = 0.1f;
constexpr float kCrossingLead = 0.005f;
constexpr float kOwnGoalRollSpeed = 4.0f;
constexpr float kGravity = 9.81f;

cMatch& matchOf(const cPlayer& p, const char* who) {
    if (!p.match || !p.match->ball || !p.match->soccerEngine)
        throw std::logic_error(std::string(who) + ": the player belongs to no initialised match");
    return *p.match;
}

void runOnto(cPlayer* p, v3d* point, float g, bool rotate) {
    if (!p->isIndependent(0.0f)) p->syncToState();
    Ref<v3d> target = v3d::cache.Get(point->vx, point->vy, 0.0f);
    if (rotate) p->moveToTimeAndRotate(target, g);
    else p->moveToTime(target, g);
    p->standStill(kStandAfterRun);
}

// Whether p gets to the ground point under a ball sample by time t after the
// state's start: the reach test the search itself asks of every candidate,
// and for a keeper, when asked, the point inside his own penalty area.
bool reachesInTime(const cSoccerEngine& engine, cPlayer* p, const v3d& sample, float t, bool keeperInArea) {
    Ref<v3d> ground = v3d::cache.Get(sample.vx, sample.vy, 0.0f);
    if (keeperInArea && p->teamPos == 1 && !engine.inPenaltyArea(ground, -(p->team ? p->team->goalDirection : 1)))
        return false;
    return p->interceptPoint(ground, t, 0.0f, 0.0f, nullptr, nullptr, false).success;
}

// The sample at which the interceptor meets the ball. The search goes on past
// the sample where it first found him while anybody at all still gets to each
// next one, and names the first sample after those (or where the ball leaves
// the pitch); the interceptor sent there by then would outrun any footballer
// (40 m in 2.5 s, arriving at 30 m/s). He meets the ball at the named sample
// when he gets there in time, otherwise at the latest sample of the search
// that he gets to in time (a keeper within his penalty area, as the search
// counts him); the sample he was first found at when no later one will do.
int meetingSample(const cSoccerEngine& engine, const cInterceptPointGenResult& r, float timeStep,
                  cPlayer* interceptor) {
    auto inTime = [&](const v3d& sample, int k, bool keeperInArea) {
        return reachesInTime(engine, interceptor, sample, timeStep * static_cast<float>(k), keeperInArea);
    };
    if (r.index1 <= r.index0 || !r.ballPoints || !r.idxList || inTime(*r.ballInterceptPoint, r.index1, false))
        return r.index1;
    const SampleArray& samples = *r.ballPoints;
    for (auto k = r.idxList->rbegin(); k != r.idxList->rend(); ++k) {
        if (*k >= r.index1) continue;
        if (*k <= r.index0) break;
        if (static_cast<std::size_t>(*k) < samples.size() && inTime(*samples[static_cast<std::size_t>(*k)], *k, true))
            return *k;
    }
    return r.index0;
}

}  // namespace

// ---- the loose flight --------------------------------------------------------------------

Ref<p3d> cPlayer::calcFreeBall(v3d* velocity, float gravity, v3d* curl, float interval, v3d* startPos) {
    cMatch& m = matchOf(*this, "cPlayer::calcFreeBall");
    if (!velocity) throw std::invalid_argument("cPlayer::calcFreeBall: no velocity");
    Ref<v3d> start = startPos ? v3d::clone(startPos) : m.ball->getPosition(interval);
    Ref<v3d> vel = v3d::clone(velocity);
    Ref<v3d> force = makeRef<v3d>(0.0f, 0.0f, -gravity);
    Ref<p3d> flight = makeRef<p3d>(start, vel, force);
    if (curl && v3d::length(curl) > 0.0f) {
        // The spin drifts the ball sideways and the drift cancels by the landing.
        const float vz = vel->vz;
        const float T = (vz + std::sqrt(vz * vz + 2.0f * gravity * std::max(start->vz, 0.0f))) / gravity;
        Ref<v3d> c = makeRef<v3d>(-curl->vx, 0.0f, curl->vz);
        v3d::rotateXY(c, -std::atan2(vel->vx, vel->vy), false);
        Ref<v3d> spin = v3d::scale(c, -2.0f / T, true);
        const float strength = v3d::length(spin);
        if (strength > kCurlForceCap) {
            const float k = kCurlForceCap / strength;
            v3d::scale(c, k, false);
            v3d::scale(spin, k, false);
        }
        v3d::add(flight->kickVelocity, c);
        flight->addForce(spin);
    }
    flight->preCalcSections(true, true);
    m.ball->setPlayer(nullptr);
    return flight;
}

// ---- the search over both sides ----------------------------------------------------------

Ref<cPlayResult> cPlayer::interceptFreeBallNew(p3d* projectile, float timeStep, TeamID pruneUp, bool challenge,
                                               bool block, const std::vector<cPlayer*>* ignore, bool throwin,
                                               bool dive, bool backPass, bool controlling,
                                               InterceptTarget* ballTarget) {
    InterceptFreeBallConfig config(projectile);
    config.timeStep = timeStep;
    config.pruneUp = pruneUp;
    config.challenge = challenge;
    config.block = block;
    if (ignore) config.ignore = *ignore;
    config.throwin = throwin;
    config.dive = dive;
    config.backPass = backPass;
    config.controlling = controlling;
    config.ballTarget = ballTarget;
    return interceptFreeBallNew(config);
}

Ref<cPlayResult> cPlayer::interceptFreeBallNew(InterceptFreeBallConfig& config) {
    if (!team || !team->OtherTeam()) throw std::logic_error("cPlayer::interceptFreeBallNew: the player has no sides");
    cPlayer* left = config.ignore.empty() ? nullptr : config.ignore.front();
    // Own slot 1, other slot 1, own slot 2 ... up to slot 11.
    std::vector<cPlayer*> candidates;
    for (int slot = 1; slot <= 11; ++slot) {
        for (cTeam* side : {team, team->OtherTeam()}) {
            cPlayer* p = side->teamPos.get(slot);
            if (p && p != left) candidates.push_back(p);
        }
    }
    cInterceptPointGenConfig search(config.projectile, std::move(candidates), config.timeStep, 0.0f, {true, true},
                                    config.pruneUp, config.controlling, 0.0f, 0.0f);
    search.ballTarget = config.ballTarget;
    search.fullDepth = config.fullDepth;
    Ref<cInterceptPointGenResult> result = interceptPointGen(search);
    if (!result)
        throw std::logic_error(
            "cPlayer::interceptFreeBallNew: the full-depth search recorded no step of the flight; what a free ball "
            "becomes then is not decided");
    return PerformFreeBallInterception(config, result);
}

Ref<cPlayResult> cPlayer::PerformFreeBallInterception(InterceptFreeBallConfig& config,
                                                      cInterceptPointGenResult* result) {
    cMatch& m = matchOf(*this, "cPlayer::PerformFreeBallInterception");
    if (!result) throw std::invalid_argument("cPlayer::PerformFreeBallInterception: no search result");
    cSoccerEngine& engine = *m.soccerEngine;
    cRand& rand = *engine.rand;

    if (result->player0) {
        cPlayer* interceptor = result->player0;
        cPlayer* contester = result->player1;
        v3d* point = result->ballInterceptPoint;
        if (!point) throw std::logic_error("cPlayer::PerformFreeBallInterception: the result has no ball point");

        // A keeper leaves a contested ball far from his goal to a team-mate who is there in time.
        if (contester && (interceptor->teamPos == 1 || contester->teamPos == 1)) {
            cPlayer* keeper = interceptor->teamPos == 1 ? interceptor : contester;
            const float d = v3d::dist(point, engine.places->goal[static_cast<std::size_t>(keeper->team->dirIndex)]);
            bool leave = d > kKeeperLeaveFar;
            if (!leave && d > kKeeperLeaveNear) leave = rand.Float() > 0.5f;
            if (leave) {
                const std::vector<int> notTheKeeper{keeper->playerNum};
                const cClosestPlayer mate = keeper->team->firstToPoint(point, &notTheKeeper, 0.0f);
                if (mate.player &&
                    mate.time <= config.timeStep * static_cast<float>(result->index1 + 1)) {
                    InterceptFreeBallConfig again = config;
                    again.ignore = {keeper};
                    again.ballTarget = nullptr;
                    return interceptFreeBallNew(again);
                }
            }
        }

        Ref<cStateInfo> info = makeRef<cStateInfo>();
        const int meet = meetingSample(engine, *result, config.timeStep, interceptor);
        // Copies: the samples are the ball's own buffer, which later searches write over.
        Ref<v3d> meetPoint;
        Ref<v3d> meetBefore = result->prevBallInterceptPoint;
        if (meet != result->index1) {
            const SampleArray& samples = *result->ballPoints;
            meetPoint = v3d::clone(samples[static_cast<std::size_t>(meet)]);
            meetBefore = meet > 0 ? v3d::clone(samples[static_cast<std::size_t>(meet - 1)]) : v3d::clone(meetPoint);
            point = meetPoint;
        }
        v3d* before = meetBefore;
        const float g = config.timeStep * static_cast<float>(meet);
        const bool descending = before && point->vz < before->vz;
        // A contester challenges where he gets to in time. The search names the
        // nearest opponent with a ball that leaves the pitch whether he gets
        // to it or not; sent to the ball by then he too would outrun any
        // footballer, so one who does not get there makes no challenge.
        if (contester && !reachesInTime(engine, contester, *point, g, false)) contester = nullptr;
        cPlayer* loser = nullptr;

        // The challenge.
        if (contester) {
            const cTackleRes duel = tackle(interceptor, contester, point, 0.0f);
            const bool firstLost = duel.winner != interceptor;
            info->set("TackleFail", firstLost);
            info->set("TackleWinnerNum", static_cast<std::int32_t>(duel.winner->playerNum));
            info->set("TackleWinnerTeam", static_cast<std::int32_t>(duel.winner->team->homeAway));
            info->set("TackleLoserNum", static_cast<std::int32_t>(duel.loser->playerNum));
            info->set("TackleLoserTeam", static_cast<std::int32_t>(duel.loser->team->homeAway));
            cPlayer* winner = duel.winner;
            if (descending && point->vz > winner->bodyHeight() - kHeaderAbove) {
                Ref<cPlayerAnimation> header = makeRef<cPlayerAnimation>(PlayerAnimation::HEADER, m.time + g);
                header->SetContactPoint(m.ball->getPosition(g));
                winner->AddPlayerAnimation(header);
            } else if (firstLost) {
                winner->AddChallengeAvoidAnim(winner, g, nullptr);
            } else {
                winner->AddPlayerAnimation(GetTackledAnim(), m.time + g);
            }
            m.fiftyFiftyState = true;
            interceptor = winner;
            loser = duel.loser;
        }

        info->set("type", std::string("tackle"));
        info->set("interceptVel", makeRef<v3d>(0.0f, 0.0f, 0.0f));
        info->set("ballPointDebug", std::monostate{});
        if (m.plan)
            if (cPlayer* receiver = m.plan->getReciever())
                info->set("targetedPlayer", static_cast<std::int32_t>(receiver->playerNum));

        runOnto(interceptor, point, g, true);

        if (!MatchDebugSettings::Instance().debugFormationsFromOppositionPositions && !contester && config.block) {
            cTeam* opponents = interceptor->team->OtherTeam();
            if (point->vx * static_cast<float>(opponents->goalDirection) < 0.0f) opponents->block(interceptor, g);
        }

        if (config.challenge && loser) {
            m.fiftyFiftyState = true;
            if (descending && point->vz > loser->bodyHeight() - kHeaderAbove && rand.Float() > 0.33f)
                loser->AddPlayerAnimation(PlayerAnimation::HEADER, m.time + g);
            runOnto(loser, point, g, false);
        }

        const actions action = interceptor->team == team ? actions::PASS : actions::INTERCEPT;

        if (loser) {
            createFoulCheck(loser, interceptor, tackleTypes::FIFTY_FIFTY, info);
            if (rand.Float() > loser->attributes->strength.value)
                info->set("fallOver", static_cast<std::int32_t>(loser->playerNum));
        }

        if (result->player0->team != team && config.intendedTarget) {
            Ref<v3d> flat = v3d::cache.Get(point->vx, point->vy, 0.0f);
            InterceptMoveTowardsPoint(config.intendedTarget, flat, 0.8f * config.intendedTarget->maxSpeed(true), 0.5f,
                                      g);
        }

        return cPlayResult::make(std::max(g, kMinResultTime), engineStates::PLAYER_IN_CONTROL, info,
                                 interceptor->team->homeAway, action, interceptor->playerNum);
    }

    // Nobody reached the ball before it left the pitch or struck the frame.
    if (!result->collInfo)
        throw std::logic_error("cPlayer::PerformFreeBallInterception: no interceptor and no collision");
    cCollisionInfo& coll = *result->collInfo;
    if (!coll.pPos) throw std::logic_error("cPlayer::PerformFreeBallInterception: the collision has no point");
    const bool goal = coll.hitBoundary && coll.boundaryInfo[0] == 2;

    if (goal) {
        // A defender's own goal is turned into a roll across the goal mouth.
        if (teamPos != 1 && coll.pPos->vx * static_cast<float>(team->goalDirection) < 0.0f) {
            Ref<v3d> roll = makeRef<v3d>(0.0f, kOwnGoalRollSpeed, 0.0f);
            Ref<p3d> flight = calcFreeBall(roll, kGravity, nullptr, 0.0f, nullptr);
            m.ball->kick(flight, false, false);
            InterceptFreeBallConfig again = config;
            again.projectile = flight;
            return interceptFreeBallNew(again);
        }
        // The keeper still keeps it out when he gets to the line just in time.
        if (coll.t > kMinResultTime) {
            const int homeDir = m.team(TeamID::HOME)->goalDirection;
            const TeamID defending = coll.pPos->vx * static_cast<float>(homeDir) > 0.0f ? TeamID::AWAY : TeamID::HOME;
            cPlayer* keeper = m.team(defending)->teamPos.get(1);
            if (keeper && !keeper->isIndependent(0.0f)) {
                const float arrive = coll.t - kCrossingLead;
                if (keeper->interceptPoint(coll.pPos, arrive, 0.0f, 0.0f, nullptr, nullptr, false).success) {
                    Ref<v3d> spot = v3d::clone(coll.pPos);
                    spot->vx -= (spot->vx > 0.0f ? 1.0f : -1.0f) * 0.01f;
                    keeper->appendRun(spot, 2, keeper->maxSpeed(true), arrive, 0.0f, 1.0f);
                    if (keeper->run) cRun::stopAtEnd(keeper->run, 50.0f);
                    keeper->interceptRotate(getPosition(0.0f), spot, arrive);
                    return cPlayResult::make(arrive, engineStates::PLAYER_IN_CONTROL, nullptr, keeper->team->homeAway,
                                             actions::PASS, keeper->playerNum);
                }
            }
        }
    }

    // The dead ball. Its information is made only now, so that a goal is
    // recorded only when the ball really goes in.
    Ref<cStateInfo> dead = createDeadBallEngineStateInfo(coll);
    if (coll.hitBoundary && !goal && config.intendedTarget) {
        Ref<v3d> flat = v3d::cache.Get(coll.pPos->vx, coll.pPos->vy, 0.0f);
        InterceptMoveTowardsPoint(config.intendedTarget, flat, config.intendedTarget->maxSpeed(true), 0.0f,
                                  coll.t - kCrossingLead);
    }
    coll.t = std::max(coll.t, kMinResultTime);
    return cPlayResult::make(coll.t, dead->getInt("engineState"), dead->getDictionary("engineStateInfo"),
                             team->homeAway, actions::NONE, playerNum);
}

// ---- running and turning to the ball -----------------------------------------------------

void cPlayer::InterceptMoveTowardsPoint(cPlayer* player, v3d* point, float maxSpeed_, float distance, float interval) {
    if (!player || !point) throw std::invalid_argument("cPlayer::InterceptMoveTowardsPoint: a player and a point");
    player->appendRun(point, 1, maxSpeed_, interval, 0.0f, 1.0f);
    if (distance > 0.0f && player->run) {
        const float from = player->isIndependent(0.0f) ? player->run->stop : 0.0f;
        player->run->offsetFromPos(player, point, distance, from);
    }
    if (player != this) player->interceptRotate(getPosition(0.0f), point, interval);
}

void cPlayer::interceptRotate(v3d* ballStartPos, v3d* ballEndPos, float arrivalTime) {
    const float speed = v3d::length(getVelocity(arrivalTime));
    const float travel = v3d::dist(ballStartPos, ballEndPos);
    if (speed >= 2.0f && (travel >= 15.0f || speed >= 4.0f)) {
        rot = cRot::rotFromRun(this, rot->angle(0.0f), 5.0f);
        return;
    }
    Ref<v3d> here = getPosition(0.0f);
    const float facing = cRot::vectorToAngle(here, ballStartPos);
    rot = cRot::moveToTime(rot->angle(0.0f), facing, rot->angvel(0.0f), arrivalTime, 0, 30.0f, 60.0f);
}

// ---- deflections -------------------------------------------------------------------------

Ref<v3d> cPlayer::playerDeflectBallDirection(float controlTotal, int goalDir) {
    cMatch& m = matchOf(*this, "cPlayer::playerDeflectBallDirection");
    cRand& rand = *m.soccerEngine->rand;
    const int dir = goalDir == 0 ? team->goalDirection : goalDir;
    // In the frame where his side attacks +x.
    Ref<v3d> B = v3d::pitchPos(dir, m.ball->getPosition(0.0f), true);
    Ref<v3d> V = v3d::pitchPos(dir, m.ball->getVelocity(0.0f), true);
    Ref<v3d> K = v3d::pitchPos(dir, getVelocity(0.0f), true);
    Ref<v3d> R = v3d::sub(V, K, true);
    const float c = std::clamp(0.2f * controlTotal, 0.1f, 0.5f);

    Ref<v3d> D = makeRef<v3d>(-R->vx, -R->vy, 0.0f);
    v3d::normalize(D, false);
    const float spread = rand.Float();
    v3d::add(D, rand.randXY(0.7f * spread));
    v3d::normalize(D, false);
    v3d::scale(D, -(1.0f + c) * v3d::dot(D, R), false);
    v3d::add(D, V);
    // His own motion across the ball's line carries over; along it, none.
    v3d::add(D, v3d::scale(v3d::rejectionOf(V, K), 1.2f, true));
    if (D->vx > 0.0f && rand.Float() > 0.5f) D->vx = -D->vx;
    D->vz = std::min(D->vz, 12.0f);
    if (D->vx < 0.0f) {
        const float y = B->vy + D->vy * (-52.0f - B->vx) / D->vx;
        if (std::fabs(y) < 3.8f) {
            if (B->vz > 1.0f) {
                D->vz = std::max(D->vz, 0.0f) + 8.0f;
            } else {
                D->vx *= 0.5f;
                D->vy += (y >= 0.0f ? 1.0f : -1.0f) * 15.0f;
            }
        }
    }
    return v3d::pitchPos(dir, D, false);
}

cPlayer* cPlayer::BackupGetPlayer(int n) {
    if (!match || n < 1) return nullptr;
    cTeam* inPlay = match->team(match->teamInPlay == TeamID::AWAY ? TeamID::AWAY : TeamID::HOME);
    int i = 0;
    for (const auto& [num, player] : inPlay->players)
        if (++i == n) return player;
    return nullptr;
}

}  // namespace ME
