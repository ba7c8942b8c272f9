// The figures the match statistics record from a runner match's own state
// messages agree with the engine's statistics of that match, seed by seed.
#include "MatchFigures.h"
#include "MatchRun.h"
#include "match/stats/MatchEvent.h"
#include "support/RunnerTrace.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <regex>
#include <stdexcept>
#include <string>
#include <utility>

namespace {

struct Totals {
    int goals = 0, shots = 0, corners = 0, cards = 0;
    std::map<int, int> kinds;
};

// A whole match of the seed and the figures recorded from its messages.
struct Played {
    matchrun::MatchResult result;
    matchrun::MatchFigures figures;
};
// Every match of this program plays with the English texts: the engine keeps
// the first texts it is asked for.
const TranslationTable& englishTexts() {
    static const TranslationTable texts = [] {
        std::string why;
        std::optional<TranslationTable> t = TranslationTable::Load(TEST_DATA_DIR, "en_EN", &why);
        if (!t) throw std::runtime_error(why);
        return std::move(*t);
    }();
    return texts;
}

Played play(int seed, matchrun::FigureRecorder::When when = matchrun::FigureRecorder::When::AfterTheMatch,
            float lengthMinutes = 3.0f) {
    matchrun::RunOptions options;
    options.lengthMinutes = lengthMinutes;
    options.texts = &englishTexts();
    options.seed = seed;
    options.dataFolder = TEST_DATA_DIR;
    options.traceHash = false;
    matchrun::FigureRecorder recorder(options, when);
    Played out;
    out.result = matchrun::playMatch(options);
    out.figures = recorder.Finish();
    return out;
}

// Plays the seed, records its figures from its messages, and compares them
// with the engine's statistics side by side.
void compareSeed(int seed, Totals& totals) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    const Played played = play(seed);
    const matchrun::MatchResult& result = played.result;
    const matchrun::MatchFigures& figures = played.figures;
    ASSERT_TRUE(figures.recorded) << figures.error;
    ASSERT_TRUE(result.finished) << result.stop;
    for (std::size_t side = 0; side < 2; ++side) {
        SCOPED_TRACE(side == 0 ? "home" : "away");
        const matchrun::SideFigures& engine = result.sides[side];
        const matchrun::RecordedSide& recorded = figures.sides[side];
        EXPECT_EQ(recorded.goals, engine.score);
        EXPECT_EQ(recorded.shots, engine.shots);
        EXPECT_EQ(recorded.shotsOnTarget, engine.shotsOnTarget);
        EXPECT_EQ(recorded.corners, engine.corners);
        EXPECT_EQ(recorded.yellowCards, engine.yellowCards);
        EXPECT_EQ(recorded.redCards, engine.redCards);
        totals.goals += engine.score;
        totals.shots += engine.shots;
        totals.corners += engine.corners;
        totals.cards += engine.yellowCards + engine.redCards;
    }
    for (const auto& [kind, n] : figures.eventsByKind) totals.kinds[kind] += n;
    // Both sides' squads are rated.
    ASSERT_EQ(figures.ratings.size(), 32u);
}

TEST(MatchFigures, RecordedFiguresAgreeWithTheEngineOverSeeds1To50) {
    Totals totals;
    for (int seed = 1; seed <= 50; ++seed) compareSeed(seed, totals);
    // The seeds play real matches: the comparison is not one of zeros
    // (these seeds show no card; the next test's do).
    EXPECT_GT(totals.goals, 0);
    EXPECT_GT(totals.shots, totals.goals);
    EXPECT_GT(totals.corners, 0);
    // The kinds of events these matches' states build.
    using stats::MatchEventType;
    for (MatchEventType kind : {MatchEventType::Goal, MatchEventType::Pass, MatchEventType::Tackle, MatchEventType::Shot,
                                MatchEventType::Intercept, MatchEventType::Dribble, MatchEventType::FailedTackle,
                                MatchEventType::Incident}) {
        SCOPED_TRACE(stats::MatchEventTypeName(kind));
        EXPECT_GT(totals.kinds[static_cast<int>(kind)], 0);
    }
}

// Bookings are rare at the default length: the first matches with one, as
// the runner reports them.
TEST(MatchFigures, RecordedCardsAgreeWithTheEngine) {
    const auto booked = testsupport::FindRunnerMatches(
        [](const testsupport::RunnerMatch& m) { return !m.result.at("cards").empty(); }, 2,
        testsupport::RunnerAnswers::ComputerManaged);
    ASSERT_FALSE(booked.empty()) << "no match with a booking";
    Totals totals;
    std::size_t cards = 0;
    for (const testsupport::RunnerMatch& m : booked) {
        compareSeed(m.seed, totals);
        cards += m.result.at("cards").size();
    }
    EXPECT_GE(totals.cards, 1);
    EXPECT_EQ(static_cast<std::size_t>(totals.cards), cards);
}

TEST(MatchFigures, TheReportShowsRatingsToOneDecimalAndTheRecordedFigures) {
    const Played played = play(14);
    const matchrun::MatchResult& result = played.result;
    const matchrun::MatchFigures& figures = played.figures;
    ASSERT_TRUE(figures.recorded) << figures.error;
    const std::regex oneDecimal("[0-9]+\\.[0-9]");
    for (const matchrun::PlayerRating& r : figures.ratings) {
        SCOPED_TRACE(r.number);
        // Starters are rated; the bench who never came on shows "-".
        if (r.number <= 11) {
            EXPECT_TRUE(std::regex_match(r.rating, oneDecimal)) << r.rating;
        } else if (r.subOn.empty()) {
            EXPECT_EQ(r.rating, "-");
        }
    }
    const nlohmann::json j = matchrun::figuresJson(figures);
    EXPECT_EQ(j["sides"]["home"]["shots"], result.sides[0].shots);
    EXPECT_EQ(j["ratings"].size(), 32u);
    const std::string text = matchrun::figuresText(figures);
    EXPECT_NE(text.find("recorded figures"), std::string::npos);
    EXPECT_NE(text.find("player ratings"), std::string::npos);
    EXPECT_NE(text.find(figures.ratings[0].name), std::string::npos);
}

// A client following the match on its own thread takes in the same
// messages as one reading them once the match is over, and records the same:
// the figures and ratings, byte for byte. Seed 3 rolls back at its pauses
// (its rewritten states must replace the held ones), and the longer match
// hands most of its messages over while it plays.
TEST(MatchFigures, AClientFollowingTheMatchRecordsWhatOneReadingItAfterwardsRecords) {
    using When = matchrun::FigureRecorder::When;
    for (auto [seed, length] : {std::pair{3, 3.0f}, std::pair{7, 3.0f}, std::pair{21, 12.0f}}) {
        SCOPED_TRACE("seed " + std::to_string(seed) + ", length " + std::to_string(length));
        const Played after = play(seed, When::AfterTheMatch, length);
        const Played following = play(seed, When::Following, length);
        ASSERT_TRUE(following.figures.recorded) << following.figures.error;
        EXPECT_EQ(matchrun::figuresJson(following.figures).dump(), matchrun::figuresJson(after.figures).dump());
    }
}

}  // namespace
