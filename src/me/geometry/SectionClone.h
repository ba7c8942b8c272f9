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

inline SectionClone cloneSectionVectors(const cRunSection& s) {
    SectionClone c;
    c.acc = v3d::clone(s.acc);
    c.vel = v3d::clone(s.vel);
    c.pos = v3d::clone(s.pos);
    return c;
}

}  // namespace ME
