#pragma once
// The asset catalogue's sprite sheets of the nameplates, the card backings,
// the kits and the badges, the project's own placeholder art: one picture
// per sheet, a grid of plates (one per sprite the sheet's key range holds,
// each in a colour of its own around the colour wheel). The menus draw
// these things in code (colour plates, cards made by the interface), so no
// screen shows the sheets; they are the assets the game-mode select of the
// developer builds downloads. Each is "<Name>.png" in the catalogue folder,
// listed in its index under the key and the label "<Name>", written from
// these pictures by make-art-data.
#include "platform/render/Texture.h"

#include <string>
#include <vector>

class PlaceholderSheets {
public:
    static constexpr int Cell = 16;    // a plate's side in pixels
    static constexpr int Columns = 8;  // plates per row

    // The sheets' names, each once.
    static std::vector<std::string> Names();
    // The number of plates of a sheet; 0 for another name.
    static int Plates(const std::string& name);
    // The sheet's picture; none for another name.
    static render::TexturePtr Make(const std::string& name);
    // The file of the catalogue folder that holds it ("KitSpriteSheet1.png").
    static std::string File(const std::string& name) { return name + ".png"; }
};
