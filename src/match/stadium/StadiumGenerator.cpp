/*
 * Builds the match stadium from a list of pieces and dresses what stands around it.
 * GenerateStadium makes the shared seat material, instantiates a model for each piece, colours the
 * crowd, patterns the pitch and last sets the supports, which need the neighbours' levels. Entry i
 * of pieceObjects belongs to entry i of currentPieces, and the support check relies on that
 * pairing. The crowd's density has to be set beforehand, because GeneratePiece reads it to cap the
 * particles. CreateBackdrop and the shorter SetSubBenchAppearance read currentPieces, so they
 * belong after generation.
 */
#include "match/stadium/StadiumGenerator.h"

#include "match/scene/MatchSceneController.h"
#include "match/stadium/StadiumCrowd.h"
#include "match/stadium/StadiumPieceModel.h"
#include "match/stadium/StadiumRenderer.h"
#include "match/stadium/StadiumResources.h"
#include "platform/Debug.h"
#include "platform/Random.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

#include <array>
#include <cmath>
#include <string>

render::MaterialPtr StadiumGenerator::seatsMaterial;

namespace {

float luma(const Color& c) { return 0.299f * c.r + 0.587f * c.g + 0.114f * c.b; }

void setRendererMaterial(GameObject* object, const render::MaterialPtr& material) {
    if (!object) return;
    if (auto* r = object->GetComponent<StadiumRenderer>(); r && r->renderer) r->renderer->SetSharedMaterial(material);
}

}  // namespace

GameObject* StadiumGenerator::sibling(const char* name) const {
    Transform* parent = transform()->parent();
    Transform* found = parent ? parent->Find(name) : nullptr;
    return found ? found->gameObject() : nullptr;
}

// Judges brightness by luma, a weighted sum of the channels. White (1, 1, 1) has luma 1.0, above
// 0.95, so the second colour is taken; whichever colour was chosen is then lightened if its luma
// is below 0.25. Pure blue (0, 0, 1) has luma 0.114 and becomes (0.25, 0.25, 1): each channel
// gains 0.25 and stops at 1.
Color StadiumGenerator::SeatColour(const Color& homeColour1, const Color& homeColour2) {
    Color c = luma(homeColour1) > 0.95f ? homeColour2 : homeColour1;
    if (luma(c) < 0.25f)
        for (float* channel : {&c.r, &c.g, &c.b}) *channel = *channel > 0.75f ? 1.0f : *channel + 0.25f;
    return c;
}

// Takes the list by value because GeneratePiece may change a corner's stored level, and the
// finished list is then moved into currentPieces.
void StadiumGenerator::GenerateStadium(std::vector<StadiumPiece> pieces, int grassCutID, const Color& homeColour1,
                                       const Color& homeColour2, const Color& awayHomeColour1,
                                       const Color& awayHomeColour2, bool showCrowd, bool forceRegenerate) {
    if (generated && !forceRegenerate) return;
    crowd = GetComponent<StadiumCrowd>();
    if (!pieceObjects.empty()) {
        for (GameObject*& o : pieceObjects) {
            if (o) Object::Destroy(o);
            o = nullptr;
        }
    }
    // A longer list than the first generation's gets slots of its own.
    if (pieceObjects.size() < pieces.size()) pieceObjects.resize(pieces.size(), nullptr);
    // Has to exist before the loop below, which hands this pointer to the pieces' seats. Working
    // on a copy keeps the kit colour out of the loaded resource.
    seatsMaterial = std::make_shared<render::Material>(*StadiumResources::LoadMaterial("StadiumSeat"));
    seatsMaterial->SetMainColor(SeatColour(homeColour1, homeColour2));
    for (std::size_t i = 0; i < pieces.size(); ++i) pieceObjects[i] = GeneratePiece(pieces[i], showCrowd);
    // Colouring after the pieces are built still reaches them, as they share the crowd's two
    // materials.
    if (crowd) {
        crowd->SetCrowdColours(StadiumCrowd::Team::HOME, homeColour1, homeColour2);
        crowd->SetCrowdColours(StadiumCrowd::Team::AWAY, awayHomeColour1, awayHomeColour2);
    }
    SetPitchPattern(grassCutID, false);
    currentPieces = std::move(pieces);
    PerformSupportCheck();
    generated = true;
}

GameObject* StadiumGenerator::GeneratePiece(StadiumPiece& piece, bool showCrowd, int level) {
    if (level == -1) level = piece.pieceLevel;
    std::string prefix = "StadiumPieces/";
    if (piece.isCorner) {
        prefix += "CornerLevel";
        // The level to draw was settled above, so a corner stored at 1 still loads CornerLevel1 on
        // this call; just the stored value drops to 0.
        if (piece.pieceLevel == 1) piece.pieceLevel = 0;
    } else {
        prefix += "StandLevel";
    }
    Debug::Log("About to draw stadium - " + prefix + std::to_string(level));
    // From level 2 the north stand uses a model of its own: level 3 loads
    // "StadiumPieces/StandLevel3T". The object is renamed further down to the plain stand's form,
    // "StandLevel3(Clone)".
    const bool northT = piece.pieceLocation == StadiumPos::NORTH && level >= 2;
    const std::string model = prefix + std::to_string(level) + (northT ? "T" : "");
    Transform* slot = transform()->GetChild(static_cast<int>(piece.pieceLocation));
    if (!slot) {
        Debug::LogError("StadiumGenerator - no slot for the " + piece.GetStandName() + " piece");
        return nullptr;
    }
    GameObject* object = StadiumResources::InstantiatePiece(model, slot);
    if (!object) return nullptr;
    if (northT) object->name = "StandLevel" + std::to_string(level) + "(Clone)";
    StadiumPieceModel* pieceModel = object->GetComponent<StadiumPieceModel>();
    if (!pieceModel) {
        Debug::LogError("StadiumGenerator - the piece model \"" + model + "\" has nothing to dress");
        return object;
    }
    // A piece being built shows its construction object in place of seats, roof and crowd. This
    // comes before the return for empty models, so that an empty plot can show its construction
    // object too.
    if (piece.underConstruction) {
        if (!pieceModel->isEmpty) {
            if (pieceModel->seats) pieceModel->seats->gameObject()->SetActive(false);
            if (pieceModel->roof) pieceModel->roof->gameObject()->SetActive(false);
        }
        if (pieceModel->construction) pieceModel->construction->SetActive(true);
        showCrowd = false;
    }
    if (pieceModel->isEmpty) return object;
    if (pieceModel->seats && pieceModel->seats->renderer) pieceModel->seats->renderer->SetSharedMaterial(seatsMaterial);
    if (piece.roofType == 0 && pieceModel->roof) pieceModel->roof->gameObject()->SetActive(false);
    // Without a crowd component the cap is the full vertex count. At density 0.5 a mesh of 1001
    // vertices gives 500.5, floored to 500; a system without a mesh keeps its own limit.
    const float density = crowd ? crowd->Capacity() : 1.0f;
    for (StadiumPieceModel::CrowdRenderer& r : pieceModel->crowd)
        if (r.particles && r.emitMesh)
            r.particles->maxParticles = static_cast<int>(std::floor(density * static_cast<float>(r.emitMesh->vertexCount())));
    if (crowd)
        crowd->SetTeam(piece.pieceLocation == StadiumPos::EAST ? StadiumCrowd::Team::AWAY : StadiumCrowd::Team::HOME,
                       *pieceModel, showCrowd);
    return object;
}

void StadiumGenerator::SetPitchPattern(int grassCutID, bool) {
    GameObject* floor = sibling("PitchFloor");
    auto* r = floor ? floor->GetComponent<StadiumRenderer>() : nullptr;
    if (!r || !r->renderer || r->renderer->sharedMaterials().empty()) {
        Debug::LogError("StadiumGenerator - no pitch floor to pattern");
        return;
    }
    std::vector<render::MaterialPtr> materials = r->renderer->sharedMaterials();
    // The first material is replaced by a copy on this renderer, so the pattern does not spread to
    // other users of the original; the floor's further materials stay as they are.
    materials.front() = std::make_shared<render::Material>(*materials.front());
    const render::MaterialPtr copy = materials.front();
    r->renderer->SetSharedMaterials(std::move(materials));
    if (grassCutID < 0) grassCutID = Random::Range(0, 3);
    LoadPitchCut(grassCutID, copy);
}

void StadiumGenerator::LoadPitchCut(int patternIndex, const render::MaterialPtr& newPitchMaterial) {
    pitchPattern = patternIndex;
    newPitchMaterial->SetTexture(
        "_PatternTex", StadiumResources::LoadTexture(RESOURCE_PITCH_PATTERN_PREFIX + std::to_string(patternIndex)));
}

// Skips the null entries left by a missing slot or model. Both sizes bound the loop, as
// pieceObjects can be the longer list after a regeneration with fewer pieces.
void StadiumGenerator::PerformSupportCheck() {
    for (std::size_t i = 0; i < currentPieces.size() && i < pieceObjects.size(); ++i) {
        GameObject* o = pieceObjects[i];
        if (!o) continue;
        if (StadiumPieceModel* m = o->GetComponent<StadiumPieceModel>()) currentPieces[i].ShouldDisableSupports(currentPieces, *m);
    }
}

void StadiumGenerator::ShowCameraStandRoof(bool) {
    const auto* controller = Object::FindObjectOfType<ME::MatchSceneController>(true);
    if (!controller || controller->highlightMode() != ME::MatchSceneController::HIGHLIGHT_NONE) return;
    if (pieceObjects.empty() || !pieceObjects.front()) return;
    StadiumPieceModel* m = pieceObjects.front()->GetComponent<StadiumPieceModel>();
    if (!m || m->isEmpty) return;
    for (const StadiumPieceModel::CrowdRenderer& r : m->crowd)
        if (r.object) r.object->layer = 0;
    if (m->stewards) m->stewards->layer = 0;
}

// Matches pieces by position, not by index. A part shows while its piece is below level 3, so it
// is there at 2 and gone at 3; a part whose position is not in currentPieces keeps its state.
void StadiumGenerator::CreateBackdrop() {
    GameObject* town = sibling("StadiumTownBackground");
    if (!town) return;
    static const std::array<std::pair<StadiumPos, const char*>, 5> parts{{{StadiumPos::EAST, "BackgroundE"},
                                                                         {StadiumPos::SOUTH_EAST, "BackgroundSE"},
                                                                         {StadiumPos::SOUTH, "BackgroundS"},
                                                                         {StadiumPos::SOUTH_WEST, "BackgroundSW"},
                                                                         {StadiumPos::WEST, "BackgroundW"}}};
    for (const StadiumPiece& piece : currentPieces)
        for (const auto& [position, name] : parts)
            if (piece.pieceLocation == position)
                if (Transform* part = town->transform()->Find(name)) part->gameObject()->SetActive(piece.pieceLevel < 3);
}

// Levels 0 to 2 give variant 0, 3 to 6 give 1, and 7 and 8 give 2; a level outside the table gives
// 1.
int StadiumGenerator::BenchVariant(int level) {
    static constexpr std::array<int, 9> variants{0, 0, 0, 1, 1, 1, 1, 2, 2};
    return level >= 0 && level < 9 ? variants[static_cast<std::size_t>(level)] : 1;
}

void StadiumGenerator::SetSubBenchAppearance(const Color& seatColour, bool hasSubs) {
    SetSubBenchAppearance(seatColour, currentPieces.empty() ? 0 : currentPieces.front().pieceLevel, hasSubs);
}

void StadiumGenerator::SetSubBenchAppearance(const Color& seatColour, int level, bool) {
    GameObject* benches = sibling("Benches");
    Transform* home = benches ? benches->transform()->Find("HomeDugout") : nullptr;
    Transform* away = benches ? benches->transform()->Find("AwayDugout") : nullptr;
    if (!home || !away) {
        Debug::LogError("StadiumGenerator - no dugouts under \"Benches\"");
        return;
    }
    const int variant = BenchVariant(level);
    const bool firstCall = !createdDugoutMaterial;
    // One material serves both dugouts. It is made on the first call that finds them, copied from
    // the home side's child 1, or from a blank material when that child has none; seatColour is
    // read only here.
    if (firstCall) {
        Transform* source = home->GetChild(1);
        auto* r = source ? source->gameObject()->GetComponent<StadiumRenderer>() : nullptr;
        dugoutMaterial = std::make_shared<render::Material>(r && r->sharedMaterial() ? *r->sharedMaterial()
                                                                                      : render::Material());
        dugoutMaterial->SetColor("Color_FD4BD081", seatColour);
        createdDugoutMaterial = true;
    }
    for (int i = 0; i < home->childCount(); ++i) {
        for (Transform* dugout : {home, away}) {
            Transform* child = dugout->GetChild(i);
            if (!child) continue;
            GameObject* o = child->gameObject();
            if (i != variant) {
                o->SetActive(false);
                continue;
            }
            // The first call dresses the variant even if the scene already has it active; later
            // calls skip an active one.
            if (o->activeSelf() && initialisedDugouts) continue;
            o->SetActive(true);
            Transform* cover = child->Find("Cover");
            // Variant 1 takes the material on its root and its cover, variant 2 on the root alone,
            // and variant 0 on the cover alone.
            if (variant == 2 || variant == 1) setRendererMaterial(o, dugoutMaterial);
            if (variant != 2 && cover) setRendererMaterial(cover->gameObject(), dugoutMaterial);
        }
    }
    initialisedDugouts = true;
}
