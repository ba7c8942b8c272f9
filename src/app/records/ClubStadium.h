#pragma once
// The club's stadium as the user-data document stores it: level, running
// build, colours, pitch, capacity and the stand pieces around the pitch.
#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>
#include <vector>

namespace GVX {

// One stand piece: where it stands (0 to 7, north clockwise), when its
// running build ends (ms after the epoch; not positive when none runs), the
// piece shown and its capacity.
struct StadiumPiece {
    std::int32_t PieceLocation = 0;
    std::int64_t BuildTime = 0;
    nlohmann::json Part;
    std::int32_t Capacity = 0;

    template <class Self, class V>
    static void Fields(Self& s, V& v) {
        v("PieceLocation", s.PieceLocation);
        v("BuildTime", s.BuildTime);
        v("Part", s.Part);
        v("Capacity", s.Capacity);
    }
};

struct ClubStadium {
    // The level at which no stand upgrade is offered any more.
    static constexpr std::int32_t TopLevel = 8;

    std::string Name;
    std::int32_t Level = 0;
    std::int64_t BuildTime = 0;
    std::int32_t UpgradeTargetLevel = 0;
    std::string Colour;
    nlohmann::json Pitch;  // pitch style, kept as the backend sends it
    std::int32_t Capacity = 0;
    std::vector<StadiumPiece> StadiumPieces;

    template <class Self, class V>
    static void Fields(Self& s, V& v) {
        v("Name", s.Name);
        v("Level", s.Level);
        v("BuildTime", s.BuildTime);
        v("UpgradeTargetLevel", s.UpgradeTargetLevel);
        v("Colour", s.Colour);
        v("Pitch", s.Pitch);
        v("Capacity", s.Capacity);
        v("StadiumPieces", s.StadiumPieces);
    }
};

}  // namespace GVX
