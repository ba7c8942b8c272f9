/*
 * Decides on each call whether the restart wipe should start, from the frame's state, its
 * neighbours in time and the ball's path. The tests run in a fixed order, and an early answer
 * hides the later ones: a cut-scene first, then an offside stop, then the prepared kicks, then the
 * general exclusions, and last the ball going out and a coming restart. The one thing remembered
 * between calls is the time of the state last wiped for.
 */
#include "match/scene/MatchRestartWipe.h"

#include "match/scene/SceneInfoReading.h"
#include "me/flow/cMatch.h"
#include "me/flow/cState.h"
#include "me/flow/engineStates.h"
#include "me/interaction/MatchInteractions.h"
#include "me/pitch/cBall.h"

#include <cmath>
#include <stdexcept>

namespace ME {

namespace {

using S = engineStates;

// A missing type compares unequal to "offside", so it counts as no offside.
bool IsOffside(const cStateInfo* info) { return sceneinfo::String(info, "type") == std::optional<std::string>("offside"); }

}  // namespace

bool MatchRestartWipe::CurrentStateOffside(const cState* shown) {
    return shown && IsOffside(shown->engineStateInfo.get());
}

bool MatchRestartWipe::NextStateOffside(const cState* shown) {
    return shown && IsOffside(shown->nextEngineStateInfo.get());
}

bool MatchRestartWipe::IsPointOnPitch(float x, float y) {
    // The lines themselves count as on the pitch: x = 52.5 is still inside.
    return std::fabs(x) <= PITCH_HALF_LENGTH && std::fabs(y) <= PITCH_HALF_WIDTH;
}

bool MatchRestartWipe::ShouldIStartSwipe(const PresentationFrame& frame, int speedLevel) {
    if (!frame.playersShown) return false;  // a cut-scene plays
    const cState* shown = frame.shown;
    if (!shown || !frame.match) return false;
    if (CurrentStateOffside(shown)) return true;
    const int state = shown->engineState;
    // In these states the pause flag alone decides, and nothing below is reached; without
    // interactions the answer is no.
    if (state == S::KEEPER_KICK_PREPARE || state == S::GOAL_KICK_PREPARE || state == S::FREE_KICK_PREPARE)
        return frame.match->interactions && frame.match->interactions->liveData.prePause;
    if (speedLevel == 0) return false;
    if (shown->IsInteractableState()) return false;
    if (state == shown->prevEngineState && state == shown->nextEngineState) return false;
    if (shown->nextEngineState == S::PLAYER_IN_CONTROL) return false;

    cBall* ball = frame.match->ball.get();
    // Reports failure instead of throwing when there is no ball or no position for that time, so
    // callers can skip the sample.
    auto ballAt = [ball](float t, v3d& out) {
        if (!ball) return false;
        try {
            const Ref<v3d> p = ball->getPositionAbs(t);
            if (!p) return false;
            out = *p;
            return true;
        } catch (const std::logic_error&) {
            return false;
        }
    };
    // The ball going out.
    const auto goalOrCelebration = [](int s) { return s == S::GOAL || s == S::END_GOAL_CELEBRATION; };
    if (!goalOrCelebration(state) && !goalOrCelebration(shown->nextEngineState) && state == S::OUT_OF_PLAY) {
        const float span = shown->nextStateTime - shown->prevStateTime;
        for (int i = 0; i < 10; ++i) {
            // Ten samples from the state's start, the end left out. With a span of 2 s they lie
            // 0.2 s apart, up to 1.8 s.
            const float t = static_cast<float>(i) / 10.0f * span;
            v3d p;
            if (!ballAt(shown->prevStateTime + t, p)) continue;
            // Only samples already shown count: 1 s into that span, those at 0 to 0.8 s do, so the
            // wipe does not run ahead of the picture.
            if (!IsPointOnPitch(p.vx, p.vy) && t < frame.time - shown->prevStateTime) {
                lastStateSwiped_ = shown->time;
                return true;
            }
        }
    }
    // A restart coming.
    v3d now;
    const bool ballOnPitch = ballAt(frame.time, now) && IsPointOnPitch(now.vx, now.vy);
    const int next = shown->nextEngineState;
    const bool restart = next == S::KEEPER_KICK_PREPARE || next == S::GOAL_KICK_PREPARE ||
                         next == S::PENALTY_PREPARE || next == S::FREE_KICK_PREPARE || NextStateOffside(shown);
    // With the next state at 100 s this holds from 99 s on; the stored state time stops this
    // branch from firing again on the following frames.
    if (ballOnPitch && state != next && restart && lastStateSwiped_ != shown->time &&
        frame.time >= shown->nextStateTime - 1.0f) {
        lastStateSwiped_ = shown->time;
        return true;
    }
    return false;
}

}  // namespace ME
