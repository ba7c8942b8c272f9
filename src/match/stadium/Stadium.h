#pragma once
// The rules of building the club's stadium around the piece record: the
// level limits, the end caps a stand loses beside a built neighbour, when
// the stadium has a roof, and the user's stadium (never filled: the club's
// stadium screens keep their own records, and the match builds its stands
// from the match day's pieces).
#include "match/stadium/StadiumPiece.h"

#include <cstdint>
#include <vector>

class Stadium {
public:
    static constexpr int MAX_CORNER_LEVEL = 1;
    static constexpr int MAX_STAND_LEVEL = 8;
    static constexpr int MAX_STADIUM_CAPACITY = 128000;
    static constexpr int PIECES = 8;

    // The user's eight pieces, by position; empty until filled.
    static std::vector<StadiumPiece> yourStadium;
    static int yourGrassCut;
    static bool yourStadiumGenerated;

    // Eight empty pieces.
    static std::vector<StadiumPiece> SetupStadium(std::int32_t clubID, bool forceRegen);
    // Each stand loses its left cap beside a built previous piece (level
    // above 0, not under construction; the last piece comes before the
    // first) and its right cap beside a built next one. Corners keep
    // theirs. A list of another length than eight is logged and returned as
    // it is.
    static std::vector<StadiumPiece> CalculateEndCaps(std::vector<StadiumPiece> pieces);
    // At least two of the four stands have a roof.
    static bool ShouldPieceHaveRoof(const std::vector<StadiumPiece>& pieces);
    static void SetStadiumPieceAsComplete() {}
};
