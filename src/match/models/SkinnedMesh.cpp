/*
 * Clones a skinned mesh's drawable along with its object, points the clone at its own skeleton,
 * and turns the bones' poses into skinning matrices. SyncBones must run after the bones have
 * moved, or the drawable keeps the earlier pose.
 */
#include "match/models/SkinnedMesh.h"

#include "platform/scene/GameObject.h"

// The bone pointers copied here still name the source's transforms; RemapReferences exchanges them
// through the clone map.
SkinnedMesh::SkinnedMesh(const SkinnedMesh& other)
    : Component(other), bones(other.bones), rootBone(other.rootBone), castShadows(other.castShadows) {
    const render::SkinnedMeshRenderer& from = *other.renderer_;
    renderer_->sharedMesh = from.sharedMesh;
    renderer_->SetSharedMaterials(from.sharedMaterials());
    renderer_->boneNames = from.boneNames;
    renderer_->rootBone = from.rootBone;
    renderer_->enabled = from.enabled;
    renderer_->layer = from.layer;
    renderer_->sortingOrder = from.sortingOrder;
    for (std::size_t i = 0; i < from.blendShapeWeights().size(); ++i)
        renderer_->SetBlendShapeWeight(static_cast<int>(i), from.blendShapeWeights()[i]);
}

void SkinnedMesh::SyncBones() {
    renderer_->bones.clear();
    for (const Transform* bone : bones) {
        // An empty slot gets an identity matrix, so later bones keep their indexes.
        renderer_->bones.push_back(bone ? render::Matrix4x4::TRS(bone->position(), bone->rotation(), bone->lossyScale())
                                        : render::Matrix4x4::identity());
    }
    renderer_->layer = gameObject()->layer;
}

void SkinnedMesh::RemapReferences(const CloneMap& map) {
    for (Transform*& bone : bones) bone = map.Remap(bone);
    rootBone = map.Remap(rootBone);
}
