#pragma once
// A mesh built at run time: vertex positions with optional normals, texture
// coordinates and colours, triangles as index lists in one or more
// sub-meshes (one material each), its bounds, and for skinned meshes four
// bone weights per vertex, one bind pose per bone and blend shapes (named
// position and normal offsets per vertex, applied by weight from 0 to 100).
// Meshes are shared by pointer; the renderer uploads one again whenever its
// version moves on (every setter moves it, and so does `MarkChanged` after
// direct edits).
#include "platform/Color.h"
#include "platform/Vector3.h"
#include "platform/render/Bounds.h"
#include "platform/render/Matrix4x4.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace render {

struct Vector2 {
    float x = 0.0f, y = 0.0f;
    constexpr bool operator==(const Vector2&) const = default;
};

// Up to four bones moving one vertex; the weights add up to 1.
struct BoneWeight {
    std::array<int, 4> boneIndex{0, 0, 0, 0};
    std::array<float, 4> weight{1, 0, 0, 0};
};

struct BlendShape {
    std::string name;
    std::vector<Vector3> deltaVertices;  // one per vertex, at full weight (100)
    std::vector<Vector3> deltaNormals;   // empty, or one per vertex
};

class Mesh {
public:
    std::string name;

    const std::vector<Vector3>& vertices() const { return vertices_; }
    const std::vector<Vector3>& normals() const { return normals_; }
    const std::vector<Vector2>& uv() const { return uv_; }
    const std::vector<Color>& colors() const { return colors_; }
    int vertexCount() const { return static_cast<int>(vertices_.size()); }

    // Replacing the positions drops attributes of another length.
    void SetVertices(std::vector<Vector3> v);
    // Each of these must be empty or as long as the positions.
    void SetNormals(std::vector<Vector3> n);
    void SetUVs(std::vector<Vector2> uv);
    void SetColors(std::vector<Color> c);

    int subMeshCount() const { return static_cast<int>(subMeshes_.size()); }
    void SetSubMeshCount(int count);
    // Triangles of one sub-mesh: three indices each, all below the vertex count.
    void SetTriangles(std::vector<std::uint32_t> indices, int subMesh = 0);
    const std::vector<std::uint32_t>& GetTriangles(int subMesh = 0) const;
    int triangleCount() const;

    // The box around every vertex (kept up to date by SetVertices).
    const Bounds& bounds() const { return bounds_; }
    void RecalculateBounds();
    // Smooth normals: the area-weighted face normals around each vertex.
    void RecalculateNormals();

    const std::vector<BoneWeight>& boneWeights() const { return boneWeights_; }
    void SetBoneWeights(std::vector<BoneWeight> w);
    // Per bone, the bone's world-to-local matrix at binding times the mesh's
    // local-to-world matrix at binding.
    const std::vector<Matrix4x4>& bindposes() const { return bindposes_; }
    void SetBindposes(std::vector<Matrix4x4> b);

    int blendShapeCount() const { return static_cast<int>(blendShapes_.size()); }
    const BlendShape& blendShape(int i) const { return blendShapes_.at(static_cast<std::size_t>(i)); }
    // Adds a blend shape; its vertex deltas must match the vertex count.
    void AddBlendShape(BlendShape shape);
    // The index of the named blend shape, -1 for none.
    int GetBlendShapeIndex(const std::string& name) const;

    // Appends another mesh's vertices and triangles (into sub-mesh `subMesh`),
    // moved by `transform`; attributes either side lacks are filled with
    // defaults (up normals, zero uvs, white).
    void Append(const Mesh& other, const Matrix4x4& transform = Matrix4x4::identity(), int subMesh = 0);

    void MarkChanged() { ++version_; }
    std::uint64_t version() const { return version_; }

private:
    std::vector<Vector3> vertices_;
    std::vector<Vector3> normals_;
    std::vector<Vector2> uv_;
    std::vector<Color> colors_;
    std::vector<std::vector<std::uint32_t>> subMeshes_{1};
    Bounds bounds_;
    std::vector<BoneWeight> boneWeights_;
    std::vector<Matrix4x4> bindposes_;
    std::vector<BlendShape> blendShapes_;
    std::uint64_t version_ = 1;
};

using MeshPtr = std::shared_ptr<Mesh>;

}  // namespace render
