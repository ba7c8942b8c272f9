#pragma once
// A stadium of the 3D scene for tests, on the stadium's content shelf:
// "PitchExtras" with the generator and its crowd (and the eight position
// slots), the pitch floor with two materials, the town backdrop and the
// benches beside it; and the piece models of every level, each with seats,
// a roof, a construction object, nine left-support variants, a right
// support (hidden), two crowd particle systems emitting from a mesh of 101
// vertices, and stewards. Which models were made is recorded in order.
#include "match/stadium/StadiumCrowd.h"
#include "match/stadium/StadiumGenerator.h"
#include "match/stadium/StadiumPieceModel.h"
#include "match/stadium/StadiumRenderer.h"
#include "match/stadium/StadiumResources.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

#include <memory>
#include <string>
#include <vector>

namespace testsupport {

struct StadiumPieces {
    static constexpr int CROWD_VERTICES = 101;
    std::vector<std::string> made;
    GameObject* extras = nullptr;
    StadiumGenerator* generator = nullptr;
    StadiumCrowd* crowd = nullptr;
    StadiumRenderer* floor = nullptr;
    render::MaterialPtr grass = std::make_shared<render::Material>("Grass");
    render::MaterialPtr lines = std::make_shared<render::Material>("Lines");
    render::MeshPtr crowdMesh = std::make_shared<render::Mesh>();

    static StadiumRenderer* withRenderer(GameObject* o, render::MaterialPtr m = std::make_shared<render::Material>()) {
        auto* r = o->AddComponent<StadiumRenderer>();
        r->renderer = std::make_shared<render::MeshRenderer>();
        r->renderer->SetSharedMaterial(std::move(m));
        return r;
    }

    StadiumPieces() {
        crowdMesh->SetVertices(std::vector<Vector3>(CROWD_VERTICES));
        extras = GameObject::Create("PitchExtras");
        GameObject* g = GameObject::Create("StadiumGenerator", extras->transform());
        generator = g->AddComponent<StadiumGenerator>();
        crowd = g->AddComponent<StadiumCrowd>();
        for (const char* slot : {"StandN", "CornerNE", "StandE", "CornerSE", "StandS", "CornerSW", "StandW", "CornerNW"})
            GameObject::Create(slot, g->transform());
        floor = withRenderer(GameObject::Create("PitchFloor", extras->transform()), grass);
        floor->renderer->SetSharedMaterials({grass, lines});
        GameObject* town = GameObject::Create("StadiumTownBackground", extras->transform());
        for (const char* part : {"BackgroundE", "BackgroundSE", "BackgroundS", "BackgroundSW", "BackgroundW"})
            GameObject::Create(part, town->transform());
        GameObject* benches = GameObject::Create("Benches", extras->transform());
        for (const char* side : {"HomeDugout", "AwayDugout"}) {
            GameObject* dugout = GameObject::Create(side, benches->transform());
            for (int v = 0; v < 3; ++v) {
                GameObject* variant = GameObject::Create("Bench" + std::to_string(v), dugout->transform());
                withRenderer(variant);
                withRenderer(GameObject::Create("Cover", variant->transform()));
                variant->SetActive(false);
            }
        }
        for (int level = 0; level <= 8; ++level) {
            for (const std::string& name :
                 {"StadiumPieces/StandLevel" + std::to_string(level), "StadiumPieces/StandLevel" + std::to_string(level) + "T",
                  "StadiumPieces/CornerLevel" + std::to_string(level)})
                StadiumResources::AddPiece(name, [this, name](Transform* parent) { return makeModel(name, parent); });
        }
    }

    GameObject* makeModel(const std::string& name, Transform* parent) {
        made.push_back(name);
        GameObject* root = GameObject::Create(name + "(Clone)", parent);
        auto* m = root->AddComponent<StadiumPieceModel>();
        m->seats = withRenderer(GameObject::Create("Seats", root->transform()));
        m->roof = withRenderer(GameObject::Create("Roof", root->transform()));
        m->construction = GameObject::Create("Construction", root->transform());
        m->construction->SetActive(false);
        m->leftSupportParent = GameObject::Create("LeftSupports", root->transform());
        for (int k = 0; k < 9; ++k) GameObject::Create("Support" + std::to_string(k), m->leftSupportParent->transform());
        m->rightSupport = GameObject::Create("RightSupport", root->transform());
        m->rightSupport->SetActive(false);
        for (int i = 0; i < 2; ++i) {
            GameObject* c = GameObject::Create("Crowd" + std::to_string(i), root->transform());
            c->layer = 9;
            m->crowd.push_back({c, c->AddComponent<ParticleSystem>(), crowdMesh, nullptr});
        }
        m->stewards = GameObject::Create("Stewards", root->transform());
        m->stewards->layer = 9;
        return root;
    }

    // The eight pieces at one level, as the match loaders give them.
    static std::vector<StadiumPiece> AllAt(int level) {
        std::vector<StadiumPiece> pieces;
        for (int p = 0; p < 8; ++p) pieces.emplace_back(static_cast<StadiumPos>(p), level);
        for (StadiumPiece& p : pieces) p.roofType = 1;
        return pieces;
    }
    StadiumPieceModel* model(int index) const {
        return generator->pieceObjects.at(static_cast<std::size_t>(index))->GetComponent<StadiumPieceModel>();
    }
    void generate(std::vector<StadiumPiece> pieces, int grass = 1, bool force = true,
                  Color home1 = {0.8f, 0.1f, 0.1f, 1}, Color home2 = {1, 1, 1, 1}) {
        generator->GenerateStadium(std::move(pieces), grass, home1, home2, {0, 0, 1, 1}, {1, 1, 0, 1}, true, force);
    }
};

}  // namespace testsupport
