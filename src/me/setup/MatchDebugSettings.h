#pragma once
// The engine's settings object, shared by the match engine and the match
// scene. Most switches are developer aids that default to off; the ones that
// default to on (marking, pressing, formations from the opposition's
// positions, dead-ball speed-up, player names, simulating ahead) are part of
// normal play and are read in every match.
//
// There is one object per thread, made with the defaults on first use, so
// that several matches on several threads keep their settings apart.
#include <array>
#include <memory>

#include "me/geometry/Ref.h"
#include "me/geometry/v3d.h"

class MatchDebugSettings {
public:
    // Name of the scene object that carries the settings.
    static constexpr const char* kParentObjectName = "Debug Controls Parent";

    static constexpr bool markingDefault = true;
    static constexpr bool pressureDefault = true;

    // Spot kinds of the "Kick out of play" developer kick.
    static constexpr int testCorners = 0;
    static constexpr int testFreeKick = 1;
    static constexpr int testThrowIns = 2;
    static constexpr int testGoalKicks = 3;
    static constexpr int giveAway = 4;
    static constexpr int keeperKicks = 5;

    // A developer marker on the pitch.
    struct pitchDebugPoint {
        enum Shape : int { Sphere = 0, Cross = 1 };

        ME::Ref<ME::v3d> point;
        std::array<float, 4> color{1.0f, 1.0f, 0.0f, 1.0f};  // RGBA, opaque yellow
        Shape shape = Sphere;

        explicit pitchDebugPoint(ME::v3d* point_);
        pitchDebugPoint(ME::v3d* point_, const std::array<float, 4>& color_);
        pitchDebugPoint(ME::v3d* point_, const std::array<float, 4>& color_, Shape shape_);
    };

    // A developer line between two pitch points, in a colour (RGBA).
    struct pitchDebugLine {
        ME::Ref<ME::v3d> start;
        ME::Ref<ME::v3d> end;
        std::array<float, 4> color{1.0f, 1.0f, 1.0f, 1.0f};

        pitchDebugLine(ME::v3d* from, ME::v3d* to, float r, float g, float b, float a)
            : start(from), end(to), color{r, g, b, a} {}
    };

    float debugReplayDelta = 0.0f;
    float debugFastForwardTime = 0.0f;
    bool debugReplayMatch = false;
    bool debugReplayInput = false;
    bool debugReplayPause = true;
    bool debugNoOffsides = false;
    bool debugNoBotTackle = false;
    bool debugNoBotSlide = false;
    bool debugNoBotPass = false;
    bool debugNoPassError = false;
    bool debugNoSpaceballError = false;
    bool debugNoCrossError = false;
    bool debugNoCornerError = false;
    bool debugNoLongballError = false;
    bool debugNoShotError = false;
    bool debugNoShotCurl = false;
    bool debugMarkingEnabled = markingDefault;
    bool debugPressurePOBEnabled = pressureDefault;
    bool debugKnobbleBots = false;
    float debugAutoShadowPOBDist = 3.0f;
    bool debugSpeedThrough = false;
    bool debugMulti = false;
    bool debugSpotHome = false;
    int debugSpotType = testThrowIns;
    bool debugForcePenalty = false;
    bool debugStandstill = false;
    bool debugDeadballSpeedup = true;
    bool debugBallControl = false;
    bool debugSpotSide = false;
    bool debugDribbleVelocity = false;
    bool debugTriggerShootout = false;
    bool debugShowPlayerNames = true;
    // 0 leaves the injury roll alone; n >= 1 replaces its chance by n - 1.
    int debugForceInjuries = 0;
    bool debugUseAheadTime = true;
    bool debugTestRotation = true;
    bool debugSelectAction = true;
    bool debugFormationsFromOppositionPositions = true;
    float cameraSmoothness = 0.6f;
    float debugGameSpeed = 1.0f;
    float debugTimeScale = 1.0f;
    // Per team index (0 home, 1 away): 0 leaves the referee's foul level
    // alone; n >= 1 replaces it by n - 1.
    std::array<int, 2> debugForceFouls{0, 0};
    // ---- pause handling: developer shortcut ----
    // The space key answers the pause the clock is held at, as a time-out.
    bool debugSpaceAnswersPause = false;

    // The calling thread's settings, made with the defaults on first use.
    static MatchDebugSettings& Instance();
    // Drops the calling thread's settings, as when the scene holding them
    // closes; the next Instance() starts again from the defaults.
    static void DestroyInstance();

    static bool UseNewF2B();
    static std::array<int, 2>& DebugForceFouls();
    static int DebugForceInjuries();

private:
    static thread_local std::unique_ptr<MatchDebugSettings> instance_;
};
