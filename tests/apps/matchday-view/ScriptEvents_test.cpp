// The match view's events for an input script, at the higher speeds: one
// frame of speed 6 passes 0.2 s of the match, more than a goal's own state
// lasts, and the script must still hear of the goal.
#include "WindowMatchScene.h"
#include "support/XvfbDisplay.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;

TEST(MatchViewScriptEvents, AGoalPassedWithinOneFrameOfTheFastestSpeedIsStillSignalled) {
    testsupport::XvfbDisplay display;
    const fs::path dir = viewtest::FreshFolder("matchday_view_events");
    {
        std::ofstream script(dir / "play.txt");
        script << "once goal shot " << (dir / "goal.png").string() << "\n"
               << "once goal after 0.1 quit\n";
    }
    // Seed 16's home goal, with the away side's pauses left to time out.
    const std::string view = viewtest::run(std::string("'") + MATCHDAY_VIEW_BINARY +
                                           "' --seed 16 --speed 6 --frame-step 0.0333333 --user away --script '" +
                                           (dir / "play.txt").string() + "'");
    EXPECT_TRUE(fs::exists(dir / "goal.png")) << view;
    // The script's quit after the goal ended the view before full time.
    EXPECT_NE(view.find("frames shown"), std::string::npos) << view;
}

}  // namespace
