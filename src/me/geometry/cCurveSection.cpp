/*
 * Works out an arc's climb from its starting velocity and force, and strips a discarded section by
 * passing its vectors to the pool.
 */
#include "me/geometry/cCurveSection.h"

namespace ME {

float cCurveSection::maxHeight() const {
    if (force->vz < 0.0f) return vel->vz * vel->vz / (-2.0f * force->vz);
    return 0.0f;
}

void v3dCache::Add(cCurveSection* curveSection) {
    if (!curveSection) return;
    Add(curveSection->pos.get());
    Add(curveSection->vel.get());
    Add(curveSection->force.get());
    // Dropping the handles keeps the section from sharing vectors the pool may hand out again.
    curveSection->pos = nullptr;
    curveSection->vel = nullptr;
    curveSection->force = nullptr;
}

}  // namespace ME
