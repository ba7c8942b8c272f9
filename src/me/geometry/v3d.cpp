/*
 * Implements arithmetic, angles, rotations and line geometry on shared pitch vectors, and the
 * per-thread pool that supplies many of the results. An operation reads its inputs, then typically
 * writes through set into either a pooled vector or its first argument, as makeNew decides. Larger
 * operations are built from the smaller ones and give scratch vectors back with cache.Add. Giving
 * back zeroes the vector at once, even while other handles hold it, so it has to follow the last
 * read. The pool works as a stack, so the order of draws and returns decides which vector a caller
 * receives.
 */
#include "me/geometry/v3d.h"

#include "me/geometry/cDebugMatch.h"
#include "me/geometry/SlotHeap.h"
#include "me/geometry/cRunSection.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace ME {

namespace {
constexpr float kPi = 3.1415927f;
constexpr float kTwoPi = 6.2831855f;

Ref<v3d> pooled(float x, float y, float z) { return v3d::cache.Get(x, y, z); }

// The result vector of a makeNew operation: a pooled one, or the input itself.
Ref<v3d> target(v3d* vec, bool makeNew) { return makeNew ? v3d::cache.Get() : Ref<v3d>(vec); }

std::string shortest(float f) {
    char buf[32];
    // to_chars writes the fewest digits that read back as the same float, without a terminating
    // zero, so the string is built from the range up to r.ptr.
    auto r = std::to_chars(buf, buf + sizeof buf, f);
    return std::string(buf, r.ptr);
}

std::string oneDecimal(float f) {
    // Half to even at the first decimal, as the engine's logs have always shown.
    double scaled = std::nearbyint(static_cast<double>(f) * 10.0) / 10.0;
    // The longest float needs a sign, 39 digits, a point, one decimal and the terminator, 43
    // characters in all.
    char buf[48];
    // Adding 0.0 turns a negative zero into a plain one: -0.04 rounds to -0.0 and is shown as
    // "0.0". A tie such as 0.25 becomes 2.5, then 2, and prints "0.2".
    std::snprintf(buf, sizeof buf, "%.1f", scaled + 0.0);
    return buf;
}
}  // namespace

// g++ 12 at -O3 reports "pointer used after operator delete" in the four
// functions marked with these: having inlined the release of a temporary
// handle that an operation returns, it cannot tell that another handle (a
// local one, or the pooled result handed back) still holds the same vector,
// so it takes the count for one that may reach zero there. It cannot: the
// vector is freed only with its last handle, which outlives each use. The
// report is false, and it is silenced for those functions alone.
#if defined(__GNUC__) && !defined(__clang__) && __GNUC__ >= 12
#define ME_STILL_HELD_BEGIN _Pragma("GCC diagnostic push") _Pragma("GCC diagnostic ignored \"-Wuse-after-free\"")
#define ME_STILL_HELD_END _Pragma("GCC diagnostic pop")
#else
#define ME_STILL_HELD_BEGIN
#define ME_STILL_HELD_END
#endif

constinit thread_local v3dCache v3d::cache;

#if MATCHDAY_SLOT_HEAPS
// The size can be ignored because v3d is final: a single-object new asks for exactly one v3d.
void* v3d::operator new(std::size_t) { return SlotHeap<v3d>::allocate(); }
void v3d::operator delete(void* p) noexcept { SlotHeap<v3d>::release(p); }
#endif

// ---- pool ------------------------------------------------------------------

namespace {
// Lets go of the thread's pooled vectors and their block when the thread
// ends. Made at the pool's first growth, the one place that needs it, so
// that no other read of the pool pays for its check of a first use.
struct PoolSlotsKeeper {
    ~PoolSlotsKeeper() {
        v3d::cache.cache.clear(false);
        // The count has to fall with the slots, or a later Get on this thread would index a block
        // that is gone.
        v3d::cache.cacheTotal = 0;
    }
};
}  // namespace

// Out of line: inline, the handles of its result and of the pooled vector it
// may hand out mislead g++'s use-after-free check in some callers.
Ref<v3d> v3d::clone(v3d* vec) {
    // A draw is made even without an input, so the pool moves on by one either way.
    if (!vec) return cache.Get();
    return cache.Get(vec->vx, vec->vy, vec->vz);
}

void v3dPoolSlots::resize(std::size_t n) {
    if (n <= size_) return;
    if (n > capacity_) {
        // Being static and thread_local, the keeper is built once per thread, when control first
        // gets here; its destructor then runs at the thread's end.
        static thread_local PoolSlotsKeeper keeper;
        (void)keeper;
        // Room doubles from 64, unless the request is larger: from 64, a request for 65 gives 128
        // and one for 200 gives exactly 200.
        std::size_t room = capacity_ ? capacity_ * 2 : 64;
        if (room < n) room = n;
        Ref<v3d>* grown = new Ref<v3d>[room];
        for (std::size_t i = 0; i < size_; ++i) grown[i] = std::move(data_[i]);
        delete[] data_;
        data_ = grown;
        capacity_ = room;
    }
    size_ = n;
}

void v3dPoolSlots::clear(bool keepRoom) noexcept {
    for (std::size_t i = 0; i < size_; ++i) data_[i] = nullptr;
    size_ = 0;
    if (!keepRoom) {
        delete[] data_;
        data_ = nullptr;
        capacity_ = 0;
    }
}

namespace {
// The putting back, written into both forms below: a section's three
// vectors go back at every cut of a run's front.
[[gnu::always_inline]] inline void putBack(v3dCache& pool, v3d* val) {
    if (!val) return;
    // The reset comes before the limit check, so a vector that a full pool turns away is zeroed as
    // well.
    val->Reset();
    if (pool.cacheTotal >= v3dCache::CACHE_LIMIT) return;
    // The list keeps its size when vectors are drawn, so cacheTotal may be lower than size(). A
    // slot is added only when the stack rises above its earlier height.
    if (pool.cache.size() <= pool.cacheTotal) pool.cache.resize(static_cast<std::size_t>(pool.cacheTotal) + 1);
    pool.cache[pool.cacheTotal] = val;
    ++pool.cacheTotal;
}
}  // namespace

void v3dCache::Add(v3d* val) { putBack(*this, val); }

void v3dCache::AddUnheld(std::uint32_t count) {
    // cacheTotal never exceeds CACHE_LIMIT, so this cannot go below zero. With 65530 held and a
    // count of 10, room is 5 and the total stops at 65535, the most its 16 bits can hold.
    const std::uint32_t room = CACHE_LIMIT - cacheTotal;
    const std::uint32_t n = count < room ? count : room;
    if (n == 0) return;
    const std::size_t total = static_cast<std::size_t>(cacheTotal) + n;
    if (cache.size() < total) cache.resize(total);
    // Slots below size() may have been used before, so each is emptied explicitly; Get takes an
    // empty slot as the sign to make a new vector.
    for (std::size_t i = cacheTotal; i < total; ++i) cache[i] = nullptr;
    cacheTotal = static_cast<std::uint16_t>(total);
}

// Hands the section's vectors back to the vector pool; the section keeps
// its references, as the engine's release order expects.
void v3dCache::Add(cRunSection* runSection) {
    if (!runSection) return;
    // Since the section still refers to these three, its own acc, pos and vel read zero from here
    // on, and a later draw may hand the same objects to someone else.
    putBack(*this, runSection->acc.get());
    putBack(*this, runSection->pos.get());
    putBack(*this, runSection->vel.get());
}

// ---- construction and conversion ------------------------------------------

Vector3 v3d::toVector3(bool pitchVector) const {
    return pitchVector ? Vector3(vx, -vz, vy) : Vector3(vx, vy, vz);
}

// Keeps the axes as they are, so it matches toVector3(false), not the pitchVector form.
Ref<v3d> v3d::fromVector3(const Vector3& vector) { return pooled(vector.x, vector.y, vector.z); }

Ref<v3d> v3d::set(v3d* vec, float x, float y, float z) {
    vec->vx = x;
    vec->vy = y;
    vec->vz = z;
    return vec;
}

std::string v3d::ToString() const {
    return oneDecimal(vx) + ", " + oneDecimal(vy) + ", " + oneDecimal(vz);
}

std::string v3d::toString() const { return shortest(vx) + " " + shortest(vy) + " " + shortest(vz); }

void v3d::equals(v3d* v) const {
    // A NaN component differs from everything, itself included, so it triggers the hook even when
    // a vector is compared with itself.
    if (vx != v->vx || vy != v->vy || vz != v->vz) cDebugMatch::breaky();
}

void v3d::checkNaN(v3d* vec) {
    cDebugMatch::checkNaN(vec->vx);
    cDebugMatch::checkNaN(vec->vy);
    cDebugMatch::checkNaN(vec->vz);
}

// ---- arithmetic --------------------------------------------------------------

Ref<v3d> v3d::add(v3d* destination, v3d* vec, v3d* vec2) {
    // The sums are worked out before set writes anything, so destination may be the same object as
    // vec or vec2.
    return set(destination, vec->vx + vec2->vx, vec->vy + vec2->vy, vec->vz + vec2->vz);
}
Ref<v3d> v3d::add(v3d* vec, v3d* vec2) { return add(vec, vec, vec2); }
// The temporary handle made by target lives until the whole expression ends, which keeps a pooled
// result held until the returned handle has taken over.
Ref<v3d> v3d::add(v3d* vec, v3d* vec2, bool makeNew) { return add(target(vec, makeNew), vec, vec2); }

Ref<v3d> v3d::sub(v3d* destination, v3d* vec, v3d* vec2) {
    return set(destination, vec->vx - vec2->vx, vec->vy - vec2->vy, vec->vz - vec2->vz);
}
Ref<v3d> v3d::sub(v3d* vec, v3d* vec2) { return sub(vec, vec, vec2); }
Ref<v3d> v3d::sub(v3d* vec, v3d* vec2, bool makeNew) { return sub(target(vec, makeNew), vec, vec2); }

Ref<v3d> v3d::scale(v3d* vec, float s, bool makeNew) { return scale(vec, s, target(vec, makeNew)); }
Ref<v3d> v3d::scale(v3d* vec, float s, v3d* res) {
    return set(res, vec->vx * s, vec->vy * s, vec->vz * s);
}

Ref<v3d> v3d::scaleXY(v3d* vec, float s, v3d* res) {
    // Only x and y are written. A pooled result therefore has z zero, while a res passed in keeps
    // the z it had.
    Ref<v3d> r = res ? Ref<v3d>(res) : cache.Get();
    r->vx = vec->vx * s;
    r->vy = vec->vy * s;
    return r;
}

Ref<v3d> v3d::negate(v3d* vec, bool makeNew) {
    return set(target(vec, makeNew), -vec->vx, -vec->vy, -vec->vz);
}

Ref<v3d> v3d::normalize(v3d* vec, bool makeNew) { return normalize(vec, target(vec, makeNew)); }
Ref<v3d> v3d::normalize(v3d* vec, v3d* res) {
    float len = length(vec);
    // A zero vector has no direction; it stays zero instead of dividing by zero. Otherwise (3, 4,
    // 0) has length 5 and gives (0.6, 0.8, 0).
    if (len == 0.0f) return set(res, 0.0f, 0.0f, 0.0f);
    return set(res, vec->vx / len, vec->vy / len, vec->vz / len);
}

ME_STILL_HELD_BEGIN
Ref<v3d> v3d::normScale(v3d* vec, float s, bool makeNew) {
    // The new vector comes from makeRef, not the pool, so this call leaves the order of pool draws
    // untouched.
    Ref<v3d> r = makeNew ? makeRef<v3d>() : Ref<v3d>(vec);
    normalize(vec, r);
    return scale(r, s, r.get());
}
ME_STILL_HELD_END

Ref<v3d> v3d::setLengthXY(v3d* vec, float val, bool makeNew) {
    float len = getLengthXY(vec);
    // A vector with no ground heading keeps none: zero rather than NaN.
    float x = len > 0.0f ? vec->vx / len * val : 0.0f;
    float y = len > 0.0f ? vec->vy / len * val : 0.0f;
    // The two forms treat z differently: for (3, 4, 2) and val 10 the new vector is (6, 8, 0),
    // while the changed input becomes (6, 8, 2).
    if (makeNew) return pooled(x, y, 0.0f);
    vec->vx = x;
    vec->vy = y;
    return vec;
}

Ref<v3d> v3d::flattenZ(v3d* vec, bool makeNew) { return set(target(vec, makeNew), vec->vx, vec->vy, 0.0f); }
Ref<v3d> v3d::flattenY(v3d* vec, bool makeNew) { return set(target(vec, makeNew), vec->vx, 0.0f, vec->vz); }

Ref<v3d> v3d::cross(v3d* vec, v3d* vec2, bool makeNew) {
    // All three components go into locals first, since the result may overwrite vec. The order of
    // the inputs sets the sign: x cross y gives +z.
    float x = vec->vy * vec2->vz - vec->vz * vec2->vy;
    float y = vec->vz * vec2->vx - vec->vx * vec2->vz;
    float z = vec->vx * vec2->vy - vec->vy * vec2->vx;
    return set(target(vec, makeNew), x, y, z);
}

Ref<v3d> v3d::Lerp(v3d* start, v3d* end, float time) {
    // time is not clamped: from 0 to 10, a time of 0.5 gives 5 and 1.5 runs on to 15.
    return pooled(start->vx + (end->vx - start->vx) * time, start->vy + (end->vy - start->vy) * time,
                  start->vz + (end->vz - start->vz) * time);
}

ME_STILL_HELD_BEGIN
Ref<v3d> v3d::bounce(v3d* vec, v3d* normal) {
    Ref<v3d> n = normalize(normal, true);
    // Reflection is vec - 2(vec·n)n, which needs a unit n, hence the normalised copy. For vec (1,
    // 0, -2) and normal (0, 0, 3), n is (0, 0, 1), d is -4 and the result (1, 0, 2).
    float d = 2.0f * dot(vec, n);
    Ref<v3d> r = pooled(vec->vx - d * n->vx, vec->vy - d * n->vy, vec->vz - d * n->vz);
    // Goes back only after r is computed, because Add zeroes n.
    cache.Add(n);
    return r;
}
ME_STILL_HELD_END

// ---- measures and angles -----------------------------------------------------

float v3d::getLengthXY(v3d* vec) { return std::sqrt(vec->vx * vec->vx + vec->vy * vec->vy); }

float v3d::distSquaredXY(v3d* vec, v3d* vec2) {
    float dx = vec->vx - vec2->vx, dy = vec->vy - vec2->vy;
    return dx * dx + dy * dy;
}
float v3d::distXY(v3d* vec, v3d* vec2) { return std::sqrt(distSquaredXY(vec, vec2)); }
float v3d::xzDistanceTo(v3d* vec, v3d* vec2) {
    float dx = vec->vx - vec2->vx, dz = vec->vz - vec2->vz;
    return std::sqrt(dx * dx + dz * dz);
}

float v3d::angleTo(v3d* vec, v3d* vVector) {
    float l1 = length(vec), l2 = length(vVector);
    if (l1 == 0.0f || l2 == 0.0f) return 0.0f;
    float c = dot(vec, vVector) / (l1 * l2);
    // Rounding can push the cosine of parallel vectors slightly past 1 or -1, where acos would
    // return NaN.
    c = c < -1.0f ? -1.0f : (c > 1.0f ? 1.0f : c);
    return std::acos(c);
}

float v3d::CompareDirection(v3d* common, v3d* first, v3d* second) {
    // These live on the stack and go only to functions that read them and return a float; they
    // must not be given to a handle, which would take over their release.
    v3d d1(first->vx - common->vx, first->vy - common->vy, first->vz - common->vz);
    v3d d2(second->vx - common->vx, second->vy - common->vy, second->vz - common->vz);
    // Maps the angle to a score: 1 for the same direction, 0.5 for a right angle, 0 for opposite
    // ones. A point that coincides with common has no direction, and angleTo's 0 then scores 1.
    return 1.0f - angleTo(&d1, &d2) / kPi;
}

float v3d::directionXY(v3d* vec) {
    float a = std::atan2(vec->vy, vec->vx);
    // atan2 gives negative angles below the x axis; a full turn is added, so (0, -1) yields 3π/2
    // and not -π/2.
    if (vec->vy < 0.0f) a += kTwoPi;
    return a;
}

float v3d::v3d_directionXZ(v3d* vec) {
    float a = std::atan2(vec->vz, vec->vx);
    if (vec->vz < 0.0f) a += kTwoPi;
    return a;
}

// The z part of the cross product: positive when vVec lies counterclockwise of vec, as for (1, 0)
// and (0, 1), zero when they are parallel.
float v3d::xyDirectionTo(v3d* vec, v3d* vVec) { return vec->vx * vVec->vy - vec->vy * vVec->vx; }
// The y part of the cross product, so the sign runs the other way round: from x towards z is
// negative.
float v3d::xzDirectionTo(v3d* vec, v3d* vVec) { return vec->vz * vVec->vx - vec->vx * vVec->vz; }
float v3d::radToDeg(float angle) { return angle / kTwoPi * 360.0f; }
float v3d::degToRad(float angle) { return angle / 360.0f * kTwoPi; }

// ---- rotations -----------------------------------------------------------------

Ref<v3d> v3d::rotateXY(v3d* vec, float angle, bool makeNew) {
    float c = std::cos(angle), s = std::sin(angle);
    // Both parts are computed before the write, as an in-place turn would otherwise feed the new x
    // into y. A positive angle turns x towards y.
    float x = vec->vx * c - vec->vy * s;
    float y = vec->vy * c + vec->vx * s;
    return set(target(vec, makeNew), x, y, vec->vz);
}

Ref<v3d> v3d::rotateXZ(v3d* vec, float angle, bool makeNew) {
    float c = std::cos(angle), s = std::sin(angle);
    float x = vec->vx * c - vec->vz * s;
    float z = vec->vz * c + vec->vx * s;
    return set(target(vec, makeNew), x, vec->vy, z);
}

Ref<v3d> v3d::rotateYZ(v3d* vec, float angle, bool makeNew) {
    float c = std::cos(angle), s = std::sin(angle);
    float y = vec->vy * c - vec->vz * s;
    float z = vec->vz * c + vec->vy * s;
    return set(target(vec, makeNew), vec->vx, y, z);
}

Ref<v3d> v3d::rotateZ(v3d* vec, float angle, bool makeNew) {
    if (!vec) return makeRef<v3d>();
    float len = length(vec);
    float heading = directionXY(vec);
    // The angle replaces the old elevation and is not added to it; length and ground heading are
    // kept. With (0, 5, 0) and π/6, this builds (4.33, 0, 2.5), which the turn by heading makes
    // (0, 4.33, 2.5).
    Ref<v3d> tilted = pooled(len * std::cos(angle), 0.0f, len * std::sin(angle));
    rotateXY(tilted, heading, false);
    if (makeNew) return tilted;
    // Copying has to precede Add, which zeroes tilted.
    copy(tilted, vec);
    cache.Add(tilted);
    return vec;
}

Ref<v3d> v3d::v3d_toLocalXY(v3d* vLocalOrigin, v3d* vLocalDirection, v3d* v, bool isVelocity, bool makeNew) {
    Ref<v3d> r = makeNew ? clone(v) : Ref<v3d>(v);
    // A position is moved to the origin first and then turned; a velocity has no origin, so it is
    // only turned. With origin (10, 0), direction (0, 1) and v (10, 5), the difference (0, 5)
    // turns into (5, 0), five ahead.
    if (!isVelocity) sub(r, vLocalOrigin);
    return rotateXY(r, -directionXY(vLocalDirection), false);
}

// ---- pitch and line geometry ---------------------------------------------------

Ref<v3d> v3d::pitchPos(int goalDirection, v3d* pos, bool makeNew) {
    // Zero counts as negative here. The other branch is a half turn about the origin that keeps
    // height, so applying it twice restores the position.
    if (goalDirection > 0) return makeNew ? clone(pos) : Ref<v3d>(pos);
    return set(target(pos, makeNew), -pos->vx, -pos->vy, pos->vz);
}

Ref<v3d> v3d::clampedPoint(v3d* first, v3d* second, float clampDistance) {
    float d = dist(first, second);
    // Reaching or passing second yields a pooled copy of it. For a clampDistance of zero or more
    // this also covers coinciding points, so the division below never sees a zero d.
    if (clampDistance >= d) return clone(second);
    float f = clampDistance / d;
    return makeRef<v3d>(first->vx + (second->vx - first->vx) * f, first->vy + (second->vy - first->vy) * f,
                        first->vz + (second->vz - first->vz) * f);
}

ME_STILL_HELD_BEGIN
Ref<v3d> v3d::distanceFrom(v3d* centre, float radius, v3d* start) {
    // dir serves as scratch and result at once. When start equals centre it stays zero and the
    // answer is centre itself; for centre (1, 0, 0), start (5, 0, 0) and radius 2 it is (3, 0, 0).
    Ref<v3d> dir = sub(start, centre, true);
    normalize(dir, false);
    return set(dir, centre->vx + dir->vx * radius, centre->vy + dir->vy * radius, centre->vz + dir->vz * radius);
}
ME_STILL_HELD_END

ME_STILL_HELD_BEGIN
Ref<v3d> v3d::projectionOf(v3d* vec, v3d* vVector) {
    Ref<v3d> unit = normalize(vec, true);
    // The first argument is the axis, the second the vector projected. The dot product is
    // evaluated before scale overwrites unit: axis (2, 0, 0) and vector (3, 4, 0) give (3, 0, 0).
    return scale(unit, dot(vVector, unit), false);
}
ME_STILL_HELD_END

Ref<v3d> v3d::rejectionOf(v3d* vec, v3d* vVector, v3d* projection) {
    // A projection passed in remains the caller's and is not returned to the pool; one made here
    // is.
    if (projection) return sub(vVector, projection, true);
    Ref<v3d> proj = projectionOf(vec, vVector);
    Ref<v3d> r = sub(vVector, proj, true);
    cache.Add(proj);
    return r;
}

float v3d::sqDistPointLineSeg(v3d* a, v3d* b, v3d* p) {
    v3d ab(b->vx - a->vx, b->vy - a->vy, b->vz - a->vz);
    v3d ap(p->vx - a->vx, p->vy - a->vy, p->vz - a->vz);
    float e = dot(&ab, &ap);
    // p lies before a, or a and b coincide: e is then 0, so the division by f at the end is never
    // reached with f zero.
    if (e <= 0.0f) return dot(&ap, &ap);
    float f = dot(&ab, &ab);
    if (e >= f) {
        v3d bp(p->vx - b->vx, p->vy - b->vy, p->vz - b->vz);
        return dot(&bp, &bp);
    }
    // Pythagoras, without finding the foot point: for a at the origin, b (10, 0, 0) and p (3, 4,
    // 0), 25 - 30 * 30 / 100 gives 16.
    return dot(&ap, &ap) - e * e / f;
}

Ref<v3d> v3d::nearestPoint(v3d* a, v3d* b, v3d* p) {
    float bx = b->vx - a->vx, by = b->vy - a->vy, bz = b->vz - a->vz;
    float lenSq = bx * bx + by * by + bz * bz;
    // A segment shorter than about 3 mm counts as a single point, which also keeps lenSq out of
    // the divisor when it is zero.
    if (lenSq <= 0.00001f) return clone(a);
    float s = (bx * (p->vx - a->vx) + by * (p->vy - a->vy)) / lenSq;
    s = s < 0.0f ? 0.0f : (s > 1.0f ? 1.0f : s);
    return pooled(a->vx + bx * s, a->vy + by * s, a->vz + bz * s);
}

cMinPath v3d::minPathToLine(v3d* vPoint, v3d* vStart, v3d* vEnd, bool noEndCheck) {
    Ref<v3d> d = sub(vEnd, vStart, true);
    Ref<v3d> w = sub(vPoint, vStart, true);
    Ref<v3d> proj = projectionOf(d, w);
    Ref<v3d> toLine = sub(proj, w, true);
    Ref<v3d> intercept = add(vStart, proj, true);
    const char* kind = "p";
    bool success = true;
    // proj is parallel to d, so one component of opposite sign is enough to show that the foot
    // lies behind vStart. That settled, comparing lengths is enough to find a foot beyond vEnd.
    bool before = proj->vx * d->vx < 0.0f || proj->vy * d->vy < 0.0f || proj->vz * d->vz < 0.0f;
    if (before) {
        if (noEndCheck) {
            // With noEndCheck the intercept stays on the endless line and only success reports
            // that it is off the segment; the kind remains "p".
            success = false;
        } else {
            copy(vStart, intercept);
            set(proj, 0.0f, 0.0f, 0.0f);
            sub(toLine, vStart, vPoint);
            kind = "s";
        }
    } else if (length(proj) > length(d)) {
        if (noEndCheck) {
            success = false;
        } else {
            // For a segment from the origin to (10, 0, 0) and the point (13, 4, 0), the foot (13,
            // 0, 0) is pulled back to (10, 0, 0); the distance to the point becomes 5 and the one
            // from the start 10.
            copy(vEnd, intercept);
            copy(d, proj);
            sub(toLine, vEnd, vPoint);
            kind = "e";
        }
    }
    cMinPath r(success, intercept, toLine, proj, length(toLine), length(proj), kind);
    // The result keeps intercept, toLine and proj, so just w and d go back, after the lengths are
    // taken. d goes last and is therefore the next one drawn.
    cache.Add(w);
    cache.Add(d);
    return r;
}

}  // namespace ME
