// Read-only questions about one side: who is on the pitch, inside a circle,
// nearest to a point, how crowded a point is, the keeper and the captain.
// Comparisons are strict, so on equal distances the player met first wins.
#include "me/flow/cMatch.h"
#include "me/flow/cSoccerEngine.h"
#include "me/player/cPlayer.h"
#include "me/setup/cInstructions.h"
#include "me/setup/cMatchStats.h"
#include "me/team/cTeam.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace ME {

namespace {

constexpr float kInfinity = std::numeric_limits<float>::infinity();

bool ignored(const std::vector<int>* ignore, int playerNum) {
    return ignore && std::find(ignore->begin(), ignore->end(), playerNum) != ignore->end();
}

[[noreturn]] [[gnu::noinline, gnu::cold]] void noQuickPosition(bool startOfState) {
    throw std::logic_error(startOfState ? "cTeam quick query: a player has no state start position"
                                        : "cTeam quick query: a player has no state end position yet");
}

// A player on the side's quick list with no position stored for the query:
// one who came on after the last pass that stored the side's end positions
// (the shape around a goal mouth after a set piece lists the players again
// but stores none). His is taken from his run and kept, at the state's
// start or end, as GetScaledClosePlayerDistanceQuick takes a missing one.
[[gnu::noinline, gnu::cold]] v3d* missingQuickPosition(cPlayer* player, bool startOfState) {
    cMatch* m = player->match;
    if (!m) noQuickPosition(startOfState);
    Ref<v3d>& held = startOfState ? player->startPosition : player->stateEndPosition;
    held = player->getPosition(startOfState ? 0.0f : m->nextStateTime - m->time);
    if (!held) noQuickPosition(startOfState);
    return held.get();
}

// The start or end position a quick query reads.
inline v3d* quickPosition(cPlayer* player, bool startOfState) {
    v3d* pos = startOfState ? player->startPosition.get() : player->stateEndPosition.get();
    if (!pos) [[unlikely]]
        return missingQuickPosition(player, startOfState);
    return pos;
}

// v3d::distSquared written here, the same operations in the same order, so
// that the quick queries' loops run without a call per player.
float distSquaredOf(const v3d* a, const v3d* b) {
    const float dx = a->vx - b->vx, dy = a->vy - b->vy, dz = a->vz - b->vz;
    return dx * dx + dy * dy + dz * dz;
}

}  // namespace

int cTeam::quickLength() const {
    return std::clamp(quickTeamLength, 0, static_cast<int>(quickTeamPos.size()));
}

std::vector<int> cTeam::getPlayersOnPitch(const std::vector<int>* ignore) const {
    std::vector<int> out;
    for (const auto& [num, player] : players)
        if (!ignored(ignore, num)) out.push_back(num);
    return out;
}

std::vector<int> cTeam::getPlayersInCircle(v3d* vPos, float radius, const std::vector<int>* ignore,
                                           float interval) const {
    std::vector<int> out;
    thread_local Ref<v3d> own;  // each place is read and let go of (v3dCache::GetOwn)
    for (const auto& [pos, player] : teamPos) {
        if (ignored(ignore, player->playerNum)) continue;
        Ref<v3d> p = player->getPositionInto(interval, v3d::cache.GetOwn(own));
        if (v3d::distXY(p, vPos) < radius) out.push_back(player->playerNum);
    }
    return out;
}

std::vector<cPlayer*> cTeam::GetPlayersInCircle(v3d* point, float radius, float interval) const {
    std::vector<cPlayer*> out;
    const float r2 = radius * radius;
    thread_local Ref<v3d> own;  // each place is read and let go of (v3dCache::GetOwn)
    for (const auto& [pos, player] : teamPos) {
        Ref<v3d> p = player->getPositionInto(interval, v3d::cache.GetOwn(own));
        if (v3d::distSquared(p, point) < r2) out.push_back(player);
    }
    return out;
}

int cTeam::CountPlayersInCircle(v3d* point, float radius, float interval) const {
    return static_cast<int>(GetPlayersInCircle(point, radius, interval).size());
}

std::vector<cPlayer*> cTeam::GetPlayersInCircleQuick(v3d* point, float radius, int posToIgnore, bool startOfState) {
    std::vector<cPlayer*> out;
    // The loop works on locals; the fields are left as the loop leaves them.
    const float rad2 = radius * radius;
    gPICQrad2 = rad2;
    const int length = quickLength();
    int index = 0;
    for (; index < length; ++index) {
        cPlayer* player = quickTeamPos[static_cast<std::size_t>(index)];
        cPICQplayer = player;
        if (!player || player->teamPos == posToIgnore) continue;
        const float d = distSquaredOf(quickPosition(player, startOfState), point);
        gPICQdist = d;
        if (d < rad2) out.push_back(player);
    }
    cPICQIndex = index;
    return out;
}

float cTeam::GetScaledClosePlayerDistanceQuick(v3d* point, float maxRadius, float playerInfluence, int posToIgnore,
                                              bool startOfState) {
    cMatch* m = match();
    // At most a full side; no allocation inside the decision loops.
    std::array<float, 11> collected;
    std::size_t count = 0;
    // The loop works on locals; the fields are left as the loop leaves them.
    // The point's coordinates are read again after a position query, which
    // could hand the point's vector out anew (a released pooled vector), and
    // the fields are written before one, so that it sees what it always saw.
    const float rad2 = maxRadius * maxRadius;
    gPICQrad2 = rad2;
    const int length = quickLength();
    float px = point->vx, py = point->vy, pz = point->vz;
    float lastDist = gPICQdist;
    int index = 0;
    auto scan = [&](auto start) {
        constexpr bool startOfState_ = decltype(start)::value;
        for (; index < length; ++index) {
            cPlayer* player = quickTeamPos[static_cast<std::size_t>(index)];
            if (!player || player->teamPos == posToIgnore) continue;
            Ref<v3d>& held = startOfState_ ? player->startPosition : player->stateEndPosition;
            if (!held) [[unlikely]] {
                cPICQplayer = player;
                gPICQdist = lastDist;
                held = player->getPosition(startOfState_ ? 0.0f : m->nextStateTime - m->time);
                px = point->vx;
                py = point->vy;
                pz = point->vz;
                if (!held) noQuickPosition(startOfState_);
            }
            const v3d* pos = held.get();
            const float dx = pos->vx - px, dy = pos->vy - py, dz = pos->vz - pz;
            const float d = dx * dx + dy * dy + dz * dz;
            lastDist = d;
            if (d < rad2 && count < collected.size()) collected[count++] = d;
        }
    };
    if (startOfState) scan(std::true_type{});
    else scan(std::false_type{});
    if (length > 0) cPICQplayer = quickTeamPos[static_cast<std::size_t>(length - 1)];
    gPICQdist = lastDist;
    cPICQIndex = index;
    if (count == 0) return maxRadius;
    if (count == 1) return std::sqrt(collected[0]);
    float f = 1.0f;
    float nearestDist = maxRadius;
    for (std::size_t i = 0; i < count; ++i) {
        const float d = std::sqrt(collected[i]);
        nearestDist = std::min(nearestDist, d);
        f = (1.0f - playerInfluence) * f + (d / maxRadius) * playerInfluence;
    }
    return f * nearestDist;
}

cNearest cTeam::GetNearestPlayerQuick(v3d* point, int posToIgnore, bool startOfState) const {
    cNearest best(nullptr, 100000.0f);
    for (const auto& [pos, player] : teamPos) {
        if (pos == posToIgnore) continue;
        const float d = distSquaredOf(quickPosition(player, startOfState), point);
        if (d < best.dist) best = cNearest(player, d);
    }
    return best;
}

std::array<int, 2> cTeam::getClosestPlayers(v3d* vPos, const std::vector<int>* playersToIgnore,
                                            const std::map<int, v2d>* posOverrides,
                                            const std::vector<v2d>* teamPosOverrides, float xLimit) const {
    const std::vector<int> listed = getPlayersOnPitch(playersToIgnore);
    if (listed.size() < 2)
        throw std::logic_error("cTeam::getClosestPlayers: needs at least two players on the pitch");
    std::array<int, 2> result{listed[0], listed[1]};
    float bestDist = kInfinity;
    float secondDist = kInfinity;
    float bx = -kInfinity;
    for (int num : listed) {
        cPlayer* player = players.get(num);
        Ref<v3d> pos;
        if (posOverrides && posOverrides->count(num)) {
            const v2d& o = posOverrides->at(num);
            pos = makeRef<v3d>(o.x, o.y, 0.0f);
        } else if (teamPosOverrides) {
            const v2d& o = teamPosOverrides->at(static_cast<std::size_t>(player->teamPos - 1));
            pos = makeRef<v3d>(o.x, o.y, 0.0f);
        } else {
            pos = player->getPosition(0.0f);
        }
        const float c = v3d::dist(pos, vPos);
        const float x = pos->vx * static_cast<float>(goalDirection);
        if (c < bestDist) {
            if (xLimit >= bx) {
                result[1] = result[0];
                secondDist = bestDist;
            }
            result[0] = num;
            bestDist = c;
            bx = x;
        } else if (c < secondDist && x <= xLimit) {
            result[1] = num;
            secondDist = c;
        }
    }
    return result;
}

int cTeam::getClosestPlayerLive(v3d* vPos) const {
    int best = 0;
    float bestDist = kInfinity;
    bool any = false;
    for (int num : getPlayersOnPitch(nullptr)) {
        any = true;
        const float d = v3d::dist(players.get(num)->livePosition, vPos);
        if (d < bestDist) {
            bestDist = d;
            best = num;
        }
    }
    if (!any) throw std::logic_error("cTeam::getClosestPlayerLive: needs at least one player on the pitch");
    return best;
}

int cTeam::getClosePlayer(v3d* vPos, float t, const std::vector<int>* ignore) const {
    cNearest n = getClosePlayer2(vPos, t, ignore);
    return n.player ? n.player->playerNum : 0;
}

cNearest cTeam::getClosePlayer2(v3d* vPos, float t, const std::vector<int>* ignore) const {
    cNearest best(nullptr, kInfinity);
    thread_local Ref<v3d> own;  // each place is read and let go of (v3dCache::GetOwn)
    for (int num : getPlayersOnPitch(ignore)) {
        cPlayer* player = players.get(num);
        Ref<v3d> p = player->getPositionInto(t, v3d::cache.GetOwn(own));
        const float d = std::fabs(p->vx - vPos->vx) + std::fabs(p->vy - vPos->vy);
        if (d < best.dist) best = cNearest(player, d);
    }
    return best;
}

std::vector<int> cTeam::getIndependentPlayers() const {
    std::vector<int> out;
    for (const auto& [pos, player] : teamPos)
        if (player->isIndependent(0.0f)) out.push_back(player->playerNum);
    return out;
}

bool cTeam::allPlayersOffPitch() const {
    for (const auto& [num, player] : players)
        if (cSoccerEngine::isOnPitch(player->getPosition(0.0f), 0.0f)) return false;
    return true;
}

int cTeam::getKeeperNum() const {
    cPlayer* keeper = teamPos.get(1);
    if (!keeper) throw std::logic_error("cTeam::getKeeperNum: no player stands in team position 1");
    return keeper->playerNum;
}

int cTeam::keeperNumOrNone() const {
    cPlayer* keeper = teamPos.get(1);
    return keeper ? keeper->playerNum : 0;
}

cPlayer* cTeam::GetCaptain() const {
    if (teamPos.empty()) throw std::logic_error("cTeam::GetCaptain: the side has no player on the pitch");
    int k = inst ? static_cast<int>(inst->captain.value) + 1 : 0;
    if (!teamPos.contains(k)) k = teamPos.front().first;
    return teamPos.get(k);
}

bool cTeam::IsAttacking() const {
    cMatch* m = match();
    m->CalculateAttackers(TeamID::UNDEFINED);
    return m->attackers == this;
}

int cTeam::getGoalDifference() const {
    cMatch* m = match();
    if (!m->matchStats) throw std::logic_error("cTeam::getGoalDifference: the match has no statistics");
    const TeamID other = homeAway == TeamID::HOME ? TeamID::AWAY : TeamID::HOME;
    return static_cast<int>(m->matchStats->team(homeAway).score) - static_cast<int>(m->matchStats->team(other).score);
}

Ref<v3d> cTeam::flipCoords(v3d* coord, bool /*returnVector*/) {
    return makeRef<v3d>(-coord->vx, -coord->vy, coord->vz);
}

void cTeam::UpdatePreviousTeammate() {
    cMatch* m = match();
    if (m->teamInPlay == homeAway) {
        cPlayer* prev = players.get(m->prevPlayerOnBall);
        if (prev) previousTeammate = prev;
        return;
    }
    const int s = m->engineState;
    if (s == engineStates::GOAL || s == engineStates::HITTING_POST || s == engineStates::FREE_BALL ||
        s == engineStates::KEEPER_MAKING_SAVE)
        return;
    previousTeammate = nullptr;
}

}  // namespace ME
