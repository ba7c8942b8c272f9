#pragma once
// What the memory viewer knows of one loaded object of the program: its
// kind, names, the bytes it holds itself and, for a material or a mesh
// renderer, the parts that count with it. The game's catalogue
// (GameObjectCatalogue) fills these from the loaded scenes and the scene on
// show; the viewer only reads them.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace game::dev {

struct LoadedObject {
    enum class Kind { None, Texture, Material, MeshFilter, Component, Other };
    Kind kind = Kind::Other;
    std::uintptr_t key = 0;  // the same object has the same key in every look
    std::string name;
    std::string typeName;
    std::string ownerName;  // a component's scene object
    std::int64_t size = 0;  // its own bytes
    int width = 0, height = 0;  // a texture's
    // A material: whether it has the main-texture property, and its main
    // texture (when set) and shader.
    bool hasMainTexProperty = false;
    bool hasMainTexture = false;
    std::string mainTextureName;
    std::int64_t mainTextureSize = 0, shaderSize = 0;
    // A mesh renderer: its mesh (when set).
    std::string meshName;
    std::int64_t meshSize = 0;
};

// Where the viewer finds the loaded objects of a kind (the viewer's kinds,
// 0 to 7) and the program's memory totals.
struct LoadedObjects {
    std::function<std::vector<LoadedObject>(int kind)> find;
    std::function<std::int64_t()> allocated;    // bytes allocated in all
    std::function<std::int64_t()> heapTotal;    // bytes the allocator holds
};

}  // namespace game::dev
