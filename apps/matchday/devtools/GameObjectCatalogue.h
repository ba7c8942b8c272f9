#pragma once
// The memory viewer's view of the game: the scene objects and components of
// the loaded scenes, and the textures, materials, meshes and mesh renderers
// of the 3D scene on show (the club map's or the match's). Their sizes are
// the bytes the program holds for them: a texture's pixels, a mesh's
// vertex and index arrays, an object's own record; the totals are the
// allocator's.
#include "devtools/LoadedObject.h"

#include <functional>

namespace render {
class RenderScene;
}

namespace game::dev {

class GameObjectCatalogue {
public:
    // `shown` gives the 3D scene on show, or null.
    static LoadedObjects Make(std::function<render::RenderScene*()> shown);
};

}  // namespace game::dev
