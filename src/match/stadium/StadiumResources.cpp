#include "match/stadium/StadiumResources.h"

#include "platform/Debug.h"

#include <map>

namespace {

struct Shelf {
    // The std::less<> comparator lets a std::string_view be looked up without building a
    // std::string first.
    std::map<std::string, render::MaterialPtr, std::less<>> materials;
    std::map<std::string, render::TexturePtr, std::less<>> textures;
    std::map<std::string, StadiumResources::PieceMaker, std::less<>> pieces;
};

Shelf& shelf() {
    // Built on first use, so content added during another file's static initialisation finds the
    // maps ready.
    static Shelf s;
    return s;
}

}  // namespace

void StadiumResources::AddMaterial(std::string name, render::MaterialPtr material) {
    shelf().materials[std::move(name)] = std::move(material);
}

void StadiumResources::AddTexture(std::string name, render::TexturePtr texture) {
    shelf().textures[std::move(name)] = std::move(texture);
}

void StadiumResources::AddPiece(std::string name, PieceMaker make) { shelf().pieces[std::move(name)] = std::move(make); }

void StadiumResources::Clear() { shelf() = Shelf{}; }

render::MaterialPtr StadiumResources::LoadMaterial(std::string_view name) {
    auto& materials = shelf().materials;
    // A null material added under the name counts as missing and is replaced below.
    if (auto it = materials.find(name); it != materials.end() && it->second) return it->second;
    Debug::LogError("StadiumResources - no material \"" + std::string(name) + "\"; a plain one stands in");
    auto plain = std::make_shared<render::Material>("Lit");
    plain->name = std::string(name);
    materials[std::string(name)] = plain;
    return plain;
}

render::TexturePtr StadiumResources::LoadTexture(std::string_view name) {
    auto& textures = shelf().textures;
    if (auto it = textures.find(name); it != textures.end() && it->second) return it->second;
    Debug::LogError("StadiumResources - no texture \"" + std::string(name) + "\"; a plain one stands in");
    auto plain = std::make_shared<render::Texture>(1, 1);
    plain->Fill(Color{1, 1, 1, 1});
    plain->name = std::string(name);
    textures[std::string(name)] = plain;
    return plain;
}

bool StadiumResources::HasPiece(std::string_view name) { return shelf().pieces.contains(name); }
bool StadiumResources::HasMaterial(std::string_view name) { return shelf().materials.contains(name); }
bool StadiumResources::HasTexture(std::string_view name) { return shelf().textures.contains(name); }

GameObject* StadiumResources::InstantiatePiece(std::string_view name, Transform* parent) {
    auto& pieces = shelf().pieces;
    auto it = pieces.find(name);
    // Calling an empty PieceMaker would throw std::bad_function_call, so it is answered like a
    // missing name.
    if (it == pieces.end() || !it->second) {
        Debug::LogError("StadiumResources - no piece model \"" + std::string(name) + "\"");
        return nullptr;
    }
    return it->second(parent);
}
