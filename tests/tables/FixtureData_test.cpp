// The league schedules: their round-robin shape over every schedule, the
// matchdays the rules and literal lists fix, and the lookup with its logged
// stand-ins.
#include "tables/FixtureData.h"

#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

using Schedule = FixtureData::Schedule;
using Matchday = FixtureData::Matchday;

// The schedule is held by reference, so the tests look at the stored schedule itself and not at a
// copy. That matters where storage addresses are compared.
struct Shape {
    const char* name;
    const Schedule& schedule;
    int teams;
    int rounds;
    int matchesPerDay;
};

// Every stored schedule with the shape it must have.
const std::vector<Shape>& Shapes() {
    // Built on the first call and kept for the later ones. A schedule missing from this list is
    // left out of the shape, later-round and storage tests.
    static const std::vector<Shape> shapes{
        {"2_2", FixtureData::g_fixturedata2_2, 2, 2, 1},
        {"4_1", FixtureData::g_fixturedata4_1, 4, 1, 2},
        {"4_2", FixtureData::g_fixturedata4_2, 4, 2, 2},
        {"5_2", FixtureData::g_fixturedata5_2, 5, 2, 2},
        {"8_2", FixtureData::g_fixturedata8_2, 8, 2, 4},
        {"8_4", FixtureData::g_fixturedata8_4, 8, 4, 4},
        {"10_2", FixtureData::g_fixturedata10_2, 10, 2, 5},
        {"12_2", FixtureData::g_fixturedata12_2, 12, 2, 6},
        {"14_2", FixtureData::g_fixturedata14_2, 14, 2, 7},
        {"16_2", FixtureData::g_fixturedata16_2, 16, 2, 8},
        {"18_2", FixtureData::g_fixturedata18_2, 18, 2, 9},
        {"20_2", FixtureData::g_fixturedata20_2, 20, 2, 10},
        {"22_2", FixtureData::g_fixturedata22_2, 22, 2, 11},
        {"24_2", FixtureData::g_fixturedata24_2, 24, 2, 12},
        {"10_3", FixtureData::g_fixturedata10_3, 10, 3, 5},
        {"12_3", FixtureData::g_fixturedata12_3, 12, 3, 6},
        {"10_4", FixtureData::g_fixturedata10_4, 10, 4, 5},
    };
    return shapes;
}

// Matchdays of one round: n - 1 for an even count, 5 for five teams.
int DaysPerRound(int teams) { return teams % 2 == 0 ? teams - 1 : teams; }

// "7-0, 5-2" as a matchday.
Matchday Day(std::vector<std::pair<int, int>> matches) {
    // A match is a pair of team numbers counted from 0, with the home side at index 0 and the away
    // side at index 1.
    Matchday day;
    for (auto [home, away] : matches) day.push_back({home, away});
    return day;
}

// Swaps the sides of each match but keeps the matches in their order, because matchdays are
// compared position by position: 7-0, 5-2 becomes 0-7, 2-5.
Matchday Exchanged(const Matchday& day) {
    Matchday swapped;
    for (const auto& match : day) swapped.push_back({match[1], match[0]});
    return swapped;
}

}  // namespace

// Counts each pairing by home and away side over the whole schedule, then checks the counts for
// every pair of teams. The sizes are checked first, so a schedule of the wrong length stops the
// test before the counts are read.
TEST(FixtureSchedules, EveryScheduleIsARoundRobinOfItsRounds) {
    for (const Shape& s : Shapes()) {
        SCOPED_TRACE(s.name);
        const int perRound = DaysPerRound(s.teams);
        // Ten teams over three rounds need 9 * 3 = 27 matchdays; five teams over two rounds need 5
        // * 2 = 10, as one team rests on each.
        ASSERT_EQ(s.schedule.size(), static_cast<std::size_t>(perRound * s.rounds));
        std::map<std::pair<int, int>, int> ordered;
        std::map<int, int> homes;
        for (const Matchday& day : s.schedule) {
            ASSERT_EQ(day.size(), static_cast<std::size_t>(s.matchesPerDay));
            // Starts empty for each matchday, so a failed insert means a team plays twice on that
            // day. With an even number of teams and half as many matches, no repeats also means
            // that nobody is left out.
            std::set<int> playing;
            for (const auto& match : day) {
                for (int side : match) {
                    ASSERT_GE(side, 0);
                    ASSERT_LT(side, s.teams);
                    EXPECT_TRUE(playing.insert(side).second) << "team " << side << " twice on a matchday";
                }
                ++ordered[{match[0], match[1]}];
                ++homes[match[0]];
            }
        }
        // Looking up a pairing that never occurred adds it with a count of 0, so a missing match
        // shows up as a wrong sum. This is why the map is captured by reference and is not const.
        const auto times = [&ordered](int home, int away) { return ordered[std::make_pair(home, away)]; };
        for (int a = 0; a < s.teams; ++a) {
            for (int b = a + 1; b < s.teams; ++b) {
                // Counts both venues together, since an odd number of rounds cannot split evenly:
                // over three rounds a pair meets twice at one side's ground and once at the
                // other's.
                EXPECT_EQ(times(a, b) + times(b, a), s.rounds) << a << " v " << b;
                if (s.rounds == 2) {
                    EXPECT_EQ(times(a, b), 1) << a << "-" << b;
                    EXPECT_EQ(times(b, a), 1) << b << "-" << a;
                }
            }
            if (s.rounds == 2) {
                // One home match against each opponent, so 19 in a 20-team league.
                EXPECT_EQ(homes[a], s.teams - 1) << "home matches of " << a;
            }
        }
    }
}

// The return round exchanges home and away of the first round matchday by
// matchday (the 22-team one plays the first round backwards); further rounds
// repeat the first ones unchanged.
TEST(FixtureSchedules, LaterRoundsFollowTheFirst) {
    // Takes the first round as given and derives the rest from it, so a mistake in the first round
    // itself is left to the shape and listed-matchday tests.
    for (const Shape& s : Shapes()) {
        if (s.rounds < 2) continue;
        SCOPED_TRACE(s.name);
        const std::size_t n = static_cast<std::size_t>(DaysPerRound(s.teams));
        for (std::size_t d = 0; d < n; ++d) {
            // With 22 teams n is 21: at d = 0 matchday 22 mirrors matchday 21, and at d = 20
            // matchday 42 mirrors matchday 1. The other schedules mirror matchday d + 1 directly.
            const std::size_t from = s.teams == 22 ? n - 1 - d : d;
            EXPECT_EQ(s.schedule[n + d], Exchanged(s.schedule[from])) << "matchday " << n + d + 1;
        }
        // Steps back two whole rounds, which keeps home and away as they were. For ten teams n is
        // 9, so matchday 19 repeats matchday 1 and matchday 28 repeats matchday 10. A two-round
        // schedule ends before this loop begins.
        for (std::size_t d = 2 * n; d < s.schedule.size(); ++d)
            EXPECT_EQ(s.schedule[d], s.schedule[d - 2 * n]) << "matchday " << d + 1;
    }
    // The second schedule must not be the longer one, or the copied range would run past the end
    // of the first.
    const auto prefix = [](const Schedule& longer, const Schedule& shorter) {
        return Schedule(longer.begin(), longer.begin() + static_cast<long>(shorter.size())) == shorter;
    };
    EXPECT_TRUE(prefix(FixtureData::g_fixturedata4_2, FixtureData::g_fixturedata4_1));
    EXPECT_TRUE(prefix(FixtureData::g_fixturedata8_4, FixtureData::g_fixturedata8_2));
    EXPECT_TRUE(prefix(FixtureData::g_fixturedata10_3, FixtureData::g_fixturedata10_2));
    EXPECT_TRUE(prefix(FixtureData::g_fixturedata10_4, FixtureData::g_fixturedata10_2));
    EXPECT_TRUE(prefix(FixtureData::g_fixturedata12_3, FixtureData::g_fixturedata12_2));
}

TEST(FixtureSchedules, MatchdaysAsListed) {
    struct Case {
        const char* what;
        const Schedule& schedule;
        int matchday;  // from 1
        Matchday expected;
    };
    // The order of the matches within a day counts as well as the pairings. Some entries pin the
    // joins between rounds: for ten teams over four rounds, matchday 19 equals matchday 1 and
    // matchday 28 is the same day with the sides exchanged.
    const std::vector<Case> cases{
        {"2 teams", FixtureData::g_fixturedata2_2, 2, Day({{1, 0}})},
        {"4 teams, 1 round", FixtureData::g_fixturedata4_1, 2, Day({{3, 0}, {1, 2}})},
        {"4 teams, 2 rounds", FixtureData::g_fixturedata4_2, 6, Day({{0, 2}, {3, 1}})},
        {"5 teams", FixtureData::g_fixturedata5_2, 2, Day({{3, 0}, {4, 2}})},
        {"5 teams", FixtureData::g_fixturedata5_2, 10, Day({{1, 2}, {4, 3}})},
        {"8 teams", FixtureData::g_fixturedata8_2, 1, Day({{7, 0}, {5, 2}, {3, 4}, {1, 6}})},
        {"8 teams", FixtureData::g_fixturedata8_2, 2, Day({{0, 5}, {2, 3}, {4, 1}, {6, 7}})},
        {"8 teams", FixtureData::g_fixturedata8_2, 3, Day({{2, 0}, {4, 5}, {6, 3}, {1, 7}})},
        {"8 teams", FixtureData::g_fixturedata8_2, 4, Day({{7, 2}, {0, 4}, {5, 6}, {3, 1}})},
        {"8 teams", FixtureData::g_fixturedata8_2, 5, Day({{4, 2}, {6, 0}, {1, 5}, {3, 7}})},
        {"8 teams", FixtureData::g_fixturedata8_2, 6, Day({{7, 4}, {2, 6}, {0, 1}, {5, 3}})},
        {"8 teams", FixtureData::g_fixturedata8_2, 7, Day({{6, 4}, {1, 2}, {3, 0}, {5, 7}})},
        {"10 teams", FixtureData::g_fixturedata10_2, 1, Day({{9, 0}, {7, 2}, {5, 4}, {3, 6}, {1, 8}})},
        {"10 teams", FixtureData::g_fixturedata10_2, 2, Day({{0, 7}, {2, 5}, {4, 3}, {6, 1}, {8, 9}})},
        {"10 teams", FixtureData::g_fixturedata10_2, 3, Day({{2, 0}, {4, 7}, {6, 5}, {8, 3}, {1, 9}})},
        {"10 teams, 4 rounds", FixtureData::g_fixturedata10_4, 19, Day({{9, 0}, {7, 2}, {5, 4}, {3, 6}, {1, 8}})},
        {"10 teams, 4 rounds", FixtureData::g_fixturedata10_4, 28, Day({{0, 9}, {2, 7}, {4, 5}, {6, 3}, {8, 1}})},
        {"22 teams", FixtureData::g_fixturedata22_2, 1,
         Day({{0, 21}, {1, 20}, {2, 19}, {3, 18}, {4, 17}, {5, 16}, {6, 15}, {7, 14}, {8, 13}, {9, 12}, {10, 11}})},
        {"22 teams", FixtureData::g_fixturedata22_2, 2,
         Day({{21, 11}, {12, 10}, {13, 9}, {14, 8}, {15, 7}, {16, 6}, {17, 5}, {18, 4}, {19, 3}, {20, 2}, {0, 1}})},
        {"22 teams", FixtureData::g_fixturedata22_2, 3,
         Day({{1, 21}, {2, 0}, {3, 20}, {4, 19}, {5, 18}, {6, 17}, {7, 16}, {8, 15}, {9, 14}, {10, 13}, {11, 12}})},
        {"22 teams", FixtureData::g_fixturedata22_2, 21,
         Day({{10, 21}, {11, 9}, {12, 8}, {13, 7}, {14, 6}, {15, 5}, {16, 4}, {17, 3}, {18, 2}, {19, 1}, {20, 0}})},
        {"22 teams", FixtureData::g_fixturedata22_2, 22,
         Day({{21, 10}, {9, 11}, {8, 12}, {7, 13}, {6, 14}, {5, 15}, {4, 16}, {3, 17}, {2, 18}, {1, 19}, {0, 20}})},
        {"22 teams", FixtureData::g_fixturedata22_2, 42,
         Day({{21, 0}, {20, 1}, {19, 2}, {18, 3}, {17, 4}, {16, 5}, {15, 6}, {14, 7}, {13, 8}, {12, 9}, {11, 10}})},
        {"24 teams", FixtureData::g_fixturedata24_2, 46,
         Day({{20, 22}, {18, 1}, {16, 3}, {14, 5}, {12, 7}, {10, 9}, {8, 11}, {6, 13}, {4, 15}, {2, 17}, {0, 19},
              {23, 21}})},
    };
    for (const Case& c : cases) {
        // Fatal because the next line indexes without a bounds check; matchday 28 reads index 27.
        ASSERT_LE(static_cast<std::size_t>(c.matchday), c.schedule.size()) << c.what;
        EXPECT_EQ(c.schedule[static_cast<std::size_t>(c.matchday - 1)], c.expected)
            << c.what << ", matchday " << c.matchday;
    }
}

TEST(FixtureSchedules, FiveTeamsLeaveOneIdleEachMatchdayInTurn) {
    // The resting team by matchday. The five-day sequence comes twice because the return round
    // changes the venues and not the pairings.
    const std::vector<int> idle{4, 1, 2, 3, 0, 4, 1, 2, 3, 0};
    const Schedule& s = FixtureData::g_fixturedata5_2;
    ASSERT_EQ(s.size(), idle.size());
    for (std::size_t d = 0; d < s.size(); ++d) {
        // Begins with all five teams and strikes out those that play: matchday 2 is 3-0 and 4-2,
        // which leaves team 1. Comparing the whole set also catches a day on which two teams rest.
        std::set<int> resting{0, 1, 2, 3, 4};
        for (const auto& match : s[d]) {
            resting.erase(match[0]);
            resting.erase(match[1]);
        }
        EXPECT_EQ(resting, std::set<int>{idle[d]}) << "matchday " << d + 1;
    }
}

// Schedules built from others hold copies: no matchday's storage is shared
// with another, in the same schedule or another one.
TEST(FixtureSchedules, NoTwoMatchdaysShareStorage) {
    // Collects the address of each matchday's elements. All the schedules stay alive during the
    // test, so two equal addresses mean shared storage, and the set then ends up smaller than the
    // number of days.
    std::set<const void*> seen;
    std::size_t days = 0;
    for (const Shape& s : Shapes()) {
        for (const Matchday& day : s.schedule) {
            ++days;
            seen.insert(day.data());
        }
    }
    EXPECT_EQ(seen.size(), days);
}

TEST(FixtureLookup, PicksByRoundsThenTeamsAndLogsEveryStandIn) {
    struct Case {
        int teams;
        int rounds;
        const Schedule& expected;
        bool logged;
    };
    const std::vector<Case> cases{
        {4, 1, FixtureData::g_fixturedata4_1, false},
        {10, 1, FixtureData::g_fixturedata4_1, true},
        {2, 2, FixtureData::g_fixturedata2_2, false},
        {4, 2, FixtureData::g_fixturedata4_2, false},
        {8, 2, FixtureData::g_fixturedata8_2, false},
        {10, 2, FixtureData::g_fixturedata10_2, false},
        {12, 2, FixtureData::g_fixturedata12_2, false},
        {14, 2, FixtureData::g_fixturedata14_2, false},
        {16, 2, FixtureData::g_fixturedata16_2, false},
        {18, 2, FixtureData::g_fixturedata18_2, false},
        {20, 2, FixtureData::g_fixturedata20_2, false},
        {22, 2, FixtureData::g_fixturedata22_2, false},
        {24, 2, FixtureData::g_fixturedata24_2, false},
        {5, 2, FixtureData::g_fixturedata20_2, true},
        {6, 2, FixtureData::g_fixturedata20_2, true},
        {10, 3, FixtureData::g_fixturedata10_3, false},
        {12, 3, FixtureData::g_fixturedata12_3, false},
        {8, 3, FixtureData::g_fixturedata10_3, true},
        {8, 4, FixtureData::g_fixturedata8_4, false},
        {10, 4, FixtureData::g_fixturedata10_4, false},
        {12, 4, FixtureData::g_fixturedata10_4, true},
        {20, 0, FixtureData::g_fixturedata20_2, true},
        {20, 5, FixtureData::g_fixturedata20_2, true},
        {4, -1, FixtureData::g_fixturedata20_2, true},
    };
    for (const Case& c : cases) {
        // Made anew before each lookup, so the lines compared below belong to this case alone.
        ErrorLog errors;
        const Schedule& got = FixtureData::GetFixtureArray(c.teams, c.rounds);
        // Compares addresses: the lookup has to return the stored schedule itself, and an equal
        // copy would fail.
        EXPECT_EQ(&got, &c.expected) << c.teams << " teams, " << c.rounds << " rounds";
        const std::vector<std::string> expectedLines =
            c.logged ? std::vector<std::string>{"getfixturearray() - could not get a valid fixture data for " +
                                                std::to_string(c.teams) + " teams playing " +
                                                std::to_string(c.rounds) + " rounds!"}
                     : std::vector<std::string>{};
        EXPECT_EQ(errors.lines, expectedLines) << c.teams << " teams, " << c.rounds << " rounds";
    }
    ErrorLog errors;
    // A negative team count still yields a schedule, the same object both times. Each of the two
    // calls logs its own line, hence the two identical lines expected below; a message logged just
    // once would fail.
    EXPECT_EQ(&FixtureData::GetFixtureArray(-3, 2), &FixtureData::GetFixtureArray(-3, 2));
    EXPECT_EQ(errors.lines, std::vector<std::string>(
                                2, "getfixturearray() - could not get a valid fixture data for -3 teams playing 2 rounds!"));
}
