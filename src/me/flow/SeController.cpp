/*
 * Measures the display time against the match and maps pitch coordinates to scene axes with the
 * controller's own origin and scale.
 */
#include "me/flow/SeController.h"

#include "me/flow/cMatch.h"
#include "me/setup/MatchDebugSettings.h"

#include <cmath>
#include <stdexcept>

namespace ME {

thread_local TacticInfo SeController::seTacticInfo;

// The absolute value keeps the result from going negative whichever time is ahead.
float SeController::CurrentTimeThisState(const cMatch& match) const {
    return std::fabs(match.time + match.timeTaken - time);
}

float SeController::TimeScale() const { return timeScale * MatchDebugSettings::Instance().debugGameSpeed; }

// With origin 0 and scale 1, pitch (10, 5, 1) becomes (10, 0.95, -5); without useHeight, y is 0
// whatever localPos.y holds.
Vector3 SeController::pitchToScreen(const v3d* pos, bool useHeight) const {
    if (!pos) throw std::invalid_argument("SeController::pitchToScreen: no position");
    return {(pos->vx - localPos.x) * localScale.z, useHeight ? (pos->vz - 0.05f - localPos.y) * localScale.y : 0.0f,
            (-pos->vy - localPos.z) * localScale.x};
}

Vector3 SeController::pitchToScreenDirection(const v3d* velocity) const {
    if (!velocity) throw std::invalid_argument("SeController::pitchToScreenDirection: no velocity");
    return {velocity->vx * localScale.z, 0.0f, -velocity->vy * localScale.x};
}

}  // namespace ME
