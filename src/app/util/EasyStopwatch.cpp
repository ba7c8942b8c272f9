/*
 * Keeps one stopwatch in file-level state guarded by a mutex, and measures on the steady clock so
 * that changes to the system time do not affect it.
 */
#include "app/util/EasyStopwatch.h"

#include "platform/DateTime.h"
#include "platform/Debug.h"

#include <chrono>
#include <cstdio>
#include <mutex>

namespace {
std::mutex gMutex;
bool gRunning = false;
std::chrono::steady_clock::time_point gStart;
std::chrono::steady_clock::duration gElapsed{};
}  // namespace

void EasyStopwatch::StartStopwatch() {
    std::lock_guard<std::mutex> lock(gMutex);
    if (gRunning) {
        Debug::LogError("CAN'T START STOPWATCH AS ITS ALREADY RUNNING");
        return;
    }
    gElapsed = {};
    gStart = std::chrono::steady_clock::now();
    gRunning = true;
}

std::string EasyStopwatch::StopStopwatch() {
    std::lock_guard<std::mutex> lock(gMutex);
    // Stopping again adds nothing and returns the same time.
    if (gRunning) {
        gElapsed += std::chrono::steady_clock::now() - gStart;
        gRunning = false;
    }
    // The span counts ticks of 100 ns: 1.234 s is 12,340,000 ticks and prints as "00:00:01.23".
    const TimeSpan span(std::chrono::duration_cast<std::chrono::nanoseconds>(gElapsed).count() / 100);
    char buf[32];
    std::snprintf(buf, sizeof buf, "%02d:%02d:%02d.%02d", span.Hours(), span.Minutes(), span.Seconds(),
                  span.Milliseconds() / 10);
    return buf;
}
