/*
 * Holds the ball's flight as a list of pieces in order of start time and answers queries from the
 * piece in force at the asked moment. A piece that carries a player passes position and velocity
 * queries on to him. Placing, stopping and kicking all end in kick(), which cuts later pieces and
 * appends the new one. noteEnds() keeps the list's tail, the holder and the kick time, and
 * rollBackTo() puts them back. The list starts empty, so initState() or another kick must come
 * before the first query.
 */
#include "me/pitch/cBall.h"

#include "me/geometry/StartSearch.h"

#include "me/flow/cMatch.h"
#include "me/geometry/cDebugMatch.h"
#include "me/pitch/cPerson.h"
#include "me/player/cPlayer.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace ME {

namespace {

// Sets cSimClock::simTime for one query and puts it back afterwards, even when
// the query throws.
class SimTimeScope {
public:
    explicit SimTimeScope(float t) : saved_(cSimClock::simTime) { cSimClock::simTime = t; }
    ~SimTimeScope() { cSimClock::simTime = saved_; }
    SimTimeScope(const SimTimeScope&) = delete;
    SimTimeScope& operator=(const SimTimeScope&) = delete;

private:
    float saved_;
};

}  // namespace

cBall::cBall(cMatch* match_) : match(match_) {
    sections = makeRef<PieceList>();
    angVel = v3d::cache.Get();
    currentPos = v3d::cache.Get();
    posList = makeRef<SampleArray>();
    posList->reserve(POS_LIST_SIZE);
    for (std::size_t i = 0; i < POS_LIST_SIZE; ++i) posList->push_back(makeRef<v3d>());
    // At rest at the origin; not part of the list until a kick adds one.
    Ref<v3d> origin = v3d::cache.Get();
    Ref<v3d> still = v3d::cache.Get();
    currentP3d = makeRef<p3d>(origin, still, nullptr);
    v3d::cache.Add(origin);
    v3d::cache.Add(still);
}

float cBall::stateTime() const {
    // A stand-alone ball has no state clock: the simulation time stands in.
    return match ? match->time : cSimClock::simTime;
}

void cBall::initState() { move(v3d::cache.Get()); }

void cBall::move(v3d* pos) {
    // The piece may lift a position below the ground on the vector it is
    // given, so it gets a copy and the caller's vector stays as it was.
    Ref<v3d> at = v3d::clone(pos);
    Ref<v3d> still = v3d::cache.Get();
    Ref<p3d> piece = makeRef<p3d>(at, still, nullptr);
    v3d::cache.Add(at);
    v3d::cache.Add(still);
    kick(piece, false, false);
}

// Replaces the flight from now on with a motionless piece on the ground below the present
// position, which comes from the holder if the piece in force has one.
void cBall::stop() {
    // The query hands out a vector of its own, so it can be lowered in place.
    Ref<v3d> p = getPosition(0.0f);
    p->vz = 0.0f;
    Ref<v3d> still = v3d::cache.Get();
    Ref<p3d> piece = makeRef<p3d>(p, still, nullptr);
    v3d::cache.Add(still);
    kick(piece, false, false);
}

void cBall::kickP3d(v3d* pos, v3d* vel, bool checkGoal, bool checkSides) {
    if (v3d::length(pos) > MAX_KICK_POSITION || v3d::length(vel) > MAX_KICK_VELOCITY) cDebugMatch::breaky();
    Ref<p3d> piece = makeRef<p3d>(pos, vel, nullptr);
    kick(piece, checkGoal, checkSides);
}

void cBall::kick(p3d* projectile, bool checkGoal, bool checkSides) {
    if (!projectile) throw std::invalid_argument("cBall::kick: no flight piece given");
    const float now = stateTime();
    // The cut goes by the piece's own start, not by now, and spares equal times: starts 1, 4, 6
    // and a new piece at 4 give 1, 4, 4.
    chopEnd(projectile->t);
    // A piece that arrives with its sections worked out keeps them, and the two flags then have no
    // effect.
    if (projectile->sections.empty()) projectile->preCalcSections(checkGoal, checkSides);
    // The piece takes the holder of this moment, so player must be set before the kick.
    projectile->player = player;
    currentP3d = projectile;
    kickTime = now;
    sections->push_back(currentP3d);
    if (match) cPerson::sendAlert(alerts::BALL_KICKED, kickTime);
}

// Appends without cutting, and leaves currentP3d and kickTime alone. The caller must keep the
// start times ascending, because chopEnd() stops at the first piece from the back that is not
// later.
void cBall::AddSection(p3d* section) {
    if (!section) throw std::invalid_argument("cBall::AddSection: no flight piece given");
    sections->push_back(Ref<p3d>(section));
}

void cBall::chopEnd(float time) {
    PieceList& list = *sections;
    for (chopEndIndex = static_cast<int>(list.size()) - 1; chopEndIndex >= 0; --chopEndIndex) {
        if (!(time < list[chopEndIndex]->t)) break;
        list.pop_back();
    }
}

void cBall::noteEnds(float time, float editsFrom) {
    // Refusing a time not beyond the last note keeps the notes strictly ascending, which the
    // search in rollBackTo() relies on.
    if (!sections || (!endsBefore.empty() && endsBefore.back().time >= time)) return;
    const PlanTail<p3d>* before = endsBefore.empty() ? nullptr : &endsBefore.back().tail;
    // Edits may reach back before the event: for time 50 and edits from 47 the tail starts at 47
    // less the margin.
    const float from = std::min(time, editsFrom) - TAIL_MARGIN;
    endsBefore.push_back({time, from, planTailFrom<p3d>(*sections, sections->size(), from, before), player,
                          kickTime});
}

bool cBall::rollBackTo(float time) {
    // With notes at 10, 20 and 30, a rollback to 15 restores the note of 20 and leaves only that
    // of 10. Without a note at or after the time, the list is merely cut and the holder stays.
    auto at = std::find_if(endsBefore.begin(), endsBefore.end(), [time](const Ends& e) { return e.time >= time; });
    if (at == endsBefore.end() || !sections) {
        chopEnd(time);
        return false;
    }
    restorePlanTail<p3d>(*sections, sections->size(), at->from, at->tail);
    player = at->holder;
    kickTime = at->kickTime;
    // The note just used goes as well; otherwise noteEnds() would refuse to note that time again
    // when it is simulated anew.
    endsBefore.erase(at, endsBefore.end());
    if (sections->empty()) throw std::logic_error("cBall::rollBackTo: a rollback left the ball without a flight");
    return true;
}

void cBall::forgetEndsBefore(float time) {
    while (!endsBefore.empty() && endsBefore.front().time < time) endsBefore.pop_front();
}

bool cBall::chopStart(float time) {
    PieceList& list = *sections;
    // Counts leading pieces whose successor has already begun: starts 0, 5, 9 and time 7 drop one
    // piece, time 5 drops none. The last piece is kept whatever the time.
    std::size_t drop = 0;
    while (list.size() - drop >= 2 && time > list[drop + 1]->t) ++drop;
    if (drop == 0) return false;
    Ref<p3d>::dropFront(list, drop);
    return true;
}

p3d* cBall::findSection(float t) {
    const PieceList& list = *sections;
    if (list.empty()) throw std::logic_error("cBall::findSection: the ball has no flight pieces (initState was not called)");
    return list[indexInForceAt(list, t)];
}

// dest reaches only a free flight; with a holder it is not passed on, so callers should read the
// returned vector.
Ref<v3d> cBall::getPosition(float time, v3d* dest) {
    p3d* piece = findSection(cSimClock::simTime + time);
    if (piece->player) return piece->player->getBallPos(time);
    return piece->position(time, dest);
}

Ref<v3d> cBall::getVelocity(float time) {
    p3d* piece = findSection(cSimClock::simTime + time);
    if (piece->player) return piece->player->getBallVel(time);
    return piece->velocity(time);
}

Ref<v3d> cBall::getPositionAbs(float time) {
    // At simulation time zero the relative time the query adds is the absolute time itself.
    SimTimeScope scope(0.0f);
    return getPosition(time);
}

Ref<v3d> cBall::getVelocityAbs(float time) {
    SimTimeScope scope(0.0f);
    return getVelocity(time);
}

cPlayer* cBall::getPlayer(float time) { return findSection(cSimClock::simTime + time)->player; }

cPlayer* cBall::getPlayerAbs(float time) { return findSection(time)->player; }

float cBall::maxHeight(float time) { return currentP3d->maxHeight(time); }

Ref<cBallState> cBall::saveState(cBallState* oldState) {
    Ref<cBallState> state = oldState ? Ref<cBallState>(oldState) : makeRef<cBallState>();
    state->currentP3d = currentP3d;
    state->player = player;
    // A list of its own keeps later kicks and cuts out of the saved state; the pieces in it are
    // shared, not cloned.
    Ref<PieceList> pieces = makeRef<PieceList>();
    pieces->assign(sections->begin(), sections->end());
    state->sections = std::move(pieces);
    state->posListLength = posListLength;
    Ref<SampleArray> samples = makeRef<SampleArray>();
    samples->assign(posList->begin(), posList->end());
    state->posList = std::move(samples);
    return state;
}

void cBall::loadState(cBallState* state) {
    if (!state) throw std::invalid_argument("cBall::loadState: no saved ball given");
    if (!state->sections || !state->posList)
        throw std::invalid_argument("cBall::loadState: the saved ball has no piece list or no sample buffer");
    // The checks all come before the first assignment, so a refused state leaves the ball as it
    // was.
    for (const Ref<v3d>& sample : *state->posList)
        if (!sample) throw std::invalid_argument("cBall::loadState: the saved sample buffer has a missing vector");
    if (state->posListLength < 0 || static_cast<std::size_t>(state->posListLength) > state->posList->size())
        throw std::invalid_argument("cBall::loadState: the saved sample count exceeds its buffer");
    currentP3d = state->currentP3d;
    player = state->player;
    posListLength = state->posListLength;
    sections = state->sections;
    posList = state->posList;
}

}  // namespace ME
