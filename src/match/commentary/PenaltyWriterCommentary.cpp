/*
 * Turns the shoot-out's callbacks into a growing list of report entries and a list of error words.
 * init assigns the sides, then each turn start sets the turn number that the entries after its
 * kicks carry, so these calls must come in that order. The text summary is separate: it is built
 * from its arguments alone.
 */
#include "match/commentary/PenaltyWriterCommentary.h"

#include "platform/Debug.h"

#include <cstddef>

namespace ME {

namespace {

// The taker of `turn` (from 1) in a side's list; a turn the list does not
// cover is logged and has no taker, so that the report carries on.
int takerOfTurn(const std::vector<int>& takers, int turn, const char* side) {
    // Turn 1 is index 0, so a list of five covers turns 1 to 5 and turn 6 is logged. Without the
    // lower bound, turn 0 would pass the size test and read far outside the list.
    if (turn >= 1 && static_cast<std::size_t>(turn) <= takers.size()) return takers[static_cast<std::size_t>(turn - 1)];
    Debug::LogError("Penalty shoot-out: the " + std::string(side) + " side has no taker for turn " +
                    std::to_string(turn) + " (" + std::to_string(takers.size()) + " takers)");
    return PenaltyWriterCommentary::noTaker;
}

}  // namespace

// The taker lists are copied, so later changes to the caller's vectors do not reach the writer.
// The turn and the current takers keep their old values until the next turn start.
void PenaltyWriterCommentary::init(const std::vector<int>& winningPenTakers, const std::vector<int>& losingPenTakers,
                                   int winningKeeper, int losingKeeper, int winner, int winningClubID,
                                   int losingClubID, std::span<const int> score, int winningClubHA,
                                   int losingClubHA) {
    // Each side's keeper is the other side's: the one who faces its kicks.
    if (winner == 0) {
        firstPenTakers = winningPenTakers;
        firstClubID = winningClubID;
        firstClubHA = winningClubHA;
        firstKeeper = losingKeeper;
        secondPenTakers = losingPenTakers;
        secondClubID = losingClubID;
        secondClubHA = losingClubHA;
        secondKeeper = winningKeeper;
    } else {
        firstPenTakers = losingPenTakers;
        firstClubID = losingClubID;
        firstClubHA = losingClubHA;
        firstKeeper = winningKeeper;
        secondPenTakers = winningPenTakers;
        secondClubID = winningClubID;
        secondClubHA = winningClubHA;
        secondKeeper = losingKeeper;
    }
    pwcWinner = winner;
    random = RNG();
}

void PenaltyWriterCommentary::penTurnStartCallback(int turn, int firstScore, int secondScore) {
    // A second run on the same writer adds another kick-off entry behind the old ones, which marks
    // where the new run begins.
    if (turn == 1) {
        commentaryData kickOff;
        kickOff.type = "kostart";
        kickOff.turn = 1;
        kickOff.score1 = firstScore;
        kickOff.score2 = secondScore;
        commData->push_back(std::move(kickOff));
    }
    pwcTurn = turn;
    firstTaker = takerOfTurn(firstPenTakers, turn, "first");
    secondTaker = takerOfTurn(secondPenTakers, turn, "second");
}

// Turn 1 with results 1 and 0 gives, after the kick-off entry at 0-0, two entries for turn 1, both
// at 1-0. Their order in the list tells whose kick each one follows.
void PenaltyWriterCommentary::recordAfterKick(int firstScore, int secondScore) {
    if (finished) return;
    commentaryData entry;
    entry.type = "postkick";
    entry.text = "&nbsp;";
    entry.turn = pwcTurn;
    entry.score1 = firstScore;
    entry.score2 = secondScore;
    commData->push_back(std::move(entry));
}

void PenaltyWriterCommentary::penAfterFirstCallback(int firstScore, int secondScore) {
    recordAfterKick(firstScore, secondScore);
}

void PenaltyWriterCommentary::penAfterSecondCallback(int firstScore, int secondScore) {
    recordAfterKick(firstScore, secondScore);
}

// Only stores the word. It reaches the log if a later penCheckScore on this writer finds a
// mismatch of its own.
void PenaltyWriterCommentary::penWonEarlyError(int finalWinningScore, int finalLosingScore,
                                               std::span<const int> targetScore) {
    errors.emplace_back("wonWithKicksLeft");
}

void PenaltyWriterCommentary::penCheckScore(int finalWinningScore, int finalLosingScore,
                                            std::array<int, 2> targetScore,
                                            const std::vector<std::array<int, 2>>& penScoreMissPositions,
                                            int winner) {
    // The size beforehand separates new words from those already stored. A 4-4 end against a
    // target of 5-4 adds "scoresTied" and "winningScoreWrong", and a stored "wonWithKicksLeft" is
    // then logged with them; a matching score logs nothing, even with that word stored.
    const std::size_t before = errors.size();
    if (finalWinningScore == finalLosingScore) errors.emplace_back("scoresTied");
    if (finalWinningScore != targetScore[0]) errors.emplace_back("winningScoreWrong");
    if (finalLosingScore != targetScore[1]) errors.emplace_back("losingScoreWrong");
    if (errors.size() == before) return;
    for (const std::string& word : errors) Debug::LogError("Penalty shoot-out check: " + word);
}

// Copies the pointer, not the entries. The method is const, yet a holder of the report can still
// change the writer's own list through it.
PenaltyWriterCommentary::shootoutData PenaltyWriterCommentary::getCommentary() const {
    shootoutData report;
    report.lines = commData;
    return report;
}

std::string PenaltyWriterCommentary::displayPenData(std::array<int, 2> penScore,
                                                    const std::vector<std::array<int, 2>>& penScoreMissPositions,
                                                    int winner) const {
    // The kicks each side took: a result of -1 is a kick not taken.
    int firstTaken = 0;
    int secondTaken = 0;
    for (const auto& [first, second] : penScoreMissPositions) {
        if (first != -1) ++firstTaken;
        if (second != -1) ++secondTaken;
    }
    std::string text = "Winner: " + std::to_string(winner) + "\n";
    text += "Score :" + std::to_string(penScore[0]) + "-" + std::to_string(penScore[1]) + "\n";
    text += "Num Shots: " + std::to_string(firstTaken) + "/" + std::to_string(secondTaken) + "\n";
    // Each row starts with a line break instead of ending with one, which leaves a blank line
    // under the counts and no break at the end. Results {1,0} and {0,-1} count as 2/1 shots and
    // print two rows.
    for (const auto& [first, second] : penScoreMissPositions)
        text += "\n" + std::to_string(first) + "  " + std::to_string(second);
    return text;
}

}  // namespace ME
