// The match view plays through the standalone loader and the scene
// controller: headless it prints the runner's trace hash for the same seed
// (both programs run for real), and the viewer's keys reach the controller.
#include "ControlledMatch.h"
#include "match/day/MatchdayContext.h"
#include "match/scene/MatchSceneController.h"
#include "platform/Clock.h"
#include "platform/FrameLoop.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <memory>
#include <string>

namespace {

// The program's output, or what it said when it could not be started.
std::string run(const std::string& command) {
    std::string out;
    FILE* p = popen((command + " 2>/dev/null").c_str(), "r");
    if (!p) return "cannot start " + command;
    std::array<char, 4096> buffer{};
    while (std::fgets(buffer.data(), buffer.size(), p)) out += buffer.data();
    pclose(p);
    return out;
}

std::string hashLine(const std::string& output) {
    const std::size_t at = output.find("trace hash: ");
    return at == std::string::npos ? std::string() : output.substr(at, output.find('\n', at) - at);
}

TEST(MatchViewHeadless, PrintsTheRunnersTraceHash) {
    struct Case {
        int seed;
        std::string viewArgs, runnerArgs;
    };
    for (const Case& c : {Case{7, "", ""}, Case{3, "--speed 6", ""}, Case{12, "--speed 1", ""},
                          Case{5, "--unattended --speed 5", "--unattended"}}) {
        SCOPED_TRACE("seed " + std::to_string(c.seed) + " " + c.viewArgs);
        const std::string seed = " --seed " + std::to_string(c.seed);
        const std::string view =
            run(std::string("'") + MATCHDAY_VIEW_BINARY + "'" + seed + " --headless --hash " + c.viewArgs);
        // The view plays the built-in record as the engine builds it, not the runner's squads.
        const std::string runner =
            run(std::string("'") + ME_MATCH_BINARY + "'" + seed + " --default-players --hash " + c.runnerArgs);
        ASSERT_FALSE(hashLine(runner).empty()) << runner;
        EXPECT_EQ(hashLine(view), hashLine(runner)) << view;
    }
}

TEST(MatchViewHeadless, RefusesAHashWithAWindow) {
    // --hash is a headless run's; with a window it is refused.
    const std::string out = run(std::string("'") + MATCHDAY_VIEW_BINARY + "' --seed 7 --hash; echo status $?");
    EXPECT_EQ(hashLine(out), "");
    EXPECT_EQ(out.find("status 0"), std::string::npos) << out;
}

struct ViewerKeys : ::testing::Test {
    QuietLog quiet;
    ViewerKeys() { FrameLoop::Instance().Reset(std::make_shared<::ManualClock>()); }
    ~ViewerKeys() override {
        FrameLoop::Instance().Reset();
        ME::MatchdayContext::instance().ResetData();
    }
};

TEST_F(ViewerKeys, ChooseSpeedFastModeAndSkip) {
    matchview::ControlledMatch match(matchview::ControlledMatchOptions{});
    ME::MatchSceneController& c = match.controller();
    struct Case {
        const char* typed;
        const char* said;
        int speedLevel;
        int highlightMode;
    };
    const int NONE = ME::MatchSceneController::HIGHLIGHT_NONE, KEY = ME::MatchSceneController::HIGHLIGHT_KEY;
    for (const Case& k : {Case{"1", "speed 0", 0, KEY}, Case{"6", "speed 5", 5, KEY}, Case{"f", "fast mode on", 5, NONE},
                          Case{"F", "fast mode off", 5, KEY}, Case{"23", "speed 2", 2, KEY}, Case{"x9 ", "", 2, KEY},
                          Case{"4f", "fast mode on", 3, NONE}}) {
        SCOPED_TRACE(k.typed);
        EXPECT_EQ(match.HandleKeys(k.typed), k.said);
        EXPECT_EQ(c.speedLevel(), k.speedLevel);
        EXPECT_EQ(c.highlightMode(), k.highlightMode);
    }
    EXPECT_EQ(match.HandleKeys("s"), "skip");
    // The match plays on from the keys' choices.
    ManualClock& clock = *FrameLoop::Instance().manualClock();
    for (int n = 0; n < 5; ++n) {
        clock.Advance(1.0 / 30.0);
        FrameLoop::Instance().RunFrame();
    }
    EXPECT_GT(c.MatchTime(), 4 * ME::MatchSceneController::QUICK_MATCH_TIMESTEPS - 1.0f);
}

}  // namespace
