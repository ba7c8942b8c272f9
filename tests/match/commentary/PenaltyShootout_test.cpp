/*
 * Checks how a penalty shootout is decided and how a table of results, one pair per turn, is
 * played into a report. The decision function is tested alone first; the later tests run whole
 * shootouts, where runShootout returns true once a side has won and false when the table ends
 * undecided. A run leaves its entries and error words with the shootout's penalty writer, so they
 * are read after the run. The error words tell where the table or the target score disagrees with
 * the kicks as played.
 */
#include "match/commentary/PenaltyShootout.h"

#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace ME {
namespace {

using Pairs = std::vector<std::array<int, 2>>;
using Words = std::vector<std::string>;

// The decision is 0 while the shootout is open, 1 when the first side has won and 2 when the
// second has.
TEST(PenaltyShootoutDecision, FiveKicksEachThenOneMorePerTurn) {
    struct Case {
        int first, second, firstTaken, secondTaken, decision;
    };
    // At 3-0 after three kicks each the second side can reach only 2, so it is decided; at 3-1 it
    // can still reach 3, so it is open. Past five kicks a lead counts only when both have kicked
    // equally often: 6-5 after 6/5 is open, after 6/6 it is won.
    const std::vector<Case> cases = {
        {0, 0, 0, 0, 0}, {3, 0, 3, 3, 1}, {3, 1, 3, 3, 0}, {0, 3, 3, 3, 2}, {1, 3, 4, 3, 2},
        {2, 3, 3, 3, 0}, {5, 5, 5, 5, 0}, {6, 5, 6, 5, 0}, {6, 5, 6, 6, 1}, {7, 8, 8, 8, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.first << "-" << c.second << " after " << c.firstTaken << "/"
                                          << c.secondTaken);
        EXPECT_EQ(PenaltyShootout::isShootoutWinner(c.first, c.second, c.firstTaken, c.secondTaken), c.decision);
    }
}

// Each pair holds the first and second kicker's result for a turn, 1 for a goal and 0 for a miss,
// while target gives the final score with the larger number first. The taker numbers differ by
// side and place, so 24 can only be the losing side's fourth.
PenaltyShootout shootout(const Pairs& results, std::array<int, 2> target, int winner = 0) {
    PenaltyShootout s;
    s.winningPenTakers = {11, 12, 13, 14, 15, 16, 17};
    s.losingPenTakers = {21, 22, 23, 24, 25, 26, 27};
    s.winningKeeper = 1;
    s.losingKeeper = 2;
    s.winningClubID = 10;
    s.losingClubID = 20;
    s.winner = winner;
    s.penScoreMissPositions = results;
    s.score = target;
    return s;
}

// Each entry as "type turn score1-score2".
std::vector<std::string> entries(PenaltyShootout& s) {
    std::vector<std::string> out;
    for (const auto& line : *s.getPenaltyWriter().getCommentary().lines)
        out.push_back(line.type + " " + std::to_string(line.turn) + " " + std::to_string(line.score1) + "-" +
                      std::to_string(line.score2));
    return out;
}

TEST(PenaltyShootoutRun, DecidedByAFirstKickStopsBeforeTheSecond) {
    // The first side has missed three in a row: its miss in turn 4 leaves it
    // unable to catch up. A second result of -1 is a kick rightly not taken.
    const std::vector<std::string> expected = {"kostart 1 0-0",  "postkick 1 1-0", "postkick 1 1-1",
                                               "postkick 2 1-1", "postkick 2 1-2", "postkick 3 1-2",
                                               "postkick 3 1-3", "postkick 4 1-3"};
    struct Case {
        int secondResultOfTurn4;
        Words words;
    };
    // After turn 3 the score is 1-3 and the first side could still reach 3; its fourth miss caps
    // it at 2. A 0 or 1 in the second place records a kick after the decision, which adds no entry
    // but does add the error word.
    for (const Case& c : {Case{-1, {}}, Case{0, {"wonWithKicksLeft"}}, Case{1, {"wonWithKicksLeft"}}}) {
        SCOPED_TRACE(c.secondResultOfTurn4);
        PenaltyShootout s = shootout({{1, 1}, {0, 1}, {0, 1}, {0, c.secondResultOfTurn4}}, {3, 1}, 1);
        EXPECT_TRUE(s.runShootout());
        EXPECT_EQ(entries(s), expected);
        EXPECT_EQ(s.getPenaltyWriter().errorWords(), c.words);
        EXPECT_EQ(s.getPenaltyWriter().currentFirstTaker(), 24);  // the losing side kicks first
    }
}

// At 3-0 after three turns the second side has two kicks left and cannot draw level. The seven
// entries are the start and two kicks for each of three turns.
TEST(PenaltyShootoutRun, DecidedByASecondKickWithTurnsLeftIsAnError) {
    PenaltyShootout inTime = shootout({{1, 0}, {1, 0}, {1, 0}}, {3, 0});
    EXPECT_TRUE(inTime.runShootout());
    EXPECT_EQ(entries(inTime).size(), 7u);
    EXPECT_TRUE(inTime.getPenaltyWriter().errorWords().empty());

    PenaltyShootout early = shootout({{1, 0}, {1, 0}, {1, 0}, {1, 1}}, {3, 0});
    EXPECT_TRUE(early.runShootout());
    EXPECT_EQ(entries(early).size(), 7u);  // turn 4 is never played
    EXPECT_EQ(early.getPenaltyWriter().errorWords(), Words{"wonWithKicksLeft"});
}

// Five turns end 5-5. The first side's sixth goal makes it 6-5 but settles nothing until the
// second side has answered; its miss repeats the score in the last entry and ends the run.
TEST(PenaltyShootoutRun, SuddenDeathIsDecidedAfterTheFifthTurn) {
    PenaltyShootout s = shootout({{1, 1}, {1, 1}, {1, 1}, {1, 1}, {1, 1}, {1, 0}}, {6, 5});
    EXPECT_TRUE(s.runShootout());
    const auto lines = entries(s);
    ASSERT_EQ(lines.size(), 13u);
    EXPECT_EQ(lines[11], "postkick 6 6-5");
    EXPECT_EQ(lines[12], "postkick 6 6-5");
    EXPECT_TRUE(s.getPenaltyWriter().errorWords().empty());
}

TEST(PenaltyShootoutRun, AnUndecidedTableIsCheckedAgainstTheTarget) {
    struct Case {
        Pairs results;
        std::array<int, 2> target;
        Words words;
    };
    // The first table ends level and is reported although 5-5 matches its target. The second ends
    // 1-2, which agrees with {2, 1}. The third ends 2-1 against {4, 3}, so both numbers are wrong.
    const std::vector<Case> cases = {
        {{{1, 1}, {1, 1}, {1, 1}, {1, 1}, {1, 1}}, {5, 5}, {"scoresTied"}},
        // Larger score first whichever side has it.
        {{{0, 1}, {1, 1}}, {2, 1}, {}},
        {{{1, 1}, {1, 0}}, {4, 3}, {"winningScoreWrong", "losingScoreWrong"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.results.size());
        QuietLog quiet;
        PenaltyShootout s = shootout(c.results, c.target);
        EXPECT_FALSE(s.runShootout());
        // With no decision to cut the run short, both kicks of each turn are written after the
        // start entry: 11 entries for five turns, 5 for two.
        EXPECT_EQ(entries(s).size(), 1 + 2 * c.results.size());
        EXPECT_EQ(s.getPenaltyWriter().errorWords(), c.words);
    }
}

TEST(PenaltyShootoutRun, ASecondRunCarriesOnTheSameReport) {
    PenaltyShootout s = shootout({{1, 0}, {1, 0}, {1, 0}, {1, 1}}, {3, 0});
    // Taken before either run, this copy still sees all 14 entries at the end, because its lines
    // are shared with the writer.
    const auto report = s.getPenaltyWriter().getCommentary();
    s.runShootout();
    s.runShootout();
    const auto lines = entries(s);
    ASSERT_EQ(lines.size(), 14u);
    // Entries 0 to 6 belong to the first run. The second starts again from turn 1 at 0-0, but its
    // entries and error words are added to those already there.
    EXPECT_EQ(lines[7], "kostart 1 0-0");
    EXPECT_EQ(report.lines->size(), 14u);
    EXPECT_EQ(s.getPenaltyWriter().errorWords(), (Words{"wonWithKicksLeft", "wonWithKicksLeft"}));
}

}  // namespace
}  // namespace ME
