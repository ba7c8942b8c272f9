#pragma once
// The division crests, the project's own art: one shield per crest number
// (1 for the bottom division up to Count for the top one) in the division's
// colour with a darker rim, a lighter band across its top and the number of
// the division it stands for. Screens show a crest through the asset
// service under its sprite key; the catalogue's files are written from
// these pictures by make-art-data.
#include "platform/Color.h"
#include "platform/render/Texture.h"

#include <cstdint>
#include <string>

class DivisionCrests {
public:
    // The crests drawn, numbered 1 to Count (the division id + 1).
    static constexpr int Count = 10;
    static constexpr int Size = 96;

    // The crest of the number; none outside 1 to Count.
    static render::TexturePtr Make(int crest);
    // The division number written on it ("Division 10" for crest 1).
    static int DivisionNumber(int crest) { return Count + 1 - crest; }
    // Its body's colour.
    static Color Body(int crest);
    // Its catalogue key ("DivisionSpriteSheet[div3]") and the file of the
    // catalogue folder that holds it ("DivisionSpriteSheet/div3.png").
    static std::string Key(int crest);
    static std::string File(int crest);
};
