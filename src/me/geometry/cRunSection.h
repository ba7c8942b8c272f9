#pragma once
// One section of a run: from start time `t` the person moves with constant
// acceleration, so position and velocity follow in closed form. Relative runs
// count `t` from the start of the engine state, absolute runs in simulation
// time. A section holds its three vectors by reference (the very objects it
// was given), so whoever built them shares them with the section.
#include "me/geometry/Ref.h"
#include "me/geometry/v3d.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace ME {

class cRunSectionCache;

class cRunSection final : public RefCounted {
public:
    float t = 0.0f;
    Ref<v3d> pos;
    Ref<v3d> vel;
    Ref<v3d> acc;
    // Set by the state writer once the section has gone out to clients.
    bool sentToClients = false;

#if MATCHDAY_SLOT_HEAPS
    // From the thread's heap of run sections (see SlotHeap.h).
    static void* operator new(std::size_t size);
    static void operator delete(void* p) noexcept;
#endif

    // The section pool, per thread like every piece of engine-wide state.
    // Set up without running code: a use from any file needs no check for a
    // first use.
    static constinit thread_local cRunSectionCache cache;

    cRunSection() = default;
    cRunSection(float t_, v3d* pos_, v3d* vel_, v3d* acc_) : t(t_), pos(pos_), vel(vel_), acc(acc_) {}
    // Takes over the caller's handles to the three vectors.
    cRunSection(float t_, Ref<v3d>&& pos_, Ref<v3d>&& vel_, Ref<v3d>&& acc_)
        : t(t_), pos(std::move(pos_)), vel(std::move(vel_)), acc(std::move(acc_)) {}

    // Clears the section before it goes back to the pool.
    void Reset();
    static void CheckIsCached(cRunSection*) {}

    // "t pos vel acc", numbers and vectors in their default text forms.
    std::string toString() const;

    // State dt seconds after the start, written into res:
    // pos + vel*dt + acc*dt^2/2 and vel + acc*dt.
    void positionAt(float dt, v3d* res) const {
        const float h = dt * dt * 0.5f;
        const float x = pos->vx + vel->vx * dt + acc->vx * h;
        const float y = pos->vy + vel->vy * dt + acc->vy * h;
        const float z = pos->vz + vel->vz * dt + acc->vz * h;
        res->vx = x;
        res->vy = y;
        res->vz = z;
    }
    void velocityAt(float dt, v3d* res) const {
        const float x = vel->vx + acc->vx * dt;
        const float y = vel->vy + acc->vy * dt;
        const float z = vel->vz + acc->vz * dt;
        res->vx = x;
        res->vy = y;
        res->vz = z;
    }
};

// Pool of sections nobody uses any more. The stack and its count are
// class-wide (per thread); `cRunSection::cache` is the handle callers use.
class cRunSectionCache : public ObjectCache {
public:
    static constexpr std::uint16_t CACHE_LIMIT = 2000;

    static thread_local std::vector<Ref<cRunSection>> cache;  // slots 0 .. cacheTotal-1
    // Set up without running code, so a read from any file needs no check
    // for a first use.
    static constinit thread_local std::uint16_t cacheTotal;

    // The most recently pooled section, or a new one when the pool is empty.
    static Ref<cRunSection> Get();
    static Ref<cRunSection> Get(float t, v3d* pos, v3d* vel, v3d* acc);
    // The same draw, the new section taking over the caller's handles.
    static Ref<cRunSection> Get(float t, Ref<v3d>&& pos, Ref<v3d>&& vel, Ref<v3d>&& acc);
    // Clears the section and keeps it; dropped when the pool is full.
    static void Add(cRunSection* section);

private:
    static Ref<cRunSection> GetPooled();
    static Ref<cRunSection> GetPooled(float t, v3d* pos, v3d* vel, v3d* acc);
};

// Inline: every section a run appends is drawn here, and the pool is mostly
// empty, where the draw is the new section alone. A new section made with
// its values is the one a default section given them would be.
inline Ref<cRunSection> cRunSectionCache::Get() {
    if (cacheTotal == 0) return makeRef<cRunSection>();
    return GetPooled();
}

inline Ref<cRunSection> cRunSectionCache::Get(float t, v3d* pos, v3d* vel, v3d* acc) {
    if (cacheTotal == 0) return makeRef<cRunSection>(t, pos, vel, acc);
    return GetPooled(t, pos, vel, acc);
}

// A pooled section shares the vectors as the other form does; the caller's
// handles let go of them after the call.
inline Ref<cRunSection> cRunSectionCache::Get(float t, Ref<v3d>&& pos, Ref<v3d>&& vel, Ref<v3d>&& acc) {
    if (cacheTotal == 0) return makeRef<cRunSection>(t, std::move(pos), std::move(vel), std::move(acc));
    return GetPooled(t, pos.get(), vel.get(), acc.get());
}

}  // namespace ME
