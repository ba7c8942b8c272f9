#include "match/models/BuiltInModelParts.h"

#include "match/art/FigureArt.h"
#include "match/art/FigureSkeleton.h"
#include "match/art/MeshBuilder.h"
#include "match/models/PitchModelTemplate.h"
#include "match/models/SkinnedMesh.h"
#include "match/models/SkinnedMeshBoneReferencer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Handle.h"

#include <cmath>
#include <functional>
#include <map>

namespace BuiltInModelParts {

namespace {

const art::FigureSkeleton& skeleton() { return art::FigureSkeleton::Standard(); }

// A bone's place in the bind pose (the figure standing on the origin).
Vector3 at(const char* bone) {
    static const std::vector<render::Matrix4x4> bind = skeleton().Pose({}, render::Matrix4x4::identity());
    const render::Matrix4x4& m = bind[static_cast<std::size_t>(skeleton().Find(bone))];
    return {m(0, 3), m(1, 3), m(2, 3)};
}

// The child indexes from `root` down to `bone` in the model's bones, which
// are made in the skeleton's order, so a bone's index among its parent's
// children is its order among the skeleton's bones of that parent.
std::vector<std::int32_t> pathTo(const char* root, const char* bone) {
    const art::FigureSkeleton& s = skeleton();
    const int from = s.Find(root);
    std::vector<std::int32_t> path;
    for (int b = s.Find(bone); b != from && b >= 0; b = s.parents[static_cast<std::size_t>(b)]) {
        const int parent = s.parents[static_cast<std::size_t>(b)];
        std::int32_t index = 0;
        for (int other = 0; other < b; ++other)
            if (s.parents[static_cast<std::size_t>(other)] == parent) ++index;
        path.insert(path.begin(), index);
    }
    return path;
}

// What a part is made of: its mesh (its own bone numbers, 0 up, in the
// order of `bones`), the bones it follows and the root bone their paths
// start from, and its material.
struct PartShape {
    const char* root;
    std::vector<const char*> bones;
    std::function<void(art::MeshBuilder&)> build;
    bool hair = true;  // painted in the hair region; else gloves
};

const Color HAIR = {static_cast<float>(art::KitRegion::Hair) / 255.0f, 0, 0, 1};
const Color GLOVE = {1, 1, 1, 1};
constexpr Color GLOVE_COLOUR{0.78f, 0.95f, 0.25f, 1.0f};

// The head's hair cap of the figure, a little larger so it shows over it.
void cap(art::MeshBuilder& b, float grow, float lower) {
    b.Ellipsoid(at("head") + Vector3(0, 0.15f - lower, -0.012f), {0.112f + grow, 0.085f + grow + lower, 0.118f + grow},
                8, 4, HAIR, 0);
}

const std::map<std::string, PartShape>& shapes() {
    static const std::map<std::string, PartShape> made = [] {
        std::map<std::string, PartShape> m;
        const Vector3 head = at("head");
        auto hair = [&](const char* name, std::function<void(art::MeshBuilder&)> build) {
            m[std::string("ModularPlayer2/Hair/") + name] = PartShape{"neck", {"head"}, std::move(build)};
        };
        hair("Hair_M_VSTCS", [](art::MeshBuilder& b) { cap(b, 0.0f, 0.0f); });
        hair("Hair_M_HTSS", [head](art::MeshBuilder& b) {
            cap(b, 0.006f, 0.01f);
            // A fringe over the brow.
            b.Box(head + Vector3(0, 0.19f, 0.095f), {0.08f, 0.025f, 0.02f}, HAIR, 0);
        });
        hair("Hair_M_HTCS", [](art::MeshBuilder& b) { cap(b, 0.004f, 0.005f); });
        hair("Hair_M_STCS", [](art::MeshBuilder& b) { cap(b, 0.008f, 0.0f); });
        hair("Hair_M_SACS", [head](art::MeshBuilder& b) {
            b.Ellipsoid(head + Vector3(0, 0.17f, -0.01f), {0.13f, 0.11f, 0.13f}, 8, 5, HAIR, 0);
        });
        hair("Hair_M_LTSS", [head](art::MeshBuilder& b) {
            // A crest from the brow over the crown to the nape.
            b.Box(head + Vector3(0, 0.21f, -0.01f), {0.025f, 0.04f, 0.11f}, HAIR, 0);
        });
        hair("Hair_M_HA", [head](art::MeshBuilder& b) {
            b.Ellipsoid(head + Vector3(0, 0.18f, -0.02f), {0.15f, 0.13f, 0.15f}, 10, 6, HAIR, 0);
        });
        hair("Hair_M_Long", [head](art::MeshBuilder& b) {
            cap(b, 0.006f, 0.01f);
            // Down the back of the head to the shoulders, and over the ears.
            b.Box(head + Vector3(0, 0.02f, -0.085f), {0.1f, 0.12f, 0.03f}, HAIR, 0);
            for (float side : {-1.0f, 1.0f})
                b.Box(head + Vector3(side * 0.1f, 0.07f, -0.02f), {0.02f, 0.08f, 0.07f}, HAIR, 0);
        });
        hair("Hair_M_Bun", [head](art::MeshBuilder& b) {
            cap(b, 0.0f, 0.0f);
            b.Ellipsoid(head + Vector3(0, 0.2f, -0.12f), {0.045f, 0.045f, 0.045f}, 6, 3, HAIR, 0);
        });
        hair("Hair_M_Curly", [head](art::MeshBuilder& b) {
            cap(b, 0.01f, 0.02f);
            // Locks hanging round the back and sides.
            for (int i = 0; i < 7; ++i) {
                const float a = -1.6f + 0.533f * static_cast<float>(i);
                const Vector3 top = head + Vector3(0.11f * std::sin(a), 0.15f, -0.11f * std::cos(a));
                b.Tube(top, top + Vector3(0, -0.14f, -0.015f), 0.018f, 0.014f, 4, 1, HAIR, 0);
            }
        });
        auto beard = [&](const char* name, float depth, float drop) {
            m[std::string("ModularPlayer2/Beard/") + name] =
                PartShape{"neck", {"head"}, [head, depth, drop](art::MeshBuilder& b) {
                              // Round the jaw and chin, below the mouth.
                              b.Ellipsoid(head + Vector3(0, 0.035f - drop * 0.5f, 0.045f),
                                          {0.092f, 0.05f + drop * 0.5f, 0.07f + depth}, 6, 3, HAIR, 0);
                          }};
        };
        beard("Beard_Short", 0.0f, 0.0f);
        beard("Beard_Medium", 0.012f, 0.02f);
        beard("Beard_Long", 0.02f, 0.08f);
        m["ModularPlayer2/Player_Goalkeeper_Gloves"] =
            PartShape{"spine2", {"leftHand", "rightHand"},
                      [](art::MeshBuilder& b) {
                          int bone = 0;
                          for (const char* hand : {"leftHand", "rightHand"})
                              b.Ellipsoid(at(hand) + Vector3(0, -0.06f, 0), {0.052f, 0.083f, 0.047f}, 8, 6, GLOVE,
                                          bone++);
                      },
                      false};
        return m;
    }();
    return made;
}

GameObject* make(const std::string& path, const PartShape& shape) {
    const art::FigureSkeleton& s = skeleton();
    GameObject* root = GameObject::CreateTemplate(path.substr(path.rfind('/') + 1));
    root->layer = PitchModelTemplate::PITCH_PLAYERS_LAYER;
    art::MeshBuilder b;
    shape.build(b);
    render::MeshPtr mesh = b.Build(true);
    mesh->name = root->name;
    const std::vector<render::Matrix4x4> bind = s.Bindposes();
    std::vector<render::Matrix4x4> bindposes;
    auto* referencer = root->AddComponent<SkinnedMeshBoneReferencer>();
    std::vector<std::string> names;
    for (const char* bone : shape.bones) {
        bindposes.push_back(bind[static_cast<std::size_t>(s.Find(bone))]);
        referencer->bones.push_back({pathTo(shape.root, bone)});
        names.emplace_back(bone);
    }
    mesh->SetBindposes(std::move(bindposes));
    auto* part = root->AddComponent<SkinnedMesh>();
    part->renderer().sharedMesh = mesh;
    part->renderer().boneNames = names;
    render::MaterialPtr material;
    if (shape.hair) {
        material = art::KitMaterial({}, -1);
        material->name = "PitchPlayerHair";
    } else {
        material = std::make_shared<render::Material>("Lit");
        material->name = "PitchPlayerGloves";
        material->SetColor("_Color", GLOVE_COLOUR);
    }
    // The builders give the shadowless copy of hair and beards slot 1, and
    // long hair slot 2: each slot paints the part the same way.
    if (shape.hair)
        part->SetSharedMaterials({material, std::make_shared<render::Material>(*material),
                                  std::make_shared<render::Material>(*material)});
    else
        part->SetSharedMaterials({material});
    return root;
}

}  // namespace

GameObject* Template(const std::string& path) {
    static std::map<std::string, Handle<GameObject>> kept;
    const auto shape = shapes().find(path);
    if (shape == shapes().end()) return nullptr;
    Handle<GameObject>& made = kept[path];
    if (!made) made = make(path, shape->second);
    return made.get();
}

const std::vector<std::string>& Paths() {
    static const std::vector<std::string> paths = [] {
        std::vector<std::string> out;
        for (const auto& [path, shape] : shapes()) out.push_back(path);
        return out;
    }();
    return paths;
}

}  // namespace BuiltInModelParts
