/*
 * Maps values onto scores and answers small geometric questions for the callers. The score
 * functions are built on linear interpolation, between two bounds, around a median or along a
 * table of pairs. The table readers first pass their table through one shared check, because their
 * search relies on its size. The geometry works on the vectors it is given and keeps no state,
 * apart from the line intersection, which returns its temporary vectors to the shared v3d cache.
 */
#include "me/geometry/cGameutil.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace ME {

namespace {
[[noreturn, gnu::cold, gnu::noinline]] void badScoreTable(std::size_t size, const char* who) {
    throw std::invalid_argument(std::string("cGameutil::") + who +
                                ": a score table needs whole (x, score) pairs, at least two; got " +
                                std::to_string(size) + " values");
}

// A table shorter than two pairs, or with half a pair, would be read past its
// end. The test is written into each reader; the refusal is out of the way.
[[gnu::always_inline]] inline void checkScoreTable(std::span<const float> arr, const char* who) {
    if (arr.size() < 4 || arr.size() % 2 != 0) [[unlikely]]
        badScoreTable(arr.size(), who);
}
}  // namespace

// A difference that rounding has pushed just below zero gives 0 instead of NaN.
float cGameutil::safeSqrt(float num) { return std::sqrt(std::max(num, 0.0f)); }

bool cGameutil::inVerticalRectX(v3d* point, const cRect& rect) {
    // Needs topLeft to hold the smaller x and the larger z; the edges count as inside.
    return rect.topLeft->vx <= point->vx && point->vx <= rect.bottomRight->vx && rect.bottomRight->vz <= point->vz &&
           point->vz <= rect.topLeft->vz;
}

int cGameutil::convertGoalDir(int goalDirection, int newLTR, int newRTL) {
    return goalDirection < 1 ? newRTL : newLTR;
}

float cGameutil::limitRange(float val, float rangeFrom, float rangeTo) {
    // The bounds may come in falling order: limitRange(3, 10, 0) clamps within 0 to 10 and gives
    // (3 - 10) / (0 - 10) = 0.7.
    float lo = std::min(rangeFrom, rangeTo);
    float hi = std::max(rangeFrom, rangeTo);
    float clamped = std::clamp(val, lo, hi);
    return (clamped - rangeFrom) / (rangeTo - rangeFrom);
}

float cGameutil::limitRange(float val, float rangeFrom, float rangeTo, float outputRangeFrom, float outputRangeTo) {
    return outputRangeFrom + (outputRangeTo - outputRangeFrom) * limitRange(val, rangeFrom, rangeTo);
}

float cGameutil::scoreFromArray(float t, std::span<const float> arr) {
    checkScoreTable(arr, "scoreFromArray");
    // i is the index of a pair's x. The search stops at the last two pairs, so a t outside the
    // table is carried on along the first or last segment: {0, 0, 10, 1} gives 1.5 at t = 15. With
    // fewer than four values the unsigned len - 4 would wrap around.
    std::size_t i = 0;
    std::size_t len = arr.size();
    while (i < len - 4 && arr[i + 2] < t) i += 2;
    return arr[i + 1] + (arr[i + 3] - arr[i + 1]) * (t - arr[i]) / (arr[i + 2] - arr[i]);
}

float cGameutil::scoreFromArraySqrd(float t, std::span<const float> arr) {
    checkScoreTable(arr, "scoreFromArraySqrd");
    std::size_t i = 0;
    std::size_t len = arr.size();
    while (i < len - 4 && arr[i + 2] * arr[i + 2] < t) i += 2;
    // The blend is linear in the square, not in x: for {2, 0, 4, 1} and t = 9 it gives (9 - 4) /
    // (16 - 4), about 0.42, where x = 3 would give 0.5. The x values must not be negative, or
    // their squares would not increase.
    float x0 = arr[i] * arr[i];
    float x1 = arr[i + 2] * arr[i + 2];
    return arr[i + 1] + (arr[i + 3] - arr[i + 1]) * (t - x0) / (x1 - x0);
}

float cGameutil::AreaOfTriangle(const v2d& a, const v2d& b, const v2d& c) {
    return std::fabs((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x)) * 0.5f;
}

float cGameutil::GetScoreBetweenLimits(float value, float behind, float median, float ahead) {
    if (value > ahead) return 1.0f;
    // Without a range below the median the score stops at 0 instead of -1, which also keeps median
    // - behind from being a zero divisor.
    if (value <= behind && behind == median) return 0.0f;
    if (value < behind) return -1.0f;
    // With limits 0, 10 and 20, a value of 15 scores 1 - 5 / 10 = 0.5 and a value of 4 scores -6 /
    // 10 = -0.6.
    if (value > median) return 1.0f - (ahead - value) / (ahead - median);
    if (value < median) return -(median - value) / (median - behind);
    return 0.0f;
}

float cGameutil::GetScoreBetweenLimits(float value, float median, float ahead) {
    if (value > ahead) return 1.0f;
    if (value <= median) return 0.0f;
    return 1.0f - (ahead - value) / (ahead - median);
}

float cGameutil::pointLinesegDistance(v3d* p, v3d* p0, v3d* p1, float& t) {
    float dx = p1->vx - p0->vx;
    float dy = p1->vy - p0->vy;
    float dz = p1->vz - p0->vz;
    float lenSqXY = dx * dx + dy * dy;
    // A segment with no ground length is treated as the point p0; t then keeps whatever the caller
    // had in it.
    if (lenSqXY == 0.0f) return v3d::dist(p, p0);
    float dot = (p->vx - p0->vx) * dx + (p->vy - p0->vy) * dy + (p->vz - p0->vz) * dz;
    t = std::clamp(dot / lenSqXY, 0.0f, 1.0f);
    float ex = p->vx - (p0->vx + dx * t);
    float ey = p->vy - (p0->vy + dy * t);
    float ez = p->vz - (p0->vz + dz * t);
    return std::sqrt(ex * ex + ey * ey + ez * ez);
}

bool cGameutil::AreLinesIntersecting(v3d* l1_p1, v3d* l1_p2, v3d* l2_p1, v3d* l2_p2, bool shouldIncludeEndPoints) {
    constexpr float epsilon = 0.00001f;
    float d = (l2_p2->vy - l2_p1->vy) * (l1_p2->vx - l1_p1->vx) - (l2_p2->vx - l2_p1->vx) * (l1_p2->vy - l1_p1->vy);
    // Parallel segments, overlapping ones included, count as not crossing.
    if (d == 0.0f) return false;
    float uA =
        ((l2_p2->vx - l2_p1->vx) * (l1_p1->vy - l2_p1->vy) - (l2_p2->vy - l2_p1->vy) * (l1_p1->vx - l2_p1->vx)) / d;
    // uA and uB are the crossing's fractions along the first and second segment. For (0,0)-(10,0)
    // and (5,-5)-(5,5), d is 100 and both are 0.5.
    float uB =
        ((l1_p2->vx - l1_p1->vx) * (l1_p1->vy - l2_p1->vy) - (l1_p2->vy - l1_p1->vy) * (l1_p1->vx - l2_p1->vx)) / d;
    if (shouldIncludeEndPoints)
        return uA >= epsilon && uA <= 1.0f - epsilon && uB >= epsilon && uB <= 1.0f - epsilon;
    return uA > epsilon && uA < 1.0f - epsilon && uB > epsilon && uB < 1.0f - epsilon;
}

bool cGameutil::LineLineIntersection(Ref<v3d>& intersection, v3d* linePoint1, v3d* lineVec1, v3d* linePoint2,
                                     v3d* lineVec2) {
    Ref<v3d> w = v3d::sub(linePoint2, linePoint1, true);
    Ref<v3d> c = v3d::cross(lineVec1, lineVec2, true);
    float planarFactor = v3d::dot(w, c);
    float cSq = v3d::dot(c, c);
    // The first test holds when the lines share a plane, the second when they are not parallel.
    // Neither is scaled by length, so the lengths of the direction vectors affect what passes.
    bool found = std::fabs(planarFactor) < 0.0001f && cSq > 0.0001f;
    if (found) {
        Ref<v3d> wx2 = v3d::cross(w, lineVec2, true);
        // s counts in multiples of lineVec1: from the origin along (1,0,0), against a line through
        // (3,-2,0) along (0,1,0), s is 3 and the point (3,0,0).
        float s = v3d::dot(wx2, c) / cSq;
        intersection = v3d::cache.Get(linePoint1->vx + lineVec1->vx * s, linePoint1->vy + lineVec1->vy * s,
                                      linePoint1->vz + lineVec1->vz * s);
        v3d::cache.Add(wx2);
    } else {
        intersection = v3d::cache.Get();
    }
    v3d::cache.Add(w);
    v3d::cache.Add(c);
    return found;
}

}  // namespace ME
