#pragma once
// Sampled flight tests: a flight piece is sampled at a fixed time step into
// the ball's sample buffer, and cheap tests run over the samples (low enough
// to play, inside a box, first meeting with a post, the bar or a line). The
// side and player logic run them for dozens of candidate actions per
// decision, so they work on straight steps between samples with early
// rejections instead of on the curved path.
#include "me/geometry/Ref.h"
#include "me/geometry/cCollisionInfo.h"
#include "me/geometry/meConst.h"
#include "me/geometry/p3d.h"
#include "me/geometry/v3d.h"
#include "me/pitch/cBall.h"

#include <optional>
#include <span>
#include <vector>

namespace ME {

struct p3dFlightTests {
    // Goal frame of the tests: posts at x = +-52, y = +-3.66 up to the bar
    // at z = 2.44; the ball's centre meets the frame within 0.15 m.
    static constexpr float GOAL_X = 52.0f;
    static constexpr float TOUCH_Y = 39.0f;
    static constexpr float POST_Y = 3.66f;
    static constexpr float BAR_Z = 2.44f;
    static constexpr float BALL_RADIUS = 0.15f;
    static constexpr float FRAME_RAD2 = 0.0225f;
    static constexpr float PLAYABLE_HEIGHT = 2.0f;

    // Fills ball's sample buffer from piece: sample 0 is the kick position,
    // then one sample per timeStep (relative to cSimClock::simTime) up to
    // interval + timeStep, stopping after the first sample off the pitch
    // unless ignoreSideline. Sampling stops at the end of the buffer.
    // Sets ball->posListLength and returns the buffer.
    static Ref<cBall::SampleArray> genPoints(p3d* piece, cBall* ball, float interval, float timeStep,
                                             bool ignoreSideline);

    // Indexes 1 .. steps - 1 of the samples lower than 2 m (up to the first
    // one off the pitch unless ignoreSideline); [0] when there are none.
    static std::vector<int> prunePoints(std::span<const Ref<v3d>> ballPoints, int steps, bool ignoreSideline);

    // True when samples 0 .. steps - 1 all lie within box[0] (lower corner)
    // and box[1] (upper corner), edges included.
    static bool stayInBox(std::span<const Ref<v3d>> ballPoints, int steps, std::span<const v2d> box);

    // The first hit of a post, the bar or a line along samples 0 .. steps - 1;
    // none when nothing is hit. A line crossing moves the sample before it
    // onto the crossing, in the buffer itself.
    static std::optional<cCollisionInfo> collidePoints(std::span<const Ref<v3d>> ballPoints, cBall* ball,
                                                       int steps, bool checkPosts, float timeStep, float baseTime);

    // Swept sphere of squared radius rad2 from s0 to s1 against the bar
    // through C along axis axisIdx (0 x, 1 y, else z), from -C[axis] to
    // +C[axis]. Records an earlier hit in collide.
    static void sweptSphereVAxis(v3d* s0, v3d* s1, v3d* C, int axisIdx, float rad2, collideData& collide,
                                 int postIndex);
    // The same against the point C.
    static void sweptSphereVSphere(v3d* s0, v3d* s1, v3d* C, float rad2, collideData& collide, int postIndex);
};

}  // namespace ME
