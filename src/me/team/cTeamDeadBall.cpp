// What every restart of a side needs: the dead ball fetched or passed to
// the taker, the taker chosen, the ball tested on its spot, players kept
// out of the ball's circle or pulled up to a free-kick line, groups moved to
// given places and the corner templates turned into pitch positions. The
// operations give runs that start at the state's start and return how long
// they take, so that the calling handler can time its next state.
#include "me/team/cTeam.h"

#include "me/flow/cMatch.h"
#include "me/flow/cSoccerEngine.h"
#include "me/geometry/cNewRun.h"
#include "me/geometry/cRun.h"
#include "me/geometry/p3d.h"
#include "me/pitch/cBall.h"
#include "me/player/cPlayer.h"
#include "me/setup/cInstructions.h"
#include "me/setup/cMatchSetup.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace ME {

namespace {

constexpr float kStep = 1.0f / 30.0f;            // s between ball samples
constexpr float kFetchLook = 4.0f;               // s of a loose dead ball's path looked at
constexpr float kRestLook = 8.0f;                // s after which a loose ball is taken to rest
constexpr float kPassLook = 6.0f;                // s of a pass to the taker looked at
constexpr float kPassShare = 0.6f;               // of the way to the taker's point the pass is aimed
constexpr float kPassLaunch = 0.5235988f;        // rad (30 degrees)
constexpr float kPassStand = 0.1f;               // s the passer of the dead ball stands after his pass
constexpr float kFreeKickPatience = 20.0f;       // s a free kick waits for the wall at most
constexpr float kWallSlack = 0.7f;               // m inside the wall distance an opponent may stand
constexpr float kKeeperFreeKick = 35.0f;         // m from the own goal a free kick is the keeper's
constexpr float kGroupBraking = 9.0f;            // m/s^2 at the end of a group move
constexpr float kInsideBoards = 0.5f;            // m inside the boards a ball given back from behind them lies

// Whether a point lies behind the boards (or the stands beyond them).
bool behindBoards(v3d* p) {
    Ref<v3d> inside = cMatch::clampInsideWalls(v3d::clone(p), 0.0f);
    return inside->vx != p->vx || inside->vy != p->vy;
}

bool movedOnOwnRun(const cPlayer* p) { return p->moved && !p->runFromFormation; }

// The fetcher stands at the ball from the time he gets there, the next
// state's start. His run's sections add up their own durations, the state's
// clock adds the arrival to its time: the two sums can differ in their last
// bit, and a stand that began a rounding after the state's start was cut off
// with the rest of the run there, so he set off again at his arrival speed
// (past a ball lying by the boards, through them).
void standAtTheBall(cPlayer* fetcher, float from) {
    fetcher->newRun->chopEnd(from);
    fetcher->standStill(kPassStand);
}

// Where the player's run of this state ends.
Ref<v3d> runEnd(cPlayer* p) { return p->getPosition(p->getRunStateInterval()); }

std::vector<std::int32_t> toInt32(const std::vector<int>& v) { return std::vector<std::int32_t>(v.begin(), v.end()); }

}  // namespace

// ---- fetching and passing the dead ball --------------------------------------------------

cDeadballPlayerNum cTeam::retrieveDeadball(cPlayer* kickTaker, v3d* kickPos) {
    cMatch* m = match();
    cBall& ball = *m->ball;
    if (!kickTaker || !kickPos) throw std::invalid_argument("cTeam::retrieveDeadball: no taker or no kick position");
    const float speed = cRun::jogSpeed;
    // Pooled vectors are drawn one at a time, in this order, so every compiler hands out the same ones.
    Ref<v3d> ballVel = ball.getVelocity(0.0f);
    Ref<v3d> ballPos = ball.getPosition(0.0f);
    ball.kickP3d(ballPos, ballVel, true, true);
    // A ball that flew over the boards is not fetched from behind them:
    // nobody runs through a wall, so it is given back at rest just inside
    // them, level with where it would have come to rest.
    if (Ref<v3d> rest = ball.getPosition(kRestLook); behindBoards(ballPos) || behindBoards(rest)) {
        rest->vz = 0.0f;
        ball.move(cMatch::clampInsideWalls(rest, kInsideBoards));
    }
    Ref<SampleArray> points = ball.currentP3d->genPoints(&ball, kFetchLook, kStep, true);
    const std::vector<std::int32_t> low = toInt32(p3d::prunePoints(*points, ball.posListLength, true));
    const cInterception cut = checkInterception(*points, low, kStep, static_cast<int>(low.size()) - 1, 0.0f, 0.0f,
                                                nullptr, speed, 0.0f, 0.0f);
    cPlayer* fetcher = nullptr;
    float arrival = 0.0f;
    if (cut.player) {
        fetcher = cut.player;
        arrival = static_cast<float>(low.at(static_cast<std::size_t>(cut.index))) * kStep;
        fetcher->syncToState();
        fetcher->moveToTimeAndRotate(ball.getPosition(arrival), arrival);
        // He stops at the ball: the run in a time reaches it moving, and the
        // next state's run from there (to the spot, as often as not back the
        // way he came) first carried him on past it, through the boards when
        // the ball lay by them.
        standAtTheBall(fetcher, m->time + arrival);
    } else {
        Ref<v3d> rest = ball.getPosition(kRestLook);
        fetcher = players.get(getClosePlayer(rest, 0.0f, nullptr));
        if (!fetcher) throw std::logic_error("cTeam::retrieveDeadball: the side has nobody on the pitch to fetch the ball");
        fetcher->syncToState();
        arrival = fetcher->moveToAndRotate(rest, speed, -1.0f);
        // He gets there at his jog: he stops there as above.
        standAtTheBall(fetcher, m->time + arrival);
    }
    if (fetcher != kickTaker) {
        kickTaker->syncToState();
        kickTaker->moveTo(kickPos, speed);
        kickTaker->standStill(0.1f);
    }
    return cDeadballPlayerNum(fetcher->playerNum, arrival, 0);
}

float cTeam::giveBallToPlayer(cPlayer* passer, cPlayer* kickTaker, v3d* kickPos, float minTime) {
    cMatch* m = match();
    cBall& ball = *m->ball;
    if (!passer || !kickTaker || !kickPos)
        throw std::invalid_argument("cTeam::giveBallToPlayer: no passer, no taker or no kick position");
    Ref<v3d> from = ball.getPosition(0.0f);
    Ref<v3d> takerAt = kickTaker->getPosition(0.0f);
    const float mx = (takerAt->vx + kickPos->vx) / 2.0f;
    const float my = (takerAt->vy + kickPos->vy) / 2.0f;
    const float mz = (takerAt->vz + kickPos->vz) / 2.0f;
    Ref<v3d> target = makeRef<v3d>(from->vx + kPassShare * (mx - from->vx), from->vy + kPassShare * (my - from->vy),
                                   from->vz + kPassShare * (mz - from->vz));
    Ref<p3d> flight = passer->calcKick(target, cRange(8.0f, 25.0f), kPassLaunch, nullptr, 0.2f, 0.1f, false, 0.0f,
                                       nullptr);
    ball.kick(flight, false, false);
    // The passer stops at his pass: the run that brought him to the ball
    // ends moving, and would carry him on past it (through the boards when
    // the ball lay by them) until another state gave him a run.
    passer->syncToState();
    passer->standStill(kPassStand);
    Ref<SampleArray> points = flight->genPoints(&ball, kPassLook, kStep, true);
    const std::vector<std::int32_t> low = toInt32(p3d::prunePoints(*points, ball.posListLength, true));
    const float k = kickTaker->interceptPointList(low, *points, static_cast<int>(low.size()) - 1, kStep, 0.0f, 0.0f,
                                                  cRun::jogSpeed, 0.0f, 0.0f);
    if (k >= 0.0f) {
        const float receive = std::max(minTime, static_cast<float>(low.at(static_cast<std::size_t>(k))) * kStep);
        Ref<v3d> point = ball.getPosition(receive);
        kickTaker->syncToState();
        kickTaker->moveToTime(point, receive);
        return receive;
    }
    // A taker who cannot reach the pass jogs to where the ball is after the
    // look and stands there; he takes it when he is there. Sent there in the
    // look's time he ran as fast as the way asked (a pass from the far
    // corner: 14 m/s for 5 s) and arrived at that speed.
    Ref<v3d> point = ball.getPosition(kPassLook);
    kickTaker->syncToState();
    const float there = kickTaker->moveToX(point, 0.0f, cRun::jogSpeed);
    kickTaker->standStill(kPassStand);
    return std::max(minTime, std::max(kPassLook, there));
}

// ---- takers -------------------------------------------------------------------------------

int cTeam::getKickTaker(v3d* kickPos, freeKickTypes& type) {
    cMatch* m = match();
    if (!kickPos) throw std::invalid_argument("cTeam::getKickTaker: no kick position");
    const std::vector<int> notTheKeeper{1};
    const float dir = static_cast<float>(goalDirection);
    auto nearest = [&] { return getClosestPlayers(kickPos, &notTheKeeper, nullptr, nullptr,
                                                  -std::numeric_limits<float>::infinity())[0]; };
    const float x = kickPos->vx * dir;
    int taker = 0;
    if (x < 0.0f) {
        taker = x < -10.0f ? getKeeperNum() : nearest();
    } else if (homeAway == m->managedTeam) {
        if (!inst) throw std::logic_error("cTeam::getKickTaker: the side has no instructions");
        const int chosen = kickPos->vy * dir < 0.0f ? inst->deadballtakerleft.value : inst->deadballtakerright.value;
        cPlayer* p = teamPos.get(chosen + 1);
        taker = p ? p->playerNum : nearest();
    } else {
        // Among equals the keeper comes last, as for a corner.
        const int keeper = keeperNumOrNone();
        float best = -std::numeric_limits<float>::infinity();
        for (const auto& [num, p] : players) {
            const float skill = p->attributes->freekicks.value;
            if (skill > best || (skill == best && taker == keeper)) {
                best = p->attributes->freekicks.value;
                taker = num;
            }
        }
    }
    cPlayer* chosen = players.get(taker);
    if (!chosen) chosen = players.get(nearest());
    type = getFreeKickType(kickPos, chosen, goalDirection);
    if (type == freeKickTypes::WIDE) {
        taker = getCornerTaker(kickPos);
    } else {
        Ref<v3d> ownGoal = makeRef<v3d>(-52.0f * dir, 0.0f, 0.0f);
        if (v3d::dist(kickPos, ownGoal) < kKeeperFreeKick) taker = getKeeperNum();
    }
    if (taker != 0 && players.get(taker)) return taker;
    return nearest();
}

cPlayer* cTeam::getKickoffTaker() {
    const std::vector<v2d> ownHalf = formationToOwnHalf(formationMetres);
    cPlayer* best = nullptr;
    float bestDist = 1000.0f;
    for (const auto& [num, p] : players) {
        const int slot = p->teamPos - 1;
        if (slot < 0 || slot >= static_cast<int>(ownHalf.size())) continue;
        const v2d& place = ownHalf[static_cast<std::size_t>(slot)];
        const float d = std::sqrt(place.x * place.x + place.y * place.y);
        if (d < bestDist) {
            bestDist = d;
            best = p;
        }
    }
    return best;
}

int cTeam::getDeadballTaker(int requestedNum, v3d* kickPos, int excludedNum) {
    if (players.get(requestedNum)) return requestedNum;
    if (!kickPos) throw std::invalid_argument("cTeam::getDeadballTaker: no kick position");
    int best = 0;
    float bestDist = std::numeric_limits<float>::infinity();
    for (const auto& [num, p] : players) {
        if (p->teamPos == 1 || num == excludedNum) continue;
        const std::size_t slot = static_cast<std::size_t>(p->teamPos - 1);
        if (slot >= formationMetres.size()) continue;
        const v2d& place = formationMetres[slot];
        const float dx = place.x - kickPos->vx;
        const float dy = place.y - kickPos->vy;
        const float d = std::sqrt(dx * dx + dy * dy);
        if (d < bestDist) {
            bestDist = d;
            best = num;
        }
    }
    return best;
}

// ---- the ball's spot and its circle -------------------------------------------------------

bool cTeam::ballOnSpot(v3d* spot) const {
    cMatch* m = match();
    cBall& ball = *m->ball;
    if (ball.getPlayer(0.0f)) return false;
    Ref<v3d> at = ball.getPosition(0.0f);
    const float dx = at->vx - spot->vx;
    const float dy = at->vy - spot->vy;
    Ref<v3d> vel = ball.getVelocity(0.0f);
    return dx * dx + dy * dy < 0.1f && v3d::dot(vel, vel) < 0.01f;
}

bool cTeam::tooCloseToDeadBall(float minDistance, v3d* ballPos, v3d* playerPos) {
    const float r = minDistance - 0.1f;
    return v3d::distSquared(playerPos, ballPos) < r * r;
}

bool cTeam::matchReadyForFreeKick(v3d* kickPos, float waitStart) const {
    cMatch* m = match();
    if (m->time - waitStart > kFreeKickPatience) return true;
    const float limit = m->matchSetup->dimensions.wall - kWallSlack;
    cTeam* opponents = otherTeam ? otherTeam : m->team(homeAway == TeamID::HOME ? TeamID::AWAY : TeamID::HOME);
    for (const auto& [pos, p] : opponents->teamPos)
        if (v3d::dist(p->getPosition(0.0f), kickPos) < limit) return false;
    return true;
}

float cTeam::fixEncroachment(v3d* ballPos, float minDistance, float timeLimit, const std::string& kind) {
    float longest = 0.0f;
    for (const auto& [pos, p] : teamPos) {
        if (pos == 1 || p->isOnGround(0.0f) || movedOnOwnRun(p)) continue;
        Ref<v3d> target = runEnd(p);
        bool move = false;
        // Both areas are cleared for a penalty, whichever end it is taken at.
        if (kind == "pen" && std::fabs(target->vy) < 20.15f) {
            if (target->vx < -35.5f) {
                target->vx = -35.0f;
                move = true;
            } else if (target->vx > 35.5f) {
                target->vx = 35.0f;
                move = true;
            }
        }
        if (tooCloseToDeadBall(minDistance, ballPos, target)) {
            Ref<v3d> d = v3d::sub(target, ballPos, true);
            d->vz = 0.0f;
            v3d::normScale(d, minDistance, false);
            if (std::fabs(ballPos->vx + d->vx) > 52.0f) d->vx = -d->vx;
            if (std::fabs(ballPos->vy + d->vy) > 39.0f) d->vy = -d->vy;
            target = makeRef<v3d>(ballPos->vx + d->vx, ballPos->vy + d->vy, 0.0f);
            move = true;
        }
        if (!move) continue;
        p->syncToState();
        const float speed = cNewRun::jogRange();
        longest = std::max(longest, p->headFor(target, timeLimit, speed));
    }
    return longest;
}

void cTeam::fixDeepDefenders(v3d* kickPos, float time) {
    cMatch* m = match();
    cTeam* opponents = otherTeam ? otherTeam : m->team(homeAway == TeamID::HOME ? TeamID::AWAY : TeamID::HOME);
    Ref<v3d> L = opponents->getFreeKickLineStart(kickPos);
    const float dir = static_cast<float>(goalDirection);
    for (const auto& [pos, p] : teamPos) {
        if (pos == 1 || movedOnOwnRun(p)) continue;
        Ref<v3d> at = p->getPosition(time);
        if (at->vx * dir + 8.0f < L->vx * dir) {
            p->syncToState();
            Ref<v3d> to = makeRef<v3d>(L->vx + 0.25f * (at->vx - L->vx), L->vy + 0.25f * (at->vy - L->vy), 0.0f);
            // Pulled up at a jog and standing at his point: a run by speed
            // arrives at that speed, and over a long preparation he would
            // jog on past his point in a straight line.
            p->moveToX(to, 0.0f, cNewRun::jogRange());
            p->standStill(0.1f);
        }
    }
}

// ---- groups -------------------------------------------------------------------------------

float cTeam::headForMulti(const PositionSet& positions, float time, bool synchronise) {
    float longest = 0.0f;
    for (const auto& [num, target] : positions) {
        cPlayer* p = players.get(num);
        if (!p || p->moved) continue;
        if (synchronise) p->syncToState();
        const float speed = cNewRun::jogRange();
        longest = std::max(longest, p->headFor(target, time, speed));
        p->newRun->slowToStop(kGroupBraking, 0.1f);
        p->runFromFormation = true;
    }
    return longest;
}

float cTeam::moveMulti(const PositionSet& positions) {
    float longest = 0.0f;
    for (const auto& [num, target] : positions) {
        cPlayer* p = players.get(num);
        if (!p || p->moved) continue;
        p->syncToState();
        const float speed = cNewRun::jogRange();
        longest = std::max(longest, p->moveToX(target, 0.0f, speed));
        p->standStill(0.1f);
        p->runFromFormation = true;
    }
    return longest;
}

// ---- corner templates ---------------------------------------------------------------------

Ref<v3d> cTeam::getPosFromRel(const cMatchSetup::cCornerPos& corner, v3d* ballPos, int goalDir) const {
    const cMatchSetup& setup = *match()->matchSetup;
    const float lineX = 52.0f;
    const float postY = setup.dimensions.goal->vy / 2.0f;
    // The goal attacked: 0 at -x, 1 at +x.
    const int i = (goalDir + 1) / 2;
    const float side = i == 1 ? 1.0f : -1.0f;
    float bx = 0.0f;
    float by = 0.0f;
    switch (corner.rel) {
        case cMatchSetup::cRelPos::penaltySpot:
            bx = side * (lineX - setup.dimensions.penaltyspot);
            break;
        case cMatchSetup::cRelPos::frontPost:
            bx = side * lineX;
            by = ballPos->vy > 0.0f ? postY : -postY;
            break;
        case cMatchSetup::cRelPos::backPost:
            bx = side * lineX;
            by = ballPos->vy > 0.0f ? -postY : postY;
            break;
        default:
            break;
    }
    // Positive x always points away from the attacked goal.
    const float x = bx + (goalDir < 1 ? corner.x : -corner.x);
    float offset = corner.y;
    const bool negate = ((corner.plusYDir == 1 || corner.plusYDir == -1) && ballPos->vy > 0.0f) ||
                        (corner.plusYDir == 3 && ballPos->vy <= 0.0f) || (corner.plusYDir == 0 && goalDirection < 0) ||
                        (corner.plusYDir == 2 && goalDirection > 0);
    if (negate) offset = -offset;
    return makeRef<v3d>(x, by + offset, 0.0f);
}

}  // namespace ME
