// The analytics front: one JSON line per event through the sink, nothing
// for an empty name, and the attribution copy only when asked for.
#include "app/analytics/FirebaseEventLogger.h"

#include "support/LogCapture.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace {

struct Capture {
    std::vector<nlohmann::json> lines;
    Capture() {
        FirebaseEventLogger::SetSink([this](std::string_view line) { lines.push_back(nlohmann::json::parse(line)); });
    }
    ~Capture() { FirebaseEventLogger::SetSink({}); }
};

}  // namespace

TEST(FirebaseEventLogger, EachFormWritesOneLineWithItsParameters) {
    Capture c;
    FirebaseEventLogger::LogEvent("matchStoppedGen", "value", 1, false);
    FirebaseEventLogger::LogEvent("clientEnded", false);
    FirebaseEventLogger::LogEvent("newGame", std::map<std::string, std::string>{{"clubName", "Reds"}}, false);
    FirebaseEventLogger::LogEvent("ratio", "share", 0.25, false);
    ASSERT_EQ(c.lines.size(), 4u);
    EXPECT_EQ(c.lines[0]["service"], "analytics");
    EXPECT_EQ(c.lines[0]["event"], "matchStoppedGen");
    EXPECT_EQ(c.lines[0]["params"]["value"], 1);
    EXPECT_TRUE(c.lines[1]["params"].empty());
    EXPECT_EQ(c.lines[2]["params"]["clubName"], "Reds");
    EXPECT_EQ(c.lines[3]["params"]["share"], 0.25);
}

TEST(FirebaseEventLogger, EmptyNamesAreIgnoredAndAttributionIsACopy) {
    Capture c;
    FirebaseEventLogger::LogEvent("", true);
    FirebaseEventLogger::LogEvent("", "p", 3, true);
    EXPECT_TRUE(c.lines.empty());
    FirebaseEventLogger::LogEvent("clientEnded", "reason", std::string("quit"), true);
    ASSERT_EQ(c.lines.size(), 2u);
    EXPECT_EQ(c.lines[0]["service"], "analytics");
    EXPECT_EQ(c.lines[1]["service"], "attribution");
    EXPECT_EQ(c.lines[1]["params"]["reason"], "quit");
}

TEST(FirebaseEventLogger, WithoutASinkTheEventGoesToTheLog) {
    LogLines log;
    FirebaseEventLogger::LogEvent("matchServerHalfTime", false);
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_TRUE(log.mentions("matchServerHalfTime"));
}
