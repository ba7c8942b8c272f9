// The injury catalogue: its rows and their fields, and the ids a length of
// lay-off yields.
#include "tables/InjuriesData.h"

#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

// Ids from closed ranges, in the order given: {{100, 106}, {109, 109}}.
std::vector<std::int32_t> Ids(std::vector<std::pair<int, int>> ranges) {
    // Both ends of a range are included, so {109, 109} gives the single id 109 and {{100, 106},
    // {109, 109}} gives eight ids. Nothing is sorted or merged here, and the tests compare whole
    // vectors, so the ranges must be written in the order the ids are expected.
    std::vector<std::int32_t> ids;
    for (auto [from, to] : ranges)
        for (int id = from; id <= to; ++id) ids.push_back(id);
    return ids;
}

// The catalogue stores its numbers as text. A missing field makes at() throw and a non-numeric one
// makes std::stoi throw, so a malformed row fails the test instead of reading as zero.
int Number(const std::vector<std::string>& row, std::size_t field) { return std::stoi(row.at(field)); }

}  // namespace

TEST(InjuryCatalogue, HoldsTheNinetyFiveKindsInIdOrder) {
    const auto& rows = InjuriesData::g_newInjuries;
    std::vector<std::int32_t> ids;
    for (const auto& entry : rows) ids.push_back(entry.first);
    // 51 + 7 + 9 + 14 + 13 + 1 ids make the 95 of the test's name; 523 stands alone after the gap
    // that follows 512.
    EXPECT_EQ(ids, Ids({{100, 150}, {200, 206}, {300, 308}, {400, 413}, {500, 512}, {523, 523}}));

    std::set<std::string> keys;
    for (const auto& [id, row] : rows) {
        SCOPED_TRACE(id);
        // Ids up to 150 have four fields: name, two day bounds and severity. Higher ids add cause,
        // body height and direction. The check is an ASSERT because the code below indexes by
        // field.
        ASSERT_EQ(row.size(), id <= 150 ? 4u : 7u);
        const std::string& key = row[InjuriesData::NameKey];
        EXPECT_EQ(key.rfind("inj-", 0), 0u);
        for (char c : key) EXPECT_TRUE(std::islower(static_cast<unsigned char>(c)) || c == '-') << key;
        keys.insert(key);
        for (std::size_t f = 1; f < row.size(); ++f) {
            const std::string& text = row[f];
            // An empty field has to stop the test here, since std::stoi would throw on it further
            // down.
            ASSERT_FALSE(text.empty());
            // Allowing digits only also rules out a minus sign, which is why cause and direction
            // need just an upper bound below.
            for (char c : text) EXPECT_TRUE(std::isdigit(static_cast<unsigned char>(c))) << text;
            EXPECT_TRUE(text == "0" || text[0] != '0') << "leading zero: " << text;
        }
        const int min = Number(row, InjuriesData::MinDays), max = Number(row, InjuriesData::MaxDays);
        const int severity = Number(row, InjuriesData::Severity);
        EXPECT_GE(min, 1);
        EXPECT_LE(min, max);
        EXPECT_LE(max, 84);
        EXPECT_GE(severity, 1);
        EXPECT_LE(severity, 5);
        if (row.size() == 7) {
            // For the seven-field rows the hundreds digit of the id is the severity: 305 / 100 = 3
            // and 523 / 100 = 5. Id 206, a tight hamstring of 2 to 3 days, is the one exception
            // with severity 1.
            EXPECT_EQ(severity, id == 206 ? 1 : id / 100);
            EXPECT_LE(Number(row, InjuriesData::Cause), 2);
            EXPECT_GE(Number(row, InjuriesData::BodyHeight), 1);
            EXPECT_LE(Number(row, InjuriesData::BodyHeight), 5);
            EXPECT_LE(Number(row, InjuriesData::Direction), 2);
        }
    }
    EXPECT_EQ(keys.size(), 47u);
}

TEST(InjuryCatalogue, RowsAsListed) {
    using Row = std::vector<std::string>;
    const auto& rows = InjuriesData::g_newInjuries;
    EXPECT_EQ(rows.at(100), (Row{"inj-bruised-heel", "1", "5", "1"}));
    EXPECT_EQ(rows.at(112), (Row{"inj-pulled-calf-muscle", "15", "28", "3"}));
    EXPECT_EQ(rows.at(146), (Row{"inj-head-injury", "3", "3", "1"}));
    EXPECT_EQ(rows.at(147), (Row{"inj-head-injury", "9", "10", "2"}));
    EXPECT_EQ(rows.at(205), (Row{"inj-head-injury", "6", "15", "2", "1", "5", "0"}));
    EXPECT_EQ(rows.at(206), (Row{"inj-tight-hamstring", "2", "3", "1", "2", "3", "2"}));
    EXPECT_EQ(rows.at(305), (Row{"inj-foot-injury", "5", "15", "3", "0", "1", "0"}));
    EXPECT_EQ(rows.at(523), (Row{"inj-damaged-cruciate-ligament", "57", "84", "5", "1", "1", "0"}));
}

// The severities group the day ranges, and every length of 1 to 84 days lies
// in some row.
TEST(InjuryCatalogue, SeveritiesGroupTheRangesAndCoverEveryLength) {
    // Index 0 holds severity 1. Ranges of different severities may overlap: 15 days lies in {6,
    // 15} of severity 2 and in {5, 15} of severity 3.
    const std::vector<std::set<std::pair<int, int>>> bySeverity{
        {{1, 5}, {2, 3}, {3, 3}},
        {{4, 6}, {6, 14}, {6, 15}, {9, 10}},
        {{5, 15}, {15, 21}, {15, 28}},
        {{25, 32}, {29, 48}, {29, 56}},
        {{57, 84}},
    };
    std::vector<std::set<std::pair<int, int>>> seen(5);
    std::set<int> covered;
    for (const auto& [id, row] : InjuriesData::g_newInjuries) {
        const int min = Number(row, InjuriesData::MinDays), max = Number(row, InjuriesData::MaxDays);
        seen.at(static_cast<std::size_t>(Number(row, InjuriesData::Severity) - 1)).insert({min, max});
        for (int d = min; d <= max; ++d) covered.insert(d);
    }
    EXPECT_EQ(seen, bySeverity);
    // 84 distinct lengths with 1 as the lowest and 84 as the highest leave no room for a gap.
    EXPECT_EQ(covered.size(), 84u);
    EXPECT_EQ(*covered.begin(), 1);
    EXPECT_EQ(*covered.rbegin(), 84);
}

TEST(InjuryLookup, ListsTheIdsWhoseRangeHoldsTheLength) {
    // Lengths outside 1 to 84 fall back to id 100. Both ends of a range count: 15 still finds 205
    // (6 to 15) and already finds 112 (15 to 28), while 49 loses 125, 126, 409 and 410, whose
    // ranges end at 48.
    const std::vector<std::pair<std::int32_t, std::vector<std::int32_t>>> cases{
        {0, {100}},
        {-7, {100}},
        {85, {100}},
        {1, Ids({{100, 106}, {109, 109}})},
        {3, Ids({{100, 106}, {109, 109}, {145, 146}, {149, 149}, {206, 206}})},
        {6, Ids({{107, 108}, {110, 111}, {150, 150}, {200, 205}, {305, 308}})},
        {15, Ids({{112, 116}, {205, 205}, {300, 308}})},
        {29, Ids({{117, 129}, {148, 148}, {400, 413}})},
        {48, Ids({{117, 129}, {401, 413}})},
        {49, Ids({{117, 124}, {127, 129}, {401, 408}, {411, 413}})},
        {57, Ids({{130, 144}, {500, 512}, {523, 523}})},
        {84, Ids({{130, 144}, {500, 512}, {523, 523}})},
    };
    for (const auto& [length, expected] : cases)
        EXPECT_EQ(InjuriesData::GetInjuryIDsFromLength(length), expected) << "length " << length;
}
