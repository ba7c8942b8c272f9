#pragma once
// A skinned mesh as a part of a model's object tree: the drawable (mesh,
// materials, blend-shape weights, layer) and the skeleton's transforms it
// is skinned to, in the mesh's bone order, with its root bone and whether
// it casts shadows. The model parts (body, head, hair, beards, gloves) are
// objects carrying one; whoever draws the scene copies the bones' matrices
// into the drawable each frame.
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/scene/Component.h"

#include <memory>
#include <vector>

class Transform;

class SkinnedMesh : public Component {
public:
    SkinnedMesh() = default;
    // A copy draws the same mesh with the same materials and weights.
    SkinnedMesh(const SkinnedMesh& other);

    render::SkinnedMeshRenderer& renderer() { return *renderer_; }
    const render::SkinnedMeshRenderer& renderer() const { return *renderer_; }

    std::vector<Transform*> bones;
    Transform* rootBone = nullptr;
    bool castShadows = true;

    // The material slots as the renderer shares them.
    const std::vector<render::MaterialPtr>& sharedMaterials() const { return renderer_->sharedMaterials(); }
    void SetSharedMaterials(std::vector<render::MaterialPtr> materials) {
        renderer_->SetSharedMaterials(std::move(materials));
    }
    float GetBlendShapeWeight(int i) const { return renderer_->GetBlendShapeWeight(i); }
    void SetBlendShapeWeight(int i, float weight) { renderer_->SetBlendShapeWeight(i, weight); }

    // Copies the bones' world matrices into the drawable, and the object's layer.
    void SyncBones();

protected:
    void RemapReferences(const CloneMap& map) override;

private:
    std::unique_ptr<render::SkinnedMeshRenderer> renderer_ = std::make_unique<render::SkinnedMeshRenderer>();
};
