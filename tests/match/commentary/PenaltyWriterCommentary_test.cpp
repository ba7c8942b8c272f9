/*
 * Drives a shoot-out writer by hand through its callbacks and checks the entries, error words and
 * summary text that come out. After init has set the two sides, a turn start sets the current turn
 * and takers, and each kick callback appends an entry stamped with that turn and the scores passed
 * in. The entries sit in one list that the writer shares with the records it hands out, so results
 * are read through getCommentary. The score check and the summary take their scores as arguments
 * and need no sides.
 */
#include "match/commentary/PenaltyWriterCommentary.h"

#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace ME {
namespace {

using Writer = PenaltyWriterCommentary;
using Pairs = std::vector<std::array<int, 2>>;

// Winning side: club 10, keeper 1, takers 11, 12, 13; losing side: club 20,
// keeper 2, takers 21, 22, 23.
void initSides(Writer& writer, int winner) {
    // Only the kicking order varies between tests; the ids all differ, so a swapped club, keeper
    // or taker cannot pass by chance.
    writer.init({11, 12, 13}, {21, 22, 23}, 1, 2, winner, 10, 20, {}, 0, 1);
}

TEST(PenaltyWriterSides, KickingOrderDecidesWhichSideIsFirst) {
    struct Case {
        int winner;
        int firstClub, secondClub, firstKeeper, secondKeeper, firstTaker2, secondTaker2;
    };
    // Any winner other than 0 means the winning side kicks second.
    for (const Case& c : {Case{0, 10, 20, 2, 1, 12, 22}, Case{1, 20, 10, 1, 2, 22, 12}, Case{7, 20, 10, 1, 2, 22, 12}}) {
        SCOPED_TRACE(c.winner);
        Writer writer;
        initSides(writer, c.winner);
        // Turns count from 1 and pick the taker one place lower in each list: turn 2 gives index
        // 1, so 12 and 22.
        writer.penTurnStartCallback(2, 0, 0);
        EXPECT_EQ(writer.firstClub(), c.firstClub);
        EXPECT_EQ(writer.secondClub(), c.secondClub);
        // Each side's keeper is the one who faces its kicks: the other side's.
        EXPECT_EQ(writer.firstSideKeeper(), c.firstKeeper);
        EXPECT_EQ(writer.secondSideKeeper(), c.secondKeeper);
        EXPECT_EQ(writer.currentTurn(), 2);
        EXPECT_EQ(writer.currentFirstTaker(), c.firstTaker2);
        EXPECT_EQ(writer.currentSecondTaker(), c.secondTaker2);
    }
}

TEST(PenaltyWriterEntries, KickOffOnTurnOneThenOneEntryAfterEveryKick) {
    Writer writer;
    initSides(writer, 0);
    writer.penTurnStartCallback(1, 0, 0);
    writer.penAfterFirstCallback(1, 0);
    writer.penAfterSecondCallback(1, 1);
    writer.penTurnStartCallback(2, 1, 1);
    writer.penAfterFirstCallback(1, 1);
    writer.penAfterSecondCallback(1, 2);

    const auto& lines = *writer.getCommentary().lines;
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0].type, "kostart");
    EXPECT_FALSE(lines[0].text.has_value());
    EXPECT_EQ(lines[0].turn, 1);
    // Each row is turn, score1, score2. The turn is the one last started and the scores are those
    // passed to the kick callback, so the third kick, penAfterFirstCallback(1, 1) after turn 2
    // began, gives {2, 1, 1}.
    const std::array<std::array<int, 3>, 4> afterKicks = {{{1, 1, 0}, {1, 1, 1}, {2, 1, 1}, {2, 1, 2}}};
    for (std::size_t i = 0; i < afterKicks.size(); ++i) {
        SCOPED_TRACE(i);
        const auto& entry = lines[i + 1];
        EXPECT_EQ(entry.type, "postkick");
        EXPECT_EQ(entry.text, "&nbsp;");
        EXPECT_EQ(entry.turn, afterKicks[i][0]);
        EXPECT_EQ(entry.score1, afterKicks[i][1]);
        EXPECT_EQ(entry.score2, afterKicks[i][2]);
        // The second side's kick is recorded at position 0 like the first's.
        EXPECT_EQ(entry.pos, 0);
        EXPECT_EQ(entry.club + entry.team + entry.p1 + entry.k, 0);
    }
}

TEST(PenaltyWriterEntries, KickOffCarriesTheScoresItIsGiven) {
    Writer writer;
    initSides(writer, 0);
    writer.penTurnStartCallback(1, 2, 3);
    const auto& lines = *writer.getCommentary().lines;
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].score1, 2);
    EXPECT_EQ(lines[0].score2, 3);
}

// init replaces the sides but clears neither the entries nor the error words. Two turn-one starts
// and one kick make three entries; the early-win call before the second init adds a word, which is
// kept, but no entry.
TEST(PenaltyWriterEntries, AnotherInitCarriesOnWithTheSameLists) {
    Writer writer;
    initSides(writer, 0);
    writer.penTurnStartCallback(1, 0, 0);
    writer.penWonEarlyError(1, 0, {});
    initSides(writer, 1);
    writer.penTurnStartCallback(1, 0, 0);
    writer.penAfterFirstCallback(0, 0);
    EXPECT_EQ(writer.getCommentary().lines->size(), 3u);
    EXPECT_EQ(writer.errorWords(), std::vector<std::string>{"wonWithKicksLeft"});
}

TEST(PenaltyWriterEntries, ATurnBeyondATakerListIsLoggedAndHasNoTaker) {
    ErrorLog log;
    Writer writer;
    // The lists differ in length: turn 2 finds 12 in the first and runs past the end of the
    // second, so only that side gets noTaker and a log line.
    writer.init({11, 12}, {21}, 1, 2, 0, 10, 20, {}, 0, 1);
    writer.penTurnStartCallback(2, 1, 1);
    EXPECT_EQ(writer.currentFirstTaker(), 12);
    EXPECT_EQ(writer.currentSecondTaker(), Writer::noTaker);
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_TRUE(log.mentions("second side has no taker for turn 2"));
    // The turn goes on being reported.
    EXPECT_EQ(writer.currentTurn(), 2);
    writer.penAfterFirstCallback(2, 1);
    EXPECT_EQ(writer.getCommentary().lines->size(), 1u);
}

TEST(PenaltyWriterReport, RecordsShareTheWritersList) {
    Writer writer;
    initSides(writer, 0);
    const Writer::shootoutData first = writer.getCommentary();
    const Writer::shootoutData second = writer.getCommentary();
    EXPECT_EQ(first.type, "pen");
    EXPECT_FALSE(first.team.has_value());
    EXPECT_EQ(first.firstClub, 0);
    EXPECT_EQ(first.secondClub, 0);
    writer.penTurnStartCallback(1, 0, 0);
    EXPECT_EQ(first.lines->size(), 1u);
    EXPECT_EQ(second.lines.get(), first.lines.get());
}

TEST(PenaltyWriterReport, ARecordKeepsItsLinesAfterTheWriterIsGone) {
    Writer::shootoutData report;
    // A default-made record already has an empty list of its own, so lines can be dereferenced
    // before any writer fills it.
    EXPECT_TRUE(report.lines->empty());
    {
        Writer writer;
        initSides(writer, 0);
        writer.penTurnStartCallback(1, 0, 0);
        report = writer.getCommentary();
    }
    ASSERT_EQ(report.lines->size(), 1u);
    EXPECT_EQ(report.lines->front().type, "kostart");
}

TEST(PenaltyWriterScoreCheck, EachMismatchAddsItsWordInOrder) {
    struct Case {
        int winning, losing;
        std::array<int, 2> target;
        std::vector<std::string> words;
    };
    // The words come in a fixed order (tie, winning score, losing score) and the target is
    // {winning, losing}. For 2-2 against {4, 1} all three apply. A tie is reported even where both
    // scores match the target, as in the first row.
    const std::vector<Case> cases = {
        {3, 3, {3, 3}, {"scoresTied"}},
        {4, 3, {4, 3}, {}},
        {5, 2, {4, 3}, {"winningScoreWrong", "losingScoreWrong"}},
        {2, 2, {4, 1}, {"scoresTied", "winningScoreWrong", "losingScoreWrong"}},
        {4, 2, {4, 3}, {"losingScoreWrong"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.winning) + "-" + std::to_string(c.losing));
        QuietLog quiet;
        Writer writer;
        writer.penCheckScore(c.winning, c.losing, c.target, {}, 0);
        EXPECT_EQ(writer.errorWords(), c.words);
    }
}

TEST(PenaltyWriterScoreCheck, AFailedCheckLogsEveryWordOfTheList) {
    ErrorLog log;
    Writer writer;
    // The early-win call only stores its word. The log stays empty until a check fails, and that
    // check then prints the whole list, so the older word comes out before the new scoresTied.
    writer.penWonEarlyError(3, 1, {});
    writer.penCheckScore(4, 3, {4, 3}, {}, 0);
    EXPECT_TRUE(log.lines.empty());  // the check found nothing: no pass over the list

    writer.penCheckScore(3, 3, {3, 3}, {}, 0);
    EXPECT_EQ(writer.errorWords(), (std::vector<std::string>{"wonWithKicksLeft", "scoresTied"}));
    EXPECT_EQ(log.lines, (std::vector<std::string>{"Penalty shoot-out check: wonWithKicksLeft",
                                                   "Penalty shoot-out check: scoresTied"}));
}

TEST(PenaltyWriterSummary, WinnerScoreShotsThenOneLinePerTurn) {
    const Writer writer;
    // Shots are counted per column over the turns, skipping -1: with {1, 0}, {1, 0}, {0, -1} the
    // first side has 3 and the second 2. The score is printed as passed.
    EXPECT_EQ(writer.displayPenData({4, 3}, {{1, 1}, {1, 0}}, 1),
              "Winner: 1\nScore :4-3\nNum Shots: 2/2\n\n1  1\n1  0");
    // A kick not taken is printed as -1 and is not counted as a shot.
    EXPECT_EQ(writer.displayPenData({2, 0}, {{1, 0}, {1, 0}, {0, -1}}, 0),
              "Winner: 0\nScore :2-0\nNum Shots: 3/2\n\n1  0\n1  0\n0  -1");
    EXPECT_EQ(writer.displayPenData({0, 0}, {}, 0), "Winner: 0\nScore :0-0\nNum Shots: 0/0\n");
}

}  // namespace
}  // namespace ME
