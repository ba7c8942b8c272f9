#pragma once
// Pooled copies of a run section's three vectors, drawn one at a time in a
// fixed order.
//
// Which pooled vector each copy gets is behaviour (a released vector may still
// be held elsewhere), so the copies are never drawn as arguments of one call,
// whose order the compiler is free to choose: the acceleration is drawn first,
// then the velocity, then the position.
#include "me/geometry/Ref.h"
#include "me/geometry/cRunSection.h"
#include "me/geometry/v3d.h"

namespace ME {

struct SectionClone {
    Ref<v3d> pos;
    Ref<v3d> vel;
    Ref<v3d> acc;
};

// v3d::clone written in line, for the copies of runs, which make some
// hundreds of thousands a match: the same draw and the same values.
[[gnu::always_inline]] inline Ref<v3d> pooledCopyOf(v3d* vec) {
    if (!vec) return v3d::cache.Get();
    return v3d::cache.Get(vec->vx, vec->vy, vec->vz);
}

inline SectionClone cloneSectionVectors(const cRunSection& s) {
    SectionClone c;
    c.acc = pooledCopyOf(s.acc);
    c.vel = pooledCopyOf(s.vel);
    c.pos = pooledCopyOf(s.pos);
    return c;
}

}  // namespace ME
