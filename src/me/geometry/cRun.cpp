#include "me/geometry/cRun.h"

#include "me/geometry/SectionClone.h"
#include "me/geometry/cDebugMatch.h"
#include "me/geometry/cRunPlan.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

namespace ME {

// ---- construction and sections ----------------------------------------------

cRun::cRun(v3d* vInitPosition, v3d* vInitVelocity, float stopTime, v3d* vInitAcceleration)
    : cRun(vInitPosition, vInitVelocity, stopTime, vInitAcceleration, 1) {}

cRun::cRun(v3d* vInitPosition, v3d* vInitVelocity, float stopTime, v3d* vInitAcceleration, std::size_t capacity) {
    sections.reserve(capacity > 0 ? capacity : 1);
    Ref<v3d> pos = vInitPosition ? Ref<v3d>(vInitPosition) : v3d::cache.Get();
    Ref<v3d> vel = vInitVelocity ? Ref<v3d>(vInitVelocity) : v3d::cache.Get();
    Ref<v3d> acc = vInitAcceleration ? Ref<v3d>(vInitAcceleration) : v3d::cache.Get();
    // The section is drawn after its vectors and takes over their handles.
    Ref<cRunSection> first = cRunSection::cache.Get();
    first->t = 0.0f;
    first->pos = std::move(pos);
    first->vel = std::move(vel);
    first->acc = std::move(acc);
    sections.push_back(std::move(first));
    numSections = 1;
    stop = stopTime;
    used = true;
}

int cRun::inUse() const {
    // The count governs; never read past the list.
    const int n = static_cast<int>(sections.size());
    return numSections < n ? (numSections < 0 ? 0 : numSections) : n;
}

void cRun::addSection(cRun* run, float t, v3d* pos, v3d* vel, v3d* acc) {
    if (!pos || !vel) throw std::invalid_argument("cRun::addSection needs a position and a velocity");
    Ref<v3d> a = acc ? Ref<v3d>(acc) : makeRef<v3d>();
    // Sections beyond the count are stale; the new one follows the last in use.
    if (static_cast<int>(run->sections.size()) > run->inUse()) run->sections.resize(run->inUse());
    run->sections.push_back(makeRef<cRunSection>(t, Ref<v3d>(pos), Ref<v3d>(vel), std::move(a)));
    run->numSections = static_cast<int>(run->sections.size());
}

// ---- queries ------------------------------------------------------------------

// Written into the place and speed queries, its only callers, which have
// just counted the sections in use.
[[gnu::always_inline]] inline int cRun::findSection(float t) const {
    // The first section i with t at or after its start and before the next
    // one's, the last when none is; sections may lie out of time order, so
    // this scans. Each start is read once: a section's own start is the one
    // the test before it read as the next, and the next start, which passes
    // over all but the answer, is tested first. The last section is the
    // answer whether or not t reaches it.
    const int n = inUse();
    if (n <= 1) return n - 1;
    float start = sections[0]->t;
    for (int i = 0; i + 1 < n; ++i) {
        const float next = sections[i + 1]->t;
        if (next > t && t >= start) return i;
        start = next;
    }
    return n - 1;
}

Ref<v3d> cRun::position(cRun* run, float t) {
    Ref<v3d> res = v3d::cache.Get();
    positionVar(run, t, res, true);
    return res;
}

Ref<v3d> cRun::position(float t) { return position(this, t); }

void cRun::positionVar(cRun* run, float t, v3d* pos, bool useStop) {
    if (useStop && run->stop > 0.0f && t > run->stop) t = run->stop;
    if (run->inUse() == 0) throw std::logic_error("cRun::position on a run without sections");
    if (t == 0.0f) {
        v3d::copy(run->sections[0]->pos, pos);
        return;
    }
    const cRunSection& s = *run->sections[run->findSection(t)];
    s.positionAt(t - s.t, pos);
}

Ref<v3d> cRun::velocity(cRun* run, float t) {
    Ref<v3d> res = v3d::cache.Get();
    run->velVar(t, res);
    return res;
}

Ref<v3d> cRun::velocity(float t) { return velocity(this, t); }

void cRun::velVar(float t, v3d* vel) {
    if (stop > 0.0f && t > stop) t = stop;
    if (inUse() == 0) throw std::logic_error("cRun::velocity on a run without sections");
    if (t == 0.0f) {
        v3d::copy(sections[0]->vel, vel);
        return;
    }
    const cRunSection& s = *sections[findSection(t)];
    s.velocityAt(t - s.t, vel);
}

// ---- editing --------------------------------------------------------------------

bool cRun::chopStart(cRun* run, float interval) {
    Ref<v3d> p = position(run, interval);
    Ref<v3d> v = velocity(run, interval);
    if (interval >= run->stop) {
        v3d::cache.Add(p);
        v3d::cache.Add(v);
        return false;
    }
    while (run->inUse() >= 2 && interval > run->sections[1]->t) {
        run->sections.erase(run->sections.begin());
        --run->numSections;
    }
    cRunSection& first = *run->sections[0];
    first.t = 0.0f;
    first.pos = p;
    first.vel = v;
    const int n = run->inUse();
    for (int i = 1; i < n; ++i) run->sections[i]->t -= interval;
    run->stop -= interval;
    return true;
}

bool cRun::chopStart(float interval) { return chopStart(this, interval); }

void cRun::chopEnd(cRun* run, float interval) {
    if (interval < 0.0f) cDebugMatch::breaky();
    run->chopEnd(interval);
}

void cRun::chopEnd(float interval) {
    // The first section always stays: a run is never left empty.
    while (inUse() > 1 && interval < sections[inUse() - 1]->t) {
        sections.erase(sections.begin() + (inUse() - 1));
        --numSections;
    }
    if (interval < stop) stop = interval;
}

void cRun::scale(cRun* run, float s) {
    const float inv = 1.0f / s;
    const float inv2 = 1.0f / (s * s);
    const int n = run->inUse();
    for (int i = 0; i < n; ++i) {
        cRunSection& sec = *run->sections[i];
        sec.t *= s;
        v3d::scale(sec.vel, inv, false);
        v3d::scale(sec.acc, inv2, false);
    }
    run->stop *= s;
}

void cRun::scaleSections(cRun* run, float s, int firstSection) {
    const int n = run->inUse();
    if (firstSection < 0) throw std::invalid_argument("cRun::scaleSections: negative first section");
    // Nothing from that section on: nothing to stretch.
    if (firstSection >= n) return;
    const float tf = run->sections[firstSection]->t;
    const float inv = 1.0f / s;
    const float inv2 = 1.0f / (s * s);
    for (int i = firstSection; i < n; ++i) {
        cRunSection& sec = *run->sections[i];
        sec.t = tf + (sec.t - tf) * s;
        v3d::scale(sec.vel, inv, false);
        v3d::scale(sec.acc, inv2, false);
    }
    run->stop = tf + (run->stop - tf) * s;
}

Ref<cRun> cRun::combine(const std::vector<Ref<cRun>>& runs) {
    if (runs.empty()) return nullptr;
    Ref<cRun> first = runs[0];
    for (std::size_t k = 1; k < runs.size(); ++k) {
        cRun* next = runs[k];
        Ref<v3d> endPos = position(first, first->stop);
        Ref<v3d> vel = velocity(next, 0.0f);
        addSection(first, first->stop, endPos, vel, v3d::cache.Get());
        first->stop += next->stop;
    }
    return first;
}

Ref<cRun> cRun::copy(cRun* run, cRun* oldData) {
    Ref<cRun> target;
    int reusable;
    int first = 0;
    const int n = run->inUse();
    if (oldData) {
        target = oldData;
        reusable = target->inUse();
    } else if (n > 0 && v3d::cache.cacheTotal == 0) {
        // A new run would start with three vectors drawn for its first
        // section, which the copy replaces at once by clones of the source's.
        // From an empty pool those three are new vectors that nothing else
        // ever holds and whose dropping puts nothing into the pool, so the
        // first section takes the clones straight away: the clones are drawn
        // from the same empty pool, the section from the section pool as the
        // run's constructor draws it, and every value is the same.
        const cRunSection& src = *run->sections[0];
        Ref<v3d> pos = pooledCopyOf(src.pos);
        Ref<v3d> vel = pooledCopyOf(src.vel);
        Ref<v3d> acc = pooledCopyOf(src.acc);
        target = makeRef<cRun>(pos, vel, 0.0f, acc, static_cast<std::size_t>(n));
        target->sections[0]->t = src.t;
        reusable = 1;
        first = 1;
    } else {
        // Pooled vectors are drawn one at a time, in this order, so every compiler hands out the same ones.
        Ref<v3d> vel = v3d::cache.Get();
        Ref<v3d> pos = v3d::cache.Get();
        target = makeRef<cRun>(pos, vel, 0.0f);
        reusable = 1;
    }
    target->stop = run->stop;
    target->used = run->used;
    target->sections.reserve(static_cast<std::size_t>(std::max(n, 0)));  // one allocation, not one per doubling
    for (int i = first; i < n; ++i) {
        const cRunSection& src = *run->sections[i];
        if (i < reusable) {
            cRunSection& dst = *target->sections[i];
            dst.t = src.t;
            dst.pos = pooledCopyOf(src.pos);
            dst.vel = pooledCopyOf(src.vel);
            dst.acc = pooledCopyOf(src.acc);
        } else {
            if (static_cast<int>(target->sections.size()) > i) target->sections.resize(i);
            SectionClone c = cloneSectionVectors(src);
            target->sections.push_back(makeRef<cRunSection>(src.t, std::move(c.pos), std::move(c.vel), std::move(c.acc)));
        }
    }
    // Sections the target had beyond the source's are no longer part of it.
    if (static_cast<int>(target->sections.size()) > n) target->sections.resize(n);
    target->numSections = n;
    return target;
}

// The draws of copy(run) without oldData, kept in step with it: two for the
// new run and one its constructor draws, which the first section's copies
// replace (so the copy keeps none of the three), then three for each
// section, as long as the vector pool holds any (from an empty pool the copy
// makes new vectors, and with sections to copy takes its first ones at once);
// and one section from the section pool, which the copy keeps.
namespace {
int vectorDrawsOfACopy(const cRun* run) {
    return std::min(3 + 3 * run->inUse(), static_cast<int>(v3d::cache.cacheTotal));
}
}  // namespace

bool cRun::copyKeepsOnlyUnheldDraws(const cRun* run) {
    if (cRunSectionCache::cacheTotal > 0 && cRunSectionCache::cache.back()->refCount() != 1) return false;
    const int draws = vectorDrawsOfACopy(run);
    const int top = static_cast<int>(v3d::cache.cacheTotal);
    for (int k = 3; k < draws; ++k) {
        const v3d* v = v3d::cache.cache[static_cast<std::size_t>(top - 1 - k)].get();
        if (v && v->refCount() != 1) return false;
    }
    return true;
}

void cRun::drawAsCopyWould(const cRun* run) {
    // A draw let go of at once: the slot's handle goes (an empty slot stands
    // for a vector not made yet), and a draw from an empty pool would only
    // have made an object that goes again.
    const int draws = vectorDrawsOfACopy(run);
    for (int k = 0; k < draws; ++k) {
        --v3d::cache.cacheTotal;
        v3d::cache.cache[v3d::cache.cacheTotal] = nullptr;
    }
    if (cRunSectionCache::cacheTotal > 0) (void)cRunSectionCache::Get();
}

void cRun::equals(cRun* r) const {
    if (stop != r->stop) cDebugMatch::breaky();
    const int n = inUse();
    const int m = r->inUse();
    if (n != m) cDebugMatch::breaky();
    const int k = n < m ? n : m;
    for (int i = 0; i < k; ++i) {
        const cRunSection& a = *sections[i];
        const cRunSection& b = *r->sections[i];
        if (a.t != b.t) cDebugMatch::breaky();
        a.pos->equals(b.pos);
        a.vel->equals(b.vel);
        a.acc->equals(b.acc);
    }
}

void cRun::checkNaN(cRun* run) {
    const int n = run->inUse();
    for (int i = 0; i < n; ++i) {
        const cRunSection& s = *run->sections[i];
        v3d::checkNaN(s.pos);
        v3d::checkNaN(s.vel);
        v3d::checkNaN(s.acc);
    }
}

// ---- simple builders ---------------------------------------------------------------

Ref<cRun> cRun::standStill(v3d* pos, float t) {
    return makeRef<cRun>(pos, v3d::cache.Get(), t == 0.0f ? 0.1f : t);
}

Ref<cRun> cRun::createRunFromTo(v3d* vFrom, v3d* vTo, float speed) {
    if (!(speed > 0.0f)) throw std::invalid_argument("cRun::createRunFromTo: speed must be positive");
    Ref<v3d> vel = v3d::sub(vTo, vFrom, true);
    const float dist = v3d::length(vel);
    v3d::normalize(vel, false);
    v3d::scale(vel, speed, false);
    return makeRef<cRun>(vFrom, vel, dist / speed);
}

Ref<cRun> cRun::runToStop(v3d* startPos, v3d* startVel, float accel) {
    const float s = v3d::length(startVel);
    Ref<v3d> acc = v3d::normalize(startVel, true);
    v3d::scale(acc, -accel, false);
    return makeRef<cRun>(startPos, startVel, s / accel, acc);
}

void cRun::slowToStop(cRun* run, float accel, float pauseTime) {
    Ref<v3d> p = position(run, run->stop);
    Ref<v3d> v = velocity(run, run->stop);
    const float s = v3d::length(v);
    // A person already at rest brakes with no acceleration at all.
    Ref<v3d> acc = v3d::normalize(v, true);
    v3d::scale(acc, -accel, false);
    addSection(run, run->stop, p, v, acc);
    run->stop += s / accel;
    Ref<v3d> endPos = position(run, run->stop);
    addSection(run, run->stop, endPos, v3d::cache.Get(), nullptr);
    run->stop += pauseTime;
}

bool cRun::stopAtEnd(cRun* run, float accel) {
    if (run->sections.size() < 3) return false;
    const cRunSection& last = *run->sections[run->inUse() - 1];
    const float s = v3d::length(last.vel);
    if (!(s > 0.0f)) return false;
    const float brake = s / (2.0f * accel);
    const float c = (run->stop - last.t) - brake;
    if (!(c > 0.0f)) return false;
    const float tb = last.t + c;
    Ref<v3d> p = position(run, tb);
    Ref<v3d> vel = v3d::clone(last.vel);
    Ref<v3d> acc = v3d::scale(last.vel, -accel / s, true);
    addSection(run, tb, p, vel, acc);
    run->stop += brake;
    Ref<v3d> endPos = position(run, run->stop);
    Ref<v3d> endAcc = v3d::cache.Get();
    Ref<v3d> endVel = v3d::cache.Get();
    addSection(run, run->stop, endPos, endVel, endAcc);
    return true;
}

bool cRun::alwaysStopAtEnd(cRun* run, float accel) {
    if (stopAtEnd(run, accel)) return true;
    Ref<v3d> endPos = position(run, run->stop);
    Ref<v3d> endAcc = v3d::cache.Get();
    Ref<v3d> endVel = v3d::cache.Get();
    addSection(run, run->stop, endPos, endVel, endAcc);
    return false;
}

Ref<cRun> cRun::createFollowingRun(cRun* run, const Options& options) {
    Ref<cRun> result;
    auto start = options.find("followStartPos");
    if (start != options.end()) {
        result = makeRef<cRun>(std::get<Ref<v3d>>(start->second), velocity(run, 0.0f), 0.0f);
    } else {
        result = copy(run, nullptr);
    }
    auto lag = options.find("lag");
    if (lag != options.end()) {
        const float l = std::get<float>(lag->second);
        Ref<v3d> v = velocity(result, 0.0f);
        Ref<v3d> p = position(result, 0.0f);
        const float s = v3d::length(v);
        if (l < s) {
            v3d::normalize(v, false);
            v3d::scale(v, s - l, false);
            result = makeRef<cRun>(p, v, 0.0f);
        }
    }
    return result;
}

// ---- planners ---------------------------------------------------------------------------

namespace {
Ref<v3d> pooledOf(const cRunPlan::Vec& v) { return v3d::cache.Get(v.x, v.y, v.z); }

// The plan's phases as sections from time 0; the first holds p0 and w themselves.
Ref<cRun> runFromPlan(v3d* p0, v3d* w, const cRunPlan& plan) {
    Ref<cRun> run = makeRef<cRun>(p0, w, plan.total, pooledOf(plan.acc[0]), static_cast<std::size_t>(plan.count));
    // The run has room for every phase and no stale sections, so each is
    // appended as addSection would, its new vectors handed over.
    for (int k = 1; k < plan.count; ++k) {
        const cRunSection& prev = *run->sections.back();
        Ref<v3d> p = v3d::cache.Get();
        Ref<v3d> v = v3d::cache.Get();
        prev.positionAt(plan.dur[k - 1], p);
        prev.velocityAt(plan.dur[k - 1], v);
        const float t = prev.t + plan.dur[k - 1];
        run->sections.push_back(makeRef<cRunSection>(t, std::move(p), std::move(v), pooledOf(plan.acc[k])));
    }
    run->numSections = static_cast<int>(run->sections.size());
    return run;
}
}  // namespace

Ref<cRun> cRun::moveTo(v3d* vFrom, v3d* vTo, v3d* vel, float speed, float acc) {
    Ref<v3d> w = vel ? Ref<v3d>(vel) : v3d::normalize(v3d::sub(vTo, vFrom, true), false);
    const cRunPlan plan = cRunPlan::bySpeed(vFrom, w, vTo, speed, acc);
    return runFromPlan(vFrom, w, plan);
}

Ref<cRun> cRun::moveToTime(v3d* vFrom, v3d* vTo, v3d* vel, float t, float a) {
    Ref<v3d> w = vel ? Ref<v3d>(vel) : v3d::cache.Get();
    const cRunPlan plan = cRunPlan::inTime(vFrom, w, vTo, t, a);
    return runFromPlan(vFrom, w, plan);
}

// ---- goal-box geometry -------------------------------------------------------------------

AABB cRun::makeAABB(float x0, float y0, float x1, float y1) {
    return AABB{v2d(x0 > x1 ? x0 : x1, y0 > y1 ? y0 : y1), v2d(x0 < x1 ? x0 : x1, y0 < y1 ? y0 : y1)};
}

bool cRun::pointInsideAABB(v3d* point, const AABB& box, float tolerance) {
    return box[1].x - tolerance < point->vx && point->vx < box[0].x + tolerance &&
           box[1].y - tolerance < point->vy && point->vy < box[0].y + tolerance;
}

bool cRun::lineSegVAABB(v3d* p1, v3d* p2, const AABB& box) {
    const float hx = (p2->vx - p1->vx) / 2.0f;
    const float hy = (p2->vy - p1->vy) / 2.0f;
    const float ex = (box[0].x - box[1].x) / 2.0f;
    const float ey = (box[0].y - box[1].y) / 2.0f;
    const float cx = p1->vx + hx - (box[0].x + box[1].x) / 2.0f;
    const float cy = p1->vy + hy - (box[0].y + box[1].y) / 2.0f;
    const float ahx = std::fabs(hx);
    const float ahy = std::fabs(hy);
    if (std::fabs(cx) > ex + ahx - 0.0001f) return false;
    if (std::fabs(cy) > ey + ahy - 0.0001f) return false;
    if (std::fabs(hx * cy - hy * cx) > ex * ahy + ey * ahx + 0.0001f) return false;
    return true;
}

bool cRun::collideAABBs(const AABB& a0, const AABB& a1) {
    if (std::fabs(a0[0].x + a0[1].x - (a1[0].x + a1[1].x)) >
        std::fabs(a0[0].x - a0[1].x) + std::fabs(a1[0].x - a1[1].x))
        return false;
    if (std::fabs(a0[0].y + a0[1].y - (a1[0].y + a1[1].y)) >
        std::fabs(a0[0].y - a0[1].y) + std::fabs(a1[0].y - a1[1].y))
        return false;
    return true;
}

int cRun::getAABBSide(v3d* p0, v3d* p1, const AABB& box) {
    const float cx = (box[0].x + box[1].x) / 2.0f - p0->vx;
    const float cy = (box[0].y + box[1].y) / 2.0f - p0->vy;
    const float rx = p1->vx - p0->vx;
    const float ry = p1->vy - p0->vy;
    const float cr = cx * ry - cy * rx;
    return cr > 0.0f ? 1 : (cr < 0.0f ? -1 : 0);
}

float cRun::getAABBAngle(const v2d& p0, const v2d& p1) {
    if (!(p0.length() > 0.000001f) || !(p1.length() > 0.000001f)) return 0.0f;
    const double x0 = p0.x, y0 = p0.y, x1 = p1.x, y1 = p1.y;
    return static_cast<float>(std::atan2(x0 * y1 - y0 * x1, x0 * x1 + y0 * y1));
}

v2d cRun::getAABBEdge(v3d* p0, v3d* p1, const AABB& box, float sign) {
    const v2d r(p1->vx - p0->vx, p1->vy - p0->vy);
    const v2d corners[4] = {v2d(box[0].x, box[0].y), v2d(box[0].x, box[1].y), v2d(box[1].x, box[1].y),
                            v2d(box[1].x, box[0].y)};
    static constexpr float push[4][2] = {{0.3f, 0.3f}, {0.3f, -0.3f}, {-0.3f, -0.3f}, {-0.3f, 0.3f}};
    int best = 0;
    float bestValue = 0.0f;
    for (int k = 0; k < 4; ++k) {
        const v2d toCorner(corners[k].x - p0->vx, corners[k].y - p0->vy);
        const float value = getAABBAngle(r, toCorner) * sign;
        if (k == 0 || value > bestValue) {
            best = k;
            bestValue = value;
        }
    }
    return v2d(corners[best].x + push[best][0], corners[best].y + push[best][1]);
}

Ref<v3d> cRun::projectPointOutOfAABB(v3d* p, const AABB& box, int sideX, int sideY) {
    if (sideX < -1 || sideX > 1 || sideY < -1 || sideY > 1)
        throw std::invalid_argument("cRun::projectPointOutOfAABB: a side is -1, 0 or 1");
    if (!pointInsideAABB(p, box, 0.0f)) return Ref<v3d>(p);
    if (sideX == -1) sideX = std::fabs(p->vx - box[0].x) < std::fabs(p->vx - box[1].x) ? 0 : 1;
    if (sideY == -1) sideY = std::fabs(p->vy - box[0].y) < std::fabs(p->vy - box[1].y) ? 0 : 1;
    const float a = box[sideX].x;
    const float b = box[sideY].y;
    const float signX = sideX == 0 ? 1.0f : -1.0f;
    const float signY = sideY == 0 ? 1.0f : -1.0f;
    if (std::fabs(p->vx - a) < std::fabs(p->vy - b)) {
        const float x = signX * (p->vx - a) < 0.0f ? a + 0.05f * signX : p->vx;
        return v3d::cache.Get(x, p->vy, 0.0f);
    }
    const float y = signY * (p->vy - b) < 0.0f ? b + 0.05f * signY : p->vy;
    return v3d::cache.Get(p->vx, y, 0.0f);
}

// ---- pool release ----------------------------------------------------------------------------

void v3dCache::Add(cRun* run) {
    if (!run) return;
    sectionTotal = static_cast<int>(run->sections.size());
    for (int i = 0; i < sectionTotal - 1; ++i) Add(run->sections[i].get());
}

}  // namespace ME
