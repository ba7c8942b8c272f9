/*
 * Poses dressed player models and hands their meshes to a render scene. PoseFigureBodies writes
 * the bones' local transforms and ShowFigureMeshes syncs each drawn mesh to its bones, so a pose
 * has to be set first to be picked up by that sync.
 */
#include "match/cutscenes/PosedFigure.h"

#include "match/art/FigureSkeleton.h"
#include "match/models/SkinnedMesh.h"
#include "platform/render/RenderScene.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace GVX {

void PoseFigureBodies(const std::vector<SkinnedMesh*>& meshes, const art::FigurePose& pose, bool placeHips) {
    const art::FigureSkeleton& skeleton = art::FigureSkeleton::Standard();
    for (SkinnedMesh* mesh : meshes) {
        // Bones and pose rotations are matched by index, so a body with another bone count is
        // skipped; a shorter pose leaves the remaining bones as they are.
        if (mesh->gameObject()->name != "Player_Body" || mesh->bones.size() != skeleton.names.size()) continue;
        for (std::size_t i = 0; i < mesh->bones.size() && i < pose.rotations.size(); ++i)
            if (Transform* bone = mesh->bones[i]) bone->SetLocalRotation(pose.rotations[i]);
        // The offset is added to the standard bind position, not to the current one, so repeated
        // calls do not add up.
        if (placeHips)
            if (Transform* hips = mesh->bones.front()) hips->SetLocalPosition(skeleton.localPositions[0] + pose.rootOffset);
    }
}

void ShowFigureMeshes(const std::vector<SkinnedMesh*>& meshes, render::RenderScene& scene,
                      std::vector<render::Renderer*>& shown) {
    for (SkinnedMesh* mesh : meshes) {
        render::SkinnedMeshRenderer& r = mesh->renderer();
        if (!r.enabled || !r.sharedMesh || r.sharedMesh->vertexCount() == 0) continue;
        mesh->SyncBones();
        // The builders colour hair and beard parts by "_Hair_Colour";
        // the kit shader paints the hair region by "_HairColour".
        if (mesh->gameObject()->name != "Player_Body")
            for (const render::MaterialPtr& m : r.sharedMaterials())
                if (m && m->shader() == "Kit" && m->HasProperty("_Hair_Colour"))
                    m->SetColor("_HairColour", m->GetColor("_Hair_Colour"));
        scene.Add(&r);
        shown.push_back(&r);
    }
}

}  // namespace GVX
