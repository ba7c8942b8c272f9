#pragma once
// The component on the root of every stand or corner model: what the
// stadium generator dresses. The model itself sets every field: its seats
// and roof (each a scene object with its stadium renderer), the object shown while
// the piece is being built, the support variants towards its neighbours,
// the particle systems that draw its crowd, and its stewards. An empty
// model has nothing to dress.
#include "platform/render/Mesh.h"
#include "platform/render/Material.h"
#include "platform/scene/Component.h"

#include <memory>
#include <vector>

class GameObject;
class ParticleSystem;
class StadiumRenderer;

class StadiumPieceModel : public Component {
public:
    // One particle system of the crowd with what its renderer draws: it
    // emits from a mesh (none: from some other shape) and draws with the
    // material of the side the piece's crowd supports.
    struct CrowdRenderer {
        GameObject* object = nullptr;
        ParticleSystem* particles = nullptr;
        render::MeshPtr emitMesh;
        render::MaterialPtr material;
    };

    bool isEmpty = false;
    StadiumRenderer* seats = nullptr;
    StadiumRenderer* roof = nullptr;
    GameObject* construction = nullptr;  // optional
    // Child k is the support variant for index k.
    GameObject* leftSupportParent = nullptr;
    GameObject* rightSupport = nullptr;  // optional
    std::vector<CrowdRenderer> crowd;
    GameObject* stewards = nullptr;  // optional
};
