// The analytics front: one JSON line per event through the sink, nothing
// for an empty name, the attribution copy only when asked for, and a
// revealed pack's two events.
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

// A revealed pack's events: the caller's with "type" (id-type-tier) and
// "packRating" as texts, then "pack" + id + type; nothing for an empty key,
// the free pack or a first pack; a key of fewer than three parts is an
// error in the log and no event.
TEST(FirebaseEventLogger, APackEventNamesThePacksPartsAndSkipsWhatIsNoCataloguePack) {
    struct Case {
        const char* key;
        std::vector<std::string> events;
        bool error;
    };
    const Case cases[] = {
        {"Gold#3#Shop", {"packOpen", "packShopGold"}, false},
        {"2#1#4", {"packOpen", "pack42"}, false},
        {"", {}, false},
        {"Free", {}, false},
        {"Initial", {}, false},
        {"Gold#SeasonPass", {}, true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.key);
        Capture c;
        LogLines log;
        FirebaseEventLogger::LogPackEvent("packOpen", k.key, 87);
        std::vector<std::string> names;
        for (const auto& line : c.lines) names.push_back(line["event"]);
        EXPECT_EQ(names, k.events);
        EXPECT_EQ(log.mentions(std::string("Pack can't be logged due to identifier: ") + k.key), k.error);
        if (!c.lines.empty()) {
            EXPECT_EQ(c.lines[0]["params"]["type"], std::string(k.key) == "2#1#4" ? "4-2-1" : "Shop-Gold-3");
            EXPECT_EQ(c.lines[0]["params"]["packRating"], "87");
            EXPECT_EQ(c.lines[1]["params"]["packRating"], "87");
            EXPECT_FALSE(c.lines[1]["params"].contains("type"));
        }
    }
}
