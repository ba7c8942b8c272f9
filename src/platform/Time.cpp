#include "platform/Time.h"

#include "platform/Debug.h"
#include "platform/FrameLoop.h"
#include "platform/TimeState.h"

#include <cmath>

TimeState& TimeState::Get() {
    static TimeState state;
    return state;
}

void Time::Reset() { TimeState::Get() = TimeState{}; }

float Time::deltaTime() {
    const TimeState& s = TimeState::Get();
    return static_cast<float>(s.inFixedStep ? s.fixedDelta : s.delta);
}
float Time::unscaledDeltaTime() { return static_cast<float>(TimeState::Get().unscaledDelta); }
float Time::time() {
    const TimeState& s = TimeState::Get();
    return static_cast<float>(s.inFixedStep ? s.fixedTime : s.time);
}
float Time::unscaledTime() { return static_cast<float>(TimeState::Get().unscaledTime); }
float Time::realtimeSinceStartup() {
    FrameLoop& loop = FrameLoop::Instance();
    return static_cast<float>(loop.clock().Now() - loop.startedAt_);
}

float Time::timeScale() { return static_cast<float>(TimeState::Get().timeScale); }
void Time::SetTimeScale(float scale) {
    if (!(scale >= 0.0f) || !std::isfinite(scale)) {
        Debug::LogError("Time: the time scale must be a finite number of at least 0");
        return;
    }
    TimeState::Get().timeScale = scale;
}

float Time::fixedDeltaTime() { return static_cast<float>(TimeState::Get().fixedDelta); }
void Time::SetFixedDeltaTime(float seconds) {
    if (!(seconds > 0.0f) || !std::isfinite(seconds)) {
        Debug::LogError("Time: the fixed step must be a finite number of seconds above 0");
        return;
    }
    TimeState::Get().fixedDelta = seconds;
}

float Time::maximumDeltaTime() { return static_cast<float>(TimeState::Get().maximumDelta); }
void Time::SetMaximumDeltaTime(float seconds) {
    if (!(seconds > 0.0f) || !std::isfinite(seconds)) {
        Debug::LogError("Time: the maximum delta must be a finite number of seconds above 0");
        return;
    }
    TimeState::Get().maximumDelta = seconds;
}

int Time::frameCount() { return TimeState::Get().frameCount; }
bool Time::inFixedTimeStep() { return TimeState::Get().inFixedStep; }
