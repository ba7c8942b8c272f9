/*
 * Serves the frame loop's readings from one shared TimeState, narrowing its doubles to float on
 * the way out. Inside a fixed step the plain delta and time switch to the fixed ones, while the
 * unscaled readings do not. The setters go through one check that leaves the old value standing
 * when it refuses.
 */
#include "platform/Time.h"

#include "platform/Debug.h"
#include "platform/FrameLoop.h"
#include "platform/TimeState.h"

#include <cmath>
#include <string>

TimeState& TimeState::Get() {
    static TimeState state;
    return state;
}

// Puts back the settings too, not just the readings: scale 1, fixed step 0.02, longest frame 1/3.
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
    // Subtracts before narrowing, so a large clock reading does not cost the difference its
    // precision.
    return static_cast<float>(loop.clock().Now() - loop.startedAt_);
}

namespace {

// Stores the value when it is finite and above the floor (at or above it
// when zero is allowed); else logs why it was refused.
void setChecked(double& field, float value, bool zeroAllowed, const char* what) {
    // NaN and the infinities are refused first. Zero passes for the time scale, where it means a
    // pause, but not for the fixed step or the maximum delta.
    const bool ok = std::isfinite(value) && (zeroAllowed ? value >= 0.0f : value > 0.0f);
    if (!ok) {
        Debug::LogError(std::string("Time: ") + what + (zeroAllowed ? " must be a finite number of at least 0"
                                                                    : " must be a finite number above 0"));
        return;
    }
    field = value;
}

}  // namespace

float Time::timeScale() { return static_cast<float>(TimeState::Get().timeScale); }
void Time::SetTimeScale(float scale) { setChecked(TimeState::Get().timeScale, scale, true, "the time scale"); }

float Time::fixedDeltaTime() { return static_cast<float>(TimeState::Get().fixedDelta); }
void Time::SetFixedDeltaTime(float seconds) {
    setChecked(TimeState::Get().fixedDelta, seconds, false, "the fixed step");
}

float Time::maximumDeltaTime() { return static_cast<float>(TimeState::Get().maximumDelta); }
void Time::SetMaximumDeltaTime(float seconds) {
    setChecked(TimeState::Get().maximumDelta, seconds, false, "the maximum delta");
}

int Time::frameCount() { return TimeState::Get().frameCount; }
bool Time::inFixedTimeStep() { return TimeState::Get().inFixedStep; }
