#pragma once
// One section of a rotation: from start time `t` the facing turns with
// constant angular acceleration, so angle and angular velocity follow in
// closed form. Relative rotations count `t` from the start of the engine
// state, absolute rotations in simulation time.
#include "me/geometry/Ref.h"
#include "me/geometry/v3d.h"

#include <cstdint>
#include <vector>

namespace ME {

// How a section's facing is meant to be read by the presentation. The engine
// itself only ever creates `newtonian` sections and never evaluates the mode.
// One byte: with the sent mark beside it a section fills 24 bytes, not 28,
// and the allocator serves it from the 24-byte class (a match makes tens of
// thousands of rotation copies, each with its own sections).
enum class sectionModes : std::uint8_t { newtonian = 0, faceBall = 1, facePlayer = 2 };

class cRotSectionCache;

class cRotSection : public RefCounted {
public:
    float t = 0.0f;    // start time, s
    float ang = 0.0f;  // facing at t, rad (not necessarily wrapped)
    float vel = 0.0f;  // angular velocity at t, rad/s
    float acc = 0.0f;  // angular acceleration for the whole section, rad/s^2
    sectionModes mode = sectionModes::newtonian;
    // Set by the state writer once the section has gone out to clients.
    bool sentToClients = false;

    // The section pool, per thread like every piece of engine-wide state.
    // Set up without running code: a use from any file needs no check for a
    // first use.
    static constinit thread_local cRotSectionCache cache;

    cRotSection() = default;
    cRotSection(float t_, float ang_, float vel_, float acc_) : t(t_), ang(ang_), vel(vel_), acc(acc_) {}
    cRotSection(float t_, sectionModes mode_) : t(t_), mode(mode_) {}

    // Clears the section before it goes back to the pool.
    void Reset();
};

// Pool of rotation sections nobody uses any more, kept through the generic
// pool operations. The stack and its count are class-wide (per thread);
// `cRotSection::cache` is the handle callers use.
class cRotSectionCache : public ObjectCache {
public:
    static constexpr std::uint16_t CACHE_LIMIT = 50;

    static thread_local std::vector<Ref<cRotSection>> cache;
    static constinit thread_local std::uint16_t cacheTotal;

    // Clears the section and keeps it; dropped when the pool is full.
    static void Add(cRotSection* section);
    // The most recently pooled section, or a new one when the pool is empty.
    static Ref<cRotSection> Get();
};

}  // namespace ME
