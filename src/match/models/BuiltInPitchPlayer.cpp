/*
 * Builds a jointed figure entirely in code: a bone hierarchy, an animator, named bone references,
 * a skinned body and an undrawn head. Template and BuildInto first create a chain of named objects
 * and then fill its last one through buildAt, while BuildAt fills an object that already exists.
 * The body mesh is made once and shared by the models built here, and IsBuiltIn recognises a model
 * by that very mesh. Loader chooses between the kept template, a file on disk and the separate
 * hair, beard and glove parts.
 */
#include "match/models/BuiltInPitchPlayer.h"

#include "match/art/FigureArt.h"
#include "match/art/FigureSkeleton.h"
#include "match/kits/BoneReferences.h"
#include "match/models/BuiltInModelParts.h"
#include "match/models/PitchModelTemplate.h"
#include "match/models/SkinnedMesh.h"
#include "platform/Resources.h"
#include "platform/anim/Animator.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Handle.h"
#include "platform/scene/Transform.h"

#include <algorithm>
#include <filesystem>
#include <vector>

namespace BuiltInPitchPlayer {

namespace {

constexpr int SKIN = static_cast<int>(art::KitRegion::Skin);
constexpr int HAIR = static_cast<int>(art::KitRegion::Hair);

// The figure body with its skin and hair triangles apart (sub-mesh 1), so
// the skin material of the builders paints them.
render::MeshPtr bodyMesh() {
    static render::MeshPtr made = [] {
        // A copy is split, so the mesh that art::FigureMesh hands out keeps its own sub-meshes.
        auto mesh = std::make_shared<render::Mesh>(*art::FigureMesh());
        const std::vector<std::uint32_t> all = mesh->GetTriangles(0);
        const std::vector<Color>& colours = mesh->colors();
        std::vector<std::uint32_t> kit, skin;
        // Steps over whole triangles; an index list that is empty or ends in a partial triangle
        // adds nothing for the missing corners.
        for (std::size_t i = 0; i + 2 < all.size(); i += 3) {
            // The region number is stored in the red channel as number / 255. Adding 0.5 before
            // the cast rounds to the nearest whole: a 3 that comes back as 2.9999 gives 3.4999 and
            // so 3, where a plain cast would give 2. The first corner decides for the whole
            // triangle.
            const int region = static_cast<int>(colours[all[i]].r * 255.0f + 0.5f);
            auto& into = region == SKIN || region == HAIR ? skin : kit;
            into.insert(into.end(), {all[i], all[i + 1], all[i + 2]});
        }
        mesh->SetSubMeshCount(2);
        mesh->SetTriangles(std::move(kit), 0);
        mesh->SetTriangles(std::move(skin), 1);
        mesh->name = "Player_Body";
        return mesh;
    }();
    return made;
}

render::MaterialPtr kitMaterial(const char* name) {
    auto m = art::KitMaterial({}, -1);
    m->name = name;
    return m;
}

// The model's parts on the model root `model`.
void buildAt(GameObject* model) {
    const art::FigureSkeleton& s = art::FigureSkeleton::Standard();
    model->AddComponent<Animator>();
    std::vector<Transform*> bones;
    for (int i = 0; i < s.boneCount(); ++i) {
        const std::size_t b = static_cast<std::size_t>(i);
        // A bone's parent must come before it in the skeleton's order, since `bones` holds only
        // the earlier ones at this point. A negative parent index marks a top bone, which hangs on
        // the model root itself.
        Transform* parent = s.parents[b] < 0 ? model->transform() : bones[static_cast<std::size_t>(s.parents[b])];
        GameObject* bone = GameObject::Create(s.names[b], parent);
        bone->transform()->SetLocalPosition(s.localPositions[b]);
        bones.push_back(bone->transform());
    }
    // `bones` is filled in skeleton order, so the index from Find fits it directly. The name must
    // be one the skeleton has, because the index is used unchecked.
    auto bone = [&](const char* name) { return bones[static_cast<std::size_t>(s.Find(name))]; };
    auto* refs = model->AddComponent<GVX::BoneReferences>();
    refs->head = bone("head");
    refs->jaw = bone("jaw");
    refs->RightShoulder = bone("RightShoulder");
    refs->rightArm = bone("rightArm");
    refs->rightForeArm = bone("rightForeArm");
    refs->rightHand = bone("rightHand");
    refs->leftHand = bone("leftHand");
    refs->spine = bone("spine");
    refs->spine2 = bone("spine2");
    refs->neck = bone("neck");
    GameObject* group = GameObject::Create("MESH_grp", model->transform());
    GameObject* body = GameObject::Create("Player_Body", group->transform());
    body->layer = PitchModelTemplate::PITCH_PLAYERS_LAYER;
    auto* bodyMeshPart = body->AddComponent<SkinnedMesh>();
    bodyMeshPart->renderer().sharedMesh = bodyMesh();
    // Names and transforms are both listed in skeleton order; reordering one of them alone would
    // tie the mesh's bone numbers to the wrong joints.
    bodyMeshPart->renderer().boneNames = s.names;
    bodyMeshPart->bones = bones;
    bodyMeshPart->rootBone = bones.front();
    bodyMeshPart->SetSharedMaterials({kitMaterial("PitchPlayerKit"), kitMaterial("PitchPlayerSkin")});
    GameObject* head = GameObject::Create("Player_Head", group->transform());
    head->layer = PitchModelTemplate::PITCH_PLAYERS_LAYER;
    auto* headMesh = head->AddComponent<SkinnedMesh>();
    headMesh->renderer().sharedMesh = std::make_shared<render::Mesh>();
    // Nothing is drawn for the head, but its component, bones and two materials are there for code
    // that expects a head part.
    headMesh->renderer().enabled = false;
    headMesh->bones = bones;
    headMesh->rootBone = bones.front();
    headMesh->SetSharedMaterials({kitMaterial("PitchPlayerHeadHair"), kitMaterial("PitchPlayerHeadSkin")});
}

// The model under `root` at `modelRoot`, a path of names.
void build(GameObject* root, const std::string& modelRoot) {
    GameObject* model = root;
    // Makes one object per name, each the child of the one before. For "A/B" the first pass takes
    // 0 to 1 and makes A, the second takes 2 to 3 and makes B, then `from` is 4 and the loop ends.
    // The min turns "no more slashes" into the end of the string. An empty path still runs once
    // and makes one object with an empty name.
    for (std::size_t from = 0; from <= modelRoot.size();) {
        const std::size_t to = std::min(modelRoot.find('/', from), modelRoot.size());
        model = GameObject::Create(modelRoot.substr(from, to - from), model->transform());
        from = to + 1;
    }
    buildAt(model);
}

GameObject* make() {
    GameObject* root = GameObject::CreateTemplate("PitchPlayer4Modular");
    build(root, PitchModelTemplate::MODEL_ROOT);
    return root;
}

}  // namespace

// Adds a new chain of objects on every call, with no check for an earlier model; BuildAt is the
// one that checks.
void BuildInto(GameObject& person, const std::string& modelRoot) { build(&person, modelRoot); }

void BuildAt(GameObject& modelRoot) {
    // buildAt puts this group directly under the model root, so finding it shows that the root was
    // already filled and a second call adds no second set of bones.
    if (!modelRoot.transform()->Find("MESH_grp")) buildAt(&modelRoot);
}

GameObject* Template() {
    static Handle<GameObject> kept;
    // The body mesh is kept apart from this handle, so a template that has to be made again still
    // carries the same mesh and still passes IsBuiltIn.
    if (!kept) kept = make();
    return kept.get();
}

bool IsBuiltIn(const GameObject& instance) {
    const Transform* mesh =
        instance.transform()->Find(std::string(PitchModelTemplate::MODEL_ROOT) + "/MESH_grp/Player_Body");
    const SkinnedMesh* body = mesh ? mesh->gameObject()->GetComponent<SkinnedMesh>() : nullptr;
    // The mesh is compared by pointer, so an equal copy does not count. The search starts from
    // MODEL_ROOT, so a figure built at another path does not count either.
    return body && body->renderer().sharedMesh == bodyMesh() &&
           body->bones.size() == art::FigureSkeleton::Standard().names.size();
}

std::function<GameObject*(const std::string& path)> Loader() {
    return [](const std::string& path) -> GameObject* {
        if (path == PitchModelTemplate::RESOURCE) return Template();
        if (!Resources::IsResourcePath(path)) return nullptr;
        std::error_code error;
        // With the error code argument a failed lookup does not throw but reads as "no such file",
        // and the path then goes to the built-in parts.
        if (!std::filesystem::exists(Resources::DataFolder() / (path + ".json"), error))
            return BuiltInModelParts::Template(path);
        return Resources::Load(path);
    };
}

}  // namespace BuiltInPitchPlayer
