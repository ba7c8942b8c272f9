/*
 * Samples a ball flight at even time steps and tests the samples for low points, for leaving a box
 * and for the first hit on the goal frame or the pitch boundary. genPoints fills the ball's own
 * buffer and posListLength; the other tests take a span of such points with the number to read. In
 * collidePoints the frame and line tests of a step share one collideData, whose ratio holds the
 * earliest hit as a fraction of the step. The p3d members at the end forward to these tests.
 */
#include "me/pitch/p3dFlightTests.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace ME {

namespace {

// A point exactly on a line still counts as on the pitch.
bool offPitch(const v3d* p) {
    return std::fabs(p->vx) > p3dFlightTests::GOAL_X || std::fabs(p->vy) > p3dFlightTests::TOUCH_Y;
}

// Number of samples a test may read: a count past the buffer is the
// caller's error and must not read beyond it.
std::size_t checkedSteps(std::span<const Ref<v3d>> ballPoints, int steps, const char* who) {
    // Zero and negative counts both mean no samples, which also keeps the cast below from wrapping
    // to a huge number.
    if (steps <= 0) return 0;
    if (static_cast<std::size_t>(steps) > ballPoints.size())
        throw std::out_of_range(std::string(who) + ": " + std::to_string(steps) + " samples asked of a buffer of " +
                                std::to_string(ballPoints.size()));
    return static_cast<std::size_t>(steps);
}

struct f3 {
    float v[3];
    // An index outside 0 to 2 falls back to z, the same choice axisOf makes, so no access leaves
    // the array.
    float& operator[](int i) { return v[i < 0 || i > 2 ? 2 : i]; }
};

f3 of(const v3d* a) { return {{a->vx, a->vy, a->vz}}; }
f3 minus(const v3d* a, const v3d* b) { return {{a->vx - b->vx, a->vy - b->vy, a->vz - b->vz}}; }
float dot(const f3& a, const f3& b) { return a.v[0] * b.v[0] + a.v[1] * b.v[1] + a.v[2] * b.v[2]; }
int axisOf(int axisIdx) { return axisIdx == 0 ? 0 : (axisIdx == 1 ? 1 : 2); }

// The shared core of the two swept tests. With axis >= 0 that component of
// the step and of the offset to C is ignored, and the hit must lie on the
// bar between -C[axis] and +C[axis].
void sweptSphere(v3d* s0, v3d* s1, v3d* C, int axis, float rad2, collideData& collide, int postIndex) {
    f3 d = minus(s1, s0);
    // Dropping the bar's own direction flattens the problem to a circle, so the sphere arithmetic
    // below also serves for a long round bar.
    if (axis >= 0) d[axis] = 0.0f;
    const float L = std::sqrt(dot(d, d));
    // No movement, or movement purely along the bar. It also guards the division by L.
    if (L == 0.0f) return;
    const f3 n = {{d.v[0] / L, d.v[1] / L, d.v[2] / L}};
    f3 w = minus(C, s0);
    if (axis >= 0) w[axis] = 0.0f;
    const float along = dot(n, w);
    if (along <= 0.0f) return;  // the step moves away
    const f3 q = {{w.v[0] - n.v[0] * along, w.v[1] - n.v[1] * along, w.v[2] - n.v[2] * along}};
    const float q2 = dot(q, q);
    if (q2 >= rad2) return;  // passes too far off
    // A start already within the radius gives a negative distance, which the max turns into a hit
    // at the start of the step.
    const float f = std::max(along - std::sqrt(rad2 - q2), 0.0f) / L;
    if (axis >= 0 && f > 1.0f) return;  // beyond the step
    // The fraction f holds for all three components, so the dropped one is put back here; it is
    // needed to see where along the bar the hit lies.
    const f3 full = minus(s1, s0);
    f3 h = {{s0->vx + full.v[0] * f, s0->vy + full.v[1] * f, s0->vz + full.v[2] * f}};
    if (axis >= 0) {
        const float c = of(C)[axis];
        if (h[axis] > c || h[axis] < -c) return;  // off the end of the bar
    }
    // On equal ratios the shape tested first keeps the hit, so the order of the calls in
    // collidePoints decides ties.
    if (f >= collide.ratio) return;  // an earlier hit stands
    collide.ratio = f;
    collide.pos = v3d::cache.Get(h.v[0], h.v[1], h.v[2]);
    f3 nrm = {{h.v[0] - C->vx, h.v[1] - C->vy, h.v[2] - C->vz}};
    // Without its part along the bar the normal points straight out from the bar's axis, so a
    // bounce leaves the speed along the bar to the path itself.
    if (axis >= 0) nrm[axis] = 0.0f;
    Ref<v3d> normal = v3d::cache.Get(nrm.v[0], nrm.v[1], nrm.v[2]);
    collide.normal = v3d::normalize(normal, false);
    collide.postIndex = postIndex;
}

}  // namespace

Ref<cBall::SampleArray> p3dFlightTests::genPoints(p3d* piece, cBall* ball, float interval, float timeStep,
                                                  bool ignoreSideline) {
    cBall::SampleArray& buf = *ball->posList;
    const int capacity = static_cast<int>(buf.size());
    // Sample 0 is written unconditionally below, so an empty buffer has to leave here.
    if (capacity == 0) {
        ball->posListLength = 0;
        return ball->posList;
    }
    v3d::copy(piece->kickPosition, buf[0]);
    float time = timeStep;
    // The loop runs one step past interval so that its end lies within a sampled step. With
    // interval 1.0 and step 0.25 the samples are at 0 to 1.25, six in all.
    int i = 1;
    // The buffer's end bounds the sampling whatever interval and step ask.
    while (time <= interval + timeStep && i < capacity) {
        v3d* sample = buf[i];
        piece->position(time, sample);
        i = i + 1;
        // The index has already moved on, so the first sample off the pitch is kept as the last
        // one, and collidePoints can find the crossing between it and its predecessor.
        if (!ignoreSideline && offPitch(sample)) break;
        time = time + timeStep;
    }
    // Entries from this index on still hold earlier flights, so readers must go by posListLength
    // and not by the buffer's size.
    ball->posListLength = i;
    return ball->posList;
}

// Returns indices into the samples, in flight order, up to the first one off the pitch. The list
// is never empty: {0} stands for no low sample, and it comes back for zero steps too, so a caller
// with no samples must not follow it.
std::vector<int> p3dFlightTests::prunePoints(std::span<const Ref<v3d>> ballPoints, int steps, bool ignoreSideline) {
    const std::size_t n = checkedSteps(ballPoints, steps, "p3dFlightTests::prunePoints");
    std::vector<int> low;
    for (std::size_t j = 1; j < n; ++j) {
        const v3d* p = ballPoints[j];
        if (!ignoreSideline && offPitch(p)) break;
        if (p->vz < PLAYABLE_HEIGHT) low.push_back(static_cast<int>(j));
    }
    if (low.empty()) low.push_back(0);
    return low;
}

bool p3dFlightTests::stayInBox(std::span<const Ref<v3d>> ballPoints, int steps, std::span<const v2d> box) {
    if (box.size() < 2)
        throw std::invalid_argument("p3dFlightTests::stayInBox: the box needs a lower and an upper corner");
    const std::size_t n = checkedSteps(ballPoints, steps, "p3dFlightTests::stayInBox");
    for (std::size_t i = 0; i < n; ++i) {
        const v3d* p = ballPoints[i];
        // The edges belong to the box and height is not looked at. With zero steps the loop is
        // skipped and the answer is true.
        if (p->vx < box[0].x || p->vx > box[1].x || p->vy < box[0].y || p->vy > box[1].y) return false;
    }
    return true;
}

// Walks the steps in flight order and returns at the first one with a hit; within a step the
// smallest ratio wins. Fewer than two samples make no step and give no result.
std::optional<cCollisionInfo> p3dFlightTests::collidePoints(std::span<const Ref<v3d>> ballPoints, cBall* ball,
                                                            int steps, bool checkPosts, float timeStep,
                                                            float baseTime) {
    const std::size_t n = checkedSteps(ballPoints, steps, "p3dFlightTests::collidePoints");
    cCollisionInfo result;
    collideData collide;
    std::array<int, 2> boundary = {0, 0};
    if (n < 2) return std::nullopt;

    Ref<v3d> C = v3d::cache.Get();
    v3d* p0 = ballPoints[0];
    for (std::size_t i = 1; i < n; ++i) {
        v3d* p1 = ballPoints[i];
        if (checkPosts) {
            for (float a : {GOAL_X, -GOAL_X}) {
                const float near = BALL_RADIUS;
                if (p0->vx > a + near && p1->vx > a + near) continue;  // both beyond this goal line
                if (p0->vx < a - near && p1->vx < a - near) continue;  // both in front of it
                const float wide = POST_Y + BALL_RADIUS;
                if (p0->vy > wide && p1->vy > wide) continue;
                if (p0->vy < -wide && p1->vy < -wide) continue;
                const float high = BAR_Z + BALL_RADIUS;
                if (p0->vz >= high && p1->vz >= high) continue;
                v3d::set(C, a, POST_Y, BAR_Z);
                const float nearBar = BAR_Z - BALL_RADIUS;
                // The crossbar can be reached only if an end of the step is higher than a ball's
                // radius below it, so low steps skip the test.
                if (p0->vz > nearBar || p1->vz > nearBar)
                    sweptSphereVAxis(p0, p1, C, KEY::vy, FRAME_RAD2, collide, KEY::postsBar);
                C->vy = POST_Y;
                sweptSphereVAxis(p0, p1, C, KEY::vz, FRAME_RAD2, collide, KEY::postsR);
                // Bar and post tests both stop at the corner, so a sphere there closes the gap on
                // the outside of the joint. It is reported as the bar.
                sweptSphereVSphere(p0, p1, C, FRAME_RAD2, collide, KEY::postsBar);
                C->vy = -POST_Y;
                sweptSphereVAxis(p0, p1, C, KEY::vz, FRAME_RAD2, collide, KEY::postsL);
                sweptSphereVSphere(p0, p1, C, FRAME_RAD2, collide, KEY::postsBar);
            }
        }

        const float dx = p1->vx - p0->vx;
        const float dy = p1->vy - p0->vy;
        // Takes over when the line is crossed before the hits found so far, and clears postIndex
        // so that the result is built as a boundary hit. Goal lines are tried before touch lines
        // and win a tie at the corner flag.
        auto crossing = [&](float f, int line, int positive) {
            if (f < collide.ratio) {
                collide.ratio = f;
                collide.postIndex = -1;
                boundary = {line, positive};
                result.hitBoundary = true;
            }
        };
        if (p1->vx > GOAL_X && dx > 0.0f)
            crossing(std::max((GOAL_X - p0->vx) / dx, 0.0f), 0, 1);
        else if (p1->vx < -GOAL_X && dx < 0.0f)
            crossing(std::max((-GOAL_X - p0->vx) / dx, 0.0f), 0, 0);
        // A step that starts beyond a line crosses it at its start, never
        // back along the step: for the touch lines as for the goal lines.
        if (p1->vy > TOUCH_Y && dy > 0.0f)
            crossing(std::max((TOUCH_Y - p0->vy) / dy, 0.0f), 1, 1);
        else if (p1->vy < -TOUCH_Y && dy < 0.0f)
            crossing(std::max((-TOUCH_Y - p0->vy) / dy, 0.0f), 1, 0);

        if (collide.ratio < 1.0f) {
            v3d::cache.Add(C);
            // Whole steps before this one plus the fraction: i = 3, ratio 0.25 and a step of 0.1
            // give 0.225. The time is counted from the first sample until baseTime is added.
            float t = (collide.ratio + static_cast<float>(i) - 1.0f) * timeStep;
            // Written as a negation so that a NaN is replaced as well as zero.
            if (!(t > 0.0f)) t = 0.01f;
            t = t + baseTime;
            Ref<v3d> vel = ball->getVelocity(t);
            result.t = t;
            if (collide.postIndex < 0) {
                const float r = collide.ratio;
                // This moves sample i - 1 in the caller's buffer onto the crossing point, and the
                // result refers to that sample. After a boundary hit the buffer no longer holds
                // the even flight samples.
                v3d::set(p0, p0->vx + (p1->vx - p0->vx) * r, p0->vy + (p1->vy - p0->vy) * r,
                         p0->vz + (p1->vz - p0->vz) * r);
                // Between the posts and under the bar the crossing counts as a goal instead of a
                // goal-line exit; the ball's centre decides, without its radius.
                if (std::fabs(p0->vy) < POST_Y && p0->vz < BAR_Z) boundary[0] = KEY::bGoal;
                result.pPos = p0;
                result.p1 = p0;
                result.p2 = p1;
                result.pVel = vel;
                result.boundaryInfo = boundary;
                result.hitBoundary = true;
            } else {
                result.pos = collide.pos;
                result.pPos = collide.pos;
                result.vel = vel;
                result.boundaryInfo = boundary;
                // The ball comes off the frame with half of its reflected velocity.
                result.pVel = v3d::scale(v3d::bounce(vel, collide.normal), 0.5f, false);
                result.hitBoundary = false;
                result.postIndex = collide.postIndex;
            }
            return result;
        }
        p0 = p1;
    }
    v3d::cache.Add(C);
    return std::nullopt;
}

void p3dFlightTests::sweptSphereVAxis(v3d* s0, v3d* s1, v3d* C, int axisIdx, float rad2, collideData& collide,
                                      int postIndex) {
    sweptSphere(s0, s1, C, axisOf(axisIdx), rad2, collide, postIndex);
}

void p3dFlightTests::sweptSphereVSphere(v3d* s0, v3d* s1, v3d* C, float rad2, collideData& collide,
                                        int postIndex) {
    sweptSphere(s0, s1, C, -1, rad2, collide, postIndex);
}

// ---- the flight piece's forms of the tests ----

Ref<SampleArray> p3d::genPoints(cBall* ball, float interval, float timeStep, bool ignoreSideline) {
    // The p3d members hold no logic, so a change to a test belongs in p3dFlightTests and reaches
    // both ways of calling it.
    return p3dFlightTests::genPoints(this, ball, interval, timeStep, ignoreSideline);
}

std::vector<int> p3d::prunePoints(std::span<const Ref<v3d>> ballPoints, int steps, bool ignoreSideline) {
    return p3dFlightTests::prunePoints(ballPoints, steps, ignoreSideline);
}

bool p3d::stayInBox(std::span<const Ref<v3d>> ballPoints, int steps, std::span<const v2d> box) {
    return p3dFlightTests::stayInBox(ballPoints, steps, box);
}

std::optional<cCollisionInfo> p3d::collidePoints(std::span<const Ref<v3d>> ballPoints, cBall* ball, int steps,
                                                 bool checkPosts, float timeStep, float baseTime) {
    return p3dFlightTests::collidePoints(ballPoints, ball, steps, checkPosts, timeStep, baseTime);
}

void p3d::sweptSphereVAxis(v3d* s0, v3d* s1, v3d* C, int axisIdx, float rad2, collideData& collide, int postIndex) {
    p3dFlightTests::sweptSphereVAxis(s0, s1, C, axisIdx, rad2, collide, postIndex);
}

void p3d::sweptSphereVSphere(v3d* s0, v3d* s1, v3d* C, float rad2, collideData& collide, int postIndex) {
    p3dFlightTests::sweptSphereVSphere(s0, s1, C, rad2, collide, postIndex);
}

}  // namespace ME
