#pragma once
// The text writer of a stand-alone penalty shoot-out: the shoot-out
// simulator (PenaltyShootout.h) feeds it kick by kick, and it keeps an ordered
// list of report entries (the kick-off of the shoot-out, then one entry after
// every kick with both scores) and a list of error words for an outcome that
// does not add up. It stands apart from the match commentary: no translation
// keys, no engine state, no match-day feature.
//
// The two sides are named by kicking order, not by result: the first side
// takes the first kick of every turn, the second side the second.
#include "me/geometry/RNG.h"

#include <array>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace ME {

class PenaltyWriterCommentary {
public:
    // One report entry. The entries this writer records set `type`, `text`,
    // `turn`, `score1` and `score2`; the other fields stay 0.
    struct commentaryData {
        std::string type;                 // "kostart" or "postkick"
        std::optional<std::string> text;  // "&nbsp;" after a kick, none at the kick-off
        int pos = 0;                      // kicking position: 0 the first side, 1 the second
        int turn = 0;                     // from 1
        int score1 = 0;                   // the first side's shoot-out score
        int score2 = 0;                   // the second side's shoot-out score
        int club = 0;
        int team = 0;
        int p1 = 0;
        int k = 0;
    };

    using Lines = std::vector<commentaryData>;

    // The report handed out. `lines` is shared with the writer that made it,
    // so entries recorded later show in every record already handed out.
    struct shootoutData {
        std::string type = "pen";
        std::shared_ptr<Lines> lines = std::make_shared<Lines>();
        std::optional<std::string> team;
        int firstClub = 0;
        int secondClub = 0;
    };

    // A taker's identity for text; the writer itself neither makes nor reads one.
    struct PenaltyTaker {
        int id = 0;
        std::string forename;
        std::string surname;
        std::string clubname;
    };

    // The taker of a turn whose side's list has no entry for it.
    static constexpr int noTaker = -1;

    PenaltyWriterCommentary() = default;

    // Assigns the sides by kicking order (`winner` 0: the winning side kicks
    // first; any other value: the losing side does), keeps `winner` and makes
    // a new generator. The entry and error lists carry on from any earlier run.
    void init(const std::vector<int>& winningPenTakers, const std::vector<int>& losingPenTakers, int winningKeeper,
              int losingKeeper, int winner, int winningClubID, int losingClubID, std::span<const int> score,
              int winningClubHA, int losingClubHA);

    // Records the kick-off entry on turn 1 and takes the turn's two takers.
    void penTurnStartCallback(int turn, int firstScore, int secondScore);
    void penTurnHalfwayCallback(int turn, int firstScore, int secondScore) {}
    void penTurnEndCallback(int turn, int firstScore, int secondScore) {}

    // What the coming kick of side `pos` would decide if it went in or not;
    // the writer has no text source for it and records nothing.
    void penProjectOutcomeCallback(int pos, int canBeWinner, int firstScore, int secondScore) {}
    void penTakeCallback(bool first, int scored) {}

    // One "postkick" entry with both scores after the kick, unless finished.
    void penAfterFirstCallback(int firstScore, int secondScore);
    void penAfterSecondCallback(int firstScore, int secondScore);

    // The decision after a kick of side `pos`; the writer has no text source
    // for it and records nothing.
    void penWonLostCallback(int pos, int shootoutWinner, int firstScore, int secondScore) {}

    // The shoot-out was decided with kicks still to take.
    void penWonEarlyError(int finalWinningScore, int finalLosingScore, std::span<const int> targetScore);

    // Checks the final scores of an undecided shoot-out against the target:
    // "scoresTied", "winningScoreWrong" and "losingScoreWrong", each
    // independently; when any word was recorded, every word of the error
    // list goes to the error log.
    void penCheckScore(int finalWinningScore, int finalLosingScore, std::array<int, 2> targetScore,
                       const std::vector<std::array<int, 2>>& penScoreMissPositions, int winner);

    void addCommentaryLine(const std::string& lineType, const std::string& commentaryTexts, int taker, int keeper,
                           int pos, int firstScore, int secondScore, int club) {}
    std::string getChanceStrings(int chanceType, const std::string& code) const { return {}; }
    void setCommentaryGenerator() {}

    // A new report whose lines are this writer's own list.
    shootoutData getCommentary() const;

    // The plain-text summary of a shoot-out: winner, score, the kicks each
    // side took, then one line per turn with the two results.
    std::string displayPenData(std::array<int, 2> penScore,
                               const std::vector<std::array<int, 2>>& penScoreMissPositions, int winner) const;

    // Read access for the shoot-out's owner and its checks.
    const std::vector<std::string>& errorWords() const { return errors; }
    int currentTurn() const { return pwcTurn; }
    int currentFirstTaker() const { return firstTaker; }
    int currentSecondTaker() const { return secondTaker; }
    int firstClub() const { return firstClubID; }
    int secondClub() const { return secondClubID; }
    int firstSideKeeper() const { return firstKeeper; }
    int secondSideKeeper() const { return secondKeeper; }

private:
    void recordAfterKick(int firstScore, int secondScore);

    std::shared_ptr<Lines> commData = std::make_shared<Lines>();
    std::vector<std::string> errors;
    std::vector<int> firstPenTakers;
    int firstClubID = 0;
    int firstClubHA = 0;
    int firstKeeper = 0;  // faces the first side's kicks
    std::vector<int> secondPenTakers;
    int secondClubID = 0;
    int secondClubHA = 0;
    int secondKeeper = 0;  // faces the second side's kicks
    int firstTaker = 0;
    int secondTaker = 0;
    int pwcWinner = 0;
    int pwcTurn = 0;
    bool finished = false;
    RNG random;
};

}  // namespace ME
