// Who marks whom. At dangerous restarts the defending side scores the
// opponents in its half and sends its best-placed defender to a point just
// goal-side of each, the most dangerous first. In open play the defensive
// plan gives every attacker a list of possible markers and the search here
// picks one per attacker by weighted distances and positional priority; a
// marker may be taken from a less important job, and the attacker he leaves
// is then found a marker of his own.
#include "me/team/cTeam.h"

#include "me/flow/cMatch.h"
#include "me/flow/cSoccerEngine.h"
#include "me/geometry/cGameutil.h"
#include "me/geometry/cRun.h"
#include "me/pitch/cBall.h"
#include "me/player/cPlayer.h"
#include "me/setup/MatchdayTacticsData.h"
#include "me/setup/cMatchSetup.h"
#include "me/team/FormationParameters.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace ME {

using TacticalPos = MatchdayTacticsData::TacticalPos;

namespace {

// How dangerous an attacker is by his distance from a point 1 m behind the
// defended goal, and by his distance from the ball.
constexpr std::array<float, 10> kDepthCurve{0, 1, 5, 1, 10, 0.8f, 20, 0.5f, 100, 0};
// Read in pairs like the curve above, distance then score: 1 up to 15 m from the ball, 0.8 at 20
// m, 0.4 at 30 m.
constexpr std::array<float, 10> kBallCurve{0, 1, 15, 1, 20, 0.8f, 30, 0.4f, 100, 0};

// A player on a formation run still counts as available, since markPlayers can drop that run; one
// moved for some other reason does not.
bool movedOtherThanByFormation(const cPlayer* p) { return p->moved && !p->runFromFormation; }

// How soon the defender is at the point, plus half his distance from the reference.
float reachScore(cPlayer* d, v3d* point, v3d* reference) {
    // The interception time is worked out before the position is drawn, each in a statement of its own, so
    // every compiler hands out the same pooled vectors.
    const float reach = d->getInterceptPointTime(point, 0.0f);
    Ref<v3d> at = d->getPosition(0.0f);
    // The lower the score the better: a reach time of 2 with 6 m to the reference gives 2 + 3 = 5.
    return reach + 0.5f * v3d::dist(at, reference);
}

// The second pass of FindClosestMarkingPlayer lets a higher-priority option displace a better
// distance only for players in these positions.
bool defensive(const cPlayer* p) {
    const TacticalPos t = p->currentTacticalPos;
    return t == TacticalPos::DC || t == TacticalPos::DLR || t == TacticalPos::DM || t == TacticalPos::DMLR;
}

}  // namespace

// Here the point doubles as the reference, so both parts of the score measure the way to the same
// spot. A tie keeps the player met first, and if nobody is available the result has a null player
// and a distance of 10000.
cNearest cTeam::firstToMark(v3d* point) {
    cNearest best(nullptr, 10000.0f);
    for (const auto& [position, p] : teamPos) {
        if (!p || position == 1 || movedOtherThanByFormation(p)) continue;
        const float score = reachScore(p, point, point);
        if (score < best.dist) best = cNearest(p, score);
    }
    return best;
}

// Returns the candidates best first. Unlike firstToMark, the distance half of the score is taken
// from the attacker's present place, while the reach time is taken to the point where he is to be
// met.
std::vector<cNearest> cTeam::getMarkers(cPlayer* attacker, v3d* point, bool freekick) {
    std::vector<cNearest> markers;
    Ref<v3d> attackerAt = attacker->getPosition(0.0f);
    for (const auto& [position, p] : teamPos) {
        if (!p || position == 1) continue;
        // A player moved for a non-formation reason is normally passed over, but one whose type at
        // time 0 is OCCUPIED stays a candidate.
        if (movedOtherThanByFormation(p) && p->getIndyType(0.0f) != indyTypes::OCCUPIED) continue;
        // Only players still near their place are free to mark.
        if (p->lastFormationFromBallPos && v3d::dist(p->getPosition(0.0f), p->lastFormationFromBallPos) > 20.0f)
            continue;
        markers.emplace_back(p, reachScore(p, point, attackerAt));
    }
    // The stable sort keeps equal scores in teamPos order, so the front marker does not vary
    // between runs.
    std::stable_sort(markers.begin(), markers.end(),
                     [](const cNearest& a, const cNearest& b) { return a.dist < b.dist; });
    // The limit trims the tail but never below two entries. In open play scores of 4, 9, 12 and 15
    // shrink to 4 and 9, while 12, 14 and 20 still leave 12 and 14, so a distant marker is better
    // than none.
    const float limit = freekick ? 100.0f : 10.0f;
    while (markers.size() > 2 && markers.back().dist > limit) markers.pop_back();
    return markers;
}

// Scores the attackers first, then walks them from the highest score down, asking getMarkers
// afresh for each one. A marker whose moved flag has been set by then, other than by a formation
// run, is normally no longer offered, so the order decides who gets first choice.
void cTeam::markPlayers(float interval, bool freekick) {
    cMatch* m = match();
    cTeam* attackers = otherTeam;
    if (!attackers) throw std::logic_error("cTeam::markPlayers: the side has no opponents");
    const float dir = static_cast<float>(goalDirection);
    Ref<v3d> G = makeRef<v3d>(-53.0f * dir, 0.0f, 0.0f);

    Ref<v3d> P = m->ball->getPosition(0.0f);
    // Read before the fallback below fills the field in. The ball-distance bonus and the formation
    // shape both use this entry value, so with an undefined next team no attacker earns that
    // bonus.
    const TeamID nextOnEntry = m->nextTeamInPlay;
    // This writes to the match itself, and the filled-in team and player remain set after the
    // call.
    if (m->nextTeamInPlay == TeamID::UNDEFINED) {
        m->nextTeamInPlay = m->teamInPlay;
        m->nextPlayerOnBall = m->playerOnBall;
    }
    cPlayer* holder = nullptr;
    if (m->nextTeamInPlay == TeamID::HOME || m->nextTeamInPlay == TeamID::AWAY)
        holder = m->team(m->nextTeamInPlay)->players.get(m->nextPlayerOnBall);
    // P is the holder's place at the end of the interval, or the ball's present place when no
    // holder is found. The ball curve and the free-kick distance are both measured from it.
    if (holder) P = holder->getPosition(interval);
    Ref<v3d> B = v3d::pitchPos(goalDirection, P, true);

    std::vector<std::pair<cPlayer*, float>> kept;
    for (const auto& [position, a] : attackers->teamPos) {
        if (!a || position == 1) continue;
        if (freekick && a == holder) continue;
        if (a->playerNum == m->freeKickSidekick) continue;
        Ref<v3d> p = a->getPosition(interval);
        // Attackers count only when at least 10 m inside the defending half; multiplying by dir
        // makes the test the same for both directions of play.
        if (!(p->vx * dir <= -10.0f)) continue;
        float s = cGameutil::scoreFromArray(v3d::dist(G, p), kDepthCurve);
        if (a->blockerNum == 0) s += 0.5f;
        if (a == holder) s += 1.0f;
        if (attackers->homeAway == nextOnEntry) s += cGameutil::scoreFromArray(v3d::dist(P, p), kBallCurve);
        // Depth alone is not enough at 10 m from G, where the curve gives 0.8. At 20 m it gives
        // 0.5, but a player with blockerNum 0 gets 0.5 more and is kept with 1.0.
        if (s > 0.92f) kept.emplace_back(a, s);
    }
    std::stable_sort(kept.begin(), kept.end(), [](const auto& x, const auto& y) { return x.second < y.second; });
    if (kept.empty()) return;
    const std::vector<v2d> shape = formationToPos(B, nextOnEntry, 0.0f);
    const float wall = soccerEngine->matchSetup->dimensions.wall;

    // The list is sorted upwards and read from the back, so among equal scores the attacker later
    // in teamPos order is served first.
    for (auto it = kept.rbegin(); it != kept.rend(); ++it) {
        cPlayer* a = it->first;
        Ref<v3d> vel = a->getVelocity(interval);
        // The marker is sent to where the attacker would be half a second after the interval: at 6
        // m/s that is 3 m ahead of him.
        Ref<v3d> halfVel = v3d::scale(vel, 0.5f, true);
        Ref<v3d> pos = a->getPosition(interval);
        Ref<v3d> q = v3d::add(pos, halfVel, true);
        const std::vector<cNearest> markers = getMarkers(a, q, freekick);
        if (markers.empty() || !markers.front().player) continue;
        cPlayer* marker = markers.front().player;
        // A defender holds his line and takes the attacker's y.
        if (marker->type == formPlayerTypes::defender && !freekick && marker->teamPos >= 1 &&
            static_cast<std::size_t>(marker->teamPos) <= shape.size())
            q->vx = shape[static_cast<std::size_t>(marker->teamPos - 1)].x * dir;
        // At a free kick a point too near P is pushed straight out to the wall distance. If that
        // were 9 m, a point 4 m away would move to 9 m in the same direction, while one at 8.95 m
        // would stay, thanks to the 0.1 m tolerance.
        if (freekick && v3d::distSquared(q, P) < (wall - 0.1f) * (wall - 0.1f)) {
            Ref<v3d> away = v3d::normalize(v3d::sub(q, P, true), false);
            q = v3d::add(P, v3d::scale(away, wall, true), true);
        }
        // Marking skill sets the share of top speed used: 80% at 0, 90% at 0.5 and practically all
        // of it at 1.
        const float speed = marker->maxSpeed(true) * (0.8f + 0.19999999f * marker->attributes->marking.value);
        // The chosen marker may still be on a formation run, which has to go before he is given
        // the new one.
        marker->removeRun();
        const float t = marker->move(q, 1, speed, 0.0f, 0.0f, 1.0f);
        // A run that would finish early is scaled to the interval: one of 2 s in an interval of 3
        // s gets the factor 1.5.
        if (interval > t) cRun::scale(marker->run, interval / t);
    }
}

// Picks one marker and records the job on him. The counter also counts the nested searches for
// released attackers, which stop once it passes 24; nothing here resets it.
cPlayer* cTeam::FindClosestMarkingPlayer(cPlayer* playerToMark, bool firstPass) {
    ++closestMarkerSearches;
    if (!playerToMark) return nullptr;
    // Held by reference because the attempt counts are written back into the attacker's own
    // options.
    std::vector<cPlayer::FormationMarking>& options = playerToMark->currentFormationData.markingOptions;
    if (options.empty()) return nullptr;

    using PosPriority = MatchdayTacticsData::PosPriority;
    float best = 0.0f;
    int bestPriority = 0;
    cPlayer* chosen = nullptr;
    bool steal = false;
    for (cPlayer::FormationMarking& o : options) {
        cPlayer* c = o.player;
        if (!c) continue;
        const int priority = static_cast<int>(o.priority);
        // Lower is better: three weighted distances, multiplied by a factor for the option's
        // priority.
        const float w = (o.distanceToRun * FormationParameters::marking_dist_run +
                         o.distanceToFormation * FormationParameters::marking_dist_formation +
                         o.distanceToStart * FormationParameters::marking_dist_start) *
                        MatchdayTacticsData::ConvertPriorityToFactor(o.priority);
        const cPlayer::FormationOffsetData& job = c->currentFormationData;
        bool take = false;
        bool takeSteals = false;
        if (firstPass) {
            // In the first pass priority outranks distance. Among free players, priority 2 at 5
            // gives way to priority 3 at 9, which in turn gives way to priority 3 at 7.
            if (best == 0.0f || priority > bestPriority || (priority == bestPriority && w < best)) {
                if (!job.HasTargetPlayer()) take = true;
                else if (best < job.markingDistanceScore) take = takeSteals = true;
            }
        } else {
            // In the second pass distance leads: an option of equal or lower priority wins with a
            // smaller w. One of higher priority gets in only if he is a defensive player not
            // already marking.
            if (best == 0.0f || (priority <= bestPriority && w < best) ||
                (priority > bestPriority && job.formationAction != formationActions::MARKING && defensive(c))) {
                if (!job.HasTargetPlayer()) take = true;
                else if (w < job.markingDistanceScore || priority > static_cast<int>(job.markingPriority))
                    take = takeSteals = true;
            }
        }
        if (!take) continue;
        // Counts each time an option takes the lead, not just the final choice.
        ++o.markingAttempts;
        chosen = c;
        best = w;
        bestPriority = priority;
        steal = takeSteals;
    }
    if (!chosen) return nullptr;

    cPlayer* released = nullptr;
    if (steal) {
        // The old target must be saved before the job is overwritten, or the attacker losing his
        // marker could not be searched for.
        released = chosen->currentFormationData.formationActionTargetPlayer;
        chosen->currentFormationData.formationActionTargetPlayer = nullptr;
    }
    // Score and priority are stored before the nested search, which weighs them when it considers
    // taking this same marker away again.
    chosen->currentFormationData.markingDistanceScore = best;
    chosen->currentFormationData.markingPriority = static_cast<PosPriority>(bestPriority);
    chosen->currentFormationData.formationActionTargetPlayer = playerToMark;
    // The attacker left unmarked is found a marker of his own.
    if (steal && released && closestMarkerSearches <= 24) FindClosestMarkingPlayer(released, firstPass);
    return chosen;
}

void cTeam::GenerateThreatLevels() {
    cMatch* m = match();
    const float interval = std::max(0.01f, m->nextStateTime - m->time);
    for (int i = 0; i < quickLength(); ++i) {
        cPlayer* p = quickTeamPos[static_cast<std::size_t>(i)];
        if (!p) continue;
        // An end position already set is kept; a missing one is filled in and stays on the player
        // for later readers.
        if (!p->stateEndPosition) p->stateEndPosition = p->getPosition(interval);
        p->startThreat = p->GetThreatLevel(p->startPosition);
        p->endThreat = p->GetThreatLevel(p->stateEndPosition);
        // The larger value counts, so a player running into danger is rated by where he ends, and
        // one leaving it by where he began.
        p->threat = std::max(p->startThreat, p->endThreat);
    }
}

// A plain unweighted sum, so goalkeeping skills count for outfield players too. Ties keep the
// earlier player, and the result is null if no sum is above 0.
cPlayer* cTeam::FindBestPlayer() const {
    cPlayer* best = nullptr;
    float bestSum = 0.0f;
    for (const auto& [position, player] : teamPos) {
        if (!player || !player->attributes) continue;
        const SeFixtureInfo::SePlayerInfo& a = *player->attributes;
        // Every attribute of the record but crossing and the second work-rate field.
        const float values[] = {a.aerialAbility.value, a.pace.value,         a.strength.value,
                                a.aggression.value,    a.composure.value,    a.concentration.value,
                                a.creativity.value,    a.leadership.value,   a.movement.value,
                                a.positioning.value,   a.workRate.value,     a.commandOfArea.value,
                                a.distribution.value,  a.handling.value,     a.oneOnOnes.value,
                                a.shotStopping.value,  a.flair.value,        a.marking.value,
                                a.tackling.value,      a.finishing.value,    a.dribbling.value,
                                a.longshots.value,     a.control.value,      a.longPassing.value,
                                a.passing.value,       a.corners.value,      a.freekicks.value,
                                a.penalties.value,     a.stamina.value,      a.volleying.value,
                                a.fitness.value,       a.savingPenalties.value};
        float sum = 0.0f;
        for (float v : values) sum += v;
        if (sum > bestSum) {
            bestSum = sum;
            best = player;
        }
    }
    return best;
}

}  // namespace ME
