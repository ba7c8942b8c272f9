#pragma once
// Frames of the runtime on the real clock until a condition holds or the
// time is up: the client answers a request on the main-thread queue the
// frames run, so a test against a real backend waits this way.
#include "platform/FrameLoop.h"

#include <chrono>
#include <functional>
#include <thread>

namespace testsupport {

inline bool RunFramesUntil(const std::function<bool()>& done, std::chrono::seconds limit = std::chrono::seconds(30)) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        FrameLoop::Instance().RunFrame();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

}  // namespace testsupport
