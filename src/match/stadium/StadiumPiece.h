#pragma once
// One stand or corner of the stadium as the generator builds it: its
// position (clockwise from the north stand; even positions are stands, odd
// ones corners), its build level, which picks the piece model, its roof,
// whether it is being built and its end caps. A piece also decides which
// support structures of its model join it to its neighbours, by their levels.
#include <cstdint>
#include <string>
#include <vector>

class StadiumPieceModel;

enum class StadiumPos : std::int32_t {
    NORTH = 0,
    NORTH_EAST = 1,
    EAST = 2,
    SOUTH_EAST = 3,
    SOUTH = 4,
    SOUTH_WEST = 5,
    WEST = 6,
    NORTH_WEST = 7
};

class StadiumPiece {
public:
    StadiumPos pieceLocation = StadiumPos::NORTH;
    std::int32_t pieceLevel = 0;
    std::int32_t roofType = 0;  // 0: no roof; any other keeps the model's roof
    bool isCorner = false;
    bool underConstruction = false;
    bool leftCap = true;
    bool rightCap = true;

    StadiumPiece() = default;
    // A corner unless the position is one of the four stands.
    StadiumPiece(StadiumPos position, std::int32_t level);

    // "North", "North East", ... "North West"; "UNKNOWN" for another value.
    std::string GetStandName() const;

    // The support variants of this piece's model: every variant towards
    // one neighbour hidden, then the one for that neighbour's level shown
    // (index level - 1 from level 3 on, else 1); the model's other support
    // shown where the neighbour on that side is low enough. It is never
    // hidden here.
    void ShouldDisableSupports(const std::vector<StadiumPiece>& stadium, StadiumPieceModel& myModel) const;
};
