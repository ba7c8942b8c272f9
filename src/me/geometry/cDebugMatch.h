#pragma once
// Developer hooks the engine calls on differences and odd values, and the
// debug drawing of the developer views. The hooks only clear the scene's
// debug break flag; the drawing goes into the thread's DebugLineRecorder
// (lines in pitch metres). None of it changes the simulation. Picking and
// dragging players with the mouse belong to a scene with a camera and are
// not part of the headless engine.
#include "me/geometry/DebugLineRecorder.h"
#include "me/geometry/Ref.h"
#include "me/geometry/v3d.h"
#include "platform/Vector3.h"

#include <string>

namespace ME {

class cRun;

class cDebugMatch {
public:
    static void breaky();
    static void tagBreaky();
    static void checkNaN(float) {}
    // Checks with no effect, kept for the calls in the engine.
    static void checkEsi(const void* /*esi*/, const std::string& /*key*/, const std::string& /*comment*/) {}
    static void checkOnPitch(const v3d* /*pos*/, float /*tolerance*/) {}
    // Set by the match scene's debug record; cleared by the hooks.
    static thread_local bool breakFlag;

    // A pitch point in the scene's drawing axes (x, 0, -y), and back (x, -z, 0).
    static Vector3 toDrawCoords(const v3d* v);
    static Ref<v3d> fromDrawCoords(float x, float y, float z);
    // A line between two scene points; a width above 1 draws that many
    // parallel lines spread over width x 0.02 m across the line.
    static void debugDrawLine(const Vector3& p0, const Vector3& p1, const DebugLineRecorder::Colour& colour,
                              int width);
    // Two diagonals 1 m long across the pitch point, three lines wide.
    static void debugCross(const v3d* p, const DebugLineRecorder::Colour& colour);
    // A 2 m square of three-line-wide sides around the pitch point.
    static void debugSquare(const v3d* p, const DebugLineRecorder::Colour& colour);
    // The run's path in `steps` segments, alternating the colours by run section.
    static void debugDrawArc(cRun* run, int steps, const DebugLineRecorder::Colour& colour0,
                             const DebugLineRecorder::Colour& colour1);
    // The ball's start and the offset from it, kept for the developer.
    static void debugOffset(v3d* ballStartPos, v3d* offsetFromBall);
    static thread_local Ref<v3d> ballPos;
    static thread_local Ref<v3d> offset;
    // The developer's target point for test moves (a linesman's test move
    // runs to it); the centre spot until a developer sets another.
    static thread_local Ref<v3d> refTarget;
};

}  // namespace ME
