#include "match/stadium/BuiltInStadium.h"

#include "match/art/PitchArt.h"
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
#include <string>

namespace BuiltInStadium {

namespace {

// The generator's slots, in the order of the stadium's positions.
constexpr std::array<const char*, 8> SLOTS = {"StandN", "CornerNE", "StandE", "CornerSE",
                                              "StandS", "CornerSW", "StandW", "CornerNW"};
constexpr int LEVELS = 9;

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
    GameObject* root = GameObject::Create(name.substr(name.rfind('/') + 1) + "(Clone)", slot);
    auto* model = root->AddComponent<StadiumPieceModel>();
    const std::optional<art::StandSide> side = slot ? sideOfSlot(slot->gameObject()->name) : std::nullopt;
    if (!side || name.find("Corner") != std::string::npos) {
        model->isEmpty = true;
        return root;
    }
    model->seats = withMesh(*GameObject::Create("Seats", root->transform()), art::StandStepsMesh(*side),
                            lit({1, 1, 1, 1}, true));
    withMesh(*GameObject::Create("CrowdBlocks", root->transform()), art::StandCrowdMesh(*side), lit({1, 1, 1, 1}, true));
    // No roof in this art: the roof object stands empty.
    model->roof = GameObject::Create("Roof", root->transform())->AddComponent<StadiumRenderer>();
    model->leftSupportParent = GameObject::Create("LeftSupports", root->transform());
    return root;
}

void shelve() {
    if (!StadiumResources::HasPiece("StadiumPieces/StandLevel0"))
        StadiumResources::AddMaterial("StadiumSeat", lit({1, 1, 1, 1}, true));
    for (int level = 0; level < LEVELS; ++level)
        for (const std::string& name :
             {"StadiumPieces/StandLevel" + std::to_string(level), "StadiumPieces/StandLevel" + std::to_string(level) + "T",
              "StadiumPieces/CornerLevel" + std::to_string(level)})
            if (!StadiumResources::HasPiece(name))
                StadiumResources::AddPiece(name, [name](Transform* slot) { return makePiece(name, slot); });
}

}  // namespace

GameObject* Create() {
    shelve();
    GameObject* extras = GameObject::Create("PitchExtras");
    GameObject* generator = GameObject::Create("StadiumGenerator", extras->transform());
    generator->AddComponent<StadiumGenerator>();
    generator->AddComponent<StadiumCrowd>();
    for (const char* slot : SLOTS) GameObject::Create(slot, generator->transform());
    withMesh(*GameObject::Create("PitchFloor", extras->transform()), art::GrassMesh(), lit({1, 1, 1, 1}, false));
    GameObject* corrector = GameObject::Create("SunRotationCorrector", extras->transform());
    GameObject::Create("Sun", corrector->transform());
    return extras;
}

}  // namespace BuiltInStadium
