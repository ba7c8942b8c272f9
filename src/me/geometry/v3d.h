#pragma once
// The engine's vector in pitch metres (x along the pitch, y across, z up),
// its pool and the generic pool base of the section pools.
//
// Vectors are shared objects (see Ref.h): operations take borrowed `v3d*`
// and return `Ref<v3d>`. With `makeNew` true the result is a vector from the
// pool and the inputs are left alone; with `makeNew` false the first argument
// is changed and returned.
#include "me/geometry/Ref.h"
#include "platform/Vector3.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

namespace ME {

struct v3d;
class v3dCache;
class cRunSection;
class cRun;
class cNewRun;
class p3d;
class cCurveSection;
struct cMinPath;

// Generic pool operations on a stack and a 16-bit count kept by the pool.
class ObjectCache {
public:
    template <class T>
    static void Add(T val, std::vector<T>& stack, std::uint16_t cacheLimit, std::uint16_t& stackCount) {
        if (stackCount >= cacheLimit) return;  // full: the value is dropped
        stack.push_back(std::move(val));
        ++stackCount;
    }

    template <class T>
    static T Get(std::vector<T>& stack, std::uint16_t& stackCount) {
        if (stackCount == 0) return makeDefault<T>();
        --stackCount;
        T top = std::move(stack.back());
        stack.pop_back();
        return top;
    }

private:
    template <class T> struct isRef : std::false_type {};
    template <class U> struct isRef<Ref<U>> : std::true_type {};
    template <class T>
    static T makeDefault() {
        if constexpr (isRef<T>::value) return makeRef<typename T::element_type>();
        else return T();
    }
};

// The slots of the vector pool: a list of handles in one block of the
// pool's own, grown as a vector grows. It has no destructor and is empty at
// its making without running any code, so the pool it belongs to (one per
// thread) is set up before the thread's first instruction and is reached
// without the check for a first use that a thread's object with a
// destructor costs at every read. The block the slots grow into is handed
// to a keeper of the thread's own on its first making, which lets go of the
// pooled vectors and the block when the thread ends.
class v3dPoolSlots {
public:
    constexpr v3dPoolSlots() noexcept = default;

    std::size_t size() const noexcept { return size_; }
    bool empty() const noexcept { return size_ == 0; }
    Ref<v3d>& operator[](std::size_t i) noexcept { return data_[i]; }
    const Ref<v3d>& operator[](std::size_t i) const noexcept { return data_[i]; }
    // Grows the list to n slots, the new ones empty; never shrinks it.
    void resize(std::size_t n);
    // Lets go of every handle; with keepRoom false the block goes too.
    void clear(bool keepRoom = true) noexcept;

private:
    Ref<v3d>* data_ = nullptr;
    std::size_t size_ = 0;
    std::size_t capacity_ = 0;
};

// The vector pool: vectors nobody uses any more, each zero, handed out again
// in place of new allocations.
class v3dCache : public ObjectCache {
public:
    static constexpr std::uint16_t CACHE_LIMIT = 65535;

    v3dPoolSlots cache;  // filled from index 0
    std::uint16_t cacheTotal = 0;
    int playerCount = 0;
    int sectionTotal = 0;
    int projSectionCount = 0;

    // A pooled vector, or a new zero vector when the pool is empty.
    Ref<v3d> Get();
    Ref<v3d> Get(float x, float y, float z);
    // Get() for a vector its caller reads and lets go of within one call.
    // While the pool holds vectors it is that very draw (which draw takes a
    // released vector is part of the match). With the pool empty the draw
    // would make a new zero vector; the caller's own vector stands in for it,
    // zeroed, as long as nobody else holds it (its count says so): nobody can
    // reach it then, so it cannot be told from a new one. One still held
    // elsewhere is left to its holders, and own becomes a new vector.
    Ref<v3d> GetOwn(Ref<v3d>& own);

    // Zeroes val and keeps it for reuse; a full pool drops it.
    void Add(v3d* val);
    // Keeps `count` zero vectors nobody holds, each made only when it is
    // drawn (a slot of its own, empty until then); a full pool drops the
    // rest. A draw cannot tell such a vector from one put back.
    void AddUnheld(std::uint32_t count);
    // Releases every section of the run but the last one.
    void Add(cRun* run);
    void Add(cNewRun* run);
    // Releases the section's acc, pos and vel; the section keeps its references.
    void Add(cRunSection* runSection);
    // Releases every curve section of the flight piece.
    void Add(p3d* proj);
    // Releases pos, vel and force and clears the section's references.
    void Add(cCurveSection* curveSection);
};

struct v3d final : RefCounted {
    // Plain copy of a vector for user-input records on the match protocol.
    struct SerialisableV3D {
        float vx = 0.0f, vy = 0.0f, vz = 0.0f;
        SerialisableV3D() = default;
        explicit SerialisableV3D(const v3d& v) : vx(v.vx), vy(v.vy), vz(v.vz) {}
    };

    float vx = 0.0f, vy = 0.0f, vz = 0.0f;

    v3d() = default;
    v3d(float x, float y, float z) : vx(x), vy(y), vz(z) {}
    // From the scene's vector (Y up): (X, -Z, Y).
    explicit v3d(const Vector3& v) : vx(v.x), vy(-v.z), vz(v.y) {}
    explicit v3d(const SerialisableV3D& s) : vx(s.vx), vy(s.vy), vz(s.vz) {}

    // The pool; per thread, like every piece of engine-wide state. Set up
    // without running code (see v3dPoolSlots), so no read checks for a first use.
    static constinit thread_local v3dCache cache;

#if MATCHDAY_SLOT_HEAPS
    // From the thread's heap of vectors (see SlotHeap.h).
    static void* operator new(std::size_t size);
    static void operator delete(void* p) noexcept;
#endif

    // 0 is vx, 1 is vy, every other index vz.
    float& operator[](int index) { return index == 0 ? vx : (index == 1 ? vy : vz); }
    float operator[](int index) const { return index == 0 ? vx : (index == 1 ? vy : vz); }

    void Reset() { vx = vy = vz = 0.0f; }
    // (vx, vy, vz), or with pitchVector the scene's axes (vx, -vz, vy).
    Vector3 toVector3(bool pitchVector) const;
    static Ref<v3d> fromVector3(const Vector3& vector);

    static Ref<v3d> set(v3d* vec, float x, float y, float z);
    // A new zero vector for a holder that keeps the last one in own: own
    // itself, zeroed, while nobody else holds it (nobody can reach it then,
    // so it cannot be told from a new one); otherwise own is left to its
    // other holders and becomes a new vector. Never a pool draw.
    static Ref<v3d> unheldOrNew(Ref<v3d>& own);
    static void copy(v3d* vec0, v3d* vec1);  // vec0's components into vec1
    static Ref<v3d> clone(v3d* vec);         // pooled copy; pooled zero for none
    static void CheckIsCached(v3d*) {}

    std::string ToString() const;  // one decimal each, ", " between
    std::string toString() const;  // full precision, blank between
    void equals(v3d* v) const;     // calls the debug hook on any difference
    static void checkNaN(v3d* vec);

    // Arithmetic.
    static Ref<v3d> add(v3d* destination, v3d* vec, v3d* vec2);
    static Ref<v3d> add(v3d* vec, v3d* vec2);
    static Ref<v3d> add(v3d* vec, v3d* vec2, bool makeNew);
    static Ref<v3d> sub(v3d* destination, v3d* vec, v3d* vec2);
    static Ref<v3d> sub(v3d* vec, v3d* vec2);
    static Ref<v3d> sub(v3d* vec, v3d* vec2, bool makeNew);
    static Ref<v3d> scale(v3d* vec, float scale, bool makeNew);
    static Ref<v3d> scale(v3d* vec, float scale, v3d* res);
    static Ref<v3d> scaleXY(v3d* vec, float scale, v3d* res);
    static Ref<v3d> negate(v3d* vec, bool makeNew);
    static Ref<v3d> normalize(v3d* vec, bool makeNew);
    static Ref<v3d> normalize(v3d* vec, v3d* res);
    static Ref<v3d> normScale(v3d* vec, float scale, bool makeNew);
    static Ref<v3d> setLengthXY(v3d* vec, float val, bool makeNew);
    static Ref<v3d> flattenZ(v3d* vec, bool makeNew);
    static Ref<v3d> flattenY(v3d* vec, bool makeNew);
    static Ref<v3d> cross(v3d* vec, v3d* vec2, bool makeNew);
    static float dot(v3d* vec, v3d* vec2);
    static Ref<v3d> Lerp(v3d* start, v3d* end, float time);
    static Ref<v3d> bounce(v3d* vec, v3d* normal);

    // Measures and angles.
    static float length(v3d* vec);
    static float lengthSquared(v3d* vec);
    static float getLengthXY(v3d* vec);
    static float dist(v3d* vec, v3d* vec2);
    static float distSquared(v3d* vec, v3d* vec2);
    static float distXY(v3d* vec, v3d* vec2);
    static float distSquaredXY(v3d* vec, v3d* vec2);
    static float xzDistanceTo(v3d* vec, v3d* vec2);
    static float angleTo(v3d* vec, v3d* vVector);
    static float CompareDirection(v3d* common, v3d* first, v3d* second);
    static float directionXY(v3d* vec);        // [0, 2pi)
    static float v3d_directionXZ(v3d* vec);    // [0, 2pi)
    static float xyDirectionTo(v3d* vec, v3d* vVec);
    static float xzDirectionTo(v3d* vec, v3d* vVec);
    static float radToDeg(float angle);
    static float degToRad(float angle);

    // Rotations.
    static Ref<v3d> rotateXY(v3d* vec, float angle, bool makeNew);
    static Ref<v3d> rotateXZ(v3d* vec, float angle, bool makeNew);
    static Ref<v3d> rotateYZ(v3d* vec, float angle, bool makeNew);
    static Ref<v3d> rotateZ(v3d* vec, float angle, bool makeNew);
    static Ref<v3d> v3d_toLocalXY(v3d* vLocalOrigin, v3d* vLocalDirection, v3d* v, bool isVelocity,
                                  bool makeNew);

    // Pitch and line geometry.
    static Ref<v3d> pitchPos(int goalDirection, v3d* pos, bool makeNew);
    static Ref<v3d> clampedPoint(v3d* first, v3d* second, float clampDistance);
    static Ref<v3d> distanceFrom(v3d* centre, float radius, v3d* start);
    static Ref<v3d> projectionOf(v3d* vec, v3d* vVector);
    static Ref<v3d> rejectionOf(v3d* vec, v3d* vVector, v3d* projection = nullptr);
    static float sqDistPointLineSeg(v3d* a, v3d* b, v3d* p);
    static Ref<v3d> nearestPoint(v3d* a, v3d* b, v3d* p);
    static cMinPath minPathToLine(v3d* vPoint, v3d* vStart, v3d* vEnd, bool noEndCheck);
};

// Inline: both are asked at every read of a place or speed they serve.
inline Ref<v3d> v3d::unheldOrNew(Ref<v3d>& own) {
    if (!own || own->refCount() != 1) own = makeRef<v3d>();
    else own->Reset();
    return own;
}

inline Ref<v3d> v3dCache::GetOwn(Ref<v3d>& own) {
    if (cacheTotal > 0 && cache[cacheTotal - 1u]) return Get();
    // An empty slot stands for a new zero vector as an empty pool does.
    if (cacheTotal > 0) --cacheTotal;
    return v3d::unheldOrNew(own);
}

// Inline: a draw is a few instructions, and there are some hundreds of
// thousands a match.
inline Ref<v3d> v3dCache::Get() {
    if (cacheTotal > 0) {
        --cacheTotal;
        if (Ref<v3d>& slot = cache[cacheTotal]) return std::move(slot);
    }
    return makeRef<v3d>();
}

inline Ref<v3d> v3dCache::Get(float x, float y, float z) {
    Ref<v3d> v = Get();
    v->vx = x;
    v->vy = y;
    v->vz = z;
    return v;
}

// Inline: the measures most asked for, a few float operations each.
inline void v3d::copy(v3d* vec0, v3d* vec1) {
    vec1->vx = vec0->vx;
    vec1->vy = vec0->vy;
    vec1->vz = vec0->vz;
}
inline float v3d::dot(v3d* vec, v3d* vec2) { return vec->vx * vec2->vx + vec->vy * vec2->vy + vec->vz * vec2->vz; }
inline float v3d::lengthSquared(v3d* vec) { return vec->vx * vec->vx + vec->vy * vec->vy + vec->vz * vec->vz; }
inline float v3d::length(v3d* vec) { return std::sqrt(lengthSquared(vec)); }
inline float v3d::distSquared(v3d* vec, v3d* vec2) {
    float dx = vec->vx - vec2->vx, dy = vec->vy - vec2->vy, dz = vec->vz - vec2->vz;
    return dx * dx + dy * dy + dz * dz;
}
inline float v3d::dist(v3d* vec, v3d* vec2) { return std::sqrt(distSquared(vec, vec2)); }

// Shortest way from a point to a segment.
struct cMinPath {
    bool success = false;
    Ref<v3d> vIntercept;          // nearest point on the segment
    Ref<v3d> vPointToIntercept;   // from the query point to vIntercept
    Ref<v3d> vStartToIntercept;   // from the segment's start to vIntercept
    float dPointToIntercept = 0.0f;
    float dStartToIntercept = 0.0f;
    std::string intType;          // "p" on the line, "s" clamped to start, "e" clamped to end

    cMinPath() = default;
    cMinPath(bool success_, v3d* vIntercept_, v3d* vPointToIntercept_, v3d* vStartToIntercept_,
             float dPointToIntercept_, float dStartToIntercept_, std::string intType_)
        : success(success_), vIntercept(vIntercept_), vPointToIntercept(vPointToIntercept_),
          vStartToIntercept(vStartToIntercept_), dPointToIntercept(dPointToIntercept_),
          dStartToIntercept(dStartToIntercept_), intType(std::move(intType_)) {}
};

}  // namespace ME
