#pragma once
// A team's stadium as a match shows it: name, seat colour, pitch style and
// the stand pieces with their capacity, level and position (0-7).
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace GVX {

struct TeamStadiumPieces {
    std::int32_t Capacity = 0, Part = 0, PieceLevel = 0, PieceLocation = 0;

    template <class Self, class V>
    static void Fields(Self& s, V& v) {
        v("Capacity", s.Capacity);
        v("Part", s.Part);
        v("PieceLevel", s.PieceLevel);
        v("PieceLocation", s.PieceLocation);
    }
};

struct TeamStadiumData {
    std::string Name, Color;
    std::int32_t Pitch = 0;
    std::optional<std::vector<std::optional<TeamStadiumPieces>>> StadiumPieces;

    template <class Self, class V>
    static void Fields(Self& s, V& v) {
        v("Name", s.Name);
        v("Color", s.Color);
        v("Pitch", s.Pitch);
        v("StadiumPieces", s.StadiumPieces);
    }
};

}  // namespace GVX
