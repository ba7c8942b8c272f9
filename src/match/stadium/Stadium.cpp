/*
 * Treats the stadium as a ring of eight pieces, stands at even positions and corners at odd ones,
 * so the loops step by two to visit stands alone.
 */
#include "match/stadium/Stadium.h"

#include "platform/Debug.h"

std::vector<StadiumPiece> Stadium::yourStadium;
int Stadium::yourGrassCut = 0;
bool Stadium::yourStadiumGenerated = false;

std::vector<StadiumPiece> Stadium::SetupStadium(std::int32_t, bool) { return std::vector<StadiumPiece>(PIECES); }

std::vector<StadiumPiece> Stadium::CalculateEndCaps(std::vector<StadiumPiece> pieces) {
    if (pieces.size() != PIECES) {
        Debug::LogError("Stadium.CalculateEndCaps() - a stadium has 8 pieces, not " + std::to_string(pieces.size()));
        return pieces;
    }
    auto built = [](const StadiumPiece& p) { return p.pieceLevel > 0 && !p.underConstruction; };
    for (std::size_t i = 0; i < PIECES; i += 2) {
        // Adding PIECES - 1 keeps the index from going below zero: for stand 0 the previous piece
        // is (0 + 7) % 8 = 7. Caps are only taken away here, so the caller passes pieces with
        // their caps set.
        if (built(pieces[(i + PIECES - 1) % PIECES])) pieces[i].leftCap = false;
        if (built(pieces[(i + 1) % PIECES])) pieces[i].rightCap = false;
    }
    return pieces;
}

bool Stadium::ShouldPieceHaveRoof(const std::vector<StadiumPiece>& pieces) {
    int roofs = 0;
    for (std::size_t i = 0; i < pieces.size() && i < PIECES; i += 2)
        if (pieces[i].roofType == 1) ++roofs;
    return roofs >= 2;
}
