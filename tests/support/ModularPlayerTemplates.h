#pragma once
// Templates of the modular player for the model builders' tests, made in
// code and handed to the builders through their template loader: the pitch
// model "ModularPlayer2/PitchPlayer4Modular" (pivot, animated object with
// an animator, the skeleton with its BoneReferences, "MESH_grp" with
// "Player_Body" (kit, skin) and "Player_Head" (hair, skin), each with 40
// blend shapes) and the hair, beard and accessory meshes of every path,
// each with three material slots and a bone path to the root bone's first
// child. Every template load is counted by path; the loader is removed
// and the material caches emptied with the fixture.
#include "app/data/StaticData.h"
#include "match/kits/BoneReferences.h"
#include "match/kits/PlayerModelData.h"
#include "match/models/MatchVisualCache.h"
#include "match/models/PlayerModelSelector.h"
#include "match/models/SkinnedMesh.h"
#include "match/models/SkinnedMeshBoneReferencer.h"
#include "platform/anim/Animator.h"
#include "platform/scene/GameObject.h"

#include <map>
#include <memory>
#include <string>

namespace testsupport {

inline render::MeshPtr MeshWithBlendShapes(int count) {
    auto mesh = std::make_shared<render::Mesh>();
    mesh->SetVertices({Vector3(0, 0, 0), Vector3(0, 1.8f, 0)});
    for (int i = 0; i < count; ++i) mesh->AddBlendShape({"shape" + std::to_string(i), {Vector3(), Vector3()}, {}});
    return mesh;
}

inline render::MaterialPtr NamedMaterial(const std::string& name, const std::string& shader = "Kit") {
    auto m = std::make_shared<render::Material>(shader);
    m->name = name;
    return m;
}

class ModularPlayerTemplates {
public:
    static constexpr int BLEND_SHAPES = 40;

    ModularPlayerTemplates() {
        GVX::PlayerModelSelector::prefabLoader = [this](const std::string& path) -> GameObject* {
            ++loads[path];
            auto it = templates_.find(path);
            if (it != templates_.end()) return it->second;
            GameObject* made = path == "ModularPlayer2/PitchPlayer4Modular" ? makePlayer()
                               : path == "ModularPlayer/PitchPlayer3Modular" ? makeOlderPlayer()
                                                                             : makePart(path);
            templates_[path] = made;
            return made;
        };
        MatchVisualCache::ResetCache();
    }
    ~ModularPlayerTemplates() {
        GVX::PlayerModelSelector::prefabLoader = nullptr;
        GVX::PlayerModelSelector::kitTextureLoader = nullptr;
        GVX::PlayerModelSelector::badgeLoader = nullptr;
        GVX::PlayerModelSelector::uiControllerExists = nullptr;
        GVX::StaticData::CharacterPresetData.reset();
        MatchVisualCache::ResetCache();
        for (auto& [path, t] : templates_) GameObject::DestroyTemplate(t);
    }
    ModularPlayerTemplates(const ModularPlayerTemplates&) = delete;
    ModularPlayerTemplates& operator=(const ModularPlayerTemplates&) = delete;

    // A presets asset whose preset p has value i = p * 100 + i (i < 40),
    // with the beard links [i -> i + 1 + entry], hair links [i -> i + 10].
    static void InstallPresets() {
        auto data = std::make_shared<CharacterPresetsData>();
        for (int p = 0; p < 10; ++p) {
            CharacterPresetsData::PresetData preset;
            for (int i = 0; i < BLEND_SHAPES; ++i) preset.values.push_back(static_cast<float>(p * 100 + i));
            data->savedPresets.push_back(preset);
        }
        for (int e = 0; e < 4; ++e) data->bodyToBeardLinks.push_back({{1 + e, 2 + e}});
        data->bodyToHairLinks = {{10, 11}};
        data->bodyToArmbandLinks = {{27}};
        data->bodyToGlovesLinks = {{5}};
        GVX::StaticData::CharacterPresetData = data;
    }

    // A new instance of the pitch model, for the tests that dress one
    // directly; its model root is "PlayerPivot/Player/Vexo24_Player".
    GameObject* player() {
        return Object::Instantiate(GVX::PlayerModelSelector::prefabLoader("ModularPlayer2/PitchPlayer4Modular"));
    }

    std::map<std::string, int> loads;

private:
    static SkinnedMesh* addMesh(GameObject& go, std::vector<render::MaterialPtr> materials) {
        auto* mesh = go.AddComponent<SkinnedMesh>();
        mesh->renderer().sharedMesh = MeshWithBlendShapes(BLEND_SHAPES);
        mesh->SetSharedMaterials(std::move(materials));
        return mesh;
    }

    GameObject* makePlayer() {
        GameObject* root = GameObject::CreateTemplate("PitchPlayer4Modular");
        GameObject* pivot = GameObject::Create("PlayerPivot", root->transform());
        GameObject* player = GameObject::Create("Player", pivot->transform());
        GameObject* model = GameObject::Create("Vexo24_Player", player->transform());
        model->AddComponent<Animator>();
        GameObject* hips = GameObject::Create("Hips", model->transform());
        GameObject* spine = GameObject::Create("Spine", hips->transform());
        GameObject* spine2 = GameObject::Create("Spine2", spine->transform());
        GameObject* neck = GameObject::Create("Neck", spine2->transform());
        GameObject* head = GameObject::Create("Head", neck->transform());
        GameObject* jaw = GameObject::Create("Jaw", head->transform());
        GameObject* shoulder = GameObject::Create("RightShoulder", spine2->transform());
        GameObject* arm = GameObject::Create("RightArm", shoulder->transform());
        GameObject* fore = GameObject::Create("RightForeArm", arm->transform());
        GameObject* hand = GameObject::Create("RightHand", fore->transform());
        GameObject* left = GameObject::Create("LeftHand", spine2->transform());
        auto* bones = model->AddComponent<GVX::BoneReferences>();
        bones->head = head->transform();
        bones->jaw = jaw->transform();
        bones->RightShoulder = shoulder->transform();
        bones->rightArm = arm->transform();
        bones->rightForeArm = fore->transform();
        bones->rightHand = hand->transform();
        bones->leftHand = left->transform();
        bones->spine = spine->transform();
        bones->spine2 = spine2->transform();
        bones->neck = neck->transform();
        GameObject* meshGroup = GameObject::Create("MESH_grp", model->transform());
        GameObject* body = GameObject::Create("Player_Body", meshGroup->transform());
        addMesh(*body, {NamedMaterial("TemplateKit"), NamedMaterial("TemplateSkin")});
        GameObject* headMesh = GameObject::Create("Player_Head", meshGroup->transform());
        auto headTemplateHair = NamedMaterial("TemplateHeadHair");
        headTemplateHair->SetColor("_Hair_Colour", Color{0.5f, 0.5f, 0.5f, 1});
        addMesh(*headMesh, {headTemplateHair, NamedMaterial("TemplateSkin")});
        return root;
    }

    // The older model: instance / "Pivot" / "Center" / model root, whose
    // "MESH_grp" holds "Player_Body" (hair, skin, kit), "Hair_grp" and
    // "Beard_grp".
    GameObject* makeOlderPlayer() {
        GameObject* root = GameObject::CreateTemplate("PitchPlayer3Modular");
        GameObject* pivot = GameObject::Create("Pivot", root->transform());
        GameObject* center = GameObject::Create("Center", pivot->transform());
        GameObject* model = GameObject::Create("PlayerModel", center->transform());
        model->AddComponent<Animator>();
        GameObject* spine = GameObject::Create("Spine", model->transform());
        GameObject* spine2 = GameObject::Create("Spine2", spine->transform());
        GameObject* neck = GameObject::Create("Neck", spine2->transform());
        GameObject::Create("Head", neck->transform());
        auto* bones = model->AddComponent<GVX::BoneReferences>();
        bones->spine = spine->transform();
        bones->spine2 = spine2->transform();
        bones->neck = neck->transform();
        bones->head = neck->transform()->GetChild(0);
        GameObject* meshGroup = GameObject::Create("MESH_grp", model->transform());
        GameObject* body = GameObject::Create("Player_Body", meshGroup->transform());
        addMesh(*body, {NamedMaterial("OldHair"), NamedMaterial("OldSkin"), NamedMaterial("OldKit")});
        GameObject::Create("Hair_grp", meshGroup->transform());
        GameObject::Create("Beard_grp", meshGroup->transform());
        return root;
    }

    static GameObject* makePart(const std::string& path) {
        const std::string name = path.substr(path.rfind('/') + 1);
        GameObject* root = GameObject::CreateTemplate(name);
        addMesh(*root, {NamedMaterial(name + "_0", "Lit"), NamedMaterial(name + "_1", "Lit"),
                        NamedMaterial(name + "_2", "Lit")});
        auto* referencer = root->AddComponent<SkinnedMeshBoneReferencer>();
        referencer->bones = {{{}}, {{0}}};
        return root;
    }

    std::map<std::string, GameObject*> templates_;
};

}  // namespace testsupport
