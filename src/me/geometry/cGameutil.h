#pragma once
// Stateless geometry and scoring helpers of the decision code.
// GetDistinationVisibility, which reads players, is defined in
// player/cPlayerGeometry.cpp.
#include "me/geometry/Ref.h"
#include "me/geometry/meConst.h"
#include "me/geometry/v3d.h"

#include <span>
#include <vector>

namespace ME {

class cPlayer;

class cGameutil {
public:
    static float safeSqrt(float num);
    // Within an upright rectangle across x and height; y is ignored.
    static bool inVerticalRectX(v3d* point, const cRect& rect);
    static int convertGoalDir(int goalDirection, int newLTR, int newRTL);
    // 0 at rangeFrom, 1 at rangeTo, clamped; the bounds must differ.
    static float limitRange(float val, float rangeFrom, float rangeTo);
    static float limitRange(float val, float rangeFrom, float rangeTo, float outputRangeFrom, float outputRangeTo);
    // Piecewise-linear curve through (x, score) pairs with increasing x,
    // extrapolated beyond its ends. Throws std::invalid_argument unless the
    // table holds whole pairs, at least two.
    static float scoreFromArray(float t, std::span<const float> arr);
    // The same with every x squared (t is a squared quantity).
    static float scoreFromArraySqrd(float t, std::span<const float> arr);
    static float AreaOfTriangle(const v2d& a, const v2d& b, const v2d& c);
    static float GetScoreBetweenLimits(float value, float behind, float median, float ahead);
    static float GetScoreBetweenLimits(float value, float median, float ahead);
    // Distance from p to the segment p0-p1, measuring the segment's length in
    // the ground plane; t receives the position along it.
    static float pointLinesegDistance(v3d* p, v3d* p0, v3d* p1, float& t);
    // Whether two segments cross in the ground plane (touching ends do not).
    static bool AreLinesIntersecting(v3d* l1_p1, v3d* l1_p2, v3d* l2_p1, v3d* l2_p2, bool shouldIncludeEndPoints);
    // 1 for an open way, 0 when a blocker stands in the line.
    static float GetDistinationVisibility(v3d* startPos, v3d* destination, const std::vector<cPlayer*>& blockers,
                                          float coneAngle, float interval);
    // 1 without influence, the factor at full influence, the blend between.
    // Written here: the scores ask it some 56,000 times a match.
    static float ApplyWeight(float weightInfluence, float factor) {
        if (weightInfluence <= 0.0f) return 1.0f;
        if (weightInfluence == 1.0f) return factor;
        return 1.0f - weightInfluence + weightInfluence * factor;
    }
    static bool LineLineIntersection(Ref<v3d>& intersection, v3d* linePoint1, v3d* lineVec1, v3d* linePoint2,
                                     v3d* lineVec2);
};

}  // namespace ME
