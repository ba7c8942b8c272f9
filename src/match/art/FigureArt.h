#pragma once
// The placeholder footballer: a low-poly body (about 1,800 triangles) skinned
// to the standard figure skeleton, dressed by a "Kit" material whose colour
// properties paint its regions ("_ShirtPrimary", "_ShortsPrimary",
// "_SocksPrimary", "_SkinColour", "_HairColour", "_BootPrimary") and whose
// texture "_PlayerNumber" shows the shirt number on the back. The vertex
// colours' red channel carries the region code the kit shader reads.
#include "platform/Color.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/Texture.h"

namespace art {

enum class KitRegion : int { Shirt = 0, Shorts = 1, Socks = 2, Skin = 3, Hair = 4, Boots = 5, Number = 6 };

struct KitColours {
    Color shirt{1, 1, 1, 1};
    Color shorts{1, 1, 1, 1};
    Color socks{1, 1, 1, 1};
    Color skin{0.86f, 0.67f, 0.52f, 1};
    Color hair{0.2f, 0.14f, 0.08f, 1};
    Color boots{0.08f, 0.08f, 0.08f, 1};
    Color number{1, 1, 1, 1};
};

// The body mesh, built once and shared by every figure.
render::MeshPtr FigureMesh();
// A kit material for one player: colours and shirt number.
render::MaterialPtr KitMaterial(const KitColours& kit, int number);
// The shirt number (0 to 99; others show nothing) drawn in a blocky figure
// face, white with alpha as coverage, in a 32 x 32 texture.
render::TexturePtr KitNumberTexture(int number, const Color& colour);

}  // namespace art
