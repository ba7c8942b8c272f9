/*
 * Turns points and runs into coloured lines in the thread's recorder, and turns pointer clicks
 * into the target points kept for the developer tools. Drawing goes through one chain: a pitch
 * point is converted to scene axes, the shapes are built there from debugDrawLine, and record
 * converts back to pitch axes as it stores each line. The state is thread_local, so each thread
 * has its own targets, pointer and players. The hosting scene has to set the picker and pointer
 * before a click can yield a point.
 */
#include "me/geometry/cDebugMatch.h"

#include "me/geometry/cRun.h"
#include "me/geometry/cSimClock.h"

#include <cmath>
#include <stdexcept>

namespace ME {

namespace {

constexpr float kLineSpread = 0.02f;  // m between the parallel lines of a wide line
constexpr int kShapeWidth = 3;

// Scene points drawn as recorder lines, which are on the pitch.
void record(const Vector3& p0, const Vector3& p1, const DebugLineRecorder::Colour& colour) {
    DebugLineRecorder::Line line;
    line.x0 = p0.x;
    // Negating z undoes toDrawCoords: pitch point (10, 5) becomes scene (10, 0, -5) and is stored
    // as (10, 5) again.
    line.y0 = -p0.z;
    line.x1 = p1.x;
    line.y1 = -p1.z;
    line.colour = colour;
    // Stamped with the simulation time, so the line belongs to the moment being simulated when it
    // was drawn.
    line.startTime = cSimClock::simTime;
    DebugLineRecorder::current().add(line);
}

}  // namespace

thread_local bool cDebugMatch::breakFlag = false;
thread_local Ref<v3d> cDebugMatch::ballPos;
thread_local Ref<v3d> cDebugMatch::offset;
// The only target with a starting value; the green and red ones stay null until a press hits the
// pitch, so their readers must test them.
thread_local Ref<v3d> cDebugMatch::refTarget = makeRef<v3d>(0.0f, 0.0f, 0.0f);
thread_local Ref<v3d> cDebugMatch::greenTarget;
thread_local Ref<v3d> cDebugMatch::redTarget;
thread_local DebugPointer cDebugMatch::pointer;
thread_local const DebugPitchPicker* cDebugMatch::picker = nullptr;
thread_local cPlayer* cDebugMatch::draggedPlayer = nullptr;
thread_local cPlayer* cDebugMatch::taggedPlayer = nullptr;

Ref<v3d> cDebugMatch::getClickPos(bool clicked) {
    if (!clicked || !picker) return nullptr;
    return picker->PitchPointAt(pointer.screenX, pointer.screenY);
}

void cDebugMatch::setMovexTargetPoint() {
    // A frame without a press, or a press that hits nothing, leaves the earlier target in place.
    if (Ref<v3d> p = getClickPos(pointer.pressed)) refTarget = p;
}

void cDebugMatch::setGreenTargetPoint() {
    if (Ref<v3d> p = getClickPos(pointer.pressed)) greenTarget = p;
}

void cDebugMatch::setRedTargetPoint() {
    if (Ref<v3d> p = getClickPos(pointer.pressed)) redTarget = p;
}

void cDebugMatch::breaky() { breakFlag = false; }
void cDebugMatch::tagBreaky() { breakFlag = false; }

Vector3 cDebugMatch::toDrawCoords(const v3d* v) {
    if (!v) throw std::invalid_argument("cDebugMatch::toDrawCoords: no vector");
    return {v->vx, 0.0f, -v->vy};
}

Ref<v3d> cDebugMatch::fromDrawCoords(float x, float /*y*/, float z) { return makeRef<v3d>(x, -z, 0.0f); }

void cDebugMatch::debugDrawLine(const Vector3& p0, const Vector3& p1, const DebugLineRecorder::Colour& colour,
                                int width) {
    // One line needs no spreading, and the division by width - 1 further down would be by zero.
    if (width <= 1) {
        record(p0, p1, colour);
        return;
    }
    // Spread across the line on the ground (the camera looks down on it).
    const float dx = p1.x - p0.x;
    const float dz = p1.z - p0.z;
    const float len = std::sqrt(dx * dx + dz * dz);
    // Unit vector at right angles to the line on the ground. A line with no ground length has no
    // direction to turn, so x is used instead of dividing by zero.
    const Vector3 across = len > 0.0f ? Vector3(-dz / len, 0.0f, dx / len) : Vector3(1.0f, 0.0f, 0.0f);
    const float spread = static_cast<float>(width) * kLineSpread;
    for (int i = 0; i < width; ++i) {
        // Runs from -0.5 to 0.5, which centres the bundle on the line: width 3 gives a spread of
        // 0.06 m and shifts of -0.03, 0 and 0.03 m.
        const float share = static_cast<float>(i) / static_cast<float>(width - 1) - 0.5f;
        const Vector3 shift = across * (share * spread);
        record(p0 + shift, p1 + shift, colour);
    }
}

void cDebugMatch::debugCross(const v3d* p, const DebugLineRecorder::Colour& colour) {
    const Vector3 c = toDrawCoords(p);
    debugDrawLine(c + Vector3(-0.5f, 0.0f, -0.5f), c + Vector3(0.5f, 0.0f, 0.5f), colour, kShapeWidth);
    debugDrawLine(c + Vector3(-0.5f, 0.0f, 0.5f), c + Vector3(0.5f, 0.0f, -0.5f), colour, kShapeWidth);
}

void cDebugMatch::debugSquare(const v3d* p, const DebugLineRecorder::Colour& colour) {
    const Vector3 c = toDrawCoords(p);
    const Vector3 corners[4] = {c + Vector3(-1.0f, 0.0f, -1.0f), c + Vector3(1.0f, 0.0f, -1.0f),
                                c + Vector3(1.0f, 0.0f, 1.0f), c + Vector3(-1.0f, 0.0f, 1.0f)};
    for (int i = 0; i < 4; ++i) debugDrawLine(corners[i], corners[(i + 1) % 4], colour, kShapeWidth);
}

void cDebugMatch::debugDrawArc(cRun* run, int steps, const DebugLineRecorder::Colour& colour0,
                               const DebugLineRecorder::Colour& colour1) {
    if (!run) throw std::invalid_argument("cDebugMatch::debugDrawArc: no run");
    if (steps <= 0) return;
    // Index of the last section begun by time t, or 0 when none has; only its parity matters, for
    // the colour.
    auto sectionAt = [run](float t) {
        int index = 0;
        for (std::size_t i = 0; i < run->sections.size(); ++i)
            if (run->sections[i]->t <= t) index = static_cast<int>(i);
        return index;
    };
    Ref<v3d> from = run->position(0.0f);
    for (int i = 1; i <= steps; ++i) {
        // Equal shares of the time up to stop: with stop 2 and 4 steps, each segment covers 0.5 s.
        // Faster stretches therefore give longer segments.
        const float t0 = run->stop * static_cast<float>(i - 1) / static_cast<float>(steps);
        const float t1 = run->stop * static_cast<float>(i) / static_cast<float>(steps);
        Ref<v3d> to = run->position(t1);
        // The colour follows the section at the segment's start, so a segment that crosses into
        // the next section keeps the earlier colour; more steps place the change more exactly.
        const bool odd = sectionAt(t0) % 2 != 0;
        debugDrawLine(toDrawCoords(from), toDrawCoords(to), odd ? colour1 : colour0, 1);
        from = to;
    }
}

void cDebugMatch::debugOffset(v3d* ballStartPos, v3d* offsetFromBall) {
    ballPos = Ref<v3d>(ballStartPos);
    offset = Ref<v3d>(offsetFromBall);
}

}  // namespace ME
