/*
 * Clamps each coordinate on its own to find a box's nearest point.
 */
#include "me/geometry/cPitch.h"

#include <algorithm>

namespace ME {

Ref<v3d> cPitch::Bounds::ClosestPoint(v3d* p) const {
    // Extents must not be negative: std::clamp requires low <= high.
    return v3d::cache.Get(std::clamp(p->vx, centerX - extentX, centerX + extentX),
                          std::clamp(p->vy, centerY - extentY, centerY + extentY),
                          std::clamp(p->vz, centerZ - extentZ, centerZ + extentZ));
}

}  // namespace ME
