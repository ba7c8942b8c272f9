#pragma once
// What every drawable of the presentation model has: whether it is drawn,
// its layer (matched against a camera's culling mask), its place in the
// world, its draw order among transparent things, and its materials, one
// per sub-mesh.
//
// Materials are shared until written through the renderer: `material()`
// and `materials()` give the renderer a copy of its own on first use (the
// copy then stays its own), while `sharedMaterial()` reads and writes the
// material every renderer that shares it sees.
#include "platform/render/Bounds.h"
#include "platform/render/Material.h"
#include "platform/render/Matrix4x4.h"

#include <vector>

namespace render {

class Renderer {
public:
    enum class Kind { Mesh, SkinnedMesh, Line, Sprite };

    explicit Renderer(Kind kind) : kind_(kind) {}
    virtual ~Renderer() = default;
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    Kind kind() const { return kind_; }

    bool enabled = true;
    int layer = 0;  // 0 to 31
    int sortingOrder = 0;
    Matrix4x4 localToWorld;

    // The first material, shared.
    MaterialPtr sharedMaterial() const { return materials_.empty() ? nullptr : materials_.front(); }
    void SetSharedMaterial(MaterialPtr m);
    const std::vector<MaterialPtr>& sharedMaterials() const { return materials_; }
    void SetSharedMaterials(std::vector<MaterialPtr> m);

    // The first material as this renderer's own copy (none without one).
    MaterialPtr material();
    // Every material as this renderer's own copy.
    const std::vector<MaterialPtr>& materials();
    // Whether slot i holds this renderer's own copy.
    bool HasInstance(std::size_t i) const { return i < instanced_.size() && instanced_[i]; }

    // The world box around what it draws.
    virtual Bounds worldBounds() const = 0;

    // Whether a camera with this culling mask draws it.
    bool VisibleTo(std::uint32_t cullingMask) const {
        return enabled && layer >= 0 && layer < 32 && (cullingMask >> layer & 1u) != 0;
    }

private:
    Kind kind_;
    std::vector<MaterialPtr> materials_;
    std::vector<bool> instanced_;
};

// The world box around a local box moved by a matrix.
Bounds TransformBounds(const Bounds& local, const Matrix4x4& m);

}  // namespace render
