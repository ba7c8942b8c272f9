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

// The vector pool: vectors nobody uses any more, each zero, handed out again
// in place of new allocations.
class v3dCache : public ObjectCache {
public:
    static constexpr std::uint16_t CACHE_LIMIT = 65535;

    std::vector<Ref<v3d>> cache;  // filled from index 0
    std::uint16_t cacheTotal = 0;
    int playerCount = 0;
    int sectionTotal = 0;
    int projSectionCount = 0;

    // A pooled vector, or a new zero vector when the pool is empty.
    Ref<v3d> Get();
    Ref<v3d> Get(float x, float y, float z);

    // Zeroes val and keeps it for reuse; a full pool drops it.
    void Add(v3d* val);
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

struct v3d : RefCounted {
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

    // The pool; per thread, like every piece of engine-wide state.
    static thread_local v3dCache cache;

    // 0 is vx, 1 is vy, every other index vz.
    float& operator[](int index) { return index == 0 ? vx : (index == 1 ? vy : vz); }
    float operator[](int index) const { return index == 0 ? vx : (index == 1 ? vy : vz); }

    void Reset() { vx = vy = vz = 0.0f; }
    // (vx, vy, vz), or with pitchVector the scene's axes (vx, -vz, vy).
    Vector3 toVector3(bool pitchVector) const;
    static Ref<v3d> fromVector3(const Vector3& vector);

    static Ref<v3d> set(v3d* vec, float x, float y, float z);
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
