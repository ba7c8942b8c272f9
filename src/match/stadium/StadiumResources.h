#pragma once
// The stadium's content by name: the materials ("ParticleCrowd",
// "StadiumSeat", ...), the textures ("Vexo21Crowd/CrowdTex",
// "Patterns/GrassAlpha0", ...) and the piece models ("StadiumPieces/
// StandLevel3", ...) that the 3D scene ships. The scene (or a test) puts
// them on this shelf; the stadium's components take them from it by name.
// A material or texture that is not on the shelf is logged and answered
// with a plain one under that name, so a headless scene without art still
// builds; a piece model that is missing is logged and answered with none.
#include "platform/render/Material.h"
#include "platform/render/Texture.h"

#include <functional>
#include <string>
#include <string_view>

class GameObject;
class Transform;

class StadiumResources {
public:
    // Makes one piece model under the parent and returns its root object.
    using PieceMaker = std::function<GameObject*(Transform* parent)>;

    static void AddMaterial(std::string name, render::MaterialPtr material);
    static void AddTexture(std::string name, render::TexturePtr texture);
    static void AddPiece(std::string name, PieceMaker make);
    // Takes everything off the shelf.
    static void Clear();

    // The shelf's material itself (callers copy it when they change it).
    static render::MaterialPtr LoadMaterial(std::string_view name);
    static render::TexturePtr LoadTexture(std::string_view name);
    static bool HasPiece(std::string_view name);
    static bool HasMaterial(std::string_view name);
    static bool HasTexture(std::string_view name);
    // A new piece model under the parent; null when there is none by that name.
    static GameObject* InstantiatePiece(std::string_view name, Transform* parent);
};
