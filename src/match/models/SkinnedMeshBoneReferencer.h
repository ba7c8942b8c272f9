#pragma once
// Carried by every separately loaded hair, beard and accessory mesh: how to
// find each of its bones in any instance of the player skeleton. Per bone
// of the mesh, in the mesh's bone order, a path of child indexes that leads
// from the mesh's root bone down to that bone (a -1 ends the path early),
// so a mesh made for the skeleton binds to whichever model it is put on.
#include "platform/scene/Component.h"

#include <cstdint>
#include <string>
#include <vector>

class Transform;

class SkinnedMeshBoneReferencer : public Component {
public:
    struct BoneReference {
        std::vector<std::int32_t> lookupIndexes;
    };

    std::vector<BoneReference> bones;

    // Each bone's path followed from the root: child lookupIndexes[0], then
    // lookupIndexes[1], ..., to the first -1 or the end; an empty path is
    // the root itself. A step to a child the skeleton lacks gives none for
    // that bone.
    std::vector<Transform*> GenerateBonesArray(Transform* root) const;

    // One line per bone: "[" + the indexes joined by ", " + "]".
    std::string PrintValues() const;
};
