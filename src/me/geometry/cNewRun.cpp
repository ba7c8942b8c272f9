#include "me/geometry/cNewRun.h"

#include "me/geometry/cDebugMatch.h"
#include "me/geometry/cRunPlan.h"
#include "me/geometry/cSimClock.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <optional>
#include <stdexcept>

namespace ME {

namespace {
Ref<v3d> resultVector(v3d* res) { return res ? Ref<v3d>(res) : v3d::cache.Get(); }

[[noreturn, gnu::cold, gnu::noinline]] void noSections() {
    throw std::logic_error("cNewRun: a run without sections cannot be queried");
}
// Construction and every cut keep a section; only outside edits can empty a
// run. The test is in line, the throw out of it.
[[gnu::always_inline]] inline void requireSections(const std::vector<Ref<cRunSection>>& sections) {
    if (sections.empty()) noSections();
}
Ref<v3d> pooledOf(const cRunPlan::Vec& v) { return v3d::cache.Get(v.x, v.y, v.z); }
}  // namespace

cNewRun::cNewRun(v3d* vInitPosition, float stopTime) {
    Ref<v3d> pos = vInitPosition ? Ref<v3d>(vInitPosition) : v3d::cache.Get();
    // Pooled vectors are drawn one at a time, in this order, so every compiler hands out the same ones.
    Ref<v3d> acc = v3d::cache.Get();
    Ref<v3d> vel = v3d::cache.Get();
    sections.push_back(cRunSection::cache.Get(stopTime, pos, vel, acc));
    stop = stopTime;
}

void cNewRun::addSection(float t, v3d* pos, v3d* vel, v3d* acc) {
    if (!pos || !vel) throw std::invalid_argument("cNewRun::addSection needs a position and a velocity");
    Ref<v3d> a = acc ? Ref<v3d>(acc) : v3d::cache.Get();
    pos->vz = 0.0f;
    vel->vz = 0.0f;
    a->vz = 0.0f;
    // What was planned after the run's end goes: a state's run that outlasts
    // the state leaves sections past the end it is given, and a section
    // appended at the end before them would put the run out of time order.
    while (sections.size() > 1 && sections.back()->t > stop) sections.pop_back();
    sections.push_back(cRunSection::cache.Get(stop, Ref<v3d>(pos), Ref<v3d>(vel), std::move(a)));
    noteAppended();
    stop += t;
}

// ---- searching by start time --------------------------------------------------------

void cNewRun::appendSection(cRunSection* section) {
    if (!section) throw std::invalid_argument("cNewRun::appendSection needs a section");
    sections.push_back(Ref<cRunSection>(section));
    noteAppended();
}

void cNewRun::noteReordered() {
    for (std::size_t i = 1; i < sections.size() && inTimeOrder_; ++i)
        if (!(sections[i - 1]->t <= sections[i]->t)) inTimeOrder_ = false;
}

void cNewRun::noteAppended() {
    const std::size_t n = sections.size();
    // Written so that a start time that is not a number also clears the mark.
    if (n >= 2 && !(sections[n - 2]->t <= sections[n - 1]->t)) inTimeOrder_ = false;
}

void cNewRun::restartEmpty() {
    sections.clear();
    stop = 0.0f;
    debugOldRot = false;
    positionSectionMax = 0;
    inTimeOrder_ = true;
}

std::size_t cNewRun::firstStartingAfter(float t, std::size_t from) const {
    const std::size_t n = sections.size();
    if (from >= n) return n;
    auto scan = [&] {
        std::size_t i = from;
        while (i < n && !(sections[i]->t > t)) ++i;
        return i;
    };
    if (!inTimeOrder_) return scan();
    // The times asked for lie mostly near the run's end (the state being
    // written, a query of the plan ahead), where the sections were made last
    // and are still in the caches, or near its start (the oldest section a
    // message sends). So the search strides from the nearer end, doubling
    // the stride until it passes the answer, then halves the last stride. In
    // time order every section from the answer on starts after t and none
    // before it does, so this finds what a search over the whole range finds.
    const auto after = [](float value, const Ref<cRunSection>& s) { return value < s->t; };
    std::size_t lo = from;  // the answer is at or after lo
    std::size_t hi = n;     // every section from hi on starts after t
    std::size_t stride = 1;
    if (t - sections[from]->t < sections[n - 1]->t - t) {
        while (hi - lo > stride) {
            const std::size_t probe = lo + stride - 1;
            if (after(t, sections[probe])) {
                hi = probe;
                break;
            }
            lo = probe + 1;
            stride *= 2;
        }
    } else {
        while (hi - lo > stride) {
            const std::size_t probe = hi - stride;
            if (!after(t, sections[probe])) {
                lo = probe + 1;
                break;
            }
            hi = probe;
            stride *= 2;
        }
    }
    const auto it = std::upper_bound(sections.begin() + static_cast<std::ptrdiff_t>(lo),
                                     sections.begin() + static_cast<std::ptrdiff_t>(hi), t, after);
    const auto found = static_cast<std::size_t>(it - sections.begin());
    assert(found == scan() && "cNewRun: a run marked in time order is not");
    return found;
}

// ---- queries ------------------------------------------------------------------

const cRunSection& cNewRun::sectionAtStop() const {
    requireSections(sections);
    // A run that outlasts the state it was planned in keeps the sections
    // planned past its stop until something is appended; the run ends in the
    // section under way at the stop, not in one that has not begun by then.
    auto at = sections.end() - 1;
    while (at != sections.begin() && (*at)->t > stop) --at;
    return **at;
}

Ref<v3d> cNewRun::endPosition(v3d* res) const {
    const cRunSection& last = sectionAtStop();
    Ref<v3d> r = resultVector(res);
    last.positionAt(stop - last.t, r);
    return r;
}

Ref<v3d> cNewRun::endVelocity(v3d* res) const {
    const cRunSection& last = sectionAtStop();
    Ref<v3d> r = resultVector(res);
    last.velocityAt(stop - last.t, r);
    return r;
}

Ref<v3d> cNewRun::position(float t, v3d* res) {
    requireSections(sections);
    Ref<v3d> r = resultVector(res);
    const float T = cSimClock::simTime + t;
    const int n = static_cast<int>(sections.size());
    positionSectionMax = n - 1;
    const int i = positionSectionIndex(n, T, [this](int k) { return sections[k]->t; });
    // A single section is evaluated like any other.
    const cRunSection& s = *sections[i];
    const float dt = T - s.t;
    s.positionAt(dt > 0.0f ? dt : 0.0f, r);
    return r;
}

// Written into the speed query as well.
[[gnu::always_inline]] inline int cNewRun::sectionIndexAt(float t) const {
    requireSections(sections);
    const float T = cSimClock::simTime + t;
    const int last = static_cast<int>(sections.size()) - 1;
    int i;
    if (T - sections[0]->t < sections[last]->t - T) {
        i = 0;
        while (i != last && T >= sections[i + 1]->t) ++i;
    } else {
        i = last;
        while (i > 0 && T <= sections[i]->t) --i;
    }
    return i;
}

int cNewRun::getSectionIndex(float t) const { return sectionIndexAt(t); }

Ref<v3d> cNewRun::velocity(float t, v3d* res) const {
    Ref<v3d> r = resultVector(res);
    const float T = cSimClock::simTime + t;
    const cRunSection& s = *sections[sectionIndexAt(t)];
    // The absolute time, not the difference, is floored at 0.
    s.velocityAt((T > 0.0f ? T : 0.0f) - s.t, r);
    return r;
}

Ref<v3d> cNewRun::sectionVel(int idx) const { return v3d::clone(sections.at(static_cast<std::size_t>(idx))->vel); }

// ---- editing ---------------------------------------------------------------------

bool cNewRun::chopStart(float time) {
    if (time >= stop) return false;
    std::size_t drop = 0;
    while (sections.size() - drop > 1 && time > sections[drop + 1]->t) {
        v3d::cache.Add(sections[drop].get());
        ++drop;
    }
    Ref<cRunSection>::dropFront(sections, drop);
    return drop > 0;
}

void cNewRun::chopEnd(float time) {
    while (sections.size() > 1 && sections.back()->t > time) sections.pop_back();
    if (time < stop) stop = time;
}

void cNewRun::raiseStopTo(float t) {
    if (!(stop < t)) return;
    requireSections(sections);
    const cRunSection& last = *sections.back();
    const bool neverBegun = sections.size() > 1 && last.t >= stop;
    const bool moving = (last.vel && (last.vel->vx != 0.0f || last.vel->vy != 0.0f)) || changesSpeed(last);
    if (neverBegun && moving) {
        Ref<v3d> acc = v3d::cache.Get();
        Ref<v3d> vel = v3d::cache.Get();
        Ref<v3d> end = endPosition();
        addSection(t - stop, end, vel, acc);
    } else if (!neverBegun && changesSpeed(last)) {
        slowToRestFromEnd(std::hypot(last.acc->vx, last.acc->vy), t - stop);
        stop = t;
    } else {
        stop = t;
    }
}

bool cNewRun::changesSpeed(const cRunSection& section) {
    return section.acc && (section.acc->vx != 0.0f || section.acc->vy != 0.0f);
}

void cNewRun::slowToRestFromEnd(float accel, std::optional<float> within) {
    Ref<v3d> p = endPosition();
    Ref<v3d> v = endVelocity();
    const float toRest = v3d::length(v) / accel;
    float slowing = toRest;
    if (within && *within < slowing) slowing = *within;
    if (slowing > 0.0f || !within) {
        Ref<v3d> acc = v3d::normalize(v, true);
        v3d::scale(acc, -accel, false);
        addSection(slowing, p, v, acc);
    }
    if (within && slowing >= *within) return;  // still slowing when the time is up
    Ref<v3d> restAcc = v3d::cache.Get();
    Ref<v3d> rest = v3d::cache.Get();
    Ref<v3d> end = endPosition();
    addSection(within ? *within - slowing : 0.0f, end, rest, restAcc);
}

void cNewRun::cutAt(float time) {
    const bool shortened = time < stop;
    chopEnd(time);
    if (!shortened) return;
    const cRunSection& last = *sections.back();
    if (!(last.t < time) || !changesSpeed(last)) return;
    const float rate = std::hypot(last.acc->vx, last.acc->vy);
    // Gentler than that, the slowing would carry him on for minutes (at a
    // rounding's remains of a steady phase, for ever): the run ends as at a
    // steady speed, for the caller to stop him.
    if (rate < kGentlestSlowing) return;
    slowToRestFromEnd(rate, std::nullopt);
}

bool cNewRun::syncToLiveTime(float liveTime) {
    chopEnd(liveTime);
    if (!(liveTime > stop)) return false;
    const float d = liveTime - stop;
    Ref<v3d> p = position(-d);
    Ref<v3d> v = velocity(-d);
    addSection(d, p, v, nullptr);
    return true;
}

void cNewRun::standStill(float t) {
    Ref<v3d> vel = v3d::cache.Get();
    Ref<v3d> end = endPosition();
    addSection(t > 0.01f ? t : 0.01f, end, vel, nullptr);
}

void cNewRun::teleport(v3d* pos, v3d* vel, float t) {
    Ref<v3d> v = vel ? Ref<v3d>(vel) : v3d::cache.Get();
    addSection(t > 0.01f ? t : 0.01f, pos, v, nullptr);
}

float cNewRun::runToStandstill(float accel) {
    Ref<v3d> p = endPosition();
    Ref<v3d> v = endVelocity();
    const float s = v3d::length(v);
    // normalize gives zero for a person at rest: no braking, no division by 0.
    Ref<v3d> acc = v3d::normalize(v, true);
    v3d::scale(acc, -accel, false);
    const float duration = s / accel;
    addSection(duration, p, v, acc);
    return duration;
}

void cNewRun::slowToStop(float accel, float pauseTime) {
    runToStandstill(accel);
    standStill(pauseTime);
}

// ---- planners -------------------------------------------------------------------------

namespace {
// Appends the plan's phases from p0 with w; each phase starts in the state
// the previous one reached.
void appendPlan(cNewRun& run, v3d* p0, v3d* w, const cRunPlan& plan) {
    run.addSection(plan.dur[0], p0, w, pooledOf(plan.acc[0]));
    for (int k = 1; k < plan.count; ++k) {
        const cRunSection& prev = *run.sections.back();
        Ref<v3d> p = v3d::cache.Get();
        Ref<v3d> v = v3d::cache.Get();
        prev.positionAt(plan.dur[k - 1], p);
        prev.velocityAt(plan.dur[k - 1], v);
        run.addSection(plan.dur[k], p, v, pooledOf(plan.acc[k]));
    }
}
}  // namespace

float cNewRun::moveTo(v3d* vTo, float topSpeed, float acc) {
    vTo->vz = 0.0f;
    Ref<v3d> p0 = endPosition();
    Ref<v3d> w = endVelocity();
    const cRunPlan plan = cRunPlan::bySpeed(p0, w, vTo, topSpeed, acc);
    appendPlan(*this, p0, w, plan);
    return plan.total;
}

float cNewRun::moveToTime(v3d* vTo, float t, float a) {
    vTo->vz = 0.0f;
    Ref<v3d> p0 = endPosition();
    Ref<v3d> w = endVelocity();
    const cRunPlan plan = cRunPlan::inTime(p0, w, vTo, t, a);
    appendPlan(*this, p0, w, plan);
    return plan.total;
}

float cNewRun::moveToX(v3d* Ptarg, float endSpeed, float maxSpeed, float acc) {
    cRunPlan::requirePositive(acc, "acceleration");
    cRunPlan::requirePositive(maxSpeed, "maximum speed");
    Ptarg->vz = 0.0f;
    const float start = stop;
    Ref<v3d> p0 = endPosition();
    Ref<v3d> w = endVelocity();

    const float wl = v3d::length(w);
    if (wl > maxSpeed) {
        v3d::scale(w, maxSpeed / wl, false);
    } else if (v3d::lengthSquared(w) < 1e-7f) {
        Ref<v3d> toward = v3d::sub(Ptarg, p0, true);
        v3d::normalize(toward, false);
        v3d::copy(toward, w);
        v3d::cache.Add(toward);
    }

    Ref<v3d> diff = v3d::sub(Ptarg, p0, true);
    const float dist = v3d::length(diff);
    Ref<v3d> d = v3d::cache.Get();
    if (dist > 1e-7f) v3d::set(d, diff->vx / dist, diff->vy / dist, diff->vz / dist);
    else v3d::normalize(w, d.get());
    v3d::cache.Add(diff);
    float u = v3d::dot(w, d);
    const cRunPlan::Vec lat{w->vx - u * d->vx, w->vy - u * d->vy, w->vz - u * d->vz};

    const float L = maxSpeed - 0.0001f;
    float e = endSpeed;
    auto sign = [](float x) { return x >= 0.0f ? 1.0f : -1.0f; };
    if (std::fabs(u) >= L) u = L * sign(u);
    if (std::fabs(e) > L) e = L * sign(e);

    const float A = acc;
    const float M = maxSpeed;
    const float tA = (M - u) / A;
    const float tD = (e - M) / -A;
    const float D = u * tA + A * tA * tA / 2.0f + M * tD - A * tD * tD / 2.0f;

    Ref<v3d> plusA = v3d::scale(d, A, true);
    Ref<v3d> minusA = v3d::scale(d, -A, true);
    v3d::cache.Add(d);
    std::vector<cAccelTime> phases;
    if (dist > D) {
        const float cruise = (dist - D) / M;
        phases.emplace_back(0.0f, tA, plusA);
        phases.emplace_back(tA, cruise, v3d::cache.Get());
        phases.emplace_back(tA + cruise, tD, minusA);
    } else {
        const float under = M * M - (D - dist) * A;
        const float x = (M - std::sqrt(under > 0.0f ? under : 0.0f)) / A;
        float a1 = tA - x;
        float a2 = tD - x;
        if (-0.01f < a1 && a1 < 0.0f) a1 = 0.0f;
        if (-0.01f < a2 && a2 < 0.0f) a2 = 0.0f;
        if (a1 >= 0.0f && a2 >= 0.0f) {
            if (a1 == 0.0f && a2 == 0.0f) {
                addSection(0.01f, p0, w, nullptr);
                return 0.01f;
            }
            phases.emplace_back(0.0f, a1, plusA);
            phases.emplace_back(a1, a2, minusA);
        } else {
            // Too fast to arrive at the end speed without overshooting it.
            const float tB = (u - e) / A;
            const float k = u + e - A * tB;
            const float under2 = k * k + 4.0f * A * (u * tB - A * tB * tB / 2.0f - dist);
            const float c = (-k - std::sqrt(under2 > 0.0f ? under2 : 0.0f)) / (-2.0f * A);
            phases.emplace_back(0.0f, tB + c, minusA);
            phases.emplace_back(tB + c, c, plusA);
        }
    }

    const cAccelTime& lastPhase = phases.back();
    const float T = lastPhase.time + lastPhase.interval;
    cRunPlan::Vec aLv;
    float tL;
    cRunPlan::sideways(lat, T, {p0->vx, p0->vy, p0->vz}, {Ptarg->vx, Ptarg->vy, Ptarg->vz}, A, aLv, tL);
    Ref<v3d> aL = pooledOf(aLv);

    // The phase boundaries count from the plan's start, which is the run's
    // end: a run that goes on past the present (a plan appended after
    // another) starts this one later than now, and its phases with it.
    const std::size_t n = phases.size();
    addSection(phases[0].interval, p0, w, v3d::add(phases[0].accel, aL, true));
    // The state at each phase boundary is read from the sections this plan
    // has appended, never from the run before it: a boundary at (or within a
    // rounding of) the plan's start would otherwise read the old run's
    // velocity (a query at a section's start reads the section before it),
    // and a start speed cut down to the top speed came back in the next
    // phase, which then cruised that much faster for the time worked out at
    // the top speed (8 m/s for 4.3 s instead of 3 m/s, through the boards).
    const std::size_t firstNew = sections.size() - 1;
    auto stateAt = [this, start, firstNew](float rel, Ref<v3d>& p, Ref<v3d>& v) {
        const float T = start + rel;
        std::size_t j = sections.size() - 1;
        while (j > firstNew && sections[j]->t > T) --j;
        const cRunSection& s = *sections[j];
        const float dt = T - s.t > 0.0f ? T - s.t : 0.0f;
        p = v3d::cache.Get();
        v = v3d::cache.Get();
        s.positionAt(dt, p);
        s.velocityAt(dt, v);
    };
    std::size_t k = 1;
    for (; k < n && phases[k].time < tL; ++k) {
        Ref<v3d> p, v;
        stateAt(phases[k].time, p, v);
        addSection(phases[k].interval, p, v, v3d::add(phases[k].accel, aL, true));
    }
    // The sideways braking ends at tL: from there on the phase in force runs alone.
    const float appendedEnd = stop;
    std::size_t active = 0;
    for (std::size_t j = 0; j < n; ++j)
        if (phases[j].time <= tL) active = j;
    {
        Ref<v3d> p, v;
        stateAt(tL, p, v);
        stop = start + tL;
        addSection(appendedEnd - stop, p, v, v3d::clone(phases[active].accel));
    }
    for (; k < n; ++k) {
        Ref<v3d> p, v;
        stateAt(phases[k].time, p, v);
        addSection(phases[k].interval, p, v, v3d::clone(phases[k].accel));
    }
    v3d::cache.Add(aL);
    return T;
}

Ref<v3d> cNewRun::VirtualPosition(float time, cRunSection* runSection) {
    Ref<v3d> r = v3d::cache.Get();
    runSection->positionAt(time - runSection->t, r);
    return r;
}

// ---- developer checks -------------------------------------------------------------------

void cNewRun::checkNaN() const {
    for (const Ref<cRunSection>& s : sections) {
        v3d::checkNaN(s->pos);
        v3d::checkNaN(s->vel);
        v3d::checkNaN(s->acc);
    }
}

void cNewRun::equals(cNewRun* r) const {
    if (stop != r->stop) cDebugMatch::breaky();
    if (sections.size() != r->sections.size()) cDebugMatch::breaky();
    const std::size_t k = sections.size() < r->sections.size() ? sections.size() : r->sections.size();
    for (std::size_t i = 0; i < k; ++i) {
        const cRunSection& a = *sections[i];
        const cRunSection& b = *r->sections[i];
        if (a.t != b.t) cDebugMatch::breaky();
        a.pos->equals(b.pos);
        a.vel->equals(b.vel);
        a.acc->equals(b.acc);
    }
}

// ---- pool release ---------------------------------------------------------------------------

void v3dCache::Add(cNewRun* run) {
    if (!run) return;
    sectionTotal = static_cast<int>(run->sections.size());
    for (int i = 0; i < sectionTotal - 1; ++i) Add(run->sections[i].get());
}

}  // namespace ME
