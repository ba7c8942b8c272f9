/*
 * Replays a table of kick results, keeping the running score and asking after each kick whether
 * the trailing side can still catch up. The writer hears of each step in a fixed order: turn
 * start, projections, kick, new score, decision. The first deciding kick ends the run, so the
 * final score check is reached only when the table runs out.
 */
#include "match/commentary/PenaltyShootout.h"

#include <algorithm>
#include <cstddef>

namespace ME {

int PenaltyShootout::isShootoutWinner(int firstScore, int secondScore, int firstTaken, int secondTaken) {
    // The first side's count equals the turn number, so it sets the allowance for both. At 3-0
    // after 3 and 2 kicks the second side can still reach 0+5-2=3: undecided. After its third miss
    // it can reach only 2, and the first side has won.
    const int kicks = firstTaken > 5 ? firstTaken : 5;
    if (firstScore + kicks - firstTaken < secondScore) return secondSideWon;
    if (secondScore + kicks - secondTaken < firstScore) return firstSideWon;
    return undecided;
}

bool PenaltyShootout::runShootout() {
    PenaltyWriterCommentary& writer = penaltyWriter;
    writer.init(winningPenTakers, losingPenTakers, winningKeeper, losingKeeper, winner, winningClubID, losingClubID,
                {}, winningClubHA, losingClubHA);
    int first = 0;
    int second = 0;
    const std::size_t turns = penScoreMissPositions.size();
    for (std::size_t index = 0; index < turns; ++index) {
        const int turn = static_cast<int>(index + 1);
        const auto [firstResult, secondResult] = penScoreMissPositions[index];

        writer.penTurnStartCallback(turn, first, second);
        // Both projections carry the score before the kick: the first decision assumes a goal, the
        // next one a miss.
        writer.penProjectOutcomeCallback(0, isShootoutWinner(first + 1, second, turn, turn - 1), first, second);
        writer.penProjectOutcomeCallback(0, isShootoutWinner(first, second, turn, turn - 1), first, second);
        writer.penTakeCallback(true, firstResult);
        // Only a 1 scores; 0 and -1 leave the score alone.
        if (firstResult == 1) ++first;
        writer.penAfterFirstCallback(first, second);
        const int afterFirst = isShootoutWinner(first, second, turn, turn - 1);
        writer.penWonLostCallback(0, afterFirst, first, second);
        if (afterFirst != undecided) {
            // A second result in this turn means the table goes on past the decision.
            if (secondResult != -1) writer.penWonEarlyError(std::max(first, second), std::min(first, second), score);
            return true;
        }

        writer.penProjectOutcomeCallback(1, isShootoutWinner(first, second + 1, turn, turn), first, second);
        writer.penProjectOutcomeCallback(1, isShootoutWinner(first, second, turn, turn), first, second);
        writer.penTakeCallback(false, secondResult);
        if (secondResult == 1) ++second;
        writer.penAfterSecondCallback(first, second);
        const int afterSecond = isShootoutWinner(first, second, turn, turn);
        writer.penWonLostCallback(1, afterSecond, first, second);
        if (afterSecond != undecided) {
            if (index + 1 < turns) writer.penWonEarlyError(std::max(first, second), std::min(first, second), score);
            return true;
        }
    }
    writer.penCheckScore(std::max(first, second), std::min(first, second), score, penScoreMissPositions, winner);
    return false;
}

}  // namespace ME
