/*
 * Assembles low-poly meshes by appending solids to parallel vertex arrays and one index list,
 * which Build copies into a render mesh. Shapes reach those arrays through add and tri, and number
 * their vertices from what is already there, so they can be appended in any order. Box and
 * GroundArc are made of Quads with four vertices of their own, while Tube and Ellipsoid share
 * vertices between neighbouring faces. Build leaves the builder unchanged and can be called again.
 */
#include "match/art/MeshBuilder.h"

#include <cmath>

namespace art {

namespace {
constexpr float PI = 3.14159265f;

// Two unit vectors at right angles to d and to each other.
void basis(const Vector3& d, Vector3& u, Vector3& v) {
    const Vector3 n = d.normalized();
    // Up is the reference unless d lies within about 26 degrees of the y axis, as for an upright
    // post; there the cross product would shrink towards zero and give no usable direction, so
    // right takes over.
    const Vector3 ref = std::fabs(n.y) < 0.9f ? Vector3::up() : Vector3::right();
    u = Vector3::Cross(ref, n).normalized();
    v = Vector3::Cross(n, u).normalized();
}
}  // namespace

// Pushes to all four vertex arrays together, since one index must mean the same vertex in each.
std::uint32_t MeshBuilder::add(const Vector3& p, const Color& c, int bone, render::Vector2 uv) {
    positions_.push_back(p);
    colours_.push_back(c);
    uvs_.push_back(uv);
    bones_.push_back(bone);
    return static_cast<std::uint32_t>(positions_.size() - 1);
}

void MeshBuilder::Quad(const Vector3& a, const Vector3& b, const Vector3& c, const Vector3& d, const Color& col,
                       int bone) {
    const std::uint32_t i0 = add(a, col, bone, {0, 0}), i1 = add(b, col, bone, {0, 1}), i2 = add(c, col, bone, {1, 1}),
                        i3 = add(d, col, bone, {1, 0});
    tri(i0, i1, i2);
    tri(i0, i2, i3);
}

void MeshBuilder::Box(const Vector3& center, const Vector3& h, const Color& c, int bone, const Quaternion& rotation) {
    // The offset is scaled and turned before the centre is added, so the box turns about its own
    // middle.
    auto p = [&](float x, float y, float z) { return center + rotation * Vector3(x * h.x, y * h.y, z * h.z); };
    // Each face clockwise seen from outside.
    Quad(p(-1, -1, -1), p(-1, 1, -1), p(1, 1, -1), p(1, -1, -1), c, bone);  // -z
    Quad(p(1, -1, 1), p(1, 1, 1), p(-1, 1, 1), p(-1, -1, 1), c, bone);      // +z
    Quad(p(-1, -1, 1), p(-1, 1, 1), p(-1, 1, -1), p(-1, -1, -1), c, bone);  // -x
    Quad(p(1, -1, -1), p(1, 1, -1), p(1, 1, 1), p(1, -1, 1), c, bone);      // +x
    Quad(p(-1, 1, -1), p(-1, 1, 1), p(1, 1, 1), p(1, 1, -1), c, bone);      // +y
    Quad(p(-1, -1, 1), p(-1, -1, -1), p(1, -1, -1), p(1, -1, 1), c, bone);  // -y
}

void MeshBuilder::Tube(const Vector3& a, const Vector3& b, float ra, float rb, int sides, int rings, const Color& c,
                       int bone) {
    Vector3 u, v;
    basis(b - a, u, v);
    const auto base = static_cast<std::uint32_t>(positions_.size());
    for (int r = 0; r <= rings; ++r) {
        // t goes from 0 at a to 1 at b over rings + 1 circles, so rings must be at least 1. With
        // 10 sides and 1 ring that makes 20 circle vertices, and the caps add 2 centres.
        const float t = static_cast<float>(r) / static_cast<float>(rings);
        const Vector3 centre = a + (b - a) * t;
        const float rad = ra + (rb - ra) * t;
        for (int s = 0; s < sides; ++s) {
            const float ang = 2.0f * PI * static_cast<float>(s) / static_cast<float>(sides);
            add(centre + (u * std::cos(ang) + v * std::sin(ang)) * rad, c, bone);
        }
    }
    const auto S = static_cast<std::uint32_t>(sides);
    for (std::uint32_t r = 0; r < static_cast<std::uint32_t>(rings); ++r)
        for (std::uint32_t s = 0; s < S; ++s) {
            // The modulo joins the last side back to the first vertex of the same circle.
            const std::uint32_t i0 = base + r * S + s, i1 = base + r * S + (s + 1) % S;
            const std::uint32_t j0 = i0 + S, j1 = i1 + S;
            tri(i0, i1, j0);
            tri(i1, j1, j0);
        }
    // Caps.
    const std::uint32_t ca = add(a, c, bone), cb = add(b, c, bone);
    const std::uint32_t top = base + static_cast<std::uint32_t>(rings) * S;
    for (std::uint32_t s = 0; s < S; ++s) {
        // The caps run round in opposite directions so that both face outwards.
        tri(ca, base + (s + 1) % S, base + s);
        tri(cb, top + s, top + (s + 1) % S);
    }
}

void MeshBuilder::Ellipsoid(const Vector3& center, const Vector3& radii, int slices, int stacks, const Color& c,
                            int bone) {
    const auto base = static_cast<std::uint32_t>(positions_.size());
    for (int i = 0; i <= stacks; ++i) {
        const float phi = PI * static_cast<float>(i) / static_cast<float>(stacks);
        for (int j = 0; j < slices; ++j) {
            const float th = 2.0f * PI * static_cast<float>(j) / static_cast<float>(slices);
            add(center + Vector3(radii.x * std::sin(phi) * std::cos(th), radii.y * std::cos(phi),
                                 radii.z * std::sin(phi) * std::sin(th)),
                c, bone);
        }
    }
    const auto S = static_cast<std::uint32_t>(slices);
    for (std::uint32_t i = 0; i < static_cast<std::uint32_t>(stacks); ++i)
        for (std::uint32_t j = 0; j < S; ++j) {
            const std::uint32_t a = base + i * S + j, b = base + i * S + (j + 1) % S;
            const std::uint32_t d = a + S, e = b + S;
            // At a pole the whole circle falls on one point, so the triangle with an edge there
            // has no area and is left out: 12 slices and 8 stacks give 2 * 12 * 7 = 168 triangles.
            if (i != 0) tri(a, b, d);
            if (i + 1 != static_cast<std::uint32_t>(stacks)) tri(b, e, d);
        }
}

void MeshBuilder::GroundArc(const Vector3& center, float inner, float outer, float from, float to, int segments,
                            const Color& c) {
    for (int i = 0; i < segments; ++i) {
        const float a0 = from + (to - from) * static_cast<float>(i) / static_cast<float>(segments);
        const float a1 = from + (to - from) * static_cast<float>(i + 1) / static_cast<float>(segments);
        auto at = [&](float r, float a) { return center + Vector3(r * std::cos(a), 0, r * std::sin(a)); };
        // Faces up only while `to` is greater than `from`; the other order reverses the winding.
        // With inner 0 the first two corners coincide and each quad shrinks to one slice of a
        // disc.
        Quad(at(inner, a0), at(inner, a1), at(outer, a1), at(outer, a0), c);
    }
}

render::MeshPtr MeshBuilder::Build(bool skinned) const {
    auto mesh = std::make_shared<render::Mesh>();
    mesh->SetVertices(positions_);
    mesh->SetColors(colours_);
    mesh->SetUVs(uvs_);
    mesh->SetTriangles(indices_);
    mesh->RecalculateNormals();
    if (skinned) {
        std::vector<render::BoneWeight> w(bones_.size());
        // One bone per vertex; the weights themselves stay at BoneWeight's defaults.
        for (std::size_t i = 0; i < bones_.size(); ++i) w[i].boneIndex = {bones_[i], 0, 0, 0};
        mesh->SetBoneWeights(std::move(w));
    }
    return mesh;
}

}  // namespace art
