/*
 * Tracks which material slots hold a private copy, and computes world boxes. The two vectors stay
 * the same length, a flag for each slot.
 */
#include "platform/render/Renderer.h"

#include <cmath>

namespace render {

void Renderer::SetSharedMaterial(MaterialPtr m) {
    if (materials_.empty()) {
        materials_.push_back(std::move(m));
        instanced_.push_back(false);
    } else {
        materials_.front() = std::move(m);
        // Clearing the flag makes the next material() call copy again instead of handing out the
        // shared object for writing.
        instanced_.front() = false;
    }
}

void Renderer::SetSharedMaterials(std::vector<MaterialPtr> m) {
    materials_ = std::move(m);
    instanced_.assign(materials_.size(), false);
}

MaterialPtr Renderer::material() {
    if (materials_.empty() || !materials_.front()) return nullptr;
    if (!instanced_.front()) {
        // Later calls return this same copy, so changes made through it persist.
        materials_.front() = std::make_shared<Material>(*materials_.front());
        instanced_.front() = true;
    }
    return materials_.front();
}

const std::vector<MaterialPtr>& Renderer::materials() {
    // Null slots stay null and unflagged.
    for (std::size_t i = 0; i < materials_.size(); ++i)
        if (!instanced_[i] && materials_[i]) {
            materials_[i] = std::make_shared<Material>(*materials_[i]);
            instanced_[i] = true;
        }
    return materials_;
}

// Absolute matrix entries give the tightest axis-aligned box: extents (2, 1, 0) turned 90 degrees
// about z become (1, 2, 0).
Bounds TransformBounds(const Bounds& local, const Matrix4x4& m) {
    const Vector3 c = m.MultiplyPoint3x4(local.center);
    Vector3 e;
    for (int row = 0; row < 3; ++row)
        e[row] = std::fabs(m(row, 0)) * local.extents.x + std::fabs(m(row, 1)) * local.extents.y +
                 std::fabs(m(row, 2)) * local.extents.z;
    return {c, e};
}

}  // namespace render
