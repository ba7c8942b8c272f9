// The trails the developer views draw: the ball's recent path behind the
// viewing time, and a player's run over the current state. They read the
// match and write only the captured data; the simulation never reads it.
#include "me/flow/cMatch.h"

#include "me/flow/SeController.h"
#include "me/pitch/cBall.h"
#include "me/player/cPlayer.h"

#include <cmath>
#include <stdexcept>

namespace ME {

namespace {

constexpr float kTrailStep = 0.1f;  // s between the ball's trail points
constexpr int kRunPoints = 11;       // a run is drawn at every tenth of the state
constexpr float kRunRaise = 0.01f;   // scene units above the pitch

}  // namespace

void cMatch::CaptureStateData(cBall* theBall, float backTime, float aheadTime) {
    if (!theBall) throw std::invalid_argument("cMatch::CaptureStateData: no ball");
    const SeController& scene = sceneController();
    CapturedRunData& run = capturedStateData.runData;
    captureStartTime = scene.time + backTime;
    captureEndTime = scene.time + aheadTime;
    auto scenePoint = [&](float time) {
        Ref<v3d> at = theBall->getPositionAbs(time);
        return scene.pitchToScreen(at, true) + ballVerticalOffset;
    };
    ballPointIndex = 0;
    capturedPos = theBall->getPositionAbs(captureEndTime);
    run.ballPoints[static_cast<std::size_t>(ballPointIndex++)] = scenePoint(captureEndTime);
    // Whole tenths of a second, from the window's end back to its start.
    const int steps = static_cast<int>(std::floor((captureEndTime - captureStartTime) / kTrailStep + 0.0001f));
    for (int i = 0; i <= steps && ballPointIndex < CapturedRunData::BALL_POINTS; ++i) {
        const float t = captureEndTime - static_cast<float>(i) * kTrailStep;
        const float tenth = std::floor(t / kTrailStep + 0.0001f) * kTrailStep;
        run.ballPoints[static_cast<std::size_t>(ballPointIndex++)] = scenePoint(tenth);
    }
    run.totalBallPoints = ballPointIndex;
}

void cMatch::CaptureStateData(cPlayer* playerRef) {
    if (!playerRef) throw std::invalid_argument("cMatch::CaptureStateData: no player");
    const SeController& scene = sceneController();
    CapturedRunData& run = capturedStateData.runData;
    const float length = nextStateTime - time;
    run.runPoints.clear();
    for (int i = 0; i < kRunPoints; ++i) {
        const float share = static_cast<float>(i) / static_cast<float>(kRunPoints - 1);
        Ref<v3d> at = playerRef->getPosition(share * length);
        run.runPoints.push_back(scene.pitchToScreen(at, false) + Vector3(0.0f, kRunRaise, 0.0f));
    }
    run.currentRunPoints = run.runPoints;
    run.lineGradient.clear();
    run.lineGradient.emplace_back(GradientColour::Colour{0.0f, 1.0f, 1.0f, 1.0f}, 0.0f);
}

}  // namespace ME
