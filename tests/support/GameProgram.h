#pragma once
// The game program (`matchday`) as its tests run it: a fresh folder for a
// run's data, scripts and screenshots, the program started as a process of
// its own with its output kept in a file, a scripted run in a window on a
// virtual X server, and the screenshots read back as pictures. Only the
// test programs built with MATCHDAY_BINARY (the game's path) include it.
#include "support/BackendProcess.h"
#include "support/FileText.h"
#include "support/XvfbDisplay.h"

#include "match/scene/MenuSceneCamera.h"
#include "platform/render/Texture.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <span>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace gametest {

namespace fs = std::filesystem;

// An empty folder of this test process's own, "matchday_NAME_PID" under the
// temporary folder (emptied when it was there).
inline fs::path FreshFolder(const std::string& name) {
    const fs::path dir = fs::temp_directory_path() / ("matchday_" + name + "_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

// Writes an input script into the folder and gives its path.
inline fs::path WriteScript(const fs::path& dir, const std::string& name, const std::string& text) {
    const fs::path file = dir / name;
    std::ofstream(file) << text;
    return file;
}

// The screens and modals the game announced ("shown NAME" lines), in order.
inline std::vector<std::string> Shown(const std::string& output) {
    std::vector<std::string> names;
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line);)
        if (line.rfind("shown ", 0) == 0) names.push_back(line.substr(6));
    return names;
}

// The screens and modals the game announced and the switches of the menus'
// camera and listener it logged, in order: a screen's name, "camera off"
// or "camera on".
inline std::vector<std::string> ShownAndMenuCamera(const std::string& output) {
    std::vector<std::string> seen;
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind("shown ", 0) == 0) seen.push_back(line.substr(6));
        else if (line == ME::MenuSceneCamera::OffLine) seen.push_back("camera off");
        else if (line == ME::MenuSceneCamera::OnLine) seen.push_back("camera on");
    }
    return seen;
}

// Whether the steps come in this order in the list from `from` on (others
// between them); `from` goes on to the place after the last one found.
inline bool InOrder(const std::vector<std::string>& seen, std::size_t& from, std::initializer_list<std::string> steps) {
    for (const std::string& step : steps) {
        const auto at = std::find(seen.begin() + static_cast<std::ptrdiff_t>(std::min(from, seen.size())), seen.end(), step);
        if (at == seen.end()) return false;
        from = static_cast<std::size_t>(at - seen.begin()) + 1;
    }
    return true;
}

// A free TCP port on loopback (a backend given it can be stopped and
// started again at the same address).
inline int FreePort() {
    const int s = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a);
    socklen_t n = sizeof a;
    ::getsockname(s, reinterpret_cast<sockaddr*>(&a), &n);
    const int port = ntohs(a.sin_port);
    ::close(s);
    return port;
}

// Waits until the game wrote the file (a screenshot); false on time-out.
inline bool WaitForFile(const fs::path& file, std::chrono::seconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!fs::exists(file) && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    // The picture is written in full a moment after it appears.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    return fs::exists(file);
}

// One run of the game: the program with its arguments, its output (both
// streams) kept in a file; killed when it is still running as this goes.
// With a display the game opens its window there.
class GameRun {
public:
    GameRun(std::vector<std::string> args, const fs::path& outputFile, const std::string& display = "")
        : output_(outputFile) {
        args.insert(args.begin(), MATCHDAY_BINARY);
        pid_ = ::fork();
        if (pid_ == 0) {
            ::prctl(PR_SET_PDEATHSIG, SIGKILL);
            const int fd = ::open(outputFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            ::dup2(fd, 1);
            ::dup2(fd, 2);
            if (!display.empty()) {
                ::setenv("DISPLAY", display.c_str(), 1);
                // In the sanitizer build a windowed game's leak check is off:
                // Mesa unloads its drivers at exit, after which their
                // allocations can no longer be told from ours. The renderer's
                // own tests check for leaks in process, with the drivers
                // kept loaded.
                ::setenv("ASAN_OPTIONS", "detect_leaks=0", 1);
            }
            std::vector<char*> argv;
            for (auto& a : args) argv.push_back(a.data());
            argv.push_back(nullptr);
            ::execv(argv[0], argv.data());
            ::_exit(127);
        }
    }
    ~GameRun() {
        if (pid_ > 0 && !ended_) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
        }
    }
    GameRun(const GameRun&) = delete;
    GameRun& operator=(const GameRun&) = delete;

    std::string output() const { return FileText(output_); }
    // Waits until a screen or modal was shown; false on time-out.
    bool waitShown(const std::string& name, std::chrono::seconds limit = std::chrono::seconds(30)) const {
        const auto deadline = std::chrono::steady_clock::now() + limit;
        while (std::chrono::steady_clock::now() < deadline) {
            const auto names = Shown(output());
            if (std::find(names.begin(), names.end(), name) != names.end()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return false;
    }
    // The exit status once ended within the limit, else -1. The limit is
    // wall time and a safety net: the scripts end the game on its own frame
    // clock, which a loaded machine slows, so it stands well above them.
    int waitExit(std::chrono::seconds limit = std::chrono::seconds(120)) {
        const auto deadline = std::chrono::steady_clock::now() + limit;
        while (std::chrono::steady_clock::now() < deadline) {
            int status = 0;
            if (::waitpid(pid_, &status, WNOHANG) == pid_) {
                ended_ = true;
                return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return -1;
    }

private:
    fs::path output_;
    pid_t pid_ = -1;
    bool ended_ = false;
};

// The game against the backend in a window on a virtual display of its
// own, playing the script (written into the folder) with its data and
// screenshots in the folder; waits for its end, expecting status 0, and
// gives its output. Every frame counts as a thirtieth of a second, so the
// script's times fall on the same frames on a quick machine and on a
// loaded one: a tap on a window that opens a frame after the tap before
// finds it there.
inline std::string PlayInWindow(const BackendProcess& backend, const fs::path& dir, const std::string& script,
                                std::chrono::seconds limit = std::chrono::seconds(180)) {
    testsupport::XvfbDisplay display;
    const fs::path file = WriteScript(dir, "script.txt", script);
    GameRun game({"--backend", backend.baseAddress(), "--ca", backend.caFile(), "--app-data", (dir / "app").string(),
                  "--script", file.string(), "--shots", dir.string(), "--frame-step", "0.0333333"},
                 dir / "out.txt", display.display());
    EXPECT_EQ(game.waitExit(limit), 0) << game.output();
    return game.output();
}

// A new user's taps from the onboarding to the club's creation, on the real
// screens' buttons in the 1280 x 720 window: the onboarding's "Confirm",
// the left captain's "Choose" and the captain screen's "Continue", the club
// creation's blue colours, its "Continue", its name field, the club's name
// and "Continue" again. The first pack opens next.
inline std::string NewUserUpToTheFirstPack(const std::string& clubName = "Rovers FC") {
    return "once screen:TemporaryOnboardingScreen after 0.5 tap 640 646\n"
           "once screen:ChooseCaptainTCScreen after 1.0 tap 360 593\n"
           "once screen:ChooseCaptainTCScreen after 1.4 tap 1146 647\n"
           "once screen:ClubCreationScreen after 0.5 tap 667 333\n"
           "once screen:ClubCreationScreen after 0.8 tap 1120 647\n"
           "once screen:ClubCreationScreen after 1.1 tap 840 353\n"
           "once screen:ClubCreationScreen after 1.3 text \"" + clubName + "\"\n"
           "once screen:ClubCreationScreen after 1.8 tap 1120 647\n";
}
// The first pack's contents' "Continue", which leads to the match day. The
// button slides in after the summary settles: the tap waits until it stands.
inline constexpr const char* FIRST_PACK_CONTINUE = "once modal:RewardPackContentsModal after 1.2 tap 640 617\n";
// A new user's way up to the first match day, which ends the run (else
// the run ends at `limit` seconds).
inline std::string NewUserUpToTheMatchDay(int limit = 40) {
    return NewUserUpToTheFirstPack() + FIRST_PACK_CONTINUE + "once screen:PreMatchScreen after 0.3 quit\nat " +
           std::to_string(limit) + " quit\n";
}

// A screenshot the game wrote.
inline render::Texture LoadPng(const fs::path& file) {
    render::Texture picture(1, 1);
    const std::string png = FileText(file);
    EXPECT_TRUE(picture.LoadImage(std::span(reinterpret_cast<const std::uint8_t*>(png.data()), png.size()))) << file;
    return picture;
}

// Within 0.06 of the colour in each channel.
inline bool Near(const Color& c, float r, float g, float b) {
    return std::abs(c.r - r) < 0.06f && std::abs(c.g - g) < 0.06f && std::abs(c.b - b) < 0.06f;
}

// A new user's way up to the first match day with a club of the given
// name, which ends the run (else the run ends at `limit` seconds).
inline std::string NewUserUpToTheMatchDayWithClub(const std::string& clubName, int limit = 40) {
    return NewUserUpToTheFirstPack(clubName) + FIRST_PACK_CONTINUE + "once screen:PreMatchScreen after 0.3 quit\nat " +
           std::to_string(limit) + " quit\n";
}

}  // namespace gametest
