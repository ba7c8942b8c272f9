#pragma once
// One process-wide stopwatch for timing a stretch of work by hand.
#include <string>

class EasyStopwatch {
public:
    // Resets and starts it; logs an error and leaves it running when it
    // already runs.
    static void StartStopwatch();
    // Stops it and returns the elapsed time as "HH:MM:SS.CC" (hours of the
    // day, minutes, seconds, hundredths); zero for a stopwatch never started.
    static std::string StopStopwatch();
};
