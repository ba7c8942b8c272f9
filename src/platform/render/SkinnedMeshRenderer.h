#pragma once
// Draws a skinned mesh posed by its bones: the figures. Each bone is given
// as its local-to-world matrix (the animator or the scene's transforms write
// them every frame); a vertex goes where its weighted bones' skin matrices
// (bone times bind pose) take it, after the blend shapes moved it by their
// weights (0 to 100). The renderer does the same on the graphics processor;
// `BakeVertices` is the CPU reference the tests check it against. Skinned
// vertices are in world space: the renderer's own matrix is not applied.
#include "platform/render/Mesh.h"
#include "platform/render/Renderer.h"

#include <string>
#include <vector>

namespace render {

class SkinnedMeshRenderer : public Renderer {
public:
    SkinnedMeshRenderer() : Renderer(Kind::SkinnedMesh) {}

    MeshPtr sharedMesh;
    // Local-to-world matrices, in the mesh's bone order.
    std::vector<Matrix4x4> bones;
    // Names of the bones, in the same order (to find one by name).
    std::vector<std::string> boneNames;
    int rootBone = 0;

    // Weight of blend shape i; setting one past the mesh's count is ignored.
    float GetBlendShapeWeight(int i) const;
    void SetBlendShapeWeight(int i, float weight);
    const std::vector<float>& blendShapeWeights() const { return weights_; }

    // The index of a named bone, -1 for none.
    int FindBone(const std::string& name) const;

    // Per bone, bone matrix times bind pose (identity for a bone past the
    // list of either).
    std::vector<Matrix4x4> SkinMatrices() const;
    // The mesh's vertices with blend shapes and skinning applied, in world
    // space (and their normals, when asked).
    std::vector<Vector3> BakeVertices(std::vector<Vector3>* normals = nullptr) const;

    Bounds worldBounds() const override;

private:
    std::vector<float> weights_;
};

}  // namespace render
