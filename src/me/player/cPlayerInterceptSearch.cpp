// Where a player can reach a moving ball: the kinematic reach model, the
// tests of one player against sampled ball points, the general search of a
// flight against a list of candidates, and the small timing questions of
// the pass, control and marking code. Nothing here draws a random number.
//
// The searches write their samples into the ball's shared 600-entry buffer
// and their results refer to it, so a result must be read before the next
// search starts.
#include "me/player/cPlayer.h"

#include "me/flow/cMatch.h"
#include "me/flow/cSoccerEngine.h"
#include "me/flow/engineStates.h"
#include "me/geometry/cRun.h"
#include "me/pitch/cBall.h"
#include "me/pitch/cInterceptPoint.h"
#include "me/pitch/cPlaces.h"
#include "me/pitch/p3dFlightTests.h"
#include "me/player/PlayerInterceptLimits.h"
#include "me/player/cActions.h"
#include "me/player/cFootTurnRes.h"
#include "me/player/cPlayResult.h"
#include "me/team/cTeam.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cassert>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <stdexcept>

namespace ME {

namespace {

constexpr float kOffsetPitchX = 52.0f;
constexpr float kOffsetPitchY = 39.0f;
// Nobody is offered a ball this high.
constexpr float kOfferCeiling = 2.4f;
constexpr int kLastSample = static_cast<int>(cBall::POS_LIST_SIZE) - 1;  // 599
constexpr std::size_t kIndexRoom = 64;
constexpr int kDeepStop = 400;
constexpr int kStepsAfterFirst = 40;
constexpr float kModernKeeperRange = 20.0f;
constexpr float kNoInterceptDist = -10000.0f;

bool outsidePitch(const v3d* p) { return std::fabs(p->vx) > kOffsetPitchX || std::fabs(p->vy) > kOffsetPitchY; }

float groundDist(const v3d* a, const v3d* b) {
    const float dx = b->vx - a->vx;
    const float dy = b->vy - a->vy;
    return std::sqrt(dx * dx + dy * dy);
}

// The part of vel along the ground direction from pos to target (d its length).
float speedTowards(const v3d* pos, const v3d* vel, const v3d* target, float d) {
    if (d <= 0.0f) return 0.0f;
    return ((target->vx - pos->vx) * vel->vx + (target->vy - pos->vy) * vel->vy) / d;
}

cMatch& matchOf(const cPlayer& p, const char* who) {
    if (!p.match) throw std::logic_error(std::string(who) + ": the player belongs to no match");
    return *p.match;
}

cBall& ballOf(const cPlayer& p, const char* who) {
    cMatch& m = matchOf(p, who);
    if (!m.ball || !m.ball->posList) throw std::logic_error(std::string(who) + ": the match has no ball");
    return *m.ball;
}

bool sameSide(const cPlayer* a, const cPlayer* b) { return a && b && a->team == b->team; }

// What a candidate brings to every step of one search. The fields every
// sample reads of every candidate come first, near one another; his query
// after them.
struct Candidate {
    // Made by its members' own initialisers alone: the list's value
    // initialisation would otherwise clear the whole record (the query's room
    // included) before setting them.
    Candidate() {}
    cPlayer* player = nullptr;
    Ref<v3d> start;       // at the start of the state
    float topSpeed = 0.0f;
    float reaction = 0.0f;
    float height = 0.0f;  // standing height (no header)
    float jumpBase = 0.0f;
    bool canHeader = false;
    bool keeper = false;
    // His ground distance from his start to the last sample's ground point
    // measured (none while negative), with the ground path the ball had then
    // covered and the start it was measured from. No later ground point comes
    // nearer to that start than this distance less the path covered since
    // (each step of the path is the straight line between two samples), which
    // lets the search pass over him at the samples where even that is
    // farther than he can run (see farBeyondReach).
    float measured = -1.0f;
    float pathAtMeasure = 0.0f;
    // The bits of the start's x and y at that measurement. The same bits are
    // the same values; a start with other bits (be it only the sign of a
    // zero) is taken to have moved, which only asks the exact tests again.
    std::uint32_t startXBits = 0;
    std::uint32_t startYBits = 0;
    // Whether the start is his alone: a vector nobody else held when the
    // search took it. Nobody can reach it then, and the search hands it to
    // no one, so it keeps its values to the search's end.
    bool startOwn = false;
    // The same bound in one comparison (see surelyFar): while the ball's path
    // and the fastest candidate's reach add up to less than this, he is far.
    float farWhileBelow = -std::numeric_limits<float>::infinity();
    // His limits in the interception query, taken at his first query of the
    // search. Nothing the search does between two of his queries changes
    // what they are read from (freshness, energy, attributes, position in
    // the tactics, the state time and the side in play) or the two fields
    // a query writes (his maximum acceleration and speed), so every later
    // query of his would read and write the same values again.
    std::optional<InterceptLimits> limits;
    // His query with those limits, which finds what depends on him alone
    // once (the search asks him with one decision lead time throughout and
    // changes nothing the query reads from him).
    std::optional<InterceptQuery> query;
    float queryInterval = 0.0f;
};

// Whether the candidate's start has the bits it had at his last measurement.
// A start not a number then gave a distance, and so bounds, not a number,
// which no test passes.
bool sameStart(const Candidate& c) {
    return std::bit_cast<std::uint32_t>(c.start->vx) == c.startXBits &&
           std::bit_cast<std::uint32_t>(c.start->vy) == c.startYBits;
}

// farWhileBelow for a candidate measured at distance d with the ball's path
// then at `path`. farBeyondReach holds where the path P and his reach R at a
// sample satisfy (d - (P - path)) - (1e-3 + 1e-4 (d + P + R)) > R, that is
// where (1 + 1e-4)(P + R) < d + path - 1e-3 - 1e-4 d. Where P + R is below
// this value, the left side exceeds the right by at least 3e-4 d + 4e-4 path
// + 9e-3: far more than the rounding of either side (some parts in 10^6 of
// the lengths involved), so farBeyondReach surely says yes.
float farWhileBelow(float d, float path) { return (d + path) * 0.9995f - 0.01f; }

// Whether farBeyondReach surely holds at a sample where the path and the
// fastest candidate's reach add up to `pathAndReach` (his own reach is no
// longer): the same start and the sum below his bound. Not a number anywhere
// gives false.
bool surelyFar(const Candidate& c, float pathAndReach) {
    return pathAndReach < c.farWhileBelow && (c.startOwn || sameStart(c));
}

// Whether the candidate's ground distance to the sample's ground point is
// surely greater than `reachable`, the distance he can run by the sample (his
// exact test `groundDist(start, G) > reachable` then passes over him, and so
// may the search: every test before it only passes over candidates too, and
// none changes anything). The bound is his last measured distance less the
// ground path covered since; the slack covers the rounding of that float sum
// and of the distances (some parts in 10^5 of the lengths involved, against
// 10^-4 of them and a millimetre). Not a number anywhere gives false.
bool farBeyondReach(const Candidate& c, float path, float reachable) {
    if (!(c.measured >= 0.0f) || !(c.startOwn || sameStart(c))) return false;
    const float nearest = c.measured - (path - c.pathAtMeasure);
    const float slack = 1e-3f + 1e-4f * (c.measured + path + reachable);
    return nearest - slack > reachable;
}

#ifndef NDEBUG
bool sameLimits(const InterceptLimits& a, const InterceptLimits& b) {
    return a.accel == b.accel && a.topSpeed == b.topSpeed && a.reactionTime == b.reactionTime &&
           a.stateTime == b.stateTime && a.debugLines == b.debugLines && a.side == b.side;
}
#endif

// The query asked of the candidate, as the player's own query asks it.
InterceptTiming queryOf(Candidate& c, v3d* ballPos, float time, float interval) {
    cPlayer& p = *c.player;
    if (!c.limits) {
        c.limits = interceptLimitsOf(p, "interceptPoint");
        c.query.emplace(&p, *c.limits, interval);
        c.queryInterval = interval;
    } else {
        // Debug builds check that the limits and the fields a query writes still stand.
        assert(p.maximumAccel == c.limits->accel && p.maximumSpeed == c.limits->topSpeed &&
               "interceptPointGen: a candidate's query fields changed within the search");
        assert(sameLimits(*c.limits, interceptLimitsOf(p, "interceptPoint")) &&
               "interceptPointGen: a candidate's limits changed within the search");
    }
    assert(c.queryInterval == interval && "interceptPointGen: a candidate asked with another lead time");
    // The search reads only the success and the time of each answer.
    return c.query->askTiming(ballPos, time);
}

// A sample's point on the ground. While the vector pool holds anything it is
// the pool's next vector, as always (which vector each draw returns is
// behaviour). From an empty pool a draw makes a new vector, and nothing of
// the search keeps the ground point past its sample (the queries read it,
// and hand it back only in results dropped within the sample); so then the
// search's own vector serves, rewritten, as long as nothing else holds it.
Ref<v3d> groundPoint(const v3d* P, Ref<v3d>& own) {
    if (v3d::cache.cacheTotal > 0) return v3d::cache.Get(P->vx, P->vy, 0.0f);
    if (!own || own->refCount() != 1) own = makeRef<v3d>();
    own->vx = P->vx;
    own->vy = P->vy;
    own->vz = 0.0f;
    return own;
}

// The candidates of one search. The list's storage is the thread's own and
// kept from one search to the next: searches run some hundreds of times a
// state, and a new list of this size is a request large enough to make the
// general heap first sort out every small block freed since the last one.
// The list is emptied when its search ends, so the candidates let go of what
// they hold where a list of the search's own would have been destroyed, in
// the same order. A search begun while another is running (none is today)
// gets a list of its own.
class CandidateList {
public:
    CandidateList(const std::vector<cPlayer*>& players, const std::array<bool, 2>& canHeader)
        : list_(busy() ? own_ : kept()) {
        shared_ = &list_ == &kept();
        if (shared_) busy() = true;
        list_.reserve(players.size());
        for (cPlayer* p : players) {
            if (!p) continue;
            // Filled where it stands in the list rather than moved there.
            Candidate& c = list_.emplace_back();
            c.player = p;
            c.start = p->getPosition(0.0f);
            c.startOwn = c.start && c.start->refCount() == 1;
            c.topSpeed = p->maxSpeed(true);
            c.reaction = p->GetReactionTime();
            c.height = p->bodyHeight();
            c.jumpBase = p->attributes ? p->attributes->height : c.height;
            const int side = p->team ? p->team->index : 0;
            c.canHeader = side >= 0 && side < 2 && canHeader[static_cast<std::size_t>(side)];
            c.keeper = p->teamPos == 1;
        }
    }
    ~CandidateList() {
        list_.clear();
        if (shared_) busy() = false;
    }
    CandidateList(const CandidateList&) = delete;
    CandidateList& operator=(const CandidateList&) = delete;

    std::vector<Candidate>::iterator begin() { return list_.begin(); }
    std::vector<Candidate>::iterator end() { return list_.end(); }

private:
    static std::vector<Candidate>& kept() {
        thread_local std::vector<Candidate> list;
        return list;
    }
    static bool& busy() {
        thread_local bool inUse = false;
        return inUse;
    }
    std::vector<Candidate> own_;
    std::vector<Candidate>& list_;
    bool shared_ = false;
};

}  // namespace

// ---- the reach model ---------------------------------------------------------------------

float cPlayer::forwardReach(float u, float v, float a, float t) {
    const float tA = (v - u) / a;
    if (t <= tA) return u * t + a * t * t / 2.0f;
    return u * tA + a * tA * tA / 2.0f + (t - tA) * (u + a * tA);
}

float cPlayer::backwardReach(float u, float v, float a, float t) {
    const float tB = (v + u) / a;
    if (t <= tB) return u * t - a * t * t / 2.0f;
    return u * tB - a * tB * tB / 2.0f + (t - tB) * (u - a * tB);
}

float cPlayer::interceptAccel() {
    maximumAccel = interceptAcceleration(freshness, currentTacticalPos == TacticalPos::GK);
    return maximumAccel;
}

float cPlayer::bodyHeight() const {
    if (playerHeight > 0.0f) return playerHeight;
    return attributes ? attributes->height : 1.0f;
}

float cPlayer::InterceptMaxSpeed() { return 0.8f * maxSpeed(true); }

// ---- one player against sampled points ---------------------------------------------------

float cPlayer::interceptPointList(const std::vector<std::int32_t>& idxList, const SampleArray& posList, int last,
                                  float timeStep, float tolerance, float flatTolerance, float speed, float interval,
                                  float extraTime) {
    Ref<v3d> pos;
    Ref<v3d> vel;
    int first = 0;
    if (getIndyType(0.0f) != indyTypes::NONE) {
        // His own action (a slide, a fall ...) must end first.
        const float s = run ? run->stop : 0.0f;
        if (s >= static_cast<float>(last) * timeStep) return -1000.0f;
        pos = getPosition(s);
        vel = getVelocity(s);
        first = static_cast<int>(s / timeStep);
    } else {
        pos = getPosition(interval);
        vel = getVelocity(interval);
    }
    const float a = interceptAccel();
    const float v = speed == 0.0f ? maxSpeed(true) : speed;
    const int end = std::min(last, static_cast<int>(idxList.size()) - 1);
    float d = 0.0f;
    for (int i = first; i <= end; ++i) {
        const int k = idxList[static_cast<std::size_t>(i)];
        const v3d* p = posList.at(static_cast<std::size_t>(k));
        d = groundDist(pos, p);
        if (d == 0.0f) return static_cast<float>(i);
        const float T = static_cast<float>(k) * timeStep + extraTime;
        if (v * T < d) continue;
        const float u = std::min(speedTowards(pos, vel, p, d), v);
        if (forwardReach(u, v, a, T) + static_cast<float>(k) * tolerance + flatTolerance <= d) continue;
        const float b = u >= 0.0f ? 0.0f : backwardReach(u, v, a, T);
        if (d > b) return static_cast<float>(i);
    }
    return -d;
}

Ref<cPlayResult> cPlayer::sliderInterceptPointList(const std::vector<std::int32_t>& idxList,
                                                   const SampleArray& posList, int first, float timeStep,
                                                   float tolerance, float /*speed*/) {
    const int end = std::min(first, static_cast<int>(idxList.size()) - 1);
    for (int i = 1; i <= end; ++i) {
        const int k = idxList[static_cast<std::size_t>(i)];
        const float t = static_cast<float>(k) * timeStep;
        Ref<v3d> here = getPosition(t);
        if (v3d::dist(here, posList.at(static_cast<std::size_t>(k))) < tolerance) {
            Ref<cPlayResult> r = makeRef<cPlayResult>();
            r->t = t;
            r->engineState = engineStates::SLIDING_TACKLE;
            r->teamInPlay = team ? team->homeAway : TeamID::UNDEFINED;
            r->action = actions::INTERCEPT_DRIBBLE;
            r->playerOnBall = playerNum;
            return r;
        }
    }
    return nullptr;
}

float cPlayer::interceptPointDive(v3d* ballPos, float time, float tolerance) {
    Ref<v3d> pos = getPosition(0.0f);
    Ref<v3d> vel = getVelocity(0.0f);
    const float v = maxSpeed(true);
    const float a = interceptAccel();
    const float d = groundDist(pos, ballPos);
    if (d == 0.0f) return 0.0f;
    const float u = std::min(speedTowards(pos, vel, ballPos, d), v);
    const float F = forwardReach(u, v, a, time);
    const float B = backwardReach(u, v, a, time);
    if (F + tolerance <= d || B - tolerance >= d) return -1.0f;
    return (d - (F + B) / 2.0f) / time;
}

// ---- the general search ------------------------------------------------------------------

Ref<cInterceptPointGenResult> cPlayer::GetCachedInterceptResult() {
    if (interceptResultCache.empty()) return makeRef<cInterceptPointGenResult>();
    Ref<cInterceptPointGenResult> r = std::move(interceptResultCache.back());
    interceptResultCache.pop_back();
    return r;
}

void cPlayer::EmptyInterceptResultsIntoCache() {
    for (Ref<cInterceptPointGenResult>& r : possibleResults) interceptResultCache.push_back(std::move(r));
    possibleResults.clear();
}

Ref<cInterceptPointGenResult> cPlayer::interceptPointGen(cInterceptPointGenConfig& config) {
    const char* who = "cPlayer::interceptPointGen";
    cMatch& m = matchOf(*this, who);
    cBall& ball = ballOf(*this, who);
    if (!config.projectile) throw std::invalid_argument(std::string(who) + ": no ball flight to search");
    if (!m.soccerEngine || !m.soccerEngine->places) throw std::logic_error(std::string(who) + ": no pitch places");
    cSoccerEngine& engine = *m.soccerEngine;
    SampleArray& buf = *ball.posList;
    p3d& flight = *config.projectile;

    Ref<IndexList> idxList = makeRef<IndexList>();
    // Room for the samples of most searches (some sixty), made at once
    // rather than grown through a few small blocks.
    idxList->reserve(kIndexRoom);
    v3d::copy(flight.kickPosition, buf[0]);
    InterceptOption best;
    InterceptOption opposing;
    possibleResults.clear();
    const bool startedOutside = outsidePitch(buf[0]);
    CandidateList candidates(config.players, config.canHeader);
    const float ds = config.timeStep;

    auto record = [&](cPlayer* p0, cPlayer* p1, int i0, int i1, v3d* point, v3d* prev,
                      std::optional<cCollisionInfo> coll) {
        Ref<cInterceptPointGenResult> r = GetCachedInterceptResult();
        r->Populate(p0, p1, i0, i1, idxList, ball.posList, point, kNoInterceptDist, opposing.timeBeforeIntercept,
                    prev, std::move(coll));
        return r;
    };
    auto finalSelection = [&]() -> Ref<cInterceptPointGenResult> {
        cInterceptPointGenResult* kept = nullptr;
        for (const Ref<cInterceptPointGenResult>& r : possibleResults) {
            if (r->player1 || (r->player0 && !sameSide(r->player0, this))) return kept ? Ref<cInterceptPointGenResult>(kept) : r;
            if (!r->player0) continue;
            if (!kept) {
                kept = r;
            } else if (config.ballTarget && config.ballTarget->interceptPoint) {
                v3d* target = config.ballTarget->interceptPoint;
                if (v3d::distSquared(r->ballInterceptPoint, target) < v3d::distSquared(kept->ballInterceptPoint, target))
                    kept = r;
            }
        }
        if (kept) return Ref<cInterceptPointGenResult>(kept);
        if (!possibleResults.empty()) return possibleResults.front();
        return nullptr;
    };

    // The fastest candidate's top speed, for the one comparison of
    // surelyFar; none (no candidate passed over that way) when a top speed
    // is negative or not a number, or the step is not positive, since a
    // reach would then not be below it.
    float fastest = ds > 0.0f ? 0.0f : std::numeric_limits<float>::quiet_NaN();
    for (const Candidate& c : candidates) {
        if (!(c.topSpeed >= 0.0f) || !std::isfinite(c.topSpeed)) {
            fastest = std::numeric_limits<float>::quiet_NaN();
            break;
        }
        fastest = std::max(fastest, c.topSpeed);
    }
    Ref<v3d> ground;
    int index0 = 0;
    float t = 0.0f;
    // The ground path of the samples so far, and the last sample's ground point.
    float path = 0.0f;
    float lastX = 0.0f;
    float lastY = 0.0f;
    for (int n = 1;; ++n) {
        t += ds;
        // The buffer's end: nobody reached the ball in time.
        if (n >= kLastSample) {
            if (config.fullDepth) return finalSelection();
            return lastSampleWinner(config, config.players, t, opposing.timeBeforeIntercept, idxList);
        }
        v3d* P = buf[static_cast<std::size_t>(n)];
        flight.position(t, P);
        Ref<v3d> G = groundPoint(P, ground);
        if (n > 1) {
            const float dx = P->vx - lastX;
            const float dy = P->vy - lastY;
            path += std::sqrt(dx * dx + dy * dy);
        }
        lastX = P->vx;
        lastY = P->vy;
        // A ball on its way down prunes nobody. Asked to prune nobody, the
        // search needs no height speed (reading it changes nothing).
        TeamID prune = config.pruneUp;
        if (prune != TeamID::UNDEFINED && flight.verticalVelocity(t) <= 0.0f) prune = TeamID::UNDEFINED;
        if (outsidePitch(P) && !(n == 1 && startedOutside)) {
            const std::array<Ref<v3d>, 2> segment{buf[static_cast<std::size_t>(n - 1)], Ref<v3d>(P)};
            std::optional<cCollisionInfo> coll =
                p3dFlightTests::collidePoints(segment, &ball, 2, true, ds, t - ds);
            if (coll) {
                Ref<cInterceptPointGenResult> r;
                if (best.intercepted) {
                    // Pooled vectors are drawn one at a time, in this order, so every compiler hands out the
                    // same ones.
                    Ref<v3d> prev = v3d::clone(buf[static_cast<std::size_t>(n - 1)]);
                    Ref<v3d> point = v3d::clone(P);
                    r = record(best.player, opposing.player, index0, n, point, prev, std::nullopt);
                } else {
                    Ref<v3d> crossing = coll->pPos ? v3d::clone(coll->pPos) : v3d::clone(P);
                    r = record(nullptr, nullptr, n, n, crossing, crossing, coll);
                }
                if (!config.fullDepth) return r;
                possibleResults.push_back(r);
                return finalSelection();
            }
        }
        bool reached = false;
        const bool offered = prune != TeamID::BOTH && P->vz < kOfferCeiling &&
                             !(config.controlling && P->vz >= maxHeightFoot && P->vz <= maxHeightChest);
        if (offered) {
            idxList->push_back(n);
            // At least every candidate's path and reach (t is positive).
            const float pathAndReach = path + t * fastest;
            for (Candidate& c : candidates) {
                assert((!c.startOwn || !(c.measured >= 0.0f) || sameStart(c)) &&
                       "interceptPointGen: a start the search alone holds has moved");
                if (surelyFar(c, pathAndReach)) {
                    assert(farBeyondReach(c, path, t * c.topSpeed) &&
                           "interceptPointGen: a candidate surely far is not far by the bound");
                    continue;
                }
                if (farBeyondReach(c, path, t * c.topSpeed)) {
                    assert(groundDist(c.start, G) > t * c.topSpeed &&
                           "interceptPointGen: a candidate passed over as too far is not");
                    continue;
                }
                cPlayer* p = c.player;
                if (p->team && p->team->homeAway == prune) continue;
                float reach = c.height;
                if (c.canHeader) {
                    const int j = std::min(static_cast<int>((t + c.reaction) / meConst::gTimeStep),
                                           meConst::HEADER_JUMP_LIST_LAST_INDEX);
                    reach = c.jumpBase + meConst::JUMP_HEIGHT_LIST[static_cast<std::size_t>(std::max(j, 0))];
                }
                if (P->vz > reach) continue;
                const float d = groundDist(c.start, G);
                c.measured = d;
                c.pathAtMeasure = path;
                c.startXBits = std::bit_cast<std::uint32_t>(c.start->vx);
                c.startYBits = std::bit_cast<std::uint32_t>(c.start->vy);
                c.farWhileBelow = farWhileBelow(d, path);
                if (d > t * c.topSpeed) continue;
                const InterceptTiming res = queryOf(c, G, t + config.extraTime, config.interval);
                const float r = res.timeUntilIntercept;
                if (res.success) {
                    if (c.keeper) {
                        const int dir = p->team ? p->team->goalDirection : 1;
                        bool counts = engine.inPenaltyArea(G, -dir);
                        if (!counts && best.intercepted && p->GetPlayerRole(false) == PlayerRoles::MODERN_KEEPER) {
                            const int end = p->team ? p->team->dirIndex : 0;
                            counts = v3d::dist(G, engine.places->goal[static_cast<std::size_t>(end)]) <
                                     kModernKeeperRange;
                        }
                        if (!counts) continue;
                    }
                    reached = true;
                    if (!best.assigned) {
                        best.Set(p, r);
                        index0 = n;
                    } else if (r < best.timeBeforeIntercept) {
                        if (!sameSide(best.player, p)) opposing.Copy(best);
                        best.Set(p, r);
                    } else if (!sameSide(best.player, p) && r < opposing.timeBeforeIntercept) {
                        opposing.Set(p, r);
                    }
                } else if (!opposing.intercepted && !sameSide(p, this) && r < opposing.timeBeforeIntercept) {
                    opposing.Set(p, r);
                }
            }
        }
        if (!config.fullDepth) {
            const bool stop = opposing.intercepted ||
                              (best.intercepted && (!reached || n > kDeepStop || n > index0 + kStepsAfterFirst));
            if (!stop) continue;
            if (n > index0) opposing.Reset();
            Ref<v3d> prev = v3d::clone(buf[static_cast<std::size_t>(n - 1)]);
            Ref<v3d> point = v3d::clone(P);
            return record(best.intercepted ? best.player : nullptr, opposing.intercepted ? opposing.player : nullptr,
                          index0, n, point, prev, std::nullopt);
        }
        if (!best.intercepted) continue;
        Ref<v3d> prev = v3d::clone(buf[static_cast<std::size_t>(n - 1)]);
        Ref<v3d> point = v3d::clone(P);
        possibleResults.push_back(record(best.player, opposing.intercepted ? opposing.player : nullptr, index0, n,
                                         point, prev, std::nullopt));
        if (!sameSide(best.player, this) || opposing.intercepted) return finalSelection();
        best.Reset();
        opposing.Reset();
        index0 = 0;
    }
}

// A ball nobody reaches within the buffer: the last sample is written like
// every other, and the candidate who gets there soonest by the same reach
// test has it (the first in the list on equal times). Only when no
// candidate may take it at all does the home goalkeeper stand for the
// winner.
Ref<cInterceptPointGenResult> cPlayer::lastSampleWinner(cInterceptPointGenConfig& config,
                                                        const std::vector<cPlayer*>& players, float t,
                                                        float oppositionDelay, IndexList* idxList) {
    cMatch& m = matchOf(*this, "cPlayer::interceptPointGen");
    cBall& ball = ballOf(*this, "cPlayer::interceptPointGen");
    SampleArray& buf = *ball.posList;
    v3d* P = buf[static_cast<std::size_t>(kLastSample)];
    config.projectile->position(t, P);
    Ref<v3d> G = v3d::cache.Get(P->vx, P->vy, 0.0f);
    TeamID prune = config.pruneUp;
    if (config.projectile->verticalVelocity(t) <= 0.0f) prune = TeamID::UNDEFINED;

    cPlayer* winner = nullptr;
    float soonest = 0.0f;
    if (prune != TeamID::BOTH) {
        for (cPlayer* p : players) {
            if (!p || (p->team && p->team->homeAway == prune)) continue;
            if (p->teamPos == 1 && m.soccerEngine &&
                !m.soccerEngine->inPenaltyArea(G, -(p->team ? p->team->goalDirection : 1)))
                continue;
            const float r =
                p->interceptPoint(G, t + config.extraTime, 0.0f, config.interval, nullptr, nullptr, false)
                    .timeUntilIntercept;
            if (!winner || r < soonest) {
                winner = p;
                soonest = r;
            }
        }
    }
    if (!winner) winner = m.team(TeamID::HOME)->teamPos.get(1);
    Ref<cInterceptPointGenResult> r = GetCachedInterceptResult();
    Ref<v3d> prev = v3d::clone(buf[static_cast<std::size_t>(kLastSample - 1)]);
    Ref<v3d> point = v3d::clone(P);
    r->Populate(winner, nullptr, kLastSample, kLastSample, idxList, ball.posList, point, kNoInterceptDist,
                oppositionDelay, prev, std::nullopt);
    return r;
}

Ref<cInterceptPointGenSingleResult> cPlayer::interceptPointGenSingle(p3d* projectile, float timeStep,
                                                                     float /*tolerance*/, bool pruneUp,
                                                                     float interval, float extraTime) {
    cBall& ball = ballOf(*this, "cPlayer::interceptPointGenSingle");
    if (!projectile) throw std::invalid_argument("cPlayer::interceptPointGenSingle: no ball flight to search");
    SampleArray& buf = *ball.posList;
    Ref<IndexList> idxList = makeRef<IndexList>();
    v3d::copy(projectile->kickPosition, buf[0]);
    ball.posListLength = 1;
    const float reach = bodyHeight() + meConst::HEADER_JUMP_DISTANCE;
    const bool startedOutside = outsidePitch(buf[0]);
    bool onPitchYet = false;
    bool rising = pruneUp;
    float t = 0.0f;
    for (int n = 1; n <= kLastSample - 1; ++n) {
        t += timeStep;
        v3d* P = buf[static_cast<std::size_t>(n)];
        projectile->position(t, P);
        ++ball.posListLength;
        if (rising && !(projectile->verticalVelocity(t) > 0.0f)) rising = false;
        if (outsidePitch(P)) {
            if (!startedOutside || onPitchYet) return makeRef<cInterceptPointGenSingleResult>(false, ball.posList, idxList);
        } else {
            onPitchYet = true;
        }
        if (rising || P->vz >= reach) continue;
        idxList->push_back(n);
        Ref<v3d> G = v3d::cache.Get(P->vx, P->vy, 0.0f);
        if (interceptPoint(G, t + extraTime, 0.0f, interval, nullptr, nullptr, false).success)
            return makeRef<cInterceptPointGenSingleResult>(true, ball.posList, idxList);
    }
    return nullptr;
}

// ---- timing ------------------------------------------------------------------------------

float cPlayer::getInterceptPointTime(v3d* vPoint, float interval) {
    float a = interceptAccel();
    const float v = maxSpeed(true);
    // The place and speed are read here and let go of: getPosition's and
    // getVelocity's draws, into vectors of this query's own while the pool is
    // empty.
    thread_local Ref<v3d> ownPos, ownVel;
    Ref<v3d> pos = getPositionInto(interval, v3d::cache.GetOwn(ownPos));
    const float D = v3d::dist(pos, vPoint);
    if (D == 0.0f) return 0.0f;
    Ref<v3d> vel = getVelocityInto(interval, v3d::cache.GetOwn(ownVel));
    const float u = ((vPoint->vx - pos->vx) * vel->vx + (vPoint->vy - pos->vy) * vel->vy +
                     (vPoint->vz - pos->vz) * vel->vz) /
                    D;
    float tA = (v - u) / a;
    if (tA < 0.0f) {
        // Faster than his top speed: he slows down to it.
        tA = -tA;
        a = -a;
    }
    const float dA = u * tA + a * tA * tA / 2.0f;
    if (D > dA) return tA + (D - dA) / v;
    return (std::sqrt(u * u + 2.0f * a * D) - u) / a;
}

ReceiveBallData cPlayer::receiveBallTime(v3d* ballPos, float minSpeed, float maxSpeed, float interval) {
    ReceiveBallData data;
    // getPosition's and getVelocity's draws, into vectors of this query's own
    // while the pool is empty and nobody else holds them (v3dCache::GetOwn).
    thread_local Ref<v3d> ownPos, ownVel;
    data.playerPos = getPositionInto(interval > 0.0f ? interval : 0.0f, v3d::cache.GetOwn(ownPos));
    data.vel = getVelocityInto(interval, v3d::cache.GetOwn(ownVel));
    const float d = groundDist(data.playerPos, ballPos);
    const float s = minSpeed + (maxSpeed - minSpeed) * d / 60.0f;
    const float x = d > 0.0f ? 1.0f - 0.5f * d / s : 1.0f;
    data.t = -2.0f * std::log(std::max(x, 0.1f));
    return data;
}

Ref<v3d> cPlayer::receiveBallPos(v3d* ballPos, float minSpeed, float maxSpeed_, float interval) {
    ReceiveBallData data = receiveBallTime(ballPos, minSpeed, maxSpeed_, interval);
    // His place at the lead time, read by receiveBallTime at the same time
    // when the lead time is positive or a positive zero (the place is a pure
    // read of his runs, and nothing below writes that vector before `here`).
    const bool sameTime = interval > 0.0f || (interval == 0.0f && !std::signbit(interval));
    const float hereX = data.playerPos->vx;
    const float hereY = data.playerPos->vy;
    const float hereZ = data.playerPos->vz;
    float t = data.t;
    if (run && run->stop > 0.0f && run->stop < t) t = run->stop;
    // The meeting point is handed out; the step, his place now and the way to
    // the ball are read here only (v3dCache::GetOwn).
    thread_local Ref<v3d> ownStep, ownHere, ownWay;
    Ref<v3d> M = interval > 0.0f
                     ? v3d::add(data.playerPos, v3d::scale(data.vel, t, v3d::cache.GetOwn(ownStep)), true)
                     : getPosition(t);
    // The vector is drawn as before either way (which one a draw hands out is behaviour).
    Ref<v3d> here = v3d::cache.GetOwn(ownHere);
    if (sameTime) v3d::set(here, hereX, hereY, hereZ);
    else here = getPositionInto(interval, here);
    const float m = v3d::distSquared(here, M);
    const float b = v3d::distSquared(ballPos, M);
    const float amount = (2.0f + (8.0f - 2.0f) * std::clamp(b / 25.0f, 0.0f, 1.0f)) *
                         (1.0f - std::clamp(m / 5.0f, 0.0f, 1.0f));
    if (amount > 0.0f && b > 0.0f) {
        // Towards the ball; a meeting point on the ball itself stays.
        Ref<v3d> towards = v3d::normScale(v3d::sub(v3d::cache.GetOwn(ownWay), ballPos, M), amount, false);
        v3d::add(M, towards);
    }
    return M;
}

Ref<v3d> cPlayer::getBestInterceptPoint(const SampleArray& ballPoints, int firstIdx, int lastIdx, float timeStep,
                                        float& bestTime) {
    int idx = firstIdx;
    bestTime = static_cast<float>(firstIdx) * timeStep;
    const int limit = std::max(firstIdx, lastIdx - 3);
    while (idx < limit && idx + 1 < static_cast<int>(ballPoints.size()) &&
           v3d::dist(ballPoints[static_cast<std::size_t>(idx)], ballPoints[static_cast<std::size_t>(idx + 1)]) >
               6.0f * timeStep) {
        ++idx;
        bestTime += timeStep;
    }
    return ballPoints.at(static_cast<std::size_t>(idx));
}

float cPlayer::checkPositionBallIntercept(cActionPositionBall* action, float /*timestep*/, float interval) {
    if (!action || !action->position)
        throw std::invalid_argument("cPlayer::checkPositionBallIntercept: no action position");
    if (!team || !team->OtherTeam()) throw std::logic_error("cPlayer::checkPositionBallIntercept: no opposing side");
    const cClosestPlayer first = team->OtherTeam()->firstToPoint(action->position, nullptr, interval);
    if (first.time <= action->time - 0.01f) return -1.0f;
    return action->time;
}

void cPlayer::offsetHeightFix(cFootTurnRes* footTurn, v3d* point) {
    if (footTurn && point && point->vz > 1.5f) footTurn->offsetFromBall = makeRef<v3d>(0.0f, 0.0f, 0.0f);
}

float cPlayer::getFlatTolerance() const { return 1.0f + 0.7f * (attributes ? attributes->marking.value : 0.0f); }

}  // namespace ME
