/*
 * Holds a mesh's vertex data and checks it on the way in. Positions come first: the setters for
 * normals, texture coordinates, colours, bone weights, triangles and blend shapes check against
 * the current vertex count and throw on a mismatch. The checks run before the data is stored, so a
 * rejected call leaves the mesh and its version as they were. Append joins whole meshes and keeps
 * the per-vertex lists in step itself.
 */
#include "platform/render/Mesh.h"

#include <stdexcept>

namespace render {

namespace {
template <typename T>
void requireLength(const std::vector<T>& v, std::size_t n, const char* what) {
    // An empty list passes because it means the mesh does not have that attribute.
    if (!v.empty() && v.size() != n)
        throw std::invalid_argument(std::string("a mesh's ") + what + " must be one per vertex");
}
}  // namespace

void Mesh::SetVertices(std::vector<Vector3> v) {
    vertices_ = std::move(v);
    const std::size_t n = vertices_.size();
    // Lists of matching length survive, so moving the vertices keeps colours and texture
    // coordinates. Normals are kept too, and follow the new shape only after RecalculateNormals.
    if (normals_.size() != n) normals_.clear();
    if (uv_.size() != n) uv_.clear();
    if (colors_.size() != n) colors_.clear();
    if (boneWeights_.size() != n) boneWeights_.clear();
    RecalculateBounds();
    ++version_;
}

void Mesh::SetNormals(std::vector<Vector3> n) {
    requireLength(n, vertices_.size(), "normals");
    normals_ = std::move(n);
    ++version_;
}

void Mesh::SetUVs(std::vector<Vector2> uv) {
    requireLength(uv, vertices_.size(), "texture coordinates");
    uv_ = std::move(uv);
    ++version_;
}

void Mesh::SetColors(std::vector<Color> c) {
    requireLength(c, vertices_.size(), "colours");
    colors_ = std::move(c);
    ++version_;
}

void Mesh::SetSubMeshCount(int count) {
    if (count < 1) throw std::invalid_argument("a mesh has at least one sub-mesh");
    // Growing adds empty sub-meshes; shrinking drops the last ones with their triangles.
    subMeshes_.resize(static_cast<std::size_t>(count));
    ++version_;
}

void Mesh::SetTriangles(std::vector<std::uint32_t> indices, int subMesh) {
    if (subMesh < 0 || subMesh >= subMeshCount()) throw std::out_of_range("no such sub-mesh");
    if (indices.size() % 3 != 0) throw std::invalid_argument("triangles take three indices each");
    for (std::uint32_t i : indices)
        if (i >= vertices_.size()) throw std::out_of_range("a triangle index is past the last vertex");
    subMeshes_[static_cast<std::size_t>(subMesh)] = std::move(indices);
    ++version_;
}

const std::vector<std::uint32_t>& Mesh::GetTriangles(int subMesh) const {
    // A negative index becomes a huge unsigned value, so at() throws for it as well.
    return subMeshes_.at(static_cast<std::size_t>(subMesh));
}

int Mesh::triangleCount() const {
    std::size_t n = 0;
    for (const auto& s : subMeshes_) n += s.size() / 3;
    return static_cast<int>(n);
}

void Mesh::RecalculateBounds() {
    if (vertices_.empty()) {
        bounds_ = {};
        return;
    }
    // Starting from a real vertex keeps the box from taking in a point that the mesh does not
    // have.
    Bounds b{vertices_.front(), {}};
    for (const Vector3& v : vertices_) b.Encapsulate(v);
    bounds_ = b;
}

void Mesh::RecalculateNormals() {
    std::vector<Vector3> n(vertices_.size(), Vector3::zero());
    for (const auto& tris : subMeshes_)
        for (std::size_t i = 0; i + 2 < tris.size(); i += 3) {
            const Vector3 &a = vertices_[tris[i]], &b = vertices_[tris[i + 1]], &c = vertices_[tris[i + 2]];
            // Clockwise seen from the front, as the scene winds its triangles.
            const Vector3 face = Vector3::Cross(b - a, c - a);
            // The cross product stays unnormalized because its length is twice the face's area: a
            // right triangle with legs of 2 adds a vector of length 4, one with legs of 1 adds
            // length 1.
            n[tris[i]] += face;
            n[tris[i + 1]] += face;
            n[tris[i + 2]] += face;
        }
    // A vertex in no triangle, or one whose faces cancel out, sums to zero and gets up instead.
    for (Vector3& v : n) v = v.sqrMagnitude() > 0.0f ? v.normalized() : Vector3::up();
    normals_ = std::move(n);
    ++version_;
}

void Mesh::SetBoneWeights(std::vector<BoneWeight> w) {
    requireLength(w, vertices_.size(), "bone weights");
    boneWeights_ = std::move(w);
    ++version_;
}

void Mesh::SetBindposes(std::vector<Matrix4x4> b) {
    bindposes_ = std::move(b);
    ++version_;
}

void Mesh::AddBlendShape(BlendShape shape) {
    if (shape.deltaVertices.size() != vertices_.size())
        throw std::invalid_argument("a blend shape needs one offset per vertex");
    requireLength(shape.deltaNormals, vertices_.size(), "blend-shape normals");
    blendShapes_.push_back(std::move(shape));
    ++version_;
}

int Mesh::GetBlendShapeIndex(const std::string& shapeName) const {
    // Names are not checked for duplicates when added; the first match wins.
    for (std::size_t i = 0; i < blendShapes_.size(); ++i)
        if (blendShapes_[i].name == shapeName) return static_cast<int>(i);
    return -1;
}

void Mesh::Append(const Mesh& other, const Matrix4x4& transform, int subMesh) {
    if (subMesh < 0) throw std::out_of_range("no such sub-mesh");
    if (subMesh >= subMeshCount()) SetSubMeshCount(subMesh + 1);
    const std::size_t base = vertices_.size(), add = other.vertices_.size();
    // Read before anything is added. An empty mesh counts as having each attribute, since it has
    // no earlier vertices to fill.
    const bool hadNormals = !normals_.empty() || base == 0, hadUv = !uv_.empty() || base == 0,
               hadColours = !colors_.empty() || base == 0;
    // Fill the attributes this mesh lacks so every list stays one per vertex.
    if (!hadNormals && !other.normals_.empty()) normals_.assign(base, Vector3::up());
    if (!hadUv && !other.uv_.empty()) uv_.assign(base, Vector2{});
    // With 4 uncoloured vertices here and 3 coloured ones in the other mesh, 4 whites go in first
    // and the loop brings the list to 7.
    if (!hadColours && !other.colors_.empty()) colors_.assign(base, Color{1, 1, 1, 1});
    // Settled before the loop, which itself makes these lists grow. An attribute that neither mesh
    // has stays empty.
    const bool keepNormals = !normals_.empty() || (base == 0 && !other.normals_.empty());
    const bool keepUv = !uv_.empty() || (base == 0 && !other.uv_.empty());
    const bool keepColours = !colors_.empty() || (base == 0 && !other.colors_.empty());
    for (std::size_t i = 0; i < add; ++i) {
        vertices_.push_back(transform.MultiplyPoint3x4(other.vertices_[i]));
        if (keepNormals)
            normals_.push_back(other.normals_.empty() ? Vector3::up()
                                                      : transform.MultiplyVector(other.normals_[i]).normalized());
        if (keepUv) uv_.push_back(other.uv_.empty() ? Vector2{} : other.uv_[i]);
        if (keepColours) colors_.push_back(other.colors_.empty() ? Color{1, 1, 1, 1} : other.colors_[i]);
    }
    auto& tris = subMeshes_[static_cast<std::size_t>(subMesh)];
    // All of the other mesh's sub-meshes end up in this one. Its indices count from its own first
    // vertex, so with 4 vertices already here its index 0 becomes 4.
    for (const auto& s : other.subMeshes_)
        for (std::uint32_t i : s) tris.push_back(static_cast<std::uint32_t>(base) + i);
    // The added vertices bring no weights along, and a shorter list would break the one-per-vertex
    // rule.
    boneWeights_.clear();
    RecalculateBounds();
    ++version_;
}

}  // namespace render
