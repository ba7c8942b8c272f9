#pragma once
// Low-poly solids for the placeholder art, appended into one mesh with a
// vertex colour each (plain colours for the pitch and stadium, kit-region
// codes for the figures) and, for skinned art, the bone each one follows.
// Triangles wind clockwise seen from outside, as the renderer expects.
#include "platform/render/Mesh.h"

#include <cstdint>
#include <vector>

namespace art {

class MeshBuilder {
public:
    // A box by centre and half-size, turned by `rotation`.
    void Box(const Vector3& center, const Vector3& half, const Color& c, int bone = 0,
             const Quaternion& rotation = Quaternion::identity());
    // A tapered tube from a to b with `sides` faces and `rings` bands, closed at both ends.
    void Tube(const Vector3& a, const Vector3& b, float radiusA, float radiusB, int sides, int rings, const Color& c,
              int bone = 0);
    // A sphere squashed to the radii, with `slices` round and `stacks` from pole to pole.
    void Ellipsoid(const Vector3& center, const Vector3& radii, int slices, int stacks, const Color& c, int bone = 0);
    // A flat quad from its four corners (clockwise seen from its front), with uvs 0 to 1.
    void Quad(const Vector3& a, const Vector3& b, const Vector3& c, const Vector3& d, const Color& col, int bone = 0);
    // A flat ring on the ground (y constant) between two radii, over an arc of angles (radians, from +x towards +z).
    void GroundArc(const Vector3& center, float inner, float outer, float from, float to, int segments,
                   const Color& c);

    int vertexCount() const { return static_cast<int>(positions_.size()); }
    int triangleCount() const { return static_cast<int>(indices_.size() / 3); }

    // The mesh: smooth normals come from the geometry unless `flat` keeps
    // one normal per face (the builder never shares vertices between faces).
    render::MeshPtr Build(bool skinned = false) const;

private:
    std::uint32_t add(const Vector3& p, const Color& c, int bone, render::Vector2 uv = {});
    void tri(std::uint32_t a, std::uint32_t b, std::uint32_t c) { indices_.insert(indices_.end(), {a, b, c}); }

    std::vector<Vector3> positions_;
    std::vector<Color> colours_;
    std::vector<render::Vector2> uvs_;
    std::vector<int> bones_;
    std::vector<std::uint32_t> indices_;
};

}  // namespace art
