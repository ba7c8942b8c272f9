// The side's questions about all its players at once when a ball is kicked
// or carried: who is first to a point, who cuts a sampled pass or shot path
// and at which sample, who blocks a run, who slides in, who cuts a straight
// kick; how urgently the side plays; and the computer side's own sliding
// tackle. One player's reach is his own (cPlayerIntercept); here the side
// chooses between players and narrows the search as it goes.
#include "me/team/cTeam.h"

#include "me/flow/cMatch.h"
#include "me/flow/cSoccerEngine.h"
#include "me/geometry/cRand.h"
#include "me/geometry/cRot.h"
#include "me/geometry/cRun.h"
#include "me/pitch/cBall.h"
#include "me/player/cPlayResult.h"
#include "me/player/cPlayer.h"
#include "me/setup/MatchDebugSettings.h"
#include "me/setup/cInstructions.h"
#include "me/setup/cMatchSetup.h"
#include "me/setup/cTactics.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace ME {

namespace {

// Square of 15, compared with a squared distance so that no root is needed.
constexpr float kNearRadiusSquared = 225.0f;
// Starting value for a maximum over negative results. It comes back unchanged as the space when
// every player was ignored.
constexpr float kNoSpace = -100000.0f;
constexpr float kBlockLookAhead = 1.7f;
constexpr float kPlayerCutSpeed = 12.0f;
// A draw below this ends the attempt, so only the top 0.075 of the range goes on to look for a
// slider.
constexpr float kBotSlideChance = 0.925f;
constexpr float kUrgencyMinutes = 80.0f * 60.0f;

// A null list means that nobody is ignored.
bool ignored(const std::vector<int>* ignore, int playerNum) {
    return ignore && std::find(ignore->begin(), ignore->end(), playerNum) != ignore->end();
}

// The tactics of the current state win over the side's own instructions. With neither there is no
// default, so the callers fail rather than play on with made-up values.
const cInstructions& instructionsOf(const cTeam& t) {
    if (t.currentStateTactics && t.currentStateTactics->inst) return *t.currentStateTactics->inst;
    if (t.inst) return *t.inst;
    throw std::logic_error("cTeam: the side has no tactics in force");
}

// The speed a slider comes in with: his run towards the target, in 7 to 11 m/s.
struct SlideReach {
    Ref<v3d> toTarget;
    float d = 0.0f;
    float s = 0.0f;
    float tackling = 0.0f;
};

// Shared by the choice of a slider and by the slide itself, so both work from the same distance
// and speed. A player already on the target gets a zero direction instead of a division by zero,
// and so the lowest speed, 7.
SlideReach slideReach(cPlayer* p, v3d* target) {
    SlideReach r;
    Ref<v3d> here = p->getPosition(0.0f);
    r.toTarget = v3d::sub(target, here, true);
    r.d = v3d::length(r.toTarget);
    Ref<v3d> unit = r.d > 0.0f ? v3d::scale(r.toTarget, 1.0f / r.d, true) : makeRef<v3d>(0.0f, 0.0f, 0.0f);
    // Only the part of his velocity that points at the target counts. Closing at 4 gives 9;
    // standing still gives 5, raised to 7; closing at 8 gives 13, cut to 11.
    r.s = std::clamp(v3d::dot(unit, p->getVelocity(0.0f)) + 5.0f, 7.0f, 11.0f);
    r.tackling = p->attributes->tackling.value;
    return r;
}

}  // namespace

// ---- first to a point ------------------------------------------------------------------

cClosestPlayer cTeam::firstToPoint(v3d* point, const std::vector<int>* ignore, float interval) {
    // Starts with no player. The comparison is strict, so on equal times the player met earlier in
    // the position map stays, and the player remains null if nobody beats the starting time.
    cClosestPlayer best;
    for (const auto& [pos, player] : teamPos) {
        if (ignored(ignore, player->playerNum)) continue;
        const float t = player->getInterceptPointTime(point, interval);
        if (t < best.time) best = cClosestPlayer(player, t);
    }
    return best;
}

cClosestPlayer cTeam::firstToPointList(v3d* point, const std::vector<cPlayer*>& include) {
    cClosestPlayer best;
    for (cPlayer* player : include) {
        if (!player) continue;
        const float t = player->getInterceptPointTime(point, 0.0f);
        if (t < best.time) best = cClosestPlayer(player, t);
    }
    return best;
}

// ---- path checks -----------------------------------------------------------------------

cInterception cTeam::checkInterception(const SampleArray& ballPoints, const std::vector<std::int32_t>& idxList,
                                       float timeStep, int first, float tolerance, float flatTolerance,
                                       const std::vector<int>* ignorePlayers, float speed, float interval,
                                       float extraTime) {
    // A negative index means there is no path left to test: no interceptor, and a space of 0
    // rather than a negative miss.
    if (first < 0) return cInterception(nullptr, -1, 0.0f);
    if (idxList.empty()) throw std::invalid_argument("cTeam::checkInterception: an empty index list");
    // The midpoint of the stretch from the first listed sample to the one at "first" decides who
    // counts as near. Both are looked up through the index list, so "first" is a position in that
    // list and not in the samples.
    v3d* a = ballPoints.at(static_cast<std::size_t>(idxList.front()));
    v3d* b = ballPoints.at(static_cast<std::size_t>(idxList.at(static_cast<std::size_t>(first))));
    Ref<v3d> mid = makeRef<v3d>((a->vx + b->vx) / 2.0f, (a->vy + b->vy) / 2.0f, (a->vz + b->vz) / 2.0f);
    std::vector<cPlayer*> near;
    std::vector<cPlayer*> far;
    for (const auto& [pos, player] : teamPos) {
        if (ignored(ignorePlayers, player->playerNum)) continue;
        if (v3d::distSquared(player->getPosition(interval), mid) < kNearRadiusSquared) near.push_back(player);
        else far.push_back(player);
    }
    cPlayer* interceptor = nullptr;
    float space = kNoSpace;
    auto test = [&](cPlayer* p) {
        // A speed of exactly 0 asks for each player's own maximum; any other value is used for
        // everybody.
        const float s = speed == 0.0f ? p->InterceptMaxSpeed() : speed;
        const float c =
            p->interceptPointList(idxList, ballPoints, first, timeStep, tolerance, flatTolerance, s, interval, extraTime);
        // A negative result is a miss, and the one closest to zero is kept: misses of -3 and -1.5
        // leave a space of -1.5.
        if (c < 0.0f) {
            space = std::max(space, c);
        } else {
            // The hit becomes the limit for the players tested after him. With "first" at 20, a
            // hit at 12 means the rest are tested with 12. A later hit replaces this one without a
            // comparison, which relies on no player answering with a position beyond the limit he
            // was given.
            first = static_cast<int>(c);
            interceptor = p;
        }
    };
    // Near players go first because they are likelier to pull the limit in early, leaving less of
    // the path for the far ones. The order also decides who is kept when two players reach the
    // same sample.
    for (auto it = near.rbegin(); it != near.rend(); ++it) test(*it);
    for (auto it = far.rbegin(); it != far.rend(); ++it) test(*it);
    if (interceptor) return cInterception(interceptor, first, 0.0f);
    return cInterception(nullptr, -1, space);
}

// Narrows the path as checkInterception does, but in plain position order with no near and far
// groups. The flat tolerance passed in is ignored in favour of each player's own.
cInterception cTeam::shotCheckInterception(const SampleArray& ballPoints, const std::vector<std::int32_t>& idxList,
                                           float timeStep, int first, float tolerance, float /*flatTolerance*/,
                                           const std::vector<int>* ignorePlayers) {
    if (first < 0) return cInterception(nullptr, -1, 0.0f);
    cPlayer* interceptor = nullptr;
    float space = kNoSpace;
    for (const auto& [pos, player] : teamPos) {
        if (ignored(ignorePlayers, player->playerNum)) continue;
        const float c = player->interceptPointList(idxList, ballPoints, first, timeStep, tolerance,
                                                   player->getFlatTolerance(), 0.0f, 0.0f, 0.0f);
        if (c < 0.0f) {
            space = std::max(space, c);
        } else {
            first = static_cast<int>(c);
            interceptor = player;
        }
    }
    if (interceptor) return cInterception(interceptor, first, 0.0f);
    return cInterception(nullptr, -1, space);
}

// Goes through all players of the side, not just those holding a position, and picks out the ones
// in the sliding state. The limit is not narrowed between them; the earliest time under 100 wins,
// and null means no slider gets there.
Ref<cPlayResult> cTeam::sliderCheckInterception(const SampleArray& ballPoints,
                                                const std::vector<std::int32_t>& idxList, float timeStep, int first,
                                                float tolerance) {
    if (first < 0) return nullptr;
    Ref<cPlayResult> kept;
    float keptTime = 100.0f;
    for (const auto& [num, player] : players) {
        if (player->getIndyType(0.0f) != indyTypes::SLIDING) continue;
        Ref<cPlayResult> r = player->sliderInterceptPointList(idxList, ballPoints, first, timeStep, tolerance, 0.0f);
        if (r && r->t < keptTime) {
            kept = r;
            keptTime = r->t;
        }
    }
    return kept;
}

cInterceptors cTeam::getInterceptors(v3d* vStart, v3d* vEnd, const std::vector<cPlayer*>& posArray, float minRatio,
                                     float interval) {
    cMatch* m = match();
    if (!m->matchSetup) throw std::logic_error("cTeam::getInterceptors: the match has no set-up");
    const float vmax = m->matchSetup->kick.strike.max;
    cInterceptors out;
    for (std::size_t i = 0; i < posArray.size(); ++i) {
        cPlayer* p = posArray[i];
        if (!p) continue;
        Ref<v3d> P = p->getPosition(interval);
        P->vz = 0.0f;
        const cMinPath path = v3d::minPathToLine(P, vStart, vEnd, false);
        Ref<v3d> Q = path.vIntercept;
        const float dToPlayer = v3d::dist(P, Q);
        const float dToPoint = v3d::dist(vStart, Q);
        const float tToPlayer = dToPlayer / kPlayerCutSpeed;
        const float tToPoint = dToPoint / vmax;
        // Above 1 the player reaches the crossing point before a ball struck at full speed. If he
        // is 6 away he needs 0.5 s; with the point 30 from the start and a ball speed of 30 the
        // ball needs 1 s, so the ratio is 2.
        const float ratio = tToPoint / tToPlayer;
        if (ratio > minRatio) {
            out.interceptors.emplace_back(p->playerNum, Q, ratio, dToPlayer, tToPlayer, dToPoint, tToPoint);
            if (ratio > out.bestRatio) {
                out.bestRatio = ratio;
                // An index into posArray, not into the interceptors collected here, which leave
                // out null entries and players under the minimum ratio.
                out.bestRatioIndex = static_cast<std::int32_t>(i);
            }
        }
    }
    return out;
}

// ---- blocks ------------------------------------------------------------------------------

cPlayer* cTeam::block(cPlayer* attacker, float time) {
    if (!attacker || !attacker->team) throw std::invalid_argument("cTeam::block: no attacker");
    const int pressing = static_cast<int>(instructionsOf(*this).pressingid.value);
    // Measured along the attacker's own direction, so the value does not depend on which way he
    // plays: vx of -20 with direction -1 gives 20. At pressing 1 he is left alone below 15, at
    // pressing 2 below -10.
    const float x = attacker->getPosition(0.0f)->vx * static_cast<float>(attacker->team->goalDirection);
    if ((pressing == 1 && x < 15.0f) || (pressing == 2 && x < -10.0f)) return nullptr;
    Ref<v3d> target = attacker->getPosition(time == 0.0f ? kBlockLookAhead : time);
    const std::vector<int> notTheKeeper{getKeeperNum()};
    cClosestPlayer first = firstToPoint(target, &notTheKeeper, 0.0f);
    cPlayer* blocker = first.player;
    if (!blocker) return nullptr;
    const float runTime = blocker->move(target, 1, blocker->maxSpeed(true), 0.0f, 0.0f, 1.0f);
    // The run is only ever stretched, so that he arrives with the attacker instead of waiting for
    // him: a run of 1.2 s for a time of 1.5 is scaled by 1.25. A time of 0 never gets here.
    if (time > runTime && runTime > 0.0f && blocker->run && blocker->run->stop > 0.0001f)
        cRun::scale(blocker->run, time / blocker->run->stop);
    // Written only once a blocker is on his way; the early returns leave the attacker's earlier
    // value as it was.
    attacker->blockerNum = blocker->playerNum;
    return blocker;
}

// Answers who could block without setting anyone running. No value means the pressing instruction
// rules a block out here, which differs from a result that holds no player.
std::optional<cClosestPlayer> cTeam::checkBlock(v3d* point, float interval) {
    const int pressing = static_cast<int>(instructionsOf(*this).pressingid.value);
    Ref<v3d> own = v3d::pitchPos(goalDirection, point, true);
    if (pressing == 2 && own->vx > 10.0f) return std::nullopt;
    if (pressing == 1) {
        // At pressing 1 the point must lie within 25 of (-52, 0) in the side's own view of the
        // pitch. For (-40, 20) the distance is the root of 144 + 400, about 23.3, so it qualifies.
        const float dx = own->vx + 52.0f;
        if (std::sqrt(dx * dx + own->vy * own->vy) >= 25.0f) return std::nullopt;
    }
    const std::vector<int> notTheKeeper{getKeeperNum()};
    return firstToPoint(point, &notTheKeeper, interval);
}

// ---- urgency -----------------------------------------------------------------------------

float cTeam::getUrgency() {
    cMatch* m = match();
    const int tempo = static_cast<int>(instructionsOf(*this).tempoid.value);
    const float base = tempo == 1 ? 0.25f : (tempo == 3 ? 0.75f : 0.5f);
    // The pressure grows once the match clock passes 80 minutes.
    const float mul = std::max(1.0f, m->simTimeToMatchTime(m->time) / kUrgencyMinutes);
    const int diff = getGoalDifference();
    // At 90 minutes the factor is 5400 / 4800 = 1.125. A trailing side with tempo 3 then gets 0.75
    // + 0.28 = 1.03, so callers can't count on a result of at most 1.
    if (diff < 0) return base + 0.25f * mul;
    if (diff > 0) return base - 0.15f * mul;
    return base;
}

// Gives either position keys or player numbers; the two can't be told apart in the result, so the
// caller must keep to the kind it asked for.
std::vector<int> cTeam::getIndependent(bool useTeamPos) const {
    std::vector<int> out;
    for (const auto& [pos, player] : teamPos)
        if (player->isIndependent(0.0f)) out.push_back(useTeamPos ? pos : player->playerNum);
    return out;
}

// Looks the number up in the side in play, which need not be this one.
cPlayer* cTeam::ConvertPlayerNumToPlayer(int playerNum) const {
    cMatch* m = match();
    auto it = m->teams.find(m->teamInPlay);
    if (it == m->teams.end() || !it->second) return nullptr;
    return it->second->players.get(playerNum);
}

// ---- the computer side's sliding tackle -------------------------------------------------

void cTeam::botSlideTackle() {
    cMatch* m = match();
    cSoccerEngine& engine = *m->soccerEngine;
    const MatchDebugSettings& settings = MatchDebugSettings::Instance();
    cTeam* home = m->team(TeamID::HOME);
    cTeam* computer = home->isBot ? home : m->team(TeamID::AWAY);
    if (computer == this && (settings.debugNoBotSlide || settings.debugKnobbleBots)) return;

    if (engine.rand->Float() < kBotSlideChance) return;
    if (!otherTeam || otherTeam->slideDribbleCount < 1) return;
    // No slide while this side has the ball or was the previous side in play, nor against a player
    // numbered below 2.
    if (m->teamInPlay == homeAway || m->playerOnBall < 2 || m->prevTeamInPlay == homeAway) return;
    cPlayer* onBall = m->team(m->teamInPlay)->players.get(m->playerOnBall);
    if (!onBall) return;
    Ref<v3d> target = onBall->getPosition(slideSeekTime);

    const std::vector<int> busy = getIndependentPlayers();
    // The keeper is whoever holds position 1. With that position empty, -1 is meant to match no
    // player.
    const int keeper = teamPos.contains(1) ? teamPos.get(1)->playerNum : -1;
    cPlayer* candidate = nullptr;
    float bestScore = -1.0f;
    for (const auto& [num, player] : players) {
        if (num == keeper || ignored(&busy, num)) continue;
        const SlideReach r = slideReach(player, target);
        // The limit matches the reach in slidingTackleAction and must change with it. Tackling 0.8
        // and speed 9 give (4 + 9 + 2) * 0.7 = 10.5.
        if (r.d < (5.0f * r.tackling + r.s + 2.0f) * 0.7f) {
            // Distance covered at slide speed within the seek time, less the distance to go. As
            // the best score starts at -1, a player who falls short by less than 1 can still be
            // chosen.
            const float score = (2.0f * r.tackling + r.s) * 0.7f * slideSeekTime - r.d;
            if (score > bestScore) {
                bestScore = score;
                candidate = player;
            }
        }
    }
    if (!candidate) return;
    // Aggression raises the chance but never decides alone: at 0.6 the draw must be under 0.4.
    if (engine.rand->Float() < 0.5f * candidate->attributes->aggression.value + 0.1f)
        slidingTackleAction(candidate, 0.0f);
}

void cTeam::slidingTackleAction(cPlayer* player, float /*inputPower*/) {
    cMatch* m = match();
    cPlayer* onBall = m->team(m->teamInPlay)->players.get(m->playerOnBall);
    if (!player || !onBall) throw std::logic_error("cTeam::slidingTackleAction: no slider or no player on the ball");
    Ref<v3d> target = onBall->getPosition(slideSeekTime);
    const SlideReach r = slideReach(player, target);
    const float reach = (5.0f * r.tackling + r.s + 2.0f) * 0.7f;
    Ref<v3d> end = player->getPosition(0.0f);
    // Slides to the target, or towards it as far as his reach allows: at a distance of 14 with a
    // reach of 10.5 the way is scaled by 0.75.
    if (r.d > 0.0f) v3d::add(end, v3d::scale(r.toTarget, std::min(r.d, reach) / r.d, true));
    cMatch::clampToPitch(end, 0.0f);

    player->removeRun();
    player->move(end, 1, (2.0f * r.tackling + r.s) * 0.7f, 0.0f, 0.0f, 5.0f);
    cRun::slowToStop(player->run, 30.0f, 1.0f);
    // Taken after the slowing down, which changes where the run ends. The added section starts
    // from this point and keeps him in the run for another 0.4 s.
    Ref<v3d> rest = cRun::position(player->run, player->run->stop);
    cRun::addSection(player->run, player->run->stop, rest, v3d::cache.Get());
    player->run->stop += 0.4f;

    Ref<v3d> vel = player->getVelocity(0.0f);
    // Read from the new run, so he faces the way he slides. Moving along negative y gives angle 0,
    // along positive x a quarter turn. Without speed there is no heading to derive, so he keeps
    // his present angle.
    const float facing = v3d::length(vel) > 0.0f ? std::atan2(vel->vx, -vel->vy) : player->rot->angle(0.0f);
    player->rot = makeRef<cRot>(facing, 0.0f, 0.0f, 0.0f);
    // This state is what sliderCheckInterception looks for; without it the slide could not win the
    // ball there.
    player->setIndependent(indyTypes::SLIDING, 0.0f, 0.0f);
    Ref<cPlayerAnimation> slide = makeRef<cPlayerAnimation>(PlayerAnimation::SLIDE_TACKLE, m->time);
    slide->SetContactPoint(m->ball->getPosition(0.0f));
    player->AddPlayerAnimation(slide);
}

}  // namespace ME
