#pragma once
// Run, ball and decision data captured for the trails drawn in replays. The
// match root owns one CapturedStateData from construction and fills it; the
// match scene draws it.
#include "me/geometry/Ref.h"
#include "me/geometry/v3d.h"
#include "platform/Vector3.h"

#include <array>
#include <vector>

namespace ME {

class cPlayerDecisions;

// One key of a trail's colour gradient.
struct GradientColour {
    struct Colour {
        float r = 0.0f, g = 0.0f, b = 0.0f, a = 0.0f;
    };

    Colour colour;
    float time = 0.0f;

    GradientColour(Colour colour_, float time_) : colour(colour_), time(time_) {}
};

struct CapturedRunData {
    static constexpr int BALL_POINTS = 27;

    std::vector<GradientColour> lineGradient;  // the trail's colour keys; empty when made
    std::vector<Vector3> runPoints;            // screen-space points
    std::vector<Vector3> currentRunPoints;
    std::array<Vector3, BALL_POINTS> ballPoints{};
    int totalBallPoints = BALL_POINTS;
};

struct CapturedDecisionData {
    cPlayerDecisions* decisions;  // the player's decision set; not owned
    Ref<v3d> decisionLocation;    // shared, not copied

    CapturedDecisionData(cPlayerDecisions* decisions_, v3d* decisionLocation_)
        : decisions(decisions_), decisionLocation(decisionLocation_) {}
};

struct CapturedStateData {
    CapturedRunData runData;
    std::vector<CapturedDecisionData> decisionData;
};

}  // namespace ME
