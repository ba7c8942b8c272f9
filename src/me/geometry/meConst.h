#pragma once
// Engine constants, index keys, side identifiers and small value records.
#include "me/geometry/Ref.h"
#include "platform/Quaternion.h"

#include <array>
#include <cstdint>

namespace ME {

struct v3d;

// The side of the match a thing belongs to.
enum class TeamID : int { UNDEFINED = -1, HOME = 0, AWAY = 1, BOTH = 2 };

struct meConst {
    static constexpr float BALL_GRAVITY = 9.81f;
    static constexpr float BALL_FRICTION = 0.2f;
    static constexpr float BALL_AIR_FRICTION = 0.1f;
    static constexpr float BALL_MASS = 0.4f;
    static constexpr float DEG_TO_RAD = 0.0174533f;
    // Boards beyond the goal lines / +y touchline, and beyond the tunnel-side touchline.
    static constexpr float SIDE_WALL_X = 3.7f;
    static constexpr float SIDE_WALL_Y = 3.7f;
    static constexpr float SIDE_WALL_LARGE_Y = 8.3f;
    // Stands beyond the goal lines / +y touchline, and beyond the tunnel side.
    static constexpr float STADIUM_X = 23.7f;
    static constexpr float STADIUM_Y = 23.7f;
    static constexpr float STADIUM_LARGE_Y = 28.3f;
    // The boards as lines on the pitch: behind the goal lines, beyond the
    // +y touch line and beyond the tunnel-side touch line. A ball is kept
    // inside them and a run's sideways braking stops short of them.
    static constexpr float BOARDS_X = 55.7f;
    static constexpr float BOARDS_Y = 42.7f;
    static constexpr float BOARDS_TUNNEL_Y = -47.3f;
    static constexpr int gFixedSeed = 512;

    // Developer switches; with all of them false the engine behaves normally.
    static constexpr bool AUTO_DEBUG = false;
    static constexpr bool DEBUG_USE_FIXED_SEED = false;
    static constexpr bool DEBUG_PRINT = false;
    static constexpr bool DEBUG_USE_DEFAULT_PLAYER_ATTRS = false;
    static constexpr bool DEBUG_USE_DEFAULT_INSTRUCTIONS = false;
    static constexpr bool DEBUG_DONT_SKEW_ATTRS = false;
    static constexpr bool DEBUG_FORCE_GOALDIRECTION = false;
    static constexpr bool DEBUG_TEST_CHARGE = false;
    static constexpr bool IGNORE_FRIENDLY_FILTERS = false;
    static constexpr bool DEBUG_TEST_RUN = false;

    // Sampling step of predictions; deliberately 0.0333333, not 1/30.
    static constexpr float gTimeStep = 0.0333333f;
    static constexpr float gTimeStepMedium = 0.0333333f;
    static constexpr float gTimeStepLarge = 0.0333333f;
    static constexpr float gTimeStepLong = 0.0333333f;
    static constexpr float gTimeStepHuge = 0.0333333f;
    static constexpr float gBackTime = 60.0f;

    static constexpr float PLAYER_NECK_AND_HEAD_SIZE = 0.28f;
    static constexpr float HEADER_JUMP_DISTANCE = 0.4f;
    static constexpr int HEADER_JUMP_LIST_LAST_INDEX = 21;
    // Height gained by a jumping header after n sampling steps.
    static constexpr std::array<float, 22> JUMP_HEIGHT_LIST = {
        0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
        0.04f, 0.11f, 0.178f, 0.258f, 0.308f, 0.34f, 0.362f, 0.377f, 0.388f, 0.396f, 0.4f};
    static constexpr float STANDING_HEIGHT_MIN = 1.6f;
    static constexpr float MAX_PLAYER_HEIGHT = 2.0f;
    static constexpr int RULE_PITCH_MOD_X = 10;
    static constexpr int RULE_PITCH_MOD_Y = 8;
    static constexpr float FACE_BALL_THRESHOLD = 5.0f;
    static constexpr float FACE_BALL_THRESHOLD_SQRD = 25.0f;

    static constexpr int KEY_postsL = 0, KEY_postsR = 1, KEY_postsNear = 0, KEY_postsFar = 1,
                         KEY_postsBar = 2, KEY_postsNearCorner = 3, KEY_postsFarCorner = 4;
    static constexpr int KEY_bLow = 0, KEY_bHigh = 1, KEY_bGoal = 2;
    static constexpr const char* KEY_home = "home";
    static constexpr const char* KEY_away = "away";

    struct Tactics {
        // Why a tactics change is offered.
        enum class eRequestType : int {
            None = 0, Injury = 1, SendingOff = 2, HalfTime = 3, ExtraTime = 4, ExtraHalfTime = 5, Server = 6
        };
    };

    // The match scene's player visual record carries the height used by the simulation.
    template <class Visual>
    static float GetPlayerHeight(const Visual& currentVisual) { return currentVisual.playerHeight; }
};

struct KEY {
    static constexpr int vx = 0, vy = 1, vz = 2;
    static constexpr int postsL = 0, postsR = 1, postsNear = 0, postsFar = 1, postsBar = 2,
                         postsNearCorner = 3, postsFarCorner = 4;
    static constexpr int bLow = 0, bHigh = 1, bGoal = 2;
    static constexpr TeamID home = TeamID::HOME;
    static constexpr TeamID away = TeamID::AWAY;
    // Visit both sides in this order.
    static constexpr std::array<TeamID, 2> teams = {TeamID::HOME, TeamID::AWAY};
};

struct v2d {
    float x = 0.0f, y = 0.0f;
    constexpr v2d() = default;
    constexpr v2d(float x_, float y_) : x(x_), y(y_) {}
    float length() const;
    // With makeNew the sum is a new value; otherwise this one takes it.
    v2d add(const v2d& vec2, bool makeNew);
};

struct cRange {
    float min = 0.0f, max = 0.0f;
    constexpr cRange() = default;
    constexpr cRange(float min_, float max_) : min(min_), max(max_) {}
    // Multiplies both ends by 1 - maxScale + scale * maxScale.
    void ScaleRange(float scale, float maxScale);
};

struct cRect {
    Ref<v3d> topLeft;
    Ref<v3d> bottomRight;
    cRect() = default;
    cRect(v3d* bottomRight_, v3d* topLeft_);
};

struct cQuat {
    // q / |q| for a sane length, the identity otherwise.
    static Quaternion Normalize(const Quaternion& q);
};

}  // namespace ME
