/*
 * Exercises the free helper functions for lists, dates and text, mostly by comparing a small input
 * with a result worked out by hand. The helpers hold no state between calls except the random
 * choice, which draws from the shared generator and is therefore seeded first. Helpers that change
 * their list are followed by a check of what remains in it.
 */
#include "app/util/Extensions.h"

#include "app/core/Constants.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

using namespace Extensions;

TEST(ExtensionsTest, ListHelpers) {
    std::vector<int> list = {0, 1, 2, 3, 4, 5, 6, 7};
    EXPECT_EQ(Splice(list, 2, 3), (std::vector<int>{2, 3, 4}));
    EXPECT_EQ(list, (std::vector<int>{0, 1, 5, 6, 7}));
    // Index 4 is the last of five elements, so two cannot be taken from there. The call throws
    // before removing anything, as the unchanged size shows.
    EXPECT_THROW(Splice(list, 4, 2), std::out_of_range);
    EXPECT_EQ(list.size(), 5u);

    // Pop takes from the front of the list, not from the back.
    EXPECT_EQ(Pop(list), 0);
    EXPECT_EQ(list.front(), 1);
    std::vector<int> empty;
    try {
        Pop(empty);
        FAIL();
    } catch (const std::out_of_range& e) {
        EXPECT_STREQ(e.what(), "Trying to pop from an empty list");
    }

    EXPECT_EQ(Slice(std::vector<int>{1, 2, 3, 4}, 1, 2), (std::vector<int>{2, 3}));
    // Unlike Splice, Slice accepts a count that runs past the end: five are asked for from index 3
    // and the single one left is returned. A start beyond the end gives an empty list.
    EXPECT_EQ(Slice(std::vector<int>{1, 2, 3, 4}, 3, 5), (std::vector<int>{4}));
    EXPECT_TRUE(Slice(std::vector<int>{1, 2}, 5, 1).empty());
    EXPECT_EQ(SliceRow(std::vector<std::vector<int>>{{1, 2}, {3, 4}, {5, 6}}, 1), (std::vector<int>{2, 4, 6}));
    EXPECT_TRUE(WithinRange(5, 5, 5));
    EXPECT_FALSE(WithinRange(6, 5, 5));
}

TEST(ExtensionsTest, RandomElementCanChooseEveryElement) {
    // The last element used never to be chosen.
    Random::InitState(11);
    const std::vector<std::string> list = {"first", "middle", "last"};
    std::set<std::string> chosen;
    // With three elements and 200 draws, an even choice would practically never miss one. The
    // fixed seed makes the draws repeat from run to run.
    for (int i = 0; i < 200; ++i) chosen.insert(RandomElement(list));
    EXPECT_EQ(chosen, (std::set<std::string>{"first", "middle", "last"}));
    EXPECT_EQ(RandomElement(std::vector<int>{42}), 42);
    EXPECT_THROW(RandomElement(std::vector<int>{}), std::out_of_range);
}

TEST(ExtensionsTest, DistinctByIsLazyAndEveryWalkStartsAfresh) {
    const std::vector<std::pair<int, char>> items = {{1, 'a'}, {2, 'b'}, {1, 'c'}, {3, 'd'}, {2, 'e'}};
    int keysAsked = 0;
    // The counter shows when the key function runs: not while the range is built, and once to
    // reach the first element.
    auto distinct = DistinctBy(items, [&](const std::pair<int, char>& p) {
        ++keysAsked;
        return p.first;
    });
    EXPECT_EQ(keysAsked, 0);
    auto it = distinct.begin();
    EXPECT_EQ((*it).second, 'a');
    EXPECT_EQ(keysAsked, 1);
    // The keys come as 1, 2, 1, 3, 2, so a, b and d are kept. The second walk would be empty if
    // the keys already seen were remembered by the range and not by the walk.
    for (int walk = 0; walk < 2; ++walk) {
        std::string kept;
        for (const auto& p : distinct) kept += p.second;
        EXPECT_EQ(kept, "abd");
    }
}

TEST(ExtensionsTest, WeeksAndEpochSeconds) {
    // 2023 begins on a Sunday, 2022 on a Saturday.
    EXPECT_EQ(GetWeekOfYear(DateTime(2023, 1, 1)), 1);
    // Weeks start on Sunday and week 1 is the one holding 1 January, however short. 8 January 2023
    // is a Sunday and opens week 2.
    EXPECT_EQ(GetWeekOfYear(DateTime(2023, 1, 8)), 2);
    EXPECT_EQ(GetWeekOfYear(DateTime(2022, 1, 1)), 1);
    // Week 1 of 2022 is a single Saturday, so the next day is already in week 2. This short first
    // week is also why the year ends in week 53.
    EXPECT_EQ(GetWeekOfYear(DateTime(2022, 1, 2)), 2);
    EXPECT_EQ(GetWeekOfYear(DateTime(2022, 12, 31)), 53);
    for (int month = 1; month <= 12; ++month) EXPECT_EQ(GetWeekOfMonth(DateTime(2024, month, 1)), 1) << month;
    // The Sundays of this month are the 1st, 8th, 15th, 22nd and 29th, so the 31st falls in week
    // 5.
    EXPECT_EQ(GetWeekOfMonth(DateTime(2023, 1, 31)), 5);

    const DateTime t(2023, 11, 14, 22, 13, 20);
    EXPECT_EQ(GetEpochSecondsLong(t), 1700000000);
    EXPECT_EQ(GetEpochSeconds(t), 1700000000);
    // Beyond 2038 the 32-bit form keeps the low bits.
    EXPECT_EQ(GetEpochSecondsLong(DateTime(2040, 1, 1)), 2208988800);
    // Taking 2^32 away gives the wrapped value, -2085978496.
    EXPECT_EQ(GetEpochSeconds(DateTime(2040, 1, 1)), static_cast<std::int32_t>(2208988800 - 4294967296));
    const DateTime back = FromEpochSeconds(DateTime(), 1700000000);
    EXPECT_EQ(back, t);
    EXPECT_EQ(back.Kind(), DateTimeKind::Utc);
}

TEST(ExtensionsTest, RoundingToASpan) {
    const TimeSpan quarter = TimeSpan::FromMinutes(15);
    const DateTime hour(2024, 3, 10, 9, 0, 0);
    const DateTime half = hour + TimeSpan::FromSeconds(7 * 60 + 30);
    // TimeSpan(1) is one tick. The switch to the upper quarter comes one tick before the exact
    // middle at 7:30, so one tick less still rounds up and two ticks less round down.
    EXPECT_EQ(Round(half - TimeSpan(1), quarter), hour + quarter);
    EXPECT_EQ(Round(half - TimeSpan(2), quarter), hour);
    EXPECT_EQ(Floor(hour + TimeSpan::FromMinutes(14), quarter), hour);
    EXPECT_EQ(Ceil(hour + TimeSpan(1), quarter), hour + quarter);
    EXPECT_EQ(Ceil(hour, quarter), hour);
    // The result does not carry over the kind of its input: a UTC time comes back as Unspecified.
    EXPECT_EQ(Round(DateTime(2024, 3, 10, 9, 0, 0, 0, DateTimeKind::Utc), quarter).Kind(), DateTimeKind::Unspecified);
    // A zero span has no multiples to round to, so it is refused with an exception.
    EXPECT_THROW(Round(hour, TimeSpan()), std::invalid_argument);
}

TEST(ExtensionsTest, TextHelpers) {
    EXPECT_EQ(FirstLetterToUpperCaseOrConvertNullToEmptyString(std::nullopt), "");
    EXPECT_EQ(FirstLetterToUpperCaseOrConvertNullToEmptyString(std::string()), "");
    EXPECT_EQ(FirstLetterToUpperCaseOrConvertNullToEmptyString(std::string("gold")), "Gold");
    EXPECT_EQ(FirstLetterToUpperCaseOrConvertNullToEmptyString(std::string("Gold")), "Gold");

    // A kept character comes back unchanged and a dropped one as 0. The plain question mark is
    // dropped too, as are the joiner and variation selector that only modify emoji.
    for (char32_t kept : {U'a', U'Z', U'1', U' ', U'é', U'ß', U'中'}) EXPECT_EQ(CheckForEmoji(kept), kept);
    for (char32_t dropped : {U'?', U'\U0001F600', U'\U0001F3FD', U'\u2764', U'\uFE0F', U'\u200D', U'\U0001FA80'})
        EXPECT_EQ(CheckForEmoji(dropped), U'\0') << static_cast<std::uint32_t>(dropped);
}

}  // namespace
