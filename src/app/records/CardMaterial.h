#pragma once
// What a card's shine is drawn with. The platform runtime has no material
// assets, so a material is a text resource naming the texture asset it
// draws (a sprite key of the asset catalogue) and the colour it tints it
// with ("RRGGBB" or "RRGGBBAA"). The renderer of the card views reads it.
#include <string>

namespace GVX {

struct CardMaterial {
    std::string Texture;
    std::string Colour = "FFFFFFFF";

    template <class Self, class V>
    static void Fields(Self& s, V& v) {
        v("Texture", s.Texture);
        v("Colour", s.Colour);
    }
};

}  // namespace GVX
