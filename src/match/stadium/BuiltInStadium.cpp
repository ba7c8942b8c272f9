/*
 * Makes a complete stadium out of generated meshes and textures. Create first shelves materials,
 * textures and piece builders under the names the stadium loads them by, then builds the
 * "PitchExtras" tree with the generator and its slots, the pitch, the town, the dugouts and the
 * sun. The shelved builders run later, when a piece is asked for, and read the side to build from
 * the name of the slot they are given. Names already on the shelves are left alone, so other
 * content takes precedence and a second Create adds nothing twice.
 */
#include "match/stadium/BuiltInStadium.h"

#include "match/art/PitchArt.h"
#include "match/art/StadiumArt.h"
#include "match/art/StadiumTextures.h"
#include "match/stadium/BuiltInCrowdMotion.h"
#include "match/stadium/StadiumCrowd.h"
#include "match/stadium/StadiumGenerator.h"
#include "match/stadium/StadiumPieceModel.h"
#include "match/stadium/StadiumRenderer.h"
#include "match/stadium/StadiumResources.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

#include <array>
#include <optional>
#include <utility>
#include <string>

namespace BuiltInStadium {

namespace {

// The generator's slots, in the order of the stadium's positions.
constexpr std::array<const char*, 8> SLOTS = {"StandN", "CornerNE", "StandE", "CornerSE",
                                              "StandS", "CornerSW", "StandW", "CornerNW"};
// Levels run from 0 to 8.
constexpr int LEVELS = 9;

// Returns a new material on each call, so changing one object's colour or texture leaves the
// others as they were.
render::MaterialPtr lit(const Color& colour, bool doubleSided) {
    auto m = std::make_shared<render::Material>("Lit");
    m->SetColor("_Color", colour);
    m->doubleSided = doubleSided;
    return m;
}

StadiumRenderer* withMesh(GameObject& object, render::MeshPtr mesh, render::MaterialPtr material) {
    auto* r = object.AddComponent<StadiumRenderer>();
    auto renderer = std::make_shared<render::MeshRenderer>();
    renderer->mesh = std::move(mesh);
    renderer->SetSharedMaterial(std::move(material));
    r->renderer = std::move(renderer);
    return r;
}

// The four corner slots have no side and give nullopt, which makePiece turns into an empty piece.
std::optional<art::StandSide> sideOfSlot(const std::string& slot) {
    if (slot == "StandN") return art::StandSide::North;
    if (slot == "StandE") return art::StandSide::East;
    if (slot == "StandS") return art::StandSide::South;
    if (slot == "StandW") return art::StandSide::West;
    return std::nullopt;
}

// A stand under its slot: the steps (the seats the generator colours) and
// the crowd on them; a corner, or a stand under a slot of no side, is empty.
GameObject* makePiece(const std::string& name, Transform* slot) {
    // Keeps the part after the last slash: "StadiumPieces/StandLevel3" becomes
    // "StandLevel3(Clone)". A name without a slash is kept whole, because npos + 1 wraps round to
    // 0.
    GameObject* root = GameObject::Create(name.substr(name.rfind('/') + 1) + "(Clone)", slot);
    auto* model = root->AddComponent<StadiumPieceModel>();
    const std::optional<art::StandSide> side = slot ? sideOfSlot(slot->gameObject()->name) : std::nullopt;
    // The slot decides the shape and the name only whether there is one: each stand level builds
    // the same meshes for a given side. An empty piece returns before it has seats, crowd or roof,
    // so `isEmpty` has to be checked before those are used.
    if (!side || name.find("Corner") != std::string::npos) {
        model->isEmpty = true;
        return root;
    }
    model->seats = withMesh(*GameObject::Create("Seats", root->transform()), art::StandStepsMesh(*side),
                            lit({1, 1, 1, 1}, true));
    // The crowd: its blocks, moved by the side the stadium gives it.
    GameObject* crowd = GameObject::Create("CrowdBlocks", root->transform());
    withMesh(*crowd, art::StandCrowdMesh(*side), lit({1, 1, 1, 1}, true));
    // BuiltInCrowdMotion reads this first entry's material to learn the side, and leaves the
    // blocks alone until it is one of the stadium's two crowd materials.
    model->crowd.push_back({crowd, nullptr, nullptr, nullptr});
    // A plain pointer will do: the piece's model sits on the root above the blocks, in the same
    // object tree.
    crowd->AddComponent<BuiltInCrowdMotion>()->piece = model;
    model->roof = withMesh(*GameObject::Create("Roof", root->transform()), art::StandRoofMesh(*side), lit({1, 1, 1, 1}, false));
    model->leftSupportParent = GameObject::Create("LeftSupports", root->transform());
    return root;
}

void shelve() {
    // The test stands for the whole set of pieces and must come before the loop below, which adds
    // "StandLevel0" itself; after that loop the seat material would never be added.
    if (!StadiumResources::HasPiece("StadiumPieces/StandLevel0"))
        StadiumResources::AddMaterial("StadiumSeat", lit({1, 1, 1, 1}, true));
    // The textures the stadium asks for by name, made here: the grass
    // cuts and the crowd's sheet, mask and material.
    for (int cut = 0; cut < art::GRASS_CUT_PATTERNS; ++cut) {
        const std::string name = std::string(StadiumGenerator::RESOURCE_PITCH_PATTERN_PREFIX) + std::to_string(cut);
        if (!StadiumResources::HasTexture(name)) StadiumResources::AddTexture(name, art::GrassCutPattern(cut));
    }
    if (!StadiumResources::HasTexture("Vexo21Crowd/CrowdTex"))
        StadiumResources::AddTexture("Vexo21Crowd/CrowdTex", art::CrowdSheet());
    if (!StadiumResources::HasTexture("Vexo21Crowd/CrowdMask"))
        StadiumResources::AddTexture("Vexo21Crowd/CrowdMask", art::CrowdMask());
    if (!StadiumResources::HasMaterial("ParticleCrowd")) {
        render::MaterialPtr crowd = lit({1, 1, 1, 1}, true);
        crowd->name = "ParticleCrowd";
        // Loaded back by name, so that a sheet or mask supplied by other content is used. Both
        // therefore have to be on the shelf before this material is made.
        crowd->SetTexture("_MainTex", StadiumResources::LoadTexture("Vexo21Crowd/CrowdTex"));
        crowd->SetTexture("_MaskTex", StadiumResources::LoadTexture("Vexo21Crowd/CrowdMask"));
        StadiumResources::AddMaterial("ParticleCrowd", crowd);
    }
    // Three names for each of nine levels, 27 in all; for level 3 they are "StandLevel3",
    // "StandLevel3T" and "CornerLevel3". The builder captures its name by value because it is
    // called long after the loop's string is gone.
    for (int level = 0; level < LEVELS; ++level)
        for (const std::string& name :
             {"StadiumPieces/StandLevel" + std::to_string(level), "StadiumPieces/StandLevel" + std::to_string(level) + "T",
              "StadiumPieces/CornerLevel" + std::to_string(level)})
            if (!StadiumResources::HasPiece(name))
                StadiumResources::AddPiece(name, [name](Transform* slot) { return makePiece(name, slot); });
}

}  // namespace

GameObject* Create() {
    // Shelved before the generator exists, so that whatever it loads by name is already there.
    shelve();
    // MatchScene3D looks for this very name to decide whether a stadium has to be made.
    GameObject* extras = GameObject::Create("PitchExtras");
    GameObject* generator = GameObject::Create("StadiumGenerator", extras->transform());
    generator->AddComponent<StadiumGenerator>();
    generator->AddComponent<StadiumCrowd>();
    // These names are also what sideOfSlot matches, so a renamed slot would get an empty piece.
    for (const char* slot : SLOTS) GameObject::Create(slot, generator->transform());
    withMesh(*GameObject::Create("PitchFloor", extras->transform()), art::GrassMesh(), lit({1, 1, 1, 1}, false));
    // The town around the stadium, behind the east, south and west stands.
    GameObject* town = GameObject::Create("StadiumTownBackground", extras->transform());
    for (const auto& [name, part] : {std::pair{"BackgroundE", art::TownPart::East},
                                     std::pair{"BackgroundSE", art::TownPart::SouthEast},
                                     std::pair{"BackgroundS", art::TownPart::South},
                                     std::pair{"BackgroundSW", art::TownPart::SouthWest},
                                     std::pair{"BackgroundW", art::TownPart::West}})
        withMesh(*GameObject::Create(name, town->transform()), art::TownBackdropMesh(part), lit({1, 1, 1, 1}, false));
    // The dugouts by the halfway line, each with its three sizes (the
    // smallest shown, as the set-up leaves them), each size's cover apart.
    GameObject* benches = GameObject::Create("Benches", extras->transform());
    for (const bool home : {true, false}) {
        GameObject* dugout = GameObject::Create(home ? "HomeDugout" : "AwayDugout", benches->transform());
        for (int variant = 0; variant < 3; ++variant) {
            GameObject* size = GameObject::Create("Dugout" + std::to_string(variant), dugout->transform());
            withMesh(*size, art::DugoutMesh(home, variant), lit({1, 1, 1, 1}, false));
            withMesh(*GameObject::Create("Cover", size->transform()), art::DugoutCoverMesh(home, variant),
                     lit({1, 1, 1, 1}, true));
            // Only variant 0 is left active; its cover is a child and so is shown and hidden with
            // it.
            size->SetActive(variant == 0);
        }
    }
    GameObject* corrector = GameObject::Create("SunRotationCorrector", extras->transform());
    // The floodlight check in MatchScene3D finds the sun by the path
    // "PitchExtras/SunRotationCorrector/Sun", so these names and their nesting must stay in step
    // with it.
    GameObject::Create("Sun", corrector->transform());
    return extras;
}

}  // namespace BuiltInStadium
