#pragma once
// A stand-alone penalty shoot-out: it plays a given table of kick results
// turn by turn and tells its own text writer about every turn, kick and
// decision. Nothing of the match engine is involved; a result table says
// for each turn whether the first side's and the second side's kick went in
// (1), was missed (0) or was not taken (-1).
#include "match/commentary/PenaltyWriterCommentary.h"

#include <array>
#include <vector>

namespace ME {

class PenaltyShootout {
public:
    // The shoot-out is still open (0), won by the first side (1) or by the
    // second (2).
    enum Decision : int { undecided = 0, firstSideWon = 1, secondSideWon = 2 };

    std::vector<int> winningPenTakers;  // player ids, one per turn
    std::vector<int> losingPenTakers;
    int winningKeeper = 0;
    int losingKeeper = 0;
    int winningClubID = 0;
    int losingClubID = 0;
    int winningClubHA = 0;
    int losingClubHA = 0;
    int winner = 0;  // kicking position of the winning side: 0 first, any other value second
    std::vector<std::array<int, 2>> penScoreMissPositions;
    std::array<int, 2> score{};  // the target final scores, winning score first
    PenaltyWriterCommentary penaltyWriter;

    // Plays the table from 0-0. True when a kick decided the shoot-out, false
    // when the table ran out undecided.
    bool runShootout();

    // The decision with the first side on `firstScore` after `firstTaken`
    // kicks and the second on `secondScore` after `secondTaken`: each side
    // has five kicks, and one more for every turn beyond the fifth.
    static int isShootoutWinner(int firstScore, int secondScore, int firstTaken, int secondTaken);

    PenaltyWriterCommentary& getPenaltyWriter() { return penaltyWriter; }
};

}  // namespace ME
