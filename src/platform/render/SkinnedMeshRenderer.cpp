/*
 * Poses a skinned mesh on the CPU. BakeVertices adds the weighted blend shapes to the mesh's
 * vertices, then blends each vertex through the matrices from SkinMatrices, and worldBounds boxes
 * the result. Nothing is cached, so each call does the full work again.
 */
#include "platform/render/SkinnedMeshRenderer.h"

namespace render {

float SkinnedMeshRenderer::GetBlendShapeWeight(int i) const {
    return i >= 0 && static_cast<std::size_t>(i) < weights_.size() ? weights_[static_cast<std::size_t>(i)] : 0.0f;
}

void SkinnedMeshRenderer::SetBlendShapeWeight(int i, float weight) {
    // Needs the mesh to be set first: without one the weight is dropped, not kept for later.
    if (i < 0 || !sharedMesh || i >= sharedMesh->blendShapeCount()) return;
    // The list grows only as far as the highest index set; shapes beyond it read as 0.
    if (weights_.size() <= static_cast<std::size_t>(i)) weights_.resize(static_cast<std::size_t>(i) + 1, 0.0f);
    weights_[static_cast<std::size_t>(i)] = weight;
}

int SkinnedMeshRenderer::FindBone(const std::string& name) const {
    for (std::size_t i = 0; i < boneNames.size(); ++i)
        if (boneNames[i] == name) return static_cast<int>(i);
    return -1;
}

std::vector<Matrix4x4> SkinnedMeshRenderer::SkinMatrices() const {
    std::vector<Matrix4x4> out;
    if (!sharedMesh) return out;
    const auto& bind = sharedMesh->bindposes();
    const std::size_t n = std::max(bind.size(), bones.size());
    out.reserve(n);
    // Sized to the longer list, so every index valid in either one has a matrix.
    for (std::size_t i = 0; i < n; ++i)
        out.push_back(i < bind.size() && i < bones.size() ? bones[i] * bind[i] : Matrix4x4::identity());
    return out;
}

std::vector<Vector3> SkinnedMeshRenderer::BakeVertices(std::vector<Vector3>* normals) const {
    std::vector<Vector3> out;
    if (!sharedMesh) return out;
    const Mesh& mesh = *sharedMesh;
    out = mesh.vertices();
    std::vector<Vector3> n = mesh.normals();
    // The second test matters when the mesh was swapped for one with fewer shapes, since weights_
    // keeps its length.
    for (std::size_t s = 0; s < weights_.size() && static_cast<int>(s) < mesh.blendShapeCount(); ++s) {
        // A weight of 50 adds half of each delta.
        const float w = weights_[s] / 100.0f;
        if (w == 0.0f) continue;
        const BlendShape& shape = mesh.blendShape(static_cast<int>(s));
        for (std::size_t v = 0; v < out.size(); ++v) out[v] += shape.deltaVertices[v] * w;
        if (!n.empty() && !shape.deltaNormals.empty())
            for (std::size_t v = 0; v < n.size(); ++v) n[v] += shape.deltaNormals[v] * w;
    }
    const std::vector<Matrix4x4> skin = SkinMatrices();
    const auto& weights = mesh.boneWeights();
    for (std::size_t v = 0; v < out.size(); ++v) {
        // A mesh without bone weights is placed by the renderer's own matrix instead.
        if (weights.empty()) {
            out[v] = localToWorld.MultiplyPoint3x4(out[v]);
            if (!n.empty()) n[v] = localToWorld.MultiplyVector(n[v]).normalized();
            continue;
        }
        Vector3 p = Vector3::zero(), nn = Vector3::zero();
        for (int k = 0; k < 4; ++k) {
            const float w = weights[v].weight[static_cast<std::size_t>(k)];
            const int b = weights[v].boneIndex[static_cast<std::size_t>(k)];
            // A skipped influence adds nothing, and the remaining weights are not rescaled.
            if (w == 0.0f || b < 0 || static_cast<std::size_t>(b) >= skin.size()) continue;
            p += skin[static_cast<std::size_t>(b)].MultiplyPoint3x4(out[v]) * w;
            if (!n.empty()) nn += skin[static_cast<std::size_t>(b)].MultiplyVector(n[v]) * w;
        }
        // Stored only after the loop, because every influence must start from the unskinned
        // position.
        out[v] = p;
        // A weighted sum of directions is generally not of unit length.
        if (!n.empty()) n[v] = nn.normalized();
    }
    if (normals) *normals = std::move(n);
    return out;
}

Bounds SkinnedMeshRenderer::worldBounds() const {
    const std::vector<Vector3> v = BakeVertices();
    if (v.empty()) return {};
    // Starts at the first vertex so that the world origin is not drawn into the box.
    Bounds b{v.front(), {}};
    for (const Vector3& p : v) b.Encapsulate(p);
    return b;
}

}  // namespace render
