/*
 * Resolves stored child-index paths into the transforms of a given skeleton, and prints those
 * paths as text.
 */
#include "match/models/SkinnedMeshBoneReferencer.h"

#include "platform/scene/GameObject.h"

std::vector<Transform*> SkinnedMeshBoneReferencer::GenerateBonesArray(Transform* root) const {
    std::vector<Transform*> out;
    out.reserve(bones.size());
    for (const BoneReference& bone : bones) {
        Transform* at = root;
        for (const std::int32_t index : bone.lookupIndexes) {
            // A path of 2, 0, -1, 4 goes to the root's child 2, then that one's child 0, and
            // stops; the 4 is not read.
            if (index == -1 || !at) break;
            at = at->GetChild(index);
        }
        // A missing bone is still pushed as null, which keeps the mesh's bone order.
        out.push_back(at);
    }
    return out;
}

std::string SkinnedMeshBoneReferencer::PrintValues() const {
    std::string text;
    for (const BoneReference& bone : bones) {
        text += "[";
        for (std::size_t i = 0; i < bone.lookupIndexes.size(); ++i) {
            if (i > 0) text += ", ";
            text += std::to_string(bone.lookupIndexes[i]);
        }
        text += "]\n";
    }
    return text;
}
