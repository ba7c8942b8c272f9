#pragma once
// Developer hooks the engine calls on differences and odd values, and the
// debug drawing of the developer views. The hooks only clear the scene's
// debug break flag; the drawing goes into the thread's DebugLineRecorder
// (lines in pitch metres). None of it changes the simulation, except that
// dragging a player sets his debug position override, and that in the
// developer standstill the dragged player is sent to the clicked point.
// The pointer tools read the pointer the hosting scene hands over
// (`DebugPointer.h`); their members that need the match are defined in
// `flow/cDebugMatchPointer.cpp`.
#include "me/geometry/DebugLineRecorder.h"
#include "me/geometry/DebugPointer.h"
#include "me/geometry/Ref.h"
#include "me/geometry/v3d.h"
#include "platform/Vector3.h"

#include <string>

namespace ME {

class cPlayer;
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
    // A test of the bending of runs away from the nets: a run of the tagged
    // player from the green to the red target point, setting off with his
    // velocity at the state time, drawn (green and
    // white) before and (red and blue) after the goal-frame check bends it.
    // His own run is kept as it was; nothing without a tagged player of the
    // running match and both target points.
    static void testGoalArc();
    // The ball's start and the offset from it, kept for the developer.
    static void debugOffset(v3d* ballStartPos, v3d* offsetFromBall);
    static thread_local Ref<v3d> ballPos;
    static thread_local Ref<v3d> offset;
    // The developer's target point for test moves (a linesman's test move
    // runs to it); the centre spot until a developer sets another.
    static thread_local Ref<v3d> refTarget;

    // ---- pointer tools ----
    // The pointer of this frame and the picker of the scene hosting the
    // tools; set by that scene, none in a headless engine.
    static thread_local DebugPointer pointer;
    static thread_local const DebugPitchPicker* picker;
    // The pitch point under the pointer; none when not clicked, without a
    // picker, or when nothing is hit.
    static Ref<v3d> getClickPos(bool clicked);
    // Where the button went down this frame, each becomes one of the
    // developer's target points (the test move's, the green and the red).
    static void setMovexTargetPoint();
    static void setGreenTargetPoint();
    static void setRedTargetPoint();
    static thread_local Ref<v3d> greenTarget;
    static thread_local Ref<v3d> redTarget;
    // Shift and click: the player nearest the point at liveTime is tagged.
    static void tagPlayer(float liveTime);
    // Shift and the button held: the player nearest the point where it went
    // down is dragged, his debug position override following the pointer;
    // let go, he stays the dragged player, his override off.
    static void dragPlayer(float liveTime);
    // The tools of one frame: tagging, dragging, and the drawings of the
    // independent runners (red squares), the facings (arrows) and the tagged
    // player (a white cross).
    static void update(float liveTime);
    // Players of the running match, none at first; not owned. A player no
    // longer in the running match is dropped when next looked at.
    static thread_local cPlayer* draggedPlayer;
    static thread_local cPlayer* taggedPlayer;
};

}  // namespace ME
