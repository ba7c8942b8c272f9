/*
 * Checks the state of a timed pack against a given time, and that match reports, player statistics
 * and match properties read their members and keep their defaults. The time is passed in, so the
 * result does not depend on the machine's clock.
 */
#include "app/core/Constants.h"
#include "app/json/JsonFields.h"
#include "app/records/MatchProperties.h"
#include "app/records/MatchReportRecords.h"
#include "app/records/TimedPack.h"

#include <gtest/gtest.h>

namespace {

using namespace GVX;

TEST(RecordsTest, TimedPackStateOnTheServerClock) {
    const DateTime now(2024, 6, 1, 12, 0, 0, 0, DateTimeKind::Utc);
    // Turns ticks into Unix milliseconds, the unit of the pack's open time.
    const std::int64_t nowMs = (now.Ticks() - Constants::UnixEpochTicks) / TimeSpan::TicksPerMillisecond;
    // Zero means no opening has started; taken as a time it would lie long before now and give
    // Opened. A time equal to now already counts as Opened.
    EXPECT_EQ(TimedPack("Gold#Match#1", 0).GetTimedPackState(now), TimedPackState::Locked);
    EXPECT_EQ(TimedPack("Gold#Match#1", nowMs).GetTimedPackState(now), TimedPackState::Opened);
    EXPECT_EQ(TimedPack("Gold#Match#1", nowMs + 1).GetTimedPackState(now), TimedPackState::Opening);
}

TEST(RecordsTest, MatchReportsAndPropertiesReadTheirMembers) {
    using nlohmann::json;
    MatchReportPlayer report;
    // The extra braces around the event make Events an array of one object; without them it would
    // be a single object.
    Json::Read(json{{"PlayerIndex", 3}, {"PlayerID", 31}, {"Events", {{{"EventType", 4}, {"Time", 77}}}}}, report);
    ASSERT_EQ(report.Events.size(), 1u);
    EXPECT_EQ(report.Events[0].EventType, MatchEventType::RedCard);
    EXPECT_EQ(report.Events[0].Time, 77);
    EXPECT_TRUE(MatchReportPlayer{}.Events.empty());
    PlayerStatsData stats;
    Json::Read(json{{"GoalsScored", 2}, {"ManOfTheMatch", 1}}, stats);
    EXPECT_EQ(json(Json::Write(stats)),
              (json{{"Assists", 0}, {"ManOfTheMatch", 1}, {"CleanSheets", 0}, {"GoalsScored", 2}, {"RedCards", 0},
                    {"YellowCards", 0}, {"InjuryLength", 0}, {"SuspensionLength", 0}}));
    const MatchProperties properties;
    EXPECT_FLOAT_EQ(properties.MatchTime, 3.0f);
    EXPECT_EQ(properties.UserType, UserType::Standard);
}

}  // namespace
