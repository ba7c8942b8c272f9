/*
 * Keeps a group's bounds and renderer pointers in step with its levels; missing renderers and
 * those without a mesh are passed over.
 */
#include "match/models/LodGroup.h"

#include "match/models/SkinnedMesh.h"
#include "platform/scene/GameObject.h"

void LodGroup::RecalculateBounds() {
    bool any = false;
    render::Bounds box;
    for (const LOD& lod : lods_) {
        for (SkinnedMesh* mesh : lod.renderers) {
            if (!mesh || !mesh->renderer().sharedMesh) continue;
            const render::Bounds local = mesh->renderer().sharedMesh->bounds();
            for (const Vector3& corner : {local.min(), local.max()}) {
                const Vector3 p = transform()->InverseTransformPoint(mesh->transform()->TransformPoint(corner));
                // The first point starts the box at zero size, so the group's origin is not drawn
                // in by default.
                if (!any) box = {p, Vector3()};
                else box.Encapsulate(p);
                any = true;
            }
        }
    }
    bounds_ = box;
}

void LodGroup::RemapReferences(const CloneMap& map) {
    // A cloned group would otherwise go on pointing at the source's meshes.
    for (LOD& lod : lods_)
        for (SkinnedMesh*& mesh : lod.renderers) mesh = map.Remap(mesh);
}
