/*
 * Builds a dressed player model from an appearance record. GeneratePlayer turns a fixture player
 * into a record, CreatePlayerInstance has SetupPrefab copy a template, and CreateBasicPlayer or
 * CreatePlayer dresses the copy, depending on the simple visuals option. Materials are kept in
 * maps under integer keys, so models with the same key share one material and a change to it shows
 * on all of them. Hair, beards and extras are either loaded as separate meshes or found as
 * children already in the template, which is why hair and beard types have both a path and a child
 * index.
 */
#include "match/models/PlayerModelGenerator.h"

#include "app/core/MemoryOptions.h"
#include "match/day/MatchdayColours.h"
#include "match/day/MatchdayContext.h"
#include "match/kits/BoneReferences.h"
#include "match/kits/KitTextCreator.h"
#include "match/kits/RenderTextureGenerator.h"
#include "match/models/PlayerModelSelector.h"
#include "match/models/SkinnedMesh.h"
#include "match/models/SkinnedMeshBoneReferencer.h"
#include "platform/Debug.h"
#include "platform/Random.h"
#include "platform/Resources.h"
#include "platform/anim/Animator.h"
#include "platform/scene/GameObject.h"

#include <algorithm>

namespace {

using T = PlayerModelGenerator::PitchPlayerType;

// Tests the numeric value of the enum, so adding or reordering types changes who gets kit text and
// an armband.
bool wearsKit(T type) { return static_cast<int>(type) <= 9; }

Color hex(const char* text) { return ME::MatchdayColours::HexToColour(text); }

// Copies the material so that tinting never alters the template's own. A missing slot or a null
// entry gives a new default material instead, so the result is never null.
render::MaterialPtr copyOf(const std::vector<render::MaterialPtr>& materials, std::size_t slot) {
    if (slot < materials.size() && materials[slot]) return std::make_shared<render::Material>(*materials[slot]);
    return std::make_shared<render::Material>();
}

render::Matrix4x4 localToWorld(const Transform& t) {
    return render::Matrix4x4::TRS(t.position(), t.rotation(), t.lossyScale());
}

}  // namespace

// The first generator to start stays the shared instance. A later one destroys its own game object
// and leaves the instance as it was; starting the same one again is harmless.
void PlayerModelGenerator::Start() {
    if (PlayerModelGenerator* first = instance.get(); first && first != this) {
        Object::Destroy(gameObject());
        return;
    }
    instance = this;
}

// ---- the older tables ----

std::string PlayerModelGenerator::HairPath(std::int32_t hairType) {
    // An empty path means no hair mesh (type 4). Type 8 and unknown values share the default. A
    // new type also needs its entry in HairChildIndex and, if it does not hang from the neck, in
    // RootBone.
    switch (hairType) {
        case 1: return "ModularPlayer/Hair/Hair_Short_Short";
        case 2: return "ModularPlayer/Hair/Hair_Long";
        case 3: return "ModularPlayer/Hair/Hair_Afro_Normal";
        case 4: return "";
        case 5: return "ModularPlayer/Hair/Hair_Mohican";
        case 6: return "ModularPlayer/Hair/Hair_Ponytail_Bun";
        case 7: return "ModularPlayer/Hair/Hair_Short_Medium";
        case 9: return "ModularPlayer/Hair/Hair_Cropped_Medium";
        case 10: return "ModularPlayer/Hair/Hair_Dreadlocks_Medium";
        default: return "ModularPlayer/Hair/Hair_Cropped_High";
    }
}

std::string PlayerModelGenerator::BeardPath(std::int32_t beardType) {
    switch (beardType) {
        case 3: return "ModularPlayer/Beard/Beard_Trimmed";
        case 4: return "ModularPlayer/Beard/Beard_Moustache";
        case 5: return "ModularPlayer/Beard/Beard_Goatee_Anchor";
        case 6: return "ModularPlayer/Beard/Beard_Bushy";
        default: return "";
    }
}

std::string PlayerModelGenerator::ExtrasPath(std::int32_t extraType) {
    switch (extraType) {
        case 0: return "ModularPlayer/Player_Goalkeeper_Gloves";
        case 1: return "ModularPlayer/Player_Armband";
        default: return "";
    }
}

// Chooses the bone from which the bone referencer collects a loaded part's bones. Hair types 2 and
// 10 start at spine2 and other hair at the neck. Null is returned for types without a mesh, such
// as hair 4 or a beard outside 3 to 6.
Transform* PlayerModelGenerator::RootBone(MeshKind kind, std::int32_t subType, const GVX::BoneReferences& bones) {
    switch (kind) {
        case MeshKind::Hair:
            if (subType == 4) return nullptr;
            return subType == 2 || subType == 10 ? bones.spine2 : bones.neck;
        case MeshKind::Beard: return subType >= 3 && subType <= 6 ? bones.spine2 : nullptr;
        case MeshKind::Extra: return subType == 0 ? bones.spine2 : subType == 1 ? bones.spine : nullptr;
    }
    return nullptr;
}

// Position of the hair object under Hair_grp in the template, used when parts are not loaded
// separately. The numbers follow the order of the template's children, so rearranging those
// children means changing this table. -1 means no hair.
int PlayerModelGenerator::HairChildIndex(std::int32_t hairType) {
    switch (hairType) {
        case 1: return 3;
        case 2: return 6;
        case 3: return 11;
        case 4: return -1;
        case 5: return 17;
        case 6: return 8;
        case 7: return 4;
        case 9: return 1;
        case 10: return 16;
        default: return 2;
    }
}

int PlayerModelGenerator::BeardChildIndex(std::int32_t beardType) {
    switch (beardType) {
        case 3: return 0;
        case 4: return 4;
        case 5: return 3;
        case 6: return 1;
        default: return -1;
    }
}

// Position in the presets' bodyToBeardLinks, which is ordered differently from the template's
// children: beard type 4 is child 4 in BeardChildIndex but link 3 here. The two tables cannot
// stand in for each other.
int PlayerModelGenerator::BeardLinkIndex(std::int32_t beardType) {
    switch (beardType) {
        case 3: return 0;
        case 4: return 3;
        case 5: return 2;
        case 6: return 1;
        default: return -1;
    }
}

Color PlayerModelGenerator::SkinColour(std::int32_t skinColour) {
    switch (skinColour) {
        case 2: return hex("8E6C51");
        case 3: return hex("4D3B2C");
        case 4: return hex("DDC7BB");
        case 5: return hex("665446");
        case 6: return hex("FFFFFF");
        default: return hex("F1E6E0");
    }
}

Color PlayerModelGenerator::HairColour(std::int32_t hairColour) {
    switch (hairColour) {
        case 2: return hex("462F00");
        case 3: return hex("D4AB6F");
        case 4: return hex("C56216");
        case 5: return hex("311B09");
        case 6: return hex("C35231");
        case 7: return hex("B06200");
        case 8: return hex("8B704E");
        default: return hex("221506");
    }
}

// The hair colour for the skin material, with a style-dependent alpha: 0.2 for type 4, which has
// no hair mesh, 0.9 for types 8 and 9, and 1 otherwise. Because the style changes the result, it
// is part of the skin material key.
Color PlayerModelGenerator::SkinHairColour(std::int32_t hairColour, std::int32_t hairType) {
    Color c = HairColour(hairColour);
    switch (hairType) {
        case 4: c.a = 0.2f; break;
        case 8:
        case 9: c.a = 0.9f; break;
        default: c.a = 1.0f; break;
    }
    return c;
}

// Adds a tens offset to the skin colour. Long sleeves set it to 10 for a home player and 20 for an
// away player, so skin colour 3 becomes 13 or 23; for other types the selector's offset stands.
// CreatePlayer reads 10 and above as sleeves and 30 and above as gloves, so skin colours must stay
// below 10.
std::int32_t PlayerModelGenerator::SkinKey(const PlayerGenerationData& record) {
    std::int32_t offset = GVX::PlayerModelSelector::KeeperSkinOffset(record.playerType);
    if (record.longSleeves && record.playerType == T::HOME_PLAYER) offset = 10;
    if (record.longSleeves && record.playerType == T::AWAY_PLAYER) offset = 20;
    return record.skinColour + offset;
}

// ---- meshes and bones ----

GameObject* PlayerModelGenerator::prefab(std::map<std::string, GameObject*>& cache, const std::string& path) {
    if (auto it = cache.find(path); it != cache.end() && it->second) return it->second;
    const auto& loader = GVX::PlayerModelSelector::prefabLoader;
    GameObject* loaded = loader ? loader(path) : Resources::Load(path);
    // Only successful loads are stored, so a path that failed is tried again on the next request.
    if (loaded) cache[path] = loaded;
    return loaded;
}

// Makes a new copy of a part under the parent and ties it to this player's skeleton. Returns null
// when the type has no path, the template does not load, or it holds no skinned mesh; in the last
// case the copy is destroyed so that nothing is left in the scene.
SkinnedMesh* PlayerModelGenerator::LoadSkinnedMeshResource(MeshKind kind, std::int32_t subType,
                                                           GVX::BoneReferences* bones, Transform* parent) {
    const std::string path = kind == MeshKind::Hair    ? HairPath(subType)
                             : kind == MeshKind::Beard ? BeardPath(subType)
                                                       : ExtrasPath(subType);
    if (path.empty()) return nullptr;
    auto& cache = kind == MeshKind::Hair ? hairPrefabs : kind == MeshKind::Beard ? beardPrefabs : extrasPrefabs;
    GameObject* original = prefab(cache, path);
    if (!original) return nullptr;
    GameObject* made = Object::Instantiate(original, parent);
    made->name = original->name;
    SkinnedMesh* mesh = made->GetComponentInChildren<SkinnedMesh>(true);
    if (!mesh) {
        Debug::LogError("PlayerModelGenerator: the template \"" + path + "\" has no skinned mesh");
        Object::Destroy(made);
        return nullptr;
    }
    Transform* root = bones ? RootBone(kind, subType, *bones) : nullptr;
    // The copy's bones have to be replaced by those of the player being dressed, or the part would
    // not follow that skeleton. Without a referencer the bone list stays as copied and only the
    // root bone is set.
    if (const auto* referencer = mesh->gameObject()->GetComponent<SkinnedMeshBoneReferencer>())
        mesh->bones = referencer->GenerateBonesArray(root);
    mesh->rootBone = root;
    made->transform()->SetParent(parent, true);
    return mesh;
}

// Each link names the body shape whose saved value drives the mesh's shape at the same position.
// Links {4, -1, 0} set shape 0 from body value 4, leave shape 1 alone and set shape 2 from body
// value 0. A link that is negative or past the preset's values is skipped, so that shape keeps its
// weight.
void PlayerModelGenerator::SyncWithBodyBlendshapeLinks(CharacterPreset::PresetID preset, SkinnedMesh* mesh,
                                                       const CharacterPresetsData::BlendshapeIndexLinks& links) const {
    if (!mesh) {
        Debug::LogError("Attempting to sync blendshapes on a null mesh");
        return;
    }
    if (!characterPresets) return;
    // A negative preset becomes a very large index in this cast, so the single range check below
    // refuses it too.
    const auto index = static_cast<std::size_t>(preset);
    if (index >= characterPresets->savedPresets.size()) return;
    const std::vector<float>& values = characterPresets->savedPresets[index].values;
    for (std::size_t i = 0; i < links.values.size(); ++i) {
        const std::int32_t from = links.values[i];
        if (from >= 0 && static_cast<std::size_t>(from) < values.size())
            mesh->SetBlendShapeWeight(static_cast<int>(i), values[static_cast<std::size_t>(from)]);
    }
}

void PlayerModelGenerator::SetBeardBlendshapes(std::int32_t beardType, CharacterPreset::PresetID preset,
                                               SkinnedMesh* beard) const {
    const int link = BeardLinkIndex(beardType);
    if (link < 0 || !characterPresets || static_cast<std::size_t>(link) >= characterPresets->bodyToBeardLinks.size())
        return;
    SyncWithBodyBlendshapeLinks(preset, beard, characterPresets->bodyToBeardLinks[static_cast<std::size_t>(link)]);
}

void PlayerModelGenerator::SetBodyBlendshapes(CharacterPreset::PresetID preset, SkinnedMesh* mesh) const {
    if (!mesh || !characterPresets) return;
    const auto index = static_cast<std::size_t>(preset);
    if (index >= characterPresets->savedPresets.size()) return;
    const std::vector<float>& values = characterPresets->savedPresets[index].values;
    for (std::size_t i = 0; i < values.size(); ++i) mesh->SetBlendShapeWeight(static_cast<int>(i), values[i]);
}

// Lists the root and its descendants depth first, parents before children and siblings in order: a
// root with children A (child A1) and B gives root, A, A1, B. An inactive object is left out
// together with everything under it, but the root is included even when inactive.
std::vector<Transform*> PlayerModelGenerator::BuildBonesArray(Transform* root) {
    std::vector<Transform*> out;
    if (!root) return out;
    out.push_back(root);
    std::vector<Transform*> stack;
    // Children are pushed last to first because the stack hands back the latest entry first;
    // pushing them forwards would reverse the siblings and so the bone indices.
    for (auto it = root->children().rbegin(); it != root->children().rend(); ++it) stack.push_back(*it);
    while (!stack.empty()) {
        Transform* t = stack.back();
        stack.pop_back();
        if (!t->gameObject()->activeSelf()) continue;
        out.push_back(t);
        for (auto it = t->children().rbegin(); it != t->children().rend(); ++it) stack.push_back(*it);
    }
    return out;
}

// Entry i takes a point from mesh space to the space of bone i, by way of world space. It is
// computed from the transforms as they stand, so the skeleton must be in its bind pose at the
// call. The order matches the bones given, none of which may be null.
std::vector<render::Matrix4x4> PlayerModelGenerator::BuildBindPosesArray(const std::vector<Transform*>& bones,
                                                                         const Transform& meshTransform) {
    std::vector<render::Matrix4x4> out;
    const render::Matrix4x4 mesh = localToWorld(meshTransform);
    for (const Transform* bone : bones) out.push_back(localToWorld(*bone).inverse() * mesh);
    return out;
}

void PlayerModelGenerator::UnloadResources() { Resources::UnloadUnusedAssets(); }

void PlayerModelGenerator::activate(SkinnedMesh* mesh, bool active) {
    if (mesh) mesh->gameObject()->SetActive(active);
}

// Gives slot 0 the shared material for the key and leaves the other slots alone. The material is
// copied from the first mesh tinted under that key; later meshes receive that same material,
// whatever their own slot 0 held.
void PlayerModelGenerator::tintPart(SkinnedMesh& mesh, std::int64_t key, const Color& colour) {
    render::MaterialPtr& tinted = hairMaterials[key];
    if (!tinted) {
        tinted = copyOf(mesh.sharedMaterials(), 0);
        tinted->SetColor("_BaseColor", colour);
    }
    std::vector<render::MaterialPtr> materials = mesh.sharedMaterials();
    if (materials.empty()) materials.push_back(tinted);
    else materials[0] = tinted;
    mesh.SetSharedMaterials(std::move(materials));
}

// ---- dressing ----

ME::FixtureKitHelper& PlayerModelGenerator::kits() {
    // Built on first use and then kept. If the matchday cannot supply the kits, the plain fallback
    // is kept as well, so the error is logged once and the choice is not tried again while the
    // helper exists.
    if (!kitHelper) {
        try {
            kitHelper = std::make_shared<ME::FixtureKitHelper>(
                ME::FixtureKitHelper::FromMatchday(ME::MatchdayContext::instance()));
        } catch (const std::exception& e) {
            Debug::LogError(std::string("PlayerModelGenerator: the fixture's kits cannot be chosen") +
                            ", plain kits are worn: " + e.what());
            kitHelper = std::make_shared<ME::FixtureKitHelper>();
            kitHelper->SetFixtureKits("FFFFFF", "FFFFFF", "000000", "000000", "000000", "000000", -1, -1, false);
        }
    }
    return *kitHelper;
}

// Builds the material for one kit key and stores it, replacing any earlier entry. CreatePlayer
// calls this only when the key is absent, so the random boot colours are drawn once per key and
// stay the same for as long as the entry lives.
void PlayerModelGenerator::buildKitMaterial(std::int64_t key, SkinnedMesh& body, const PlayerGenerationData& record) {
    ME::FixtureKitHelper& kits = this->kits();
    const T type = record.playerType;
    ME::FixtureKitHelper::Colours colours = kits.GetColourUsingPlayerType(type);
    const LicencedKitData::KitData* licensed = record.kitData;
    render::MaterialPtr source;
    render::TexturePtr pattern;
    if (licensed) {
        source = licensed->KitMaterial();
        pattern = kits.GetKitPatternTexture(type, record.clubID);
        // A licensed kit replaces only the shirt, shorts and socks colours, slots 0 to 3. The trim
        // in slots 4 and 5 still comes from the fixture's kits.
        colours[0] = licensed->shirtPrimaryColour;
        colours[1] = licensed->shirtSecondaryColour;
        colours[2] = licensed->shortsColour;
        colours[3] = licensed->socksColour;
    } else {
        const auto& materials = body.sharedMaterials();
        if (BODY_KIT_INDEX < materials.size()) source = materials[BODY_KIT_INDEX];
        pattern = kits.GetKitPatternTexture(type);
    }
    auto material = source ? std::make_shared<render::Material>(*source) : std::make_shared<render::Material>("Kit");
    const char* names[] = {"_ShirtPrimary", "_ShirtSecondary", "_ShortsPrimary", "_SocksPrimary", "_TrimPrimary",
                           "_TrimSecondary"};
    // The names must stay in the order of colour slots 0 to 5, since the position alone links a
    // name to its colour.
    for (int i = 0; i < 6; ++i) material->SetColor(names[i], colours[static_cast<std::size_t>(i)]);
    // Visual variety only: the platform's own generator, never the engine's.
    material->SetColor("_BootPrimary", bootPrimaryColours.Evaluate(Random::value()));
    material->SetColor("_BootSecondary", bootSecondaryColours.Evaluate(Random::value()));
    material->SetColor("_BootTertiary", bootTertiaryColours.Evaluate(Random::value()));
    material->SetTexture("_ShirtPattern", pattern);
    // Without a match scene the badge and sponsor properties keep whatever the source material
    // had.
    if (matchScene) {
        const bool home = type == T::HOME_GOALKEEPER || type == T::HOME_PLAYER;
        const bool badged = home || type == T::AWAY_GOALKEEPER || type == T::AWAY_PLAYER;
        if (licensed || !badged) {
            material->SetInt("_UseBadges", 0);
        } else {
            material->SetInt("_UseBadges", 1);
            material->SetTexture("_Badge", home ? matchScene->homeBadge : matchScene->awayBadge);
            if (matchScene->isGerman) {
                material->SetTexture("_Sponsor", emptyTexture);
                material->SetTexture("_Brand", emptyTexture);
            } else {
                material->SetTexture("_Sponsor", home ? matchScene->homeSponsor : matchScene->awaySponsor);
                material->SetTexture("_Logo", matchScene->defaultLogo);
            }
        }
    }
    if (wearsKit(type)) {
        // Slots 6 to 11 hold a fill and an outline colour each for the name, the shirt number and
        // the shorts number. A licensed kit replaces all six.
        Color name = colours[6], nameOutline = colours[7], number = colours[8], numberOutline = colours[9],
              shorts = colours[10], shortsOutline = colours[11];
        if (licensed) {
            name = licensed->nameTextData.primary;
            nameOutline = licensed->nameTextData.secondary;
            number = licensed->numberTextData.primary;
            numberOutline = licensed->numberTextData.secondary;
            shorts = licensed->shortsNumberTextData.primary;
            shortsOutline = licensed->shortsNumberTextData.secondary;
        }
        if (KitTextCreator* creator = kitTextCreator.get()) {
            creator->RequestName(record.kitName, *material, "_PlayerName", name, nameOutline);
            creator->RequestNumber(creator->numberGenerator.get(), KitTextCreator::TextType::Number, record.number,
                                   *material, "_PlayerNumber", number, numberOutline);
            creator->RequestNumber(creator->shortsNumberGenerator.get(), KitTextCreator::TextType::ShortsNumber,
                                   record.number, *material, "_PlayerShortsNumber", shorts, shortsOutline);
        }
        material->SetFloat("_UseKitText", 1.0f);
    } else {
        material->SetFloat("_UseKitText", 0.0f);
    }
    kitMaterials[key] = material;
}

// Dresses an instance in order: kit, sleeves, gloves and armband, skin, hair, beard. The record is
// taken by value because the licensed kit is filled in here. The instance is returned even when it
// has no body mesh to dress, so a non-null result does not prove that it was dressed.
GameObject* PlayerModelGenerator::CreatePlayer(GameObject& instance, PlayerGenerationData record) {
    Transform* a = instance.transform()->GetChild(0);
    Transform* b = a ? a->GetChild(0) : nullptr;
    Transform* root = b ? b->GetChild(0) : nullptr;
    Transform* bodyObject = root ? root->Find("MESH_grp/Player_Body") : nullptr;
    SkinnedMesh* body = bodyObject ? bodyObject->gameObject()->GetComponent<SkinnedMesh>() : nullptr;
    if (!body) {
        Debug::LogError("PlayerModelGenerator: \"" + instance.name + "\" has no MESH_grp/Player_Body to dress");
        return &instance;
    }
    auto* bones = root->gameObject()->GetComponent<GVX::BoneReferences>();
    Transform* meshGroup = root->Find("MESH_grp");
    Transform* hairGroup = root->Find("MESH_grp/Hair_grp");
    Transform* beardGroup = root->Find("MESH_grp/Beard_grp");
    const T type = record.playerType;

    // Only the two teams' keepers and players have their kit data looked up; other types keep what
    // the record brought.
    switch (type) {
        case T::HOME_GOALKEEPER:
        case T::AWAY_GOALKEEPER:
        case T::HOME_PLAYER:
        case T::AWAY_PLAYER: record.kitData = kits().KitDataFor(type); break;
        default: break;
    }

    std::vector<render::MaterialPtr> materials = body->sharedMaterials();
    // Makes sure the kit and skin slots exist before they are written. Added slots are null, which
    // copyOf accepts.
    materials.resize(std::max<std::size_t>(materials.size(), 3));
    // Type and shirt number share one key: type value 2 with number 7 gives 20007. Numbers must
    // stay below 10000 or they would run into the next type. The printed name is not in the key,
    // so two records with the same type and number share the first one's name.
    const std::int64_t kitKey = static_cast<std::int64_t>(type) * 10000 + record.number;
    if (!kitMaterials.count(kitKey)) buildKitMaterial(kitKey, *body, record);
    materials[BODY_KIT_INDEX] = kitMaterials[kitKey];
    // Without appearance only the kit is changed; sleeves, extras, skin, hair and beard stay as
    // the instance has them.
    if (!record.generateAppearance) {
        body->SetSharedMaterials(materials);
        return &instance;
    }

    const bool modular = MemoryOptions::GetMemoryOptionEnabled(MemoryOptionType::MODULAR_PLAYERS);
    const std::int32_t skinKey = SkinKey(record);
    if (skinKey >= 10) body->SetBlendShapeWeight(SLEEVE_BLEND_SHAPE, 100.0f);
    // Finds an extra either by loading a new copy or by taking the one already in the template.
    // Null when there is none, so callers test the result.
    auto extra = [&](std::int32_t kind, const char* existing) -> SkinnedMesh* {
        if (modular) return LoadSkinnedMeshResource(MeshKind::Extra, kind, bones, meshGroup);
        Transform* t = root->Find(std::string("MESH_grp/") + existing);
        return t ? t->gameObject()->GetComponent<SkinnedMesh>() : nullptr;
    };
    if (skinKey >= 30) {
        if (SkinnedMesh* gloves = extra(0, "Player_Goalkeeper_Gloves")) {
            if (characterPresets) SyncWithBodyBlendshapeLinks(record.preset, gloves, characterPresets->bodyToGlovesLinks);
            activate(gloves, true);
        }
    }
    if (wearsKit(type)) {
        // The armband is prepared for each kit wearer but made visible only on the captain; for
        // the others it is explicitly switched off.
        if (SkinnedMesh* armband = extra(1, "Player_Armband")) {
            if (characterPresets)
                SyncWithBodyBlendshapeLinks(record.preset, armband, characterPresets->bodyToArmbandLinks);
            // Copies the body's sleeve weight so that the band fits over a long sleeve. This is
            // why the sleeve shape has to be set before the extras are dressed.
            armband->SetBlendShapeWeight(0, body->GetBlendShapeWeight(SLEEVE_BLEND_SHAPE));
            activate(armband, record.isCaptain);
        }
    }

    // Packs the skin key, hair style, facial hair and hair colour into separate digits: 13, 5, 3
    // and 2 give 13050302. The last three must each stay below 100, or different looks would
    // collide. Anything new that changes the skin material has to join this key.
    const std::int64_t skinMaterialKey = static_cast<std::int64_t>(skinKey) * 1000000 +
                                         static_cast<std::int64_t>(record.hairStyle) * 10000 +
                                         static_cast<std::int64_t>(record.facialHair) * 100 + record.hairColour;
    // A reference into the map: a new key starts as null and is filled in place, so the next
    // player with this key finds the finished material.
    render::MaterialPtr& skin = skinMaterials[skinMaterialKey];
    if (!skin) {
        skin = copyOf(materials, BODY_SKIN_INDEX);
        skin->SetColor("_SkinColour", SkinColour(record.skinColour));
        skin->SetColor("_HairColour", SkinHairColour(record.hairColour, record.hairStyle));
        Color beard = HairColour(record.hairColour);
        beard.a = 1.0f;
        skin->SetColor("_BeardColour", beard);
        skin->SetFloat("_HairAlpha", HairAlpha(record.hairStyle));
        if (skinKey >= 10) {
            skin->SetFloat("_UseSleeves", 1.0f);
            skin->SetColor("_SleeveColour", kits().GetColourUsingPlayerType(type, record.clubID)[0]);
        }
    }
    materials[BODY_SKIN_INDEX] = skin;

    // An index of -1, a missing group or an index past the group's children gives null, which the
    // code below treats as no hair or no beard.
    auto groupChild = [](Transform* group, int index) -> SkinnedMesh* {
        if (!group || index < 0 || index >= group->childCount()) return nullptr;
        return group->GetChild(index)->gameObject()->GetComponent<SkinnedMesh>();
    };
    SkinnedMesh* hair = modular ? LoadSkinnedMeshResource(MeshKind::Hair, record.hairStyle, bones, hairGroup)
                                : groupChild(hairGroup, HairChildIndex(record.hairStyle));
    if (hair) {
        if (characterPresets) SyncWithBodyBlendshapeLinks(record.preset, hair, characterPresets->bodyToHairLinks);
        tintPart(*hair, record.hairColour, HairColour(record.hairColour));
        activate(hair, true);
    }
    // The body receives its kit and skin only here, since the slots above were changed in a local
    // copy of its list.
    body->SetSharedMaterials(materials);
    SkinnedMesh* beard = modular ? LoadSkinnedMeshResource(MeshKind::Beard, record.facialHair, bones, beardGroup)
                                 : groupChild(beardGroup, BeardChildIndex(record.facialHair));
    if (beard) {
        SetBeardBlendshapes(record.facialHair, record.preset, beard);
        beardColourKey = record.hairColour;
        // Hair and beard tints live in the same map. Adding 1000 keeps them apart: colour 4 is key
        // 4 for hair and 1004 for a beard, so a beard never picks up a material copied from a hair
        // mesh.
        tintPart(*beard, 1000 + beardColourKey, HairColour(beardColourKey));
        activate(beard, true);
    }
    // Loaded parts entered the hierarchy after the animator was set up, so it is bound again to
    // the objects now there.
    if (modular)
        if (Animator* animator = root->gameObject()->GetComponent<Animator>()) animator->Rebind();
    return &instance;
}

GameObject* PlayerModelGenerator::SetupPrefab(float height) {
    GameObject* made = nullptr;
    if (MemoryOptions::GetMemoryOptionEnabled(MemoryOptionType::SIMPLE_PLAYER_VISUALS)) {
        if (playerBasicPrefab) made = Object::Instantiate(playerBasicPrefab);
    } else {
        const std::string path = "ModularPlayer/PitchPlayer3Modular";
        const auto& loader = GVX::PlayerModelSelector::prefabLoader;
        if (GameObject* original = loader ? loader(path) : Resources::Load(path)) made = Object::Instantiate(original);
    }
    if (!made) {
        Debug::LogError("PlayerModelGenerator: no player template to build from");
        return nullptr;
    }
    Transform* first = made->transform()->GetChild(0);
    if (Transform* scaled = first ? first->GetChild(0) : nullptr) {
        // Scales the model evenly to the player's height, held between 1.626 and 2.04: a height of
        // 2.10 gives 2.04 / modelHeight, and an unset 0 gives 1.626 / modelHeight. The scale goes
        // on the inner object, leaving the instance's own root unscaled.
        const float s = std::clamp(height, 1.626f, 2.04f) / modelHeight;
        scaled->SetLocalScale(Vector3(s, s, s));
    }
    return made;
}

// Colours the first skinned mesh found, inactive ones included, with the first kit colour only.
// Number, name, skin and hair play no part, so people of one type look alike.
GameObject* PlayerModelGenerator::CreateBasicPlayer(GameObject& instance, const PlayerGenerationData& record) {
    SkinnedMesh* mesh = instance.GetComponentInChildren<SkinnedMesh>(true);
    if (!mesh) return &instance;
    // Keyed apart from the numbered kits: one per pitch person type.
    const std::int64_t key = -1 - static_cast<std::int64_t>(record.playerType);
    render::MaterialPtr& material = kitMaterials[key];
    if (!material) {
        material = copyOf(mesh->sharedMaterials(), 0);
        material->SetColor("_BaseColor",
                           kits().GetColourUsingPlayerType(record.playerType, record.clubID)[0]);
    }
    std::vector<render::MaterialPtr> materials = mesh->sharedMaterials();
    if (materials.empty()) materials.push_back(material);
    else materials[0] = material;
    mesh->SetSharedMaterials(std::move(materials));
    return &instance;
}

GameObject* PlayerModelGenerator::CreatePlayerInstance(const PlayerGenerationData& record) {
    GameObject* made = SetupPrefab(record.height);
    if (!made) return nullptr;
    // SetupPrefab chose the template by this same option, so the two tests must agree or a model
    // would be dressed by the wrong method.
    if (MemoryOptions::GetMemoryOptionEnabled(MemoryOptionType::SIMPLE_PLAYER_VISUALS))
        return CreateBasicPlayer(*made, record);
    return CreatePlayer(*made, record);
}

GameObject* PlayerModelGenerator::GeneratePlayer(const ME::SeFixtureInfo::SePlayerInfo& player, PitchPlayerType type,
                                                 const ME::PlayerVisuals& visuals, const std::string& badgePath,
                                                 std::int16_t clubID, bool isCaptain) {
    PlayerGenerationData record = FromFixturePlayer(player);
    // The height kept in the visuals replaces the fixture's own, so this must come after the
    // conversion. The visuals are only read: the new object is returned and not stored in them.
    record.height = visuals.playerHeight;
    record.playerType = type;
    record.clubID = clubID;
    record.badgePath = badgePath;
    record.isCaptain = isCaptain;
    return CreatePlayerInstance(record);
}

// Copies only what the fixture knows about the player. Type, club, badge path, captaincy, preset
// and kit data keep the record's defaults until the caller sets them.
PlayerModelGenerator::PlayerGenerationData PlayerModelGenerator::FromFixturePlayer(
    const ME::SeFixtureInfo::SePlayerInfo& player) {
    PlayerGenerationData record;
    record.playerID = player.id;
    record.weight = player.weight;
    record.height = player.height;
    record.hairStyle = player.hairStyle;
    record.hairColour = player.hairColour;
    record.skinColour = player.skinColour;
    record.facialHair = player.facialHair;
    record.kitName = player.kitName;
    record.number = player.number;
    record.longSleeves = player.longSleeves;
    return record;
}
