#pragma once
// The fixed numbers of the swipe kick at an interaction pause: the swipe
// zone's radii and angles, the camera-drag threshold, the dribble reach and
// the power and curl scales of a swipe. A scene component with no
// behaviour (the scene may carry it), and the zone radii in a plain holder.
#include "platform/scene/Component.h"

class SwipeKickConstants : public Component {
public:
    static constexpr float SWIPE_AREA_MIN_CAMERA_DELTA = 10.0f;  // pixels before a touch drags the camera
    static constexpr float SWIPE_AREA_RATING_MIN = 58.0f;
    static constexpr float SWIPE_AREA_RATING_MAX = 95.0f;
    static constexpr float SWIPE_AREA_ANGLE_MIN = 90.0f;   // zone angle at the lowest rating
    static constexpr float SWIPE_AREA_ANGLE_MAX = 160.0f;  // zone angle at the highest rating
    static constexpr float SWIPE_AREA_ANGLE = 145.0f;      // arc handed to the pass camera
    static constexpr float SWIPE_AREA_ANGLE_HALF = 72.5f;  // orbit limit either side of the pause direction
    static constexpr float SWIPE_AREA_START_RADIUS = 3.0f;
    static constexpr float SWIPE_PLAYER_IGNORE_DISTANCE = 5.0f;
    static constexpr float SWIPE_AREA_LINE_WIDTH = 0.1f;
    static constexpr float SWIPE_PASS_ALWAYS_IN_AIR_DISTANCE = 40.0f;
    static constexpr float SWIPE_PASS_BYLINE_TRIM = 20.0f;
    static constexpr float SWIPE_PASS_TOUCHLINE_TRIM = 15.0f;
    static constexpr float SWIPE_MAX_DRIBBLE_RADIUS = 50.0f;
    static constexpr float DRIBBLE_GOAL_LINE_X = 5.0f;
    static constexpr float DRIBBLE_GOAL_LINE_Y = 11.0f;
    static constexpr float SWIPE_TIME_POWER_MAX = 0.25f;  // swipe seconds for full power
    static constexpr float SWIPE_TIME_POWER_MIN = 1.1f;   // swipe seconds for no power
    static constexpr float SWIPE_DISTANCE_POWER_MIN = 5.0f;
    static constexpr float SWIPE_DISTANCE_POWER_MAX = 40.0f;
    static constexpr float SWIPE_CURVATURE_SCALE = 20.0f;

    // The radii of the swipe zone, metres.
    class SwipeArea {
    public:
        static constexpr float EXCLUSION = 2.5f;
        static constexpr float LENGTH_FAR = 50.0f;
        static constexpr float EXCLUSION_THROW_IN = 2.5f;
        static constexpr float LENGTH_FAR_THROW_IN = 15.0f;
        static constexpr float LENGTH_FAR_KICK_OFF = 25.0f;
    };
};
