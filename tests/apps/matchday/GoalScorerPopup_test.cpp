// The goal-scorer pop-up in the game's own match, against a real backend on
// loopback, in a window under a virtual X server: a new user's first
// division match is played, and at the first goal the display reaches the
// pop-up comes up over the match, on the match's overlay, with the scoring
// club's name from the fixture and the scorer's goals so far, and is seen in
// the window; it goes again once the goal is behind the display.
#include "support/BackendProcess.h"
#include "support/ProgramProcess.h"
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
// into each pause, the match scores (answered 1.4 s in, it ends 0-0 since
// a free ball is met where its interceptor gets to it in time).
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
    "on pause after 1.0 swipe @ball @aim 0.3\n"
    "on tactics after 1.0 tap @tactics-continue\n"
    "once scorer after 0.3 shot scorer.png\n"
    "once screen:PostMatchScreen after 0.3 quit\n"
    "at 200 quit\n";

struct Shown {
    int side = -1, number = -1;
    std::string club, goals;
    float x = 0, y = 0, w = 0, h = 0;
};

std::vector<std::string> linesOf(const std::string& out) {
    std::vector<std::string> lines;
    std::istringstream in(out);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

std::optional<Shown> firstShown(const std::string& out) {
    const std::regex form(
        "scorer pop-up shown: side (\\d+) number (-?\\d+) club \"([^\"]*)\" goals \"([^\"]*)\" at "
        "(-?[0-9.]+) (-?[0-9.]+) (-?[0-9.]+) (-?[0-9.]+)");
    for (const std::string& line : linesOf(out)) {
        if (line.rfind("scorer pop-up shown: ", 0) != 0) continue;
        std::smatch m;
        if (!std::regex_match(line, m, form)) {
            ADD_FAILURE() << "a pop-up line of another form: " << line;
            return std::nullopt;
        }
        Shown s;
        s.side = std::stoi(m[1]);
        s.number = std::stoi(m[2]);
        s.club = m[3];
        s.goals = m[4];
        s.x = std::stof(m[5]);
        s.y = std::stof(m[6]);
        s.w = std::stof(m[7]);
        s.h = std::stof(m[8]);
        return s;
    }
    return std::nullopt;
}

}  // namespace

// The count that opens the pop-up's goal line ("N goals this match" or
// "N goals scored for CLUB").
int goalsIn(const std::string& line) {
    const std::size_t digit = line.find_first_of("0123456789");
    return digit == std::string::npos ? -1 : std::stoi(line.substr(digit));
}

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
        const std::size_t up = out.find("scorer pop-up shown: ");
        gone = up != std::string::npos && out.find("scorer pop-up hidden", up) != std::string::npos &&
               out.find("scorer.png\n") != std::string::npos;
        const std::size_t end = out.find("\nmatch score ");
        over = end != std::string::npos && out.find('\n', end + 1) != std::string::npos;
    }
    out = game.output();
    const std::optional<Shown> shown = firstShown(out);
    ASSERT_TRUE(shown) << "no pop-up came up at a goal; the game wrote:\n" << out;
    ASSERT_TRUE(gone) << "the pop-up stayed up, or was not pictured; the game wrote:\n" << out;
    EXPECT_TRUE(shown->side == 0 || shown->side == 1);
    EXPECT_GT(shown->number, 0) << "the scorer's shirt number";
    // The club of the scoring side, from the match's fixture, not the
    // pop-up's default; the count of this match's goals so far, this one in.
    EXPECT_FALSE(shown->club.empty());
    EXPECT_NE(shown->club, "DEFAULT TEAM");
    EXPECT_GE(goalsIn(shown->goals), 1) << shown->goals;

    // The rectangle lies in the window.
    ASSERT_GT(shown->w, 20.0f);
    ASSERT_GT(shown->h, 20.0f);
    EXPECT_GE(shown->x, 0.0f);
    EXPECT_GE(shown->y, 0.0f);
    EXPECT_LE(shown->x + shown->w, 1280.0f);
    EXPECT_LE(shown->y + shown->h, 720.0f);

    // The picture: the pop-up's dark plate where it stands, with the club
    // name and the goal line lit on it. The rectangle and the picture both
    // count rows from the bottom.
    ASSERT_TRUE(fs::exists(dir / "scorer.png")) << "the script's picture at the pop-up";
    render::Texture picture(1, 1);
    const std::string png = FileText(dir / "scorer.png");
    ASSERT_TRUE(picture.LoadImage(std::span(reinterpret_cast<const std::uint8_t*>(png.data()), png.size())));
    int plate = 0, lit = 0, points = 0;
    for (int y = static_cast<int>(shown->y) + 2; y < static_cast<int>(shown->y + shown->h) - 2; y += 2)
        for (int x = static_cast<int>(shown->x) + 2; x < static_cast<int>(shown->x + shown->w) - 2; x += 2) {
            const Color c = picture.GetPixel(x, y);
            ++points;
            // The plate's navy (#101A2E, nearly opaque), or the nameplate's blue.
            if (c.b > c.r && c.b > c.g && c.b < 0.5f && c.r < 0.2f) ++plate;
            if (c.r > 0.85f && c.g > 0.85f && c.b > 0.85f) ++lit;
        }
    EXPECT_GT(plate, points / 2) << "of " << points << " points of the pop-up: its plate is not seen";
    EXPECT_GT(lit, 40) << "no text lit on the pop-up";
    if (!HasFailure()) fs::remove_all(dir);
}
