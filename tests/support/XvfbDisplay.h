#pragma once
// A virtual X server for the tests that open a window: starts Xvfb on a
// display it picks itself (-displayfd), points DISPLAY at it and stops it
// again when the object goes. Frames drawn there come from Mesa's software
// renderer, the same on every machine, drawn on the calling thread.
#include <csignal>
#include <cstdlib>
#include <stdexcept>
#include <string>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace testsupport {

class XvfbDisplay {
public:
    explicit XvfbDisplay(const std::string& screen = "1280x720x24") {
        int fds[2];
        if (pipe(fds) != 0) throw std::runtime_error("no pipe for Xvfb");
        pid_ = fork();
        if (pid_ < 0) throw std::runtime_error("cannot start Xvfb");
        if (pid_ == 0) {
            close(fds[0]);
            const int devnull = open("/dev/null", O_WRONLY);
            if (devnull >= 0) {
                dup2(devnull, 1);
                dup2(devnull, 2);
            }
            const std::string fd = std::to_string(fds[1]);
            execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", screen.c_str(), "-nolisten", "tcp",
                   "-noreset", static_cast<char*>(nullptr));
            _exit(127);
        }
        close(fds[1]);
        // Xvfb writes its display number once it accepts clients.
        std::string number;
        char c = 0;
        while (read(fds[0], &c, 1) == 1 && c != '\n') number += c;
        close(fds[0]);
        if (number.empty()) {
            stop();
            throw std::runtime_error("Xvfb did not start (is the xvfb package installed?)");
        }
        display_ = ":" + number;
        setenv("DISPLAY", display_.c_str(), 1);
        // The software rasteriser draws on the calling thread: with its
        // worker threads still running at exit, the sanitizer build's leak
        // checker, which stops every thread to scan them, has been seen to
        // crash in its tracer. The pictures are the same either way.
        setenv("LP_NUM_THREADS", "0", 0);
    }
    ~XvfbDisplay() { stop(); }
    XvfbDisplay(const XvfbDisplay&) = delete;
    XvfbDisplay& operator=(const XvfbDisplay&) = delete;

    const std::string& display() const { return display_; }

private:
    void stop() {
        if (pid_ <= 0) return;
        kill(pid_, SIGTERM);
        int status = 0;
        waitpid(pid_, &status, 0);
        pid_ = -1;
    }

    pid_t pid_ = -1;
    std::string display_;
};

}  // namespace testsupport
