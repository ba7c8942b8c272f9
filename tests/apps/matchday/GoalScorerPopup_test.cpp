// The goal-scorer pop-up in the game's own match, against a real backend on
// loopback, in a window under a virtual X server: a new user's first
// division match is played, and at the first goal the display reaches the
// pop-up comes up over the match, on the match's overlay, with the scoring
// club's name from the fixture and the scorer's goals so far, and is seen in
// the window, over the match whose score panel counts the goal; it goes
// again once the goal is behind the display.
#include "support/BackendProcess.h"
#include "support/ProgramProcess.h"
#include "support/ScorePanelPixels.h"
#include "support/ScorerPopupOutput.h"
#include "support/XvfbDisplay.h"

#include "support/FileText.h"

#include "platform/render/Texture.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <regex>
#include <sstream>
#include <thread>
#include <vector>

namespace fs = std::filesystem;

namespace {

// A new user from the splash to his first division match, whose pauses are
// answered by swipes from the ball toward the pause's aim and whose tactics
// stops are continued unchanged; a picture once the pop-up is up; the
// post-match screen ends the run. The game's frames are of a set length, so
// each swipe meets the interaction camera where it stood in every other run
// (the camera eases toward its place frame by frame, and is still on its
// way when the swipe comes): the swipes make the same engine inputs, and the
// match is the same, every run, however loaded the machine. Answered 1.0 s
// into each pause with a swipe of 0.35 s, the match scores (since a fall is
// cut where it ends and sideways speeds are braked hard; swipes of 0.45 and
// 0.6 s, or of 0.4 s made 0.6, 0.8, 1.2 or 1.4 s into the pause, bring no
// pop-up, and one of 0.5 s a goal the half-time stop's tactics screen covers;
// before, 0.4 s).
constexpr const char* SCRIPT =
    "once screen:TemporaryOnboardingScreen after 0.5 tap 640 646\n"
    "once screen:ChooseCaptainTCScreen after 1.0 tap 360 593\n"
    "once screen:ChooseCaptainTCScreen after 1.4 tap 1146 647\n"
    "once screen:ClubCreationScreen after 0.5 tap 667 333\n"
    "once screen:ClubCreationScreen after 0.8 tap 1120 647\n"
    "once screen:ClubCreationScreen after 1.1 tap 840 353\n"
    "once screen:ClubCreationScreen after 1.3 text \"Rovers FC\"\n"
    "once screen:ClubCreationScreen after 1.8 tap 1120 647\n"
    "once modal:RewardPackContentsModal after 1.2 tap 640 617\n"
    "on pause after 1.0 swipe @ball @aim 0.35\n"
    "on tactics after 1.0 tap @tactics-continue\n"
    "once scorer after 0.3 shot scorer.png\n"
    "once screen:PostMatchScreen after 0.3 quit\n"
    "at 200 quit\n";

}  // namespace

TEST(GameGoalScorerPopup, AGoalOnDisplayBringsUpTheScorersPopupOverTheMatchAndItGoesAgain) {
    BackendProcess backend;
    testsupport::XvfbDisplay display;
    const fs::path dir = fs::temp_directory_path() / ("matchday_scorer_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    std::ofstream(dir / "script.txt") << SCRIPT;
    ::setenv("DISPLAY", display.display().c_str(), 1);
    ::setenv("ASAN_OPTIONS", "detect_leaks=0", 1);
    ProgramProcess game(MATCHDAY_BINARY,
                        {"--backend", backend.baseAddress(), "--ca", backend.caFile(), "--app-data",
                         (dir / "app").string(), "--script", (dir / "script.txt").string(), "--shots", dir.string(),
                         "--match-speed", "5", "--frame-step", "0.04"},
                        dir / "out.txt");
    // Until the pop-up has come, been pictured and gone, or the match is over.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(240);
    std::string out;
    bool gone = false, over = false;
    while (!gone && !over && game.running() && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        out = game.output();
        gone = scorerpopup::CameAndWent(out) && out.find("scorer.png\n") != std::string::npos;
        const std::size_t end = out.find("\nmatch score ");
        over = end != std::string::npos && out.find('\n', end + 1) != std::string::npos;
    }
    out = game.output();
    const std::optional<scorerpopup::Shown> shown = scorerpopup::FirstShown(out);
    ASSERT_TRUE(shown) << "no pop-up came up at a goal; the game wrote:\n" << out;
    ASSERT_TRUE(gone) << "the pop-up stayed up, or was not pictured; the game wrote:\n" << out;
    scorerpopup::ExpectAScorersPopup(*shown, 1280.0f, 720.0f);

    ASSERT_TRUE(fs::exists(dir / "scorer.png")) << "the script's picture at the pop-up";
    render::Texture picture(1, 1);
    const std::string png = FileText(dir / "scorer.png");
    ASSERT_TRUE(picture.LoadImage(std::span(reinterpret_cast<const std::uint8_t*>(png.data()), png.size())));
    scorerpopup::ExpectThePlateInThePicture(picture, *shown);
    // The score panel counts the goal on display: of its two digits ("ROV 1
    // - 0 ..." or "... 0 - 1 ROV") one is a 0 and the other is not.
    const std::vector<scorepanel::Word> words = scorepanel::PanelWords(picture);
    ASSERT_GE(words.size(), 5u) << "the score panel's text is not seen";
    EXPECT_GT(scorepanel::Differing(picture, words[1], picture, words[3]), 70) << "the panel shows a draw at a goal";
    if (!HasFailure()) fs::remove_all(dir);
}
