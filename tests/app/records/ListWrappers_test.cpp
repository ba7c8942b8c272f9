/*
 * Checks that the list wrappers forward to the vector they hold, that bad positions throw, and
 * that day counts subtract without wrapping. Positions are signed and are checked before use, so
 * negative ones are refused as well.
 */
#include "app/records/ArrayInt.h"
#include "app/records/ClubHistoryRecords.h"
#include "app/records/GameDaysElapsedShort.h"
#include "app/records/ListWrappers.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace GVX;

TEST(ListWrappers, ForwardToTheirList) {
    ListShort shorts;
    EXPECT_EQ(shorts.Count(), 0);
    shorts.Add(4);
    shorts.Add(9);
    shorts.Insert(0, 1);
    // Insert takes a position equal to the count, 3 here, and then appends; one past that is
    // refused.
    shorts.Insert(3, 12);  // at the end
    EXPECT_EQ(shorts.List, (std::vector<std::int16_t>{1, 4, 9, 12}));
    EXPECT_EQ(shorts.IndexOf(9), 2);
    EXPECT_EQ(shorts.IndexOf(5), -1);
    EXPECT_TRUE(shorts.Contains(12));
    EXPECT_FALSE(shorts.Contains(5));
    // Assigning through the index operator changes the list itself: {1, 4, 9, 12} becomes {1, 7,
    // 9, 12}, and removing the front leaves three.
    shorts[1] = 7;
    shorts.RemoveAt(0);
    EXPECT_EQ(shorts.List, (std::vector<std::int16_t>{7, 9, 12}));

    ListString names;
    names.Add("Ann");
    names.Add("Bo");
    names.Add("Ann");
    EXPECT_EQ(names.IndexOf("Ann"), 0);
    EXPECT_EQ(names[1], "Bo");

    ListDate dates;
    EXPECT_THROW(dates.Last(), std::out_of_range);
    dates.Add(DateTime(2026, 5, 1));
    // Last goes by position and not by date: the earlier day, added later, is the one returned.
    dates.Add(DateTime(2026, 4, 1));
    EXPECT_EQ(dates.Last(), DateTime(2026, 4, 1));
}

TEST(ListWrappers, APositionOutsideTheListIsRefused) {
    ListInt ints;
    ints.Add(3);
    EXPECT_THROW(ints[1], std::out_of_range);
    EXPECT_THROW(ints[-1], std::out_of_range);
    EXPECT_THROW(ints.Insert(2, 5), std::out_of_range);
    EXPECT_THROW(ints.Insert(-1, 5), std::out_of_range);
    EXPECT_THROW(ints.RemoveAt(1), std::out_of_range);
    // The refused calls must leave the list as it was.
    EXPECT_EQ(ints.List, std::vector<std::int32_t>{3});

    ArrayInt array;
    EXPECT_EQ(array.Length(), 0);
    EXPECT_THROW(array[0], std::out_of_range);
    array.Array = {5, 6};
    array[1] = 8;
    EXPECT_EQ(array[1], 8);
    EXPECT_EQ(array.Length(), 2);
    EXPECT_THROW(array[-1], std::out_of_range);
}

TEST(GameDaysElapsedShort, DifferencesAreWholeDaysInThirtyTwoBits) {
    GameDaysElapsedShort three, ten, most;
    three.gameDaysElapsed = 3;
    ten.gameDaysElapsed = 10;
    most.gameDaysElapsed = 65535;
    // In unsigned 16-bit arithmetic 3 - 10 would wrap to 65529; the operands have to be widened
    // first. The 65535 cases below need the wider range in both directions.
    EXPECT_EQ((three - ten).Days(), -7);
    EXPECT_EQ((ten - three), TimeSpan::FromDays(7));
    EXPECT_EQ((GameDaysElapsedShort() - most).Days(), -65535);
    EXPECT_EQ((most - GameDaysElapsedShort()).Days(), 65535);
    EXPECT_EQ(GameDaysElapsedShort(DateTime(2026, 12, 29)).gameDaysElapsed, 0);
}

}  // namespace
