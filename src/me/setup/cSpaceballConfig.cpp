/*
 * Builds two sets of tuning data, one for space balls and one for through balls, each a
 * DecisionConfig of weights, curves and target offsets. The two builder functions read the
 * adjustable floats through Value(), turn the literal point lists into flat vectors and nine-cell
 * grids, and return the finished record. The floats have to stay defined above the two records at
 * the end, whose builders read them. Floats and records are thread_local, so each thread has its
 * own floats and builds its own records from them.
 */
#include "me/setup/cSpaceballConfig.h"

#include "me/setup/cMatchSetupTuning.h"

#include <initializer_list>

namespace ME {

namespace {

// One point of a stored curve; an x written as a fraction of the record's
// maximum distance is scaled by it when the record is built.
struct CurvePoint {
    float x;
    float y;
    bool ofMaxDistance = false;
};

constexpr CurvePoint D(float factor, float y) { return CurvePoint{factor, y, true}; }

// Flattens the points to x0, y0, x1, y1 and so on, in the order given. The lists are written with
// rising x, and those that use D have x 0 as their only absolute point, so the order holds for any
// positive maximum distance. A list mixing other absolute x values with D could fall out of order
// when that distance is edited.
std::vector<float> curve(std::initializer_list<CurvePoint> points, float maxDistance) {
    std::vector<float> flat;
    flat.reserve(points.size() * 2);
    for (const CurvePoint& p : points) {
        flat.push_back(p.ofMaxDistance ? maxDistance * p.x : p.x);
        flat.push_back(p.y);
    }
    return flat;
}

// Takes at most nine offsets, as i is not checked against the array size; fewer would leave the
// last cells as default Refs. Each call makes new vectors with z at 0, so the two records share no
// cells.
std::array<Ref<v3d>, 9> grid(std::initializer_list<std::array<float, 2>> offsets) {
    std::array<Ref<v3d>, 9> cells;
    std::size_t i = 0;
    for (const auto& o : offsets) cells[i++] = makeRef<v3d>(o[0], o[1], 0.0f);
    return cells;
}

constexpr float kPi = 3.1415927f;

// Across-pitch curves, the same for both kinds.
void fillSideCurves(cSpaceballConfig::DecisionConfig& c) {
    // The x values here are all absolute, so the maximum distance of 0 has no effect.
    // sideBothFlanks and sideMiddle are opposites that add up to 1 at every point. The other two
    // are the halves of sideBothFlanks, covering x from 0 to 39 and from -39 to 0. Moving the
    // 18.15 or 22.15 edge means changing all four to keep this.
    c.sideBothFlanks = curve({{-39, 1}, {-22.15f, 1}, {-18.15f, 0}, {0, 0}, {18.15f, 0}, {22.15f, 1}, {39, 1}}, 0.0f);
    c.sideMiddle = curve({{-39, 0}, {-22.15f, 0}, {-18.15f, 1}, {0, 1}, {18.15f, 1}, {22.15f, 0}, {39, 0}}, 0.0f);
    c.sideRightFlank = curve({{0, 0}, {18.15f, 0}, {22.15f, 1}, {39, 1}}, 0.0f);
    c.sideLeftFlank = curve({{-39, 1}, {-22.15f, 1}, {-18.15f, 0}, {0, 0}}, 0.0f);
}

cSpaceballConfig::DecisionConfig buildSpaceBall() {
    cSpaceballConfig::DecisionConfig c;
    c.type = cSpaceballConfig::eConfigType::SPACE_BALL;
    c.maxDistance = cSpaceballConfig::SPACE_BALL_MAX_DISTANCE.Value();
    c.distWeight = cSpaceballConfig::SPACE_BALL_DIST_WEIGHT.Value();
    c.kickDistWeight = cSpaceballConfig::SPACE_BALL_KICK_DIST_WEIGHT.Value();
    c.velWeight = cSpaceballConfig::SPACE_BALL_VEL_WEIGHT.Value();
    c.goalDistWeight = cSpaceballConfig::SPACE_BALL_GOAL_DIST_WEIGHT.Value();
    c.threatWeight = cSpaceballConfig::SPACE_BALL_THREAT_WEIGHT.Value();
    c.boxWeight = cSpaceballConfig::SPACE_BALL_BOX_WEIGHT.Value();
    c.playmakerModifier = cSpaceballConfig::SPACE_BALL_PLAYMAKER_MODIFIER.Value();
    c.targetmanModifier = cSpaceballConfig::SPACE_BALL_TARGETMAN_MODIFIER.Value();
    c.sideWeight = cSpaceballConfig::SPACE_BALL_SIDE_WEIGHT.Value();
    c.flankWeight = cSpaceballConfig::SPACE_BALL_FLANK_WEIGHT.Value();
    c.spaceSearchRadius = cSpaceballConfig::SPACE_BALL_SPACE_SEARCH_RADIUS.Value();
    c.spaceSearchExclusion = cSpaceballConfig::SPACE_BALL_SPACE_SEARCH_EXCLUSION.Value();
    c.targetPlayerSpaceRadius = cSpaceballConfig::SPACE_BALL_TARGET_PLAYER_SPACE_RADIUS.Value();
    c.multiplePlayerInfluence = cSpaceballConfig::SPACE_BALL_MULTIPLE_PLAYER_INFLUENCE.Value();
    c.spaceSearchAheadDistance = cSpaceballConfig::SPACE_BALL_SEARCH_AHEAD_DISTANCE.Value();
    c.midfieldSpaceRequired = cSpaceballConfig::SPACE_BALL_MIDFIELD_SPACE_REQUIRED.Value();
    c.confidenceInfluence = cSpaceballConfig::SPACE_BALL_CONFIDENCE_IMPACT.Value();
    c.flairInfluence = cSpaceballConfig::SPACE_BALL_FLAIR_IMPACT.Value();
    c.patienceInfluence = cSpaceballConfig::SPACE_BALL_PATIENCE_IMPACT.Value();
    // Unlike the values above, this one comes from cMatchSetupTuning and not from an adjustable
    // float of this class.
    c.weight = cMatchSetupTuning::MODDED_SPACEBALL_WEIGHT;

    // Scales the D points only. At the default of 70, ballDist has its points at 0, 7, 14, 35, 63
    // and 70, while goalDist keeps its x values as written.
    const float d = c.maxDistance;
    c.goalDist = curve({{0, 0}, {11.5f, 0}, {15.15f, 1}, {34.666668f, 0.5f}, {52, 0}}, d);
    c.ballDist = curve({{0, 0}, D(0.1f, 0), D(0.2f, 0.6f), D(0.5f, 1), D(0.9f, 0.8f), D(1, 0)}, d);
    // The four target curves reach their peak of 1 further out in turn, at 0.2, 0.4, 0.7 and 0.8
    // of the maximum distance, which is 14, 28, 49 and 56 at the default of 70.
    c.closeTargetBestDistances =
        curve({{0, 0}, D(0.1f, 0.4f), D(0.2f, 1), D(0.3f, 0.7f), D(0.6f, 0.2f), D(0.9f, 0.1f), D(1, 0)}, d);
    c.midTargetBestDistances = curve({{0, 0}, D(0.15f, 0.1f), D(0.3f, 0.8f), D(0.4f, 1), D(0.7f, 0.2f), D(1, 0)}, d);
    c.farTargetBestDistances = curve({{0, 0}, D(0.15f, 0.1f), D(0.3f, 0.3f), D(0.7f, 1), D(1, 0)}, d);
    c.extraFarTargetBestDistances = curve({{0, 0}, D(0.25f, 0.1f), D(0.5f, 0.3f), D(0.8f, 1), D(1, 0)}, d);
    c.spaceImportance = curve({{0, 1.3f}, D(0.3f, 1.5f), D(0.7f, 2), D(1, 2)}, d);
    // x runs from 0 to pi: y is 1 up to pi/20 (9 degrees), 0.5 at 2pi/5 (72 degrees) and 0 from
    // 4pi/5 (144 degrees).
    c.destinationVel =
        curve({{0, 1}, {kPi / 20.0f, 1}, {2.0f * kPi / 5.0f, 0.5f}, {4.0f * kPi / 5.0f, 0}, {kPi, 0}}, d);
    fillSideCurves(c);
    // The positive x values are 0.15, 0.3, 0.5, 0.75 and 1 times 35.5. Here y is a level that
    // climbs to 2 and drops back to 0, not a share of 1.
    c.offsetBands = curve({{-5, 0}, {5.325f, 1}, {10.65f, 2}, {17.75f, 2}, {26.625f, 1}, {35.5f, 0}}, d);
    c.radiusScaleBands = curve({{0, 1}, {10, 0.8f}, {17.333332f, 0.5f}, {35.5f, 0.2f}, {52, 0.2f}}, d);
    c.radiusDistanceBands = curve({{0, 0.2f}, {10, 0.2f}, {26, 0.5f}, {47, 1}, {52, 1}}, d);

    // Three x steps with three y lanes each. In this grid the lane at y 0 comes first in each
    // step, in the three below it comes last, so the same index means a different lane.
    c.targetOffsetsClose = grid({{4, 0}, {4, 6}, {4, -6}, {7, 0}, {7, 6}, {7, -6}, {10, 0}, {10, 6}, {10, -6}});
    c.targetOffsetsMid = grid({{8, 8}, {8, -8}, {8, 0}, {11, 8}, {11, -8}, {11, 0}, {14, 8}, {14, -8}, {14, 0}});
    c.targetOffsetsFar = grid({{12, 6}, {12, -6}, {12, 0}, {15, 6}, {15, -6}, {15, 0}, {18, 6}, {18, -6}, {18, 0}});
    c.targetOffsetsExtraFar = grid(
        {{14, 2.5f}, {14, -2.5f}, {14, 0}, {18, 2.5f}, {18, -2.5f}, {18, 0}, {22, 2.5f}, {22, -2.5f}, {22, 0}});
    return c;
}

cSpaceballConfig::DecisionConfig buildThroughBall() {
    cSpaceballConfig::DecisionConfig c;
    c.type = cSpaceballConfig::eConfigType::THROUGH_BALL;
    c.maxDistance = cSpaceballConfig::THROUGH_BALL_MAX_DISTANCE.Value();
    c.distWeight = cSpaceballConfig::THROUGH_BALL_DIST_WEIGHT.Value();
    c.kickDistWeight = cSpaceballConfig::THROUGH_BALL_KICK_DIST_WEIGHT.Value();
    c.velWeight = cSpaceballConfig::THROUGH_BALL_VEL_WEIGHT.Value();
    c.goalDistWeight = cSpaceballConfig::THROUGH_BALL_GOAL_DIST_WEIGHT.Value();
    c.threatWeight = cSpaceballConfig::THROUGH_BALL_THREAT_WEIGHT.Value();
    c.boxWeight = cSpaceballConfig::THROUGH_BALL_BOX_WEIGHT.Value();
    c.playmakerModifier = cSpaceballConfig::THROUGH_BALL_PLAYMAKER_MODIFIER.Value();
    c.targetmanModifier = cSpaceballConfig::THROUGH_BALL_TARGETMAN_MODIFIER.Value();
    c.sideWeight = cSpaceballConfig::THROUGH_BALL_SIDE_WEIGHT.Value();
    c.flankWeight = cSpaceballConfig::THROUGH_BALL_FLANK_WEIGHT.Value();
    c.spaceSearchRadius = cSpaceballConfig::THROUGH_BALL_SPACE_SEARCH_RADIUS.Value();
    c.spaceSearchExclusion = cSpaceballConfig::THROUGH_BALL_SPACE_SEARCH_EXCLUSION.Value();
    c.targetPlayerSpaceRadius = cSpaceballConfig::THROUGH_BALL_TARGET_PLAYER_SPACE_RADIUS.Value();
    c.multiplePlayerInfluence = cSpaceballConfig::THROUGH_BALL_MULTIPLE_PLAYER_INFLUENCE.Value();
    c.spaceSearchAheadDistance = cSpaceballConfig::THROUGH_BALL_SEARCH_AHEAD_DISTANCE.Value();
    c.midfieldSpaceRequired = cSpaceballConfig::THROUGH_BALL_MIDFIELD_SPACE_REQUIRED.Value();
    c.confidenceInfluence = cSpaceballConfig::THROUGH_BALL_CONFIDENCE_IMPACT.Value();
    c.flairInfluence = cSpaceballConfig::THROUGH_BALL_FLAIR_IMPACT.Value();
    c.patienceInfluence = cSpaceballConfig::THROUGH_BALL_PATIENCE_IMPACT.Value();
    c.weight = cMatchSetupTuning::MODDED_THROUGH_BALL_WEIGHT;

    const float d = c.maxDistance;
    // Holds 1 from 16.5 to about 29.67 and is 0 from about 34.67, where the space ball curve peaks
    // at 15.15 and still has 0.5 at 34.67.
    c.goalDist = curve(
        {{0, 0}, {3.5f, 0}, {5.5f, 0}, {16.5f, 1}, {29.666668f, 1}, {34.666668f, 0}, {52, 0}}, d);
    // Starts at -1 where the space ball curve starts at 0, so the shortest distances count as
    // negative up to 0.15 of the maximum, which is 4.5 at the default of 30. The four target
    // curves below start at -1 too.
    c.ballDist = curve({{0, -1}, D(0.15f, 0), D(0.3f, 0.6f), D(0.6f, 1), D(0.9f, 0.8f), D(1, 0)}, d);
    c.closeTargetBestDistances =
        curve({{0, -1}, D(0.1f, 0.4f), D(0.2f, 1), D(0.3f, 0.7f), D(0.6f, 0.2f), D(0.9f, 0.1f), D(1, 0)}, d);
    c.midTargetBestDistances = curve({{0, -1}, D(0.15f, 0.1f), D(0.3f, 0.8f), D(0.4f, 1), D(0.7f, 0.2f), D(1, 0)}, d);
    c.farTargetBestDistances = curve({{0, -1}, D(0.15f, 0.1f), D(0.3f, 0.3f), D(0.7f, 1), D(1, 0)}, d);
    c.extraFarTargetBestDistances = curve({{0, -1}, D(0.25f, 0.1f), D(0.5f, 0.3f), D(0.8f, 1), D(1, 0)}, d);
    c.spaceImportance = curve({{0, 1.3f}, D(0.3f, 1.5f), D(0.7f, 2), D(1, 2)}, d);
    // Falls off sooner than for a space ball: 0.5 at pi/5 (36 degrees) and 0 from pi/2 (90
    // degrees).
    c.destinationVel = curve({{0, 1}, {kPi / 20.0f, 1}, {kPi / 5.0f, 0.5f}, {kPi / 2.0f, 0}, {kPi, 0}}, d);
    fillSideCurves(c);
    c.offsetBands = curve({{-5, 0}, {7.1f, 1}, {14.2f, 2}, {21.3f, 2}, {28.4f, 1}, {35.5f, 0}}, d);
    c.radiusScaleBands = curve({{0, 1}, {17.333332f, 1}, {35.5f, 0.7f}, {52, 0.4f}}, d);
    c.radiusDistanceBands = curve({{0, 0.4f}, {10, 0.4f}, {20, 0.7f}, {52, 1}}, d);

    // Tighter than the space ball grid: the lanes lie 2.5 to each side instead of 6, and x ends at
    // 7 instead of 10.
    c.targetOffsetsClose =
        grid({{3, 0}, {3, 2.5f}, {3, -2.5f}, {5, 0}, {5, 2.5f}, {5, -2.5f}, {7, 0}, {7, 2.5f}, {7, -2.5f}});
    c.targetOffsetsMid = grid({{6, 2}, {6, -2}, {6, 0}, {8, 2}, {8, -2}, {8, 0}, {9, 2}, {9, -2}, {9, 0}});
    c.targetOffsetsFar = grid({{8, 2}, {8, -2}, {8, 0}, {11, 2}, {11, -2}, {11, 0}, {13, 2}, {13, -2}, {13, 0}});
    c.targetOffsetsExtraFar = grid({{9, 3}, {9, -3}, {9, 0}, {12, 3}, {12, -3}, {12, 0}, {14, 3}, {14, -3}, {14, 0}});
    return c;
}

}  // namespace

thread_local EditableFloat cSpaceballConfig::SPACE_BALL_MAX_DISTANCE{70.0f};
thread_local EditableFloat cSpaceballConfig::SPACE_BALL_DIST_WEIGHT{0.9f};
thread_local EditableFloat cSpaceballConfig::SPACE_BALL_KICK_DIST_WEIGHT{0.4f};
thread_local EditableFloat cSpaceballConfig::SPACE_BALL_VEL_WEIGHT{0.5f};
thread_local EditableFloat cSpaceballConfig::SPACE_BALL_GOAL_DIST_WEIGHT{0.2f};
thread_local EditableFloat cSpaceballConfig::SPACE_BALL_THREAT_WEIGHT{0.3f};
thread_local EditableFloat cSpaceballConfig::SPACE_BALL_BOX_WEIGHT{0.3f};
thread_local EditableFloat cSpaceballConfig::SPACE_BALL_PLAYMAKER_MODIFIER{1.2f};
thread_local EditableFloat cSpaceballConfig::SPACE_BALL_TARGETMAN_MODIFIER{1.2f};
thread_local EditableFloat cSpaceballConfig::SPACE_BALL_SIDE_WEIGHT{0.15f};
thread_local EditableFloat cSpaceballConfig::SPACE_BALL_FLANK_WEIGHT{0.15f};
thread_local EditableFloat cSpaceballConfig::SPACE_BALL_SPACE_SEARCH_RADIUS{15.0f};
thread_local EditableFloat cSpaceballConfig::SPACE_BALL_SPACE_SEARCH_EXCLUSION{2.0f};
thread_local EditableFloat cSpaceballConfig::SPACE_BALL_TARGET_PLAYER_SPACE_RADIUS{5.0f};
thread_local EditableFloat cSpaceballConfig::SPACE_BALL_MULTIPLE_PLAYER_INFLUENCE{0.2f};
thread_local EditableFloat cSpaceballConfig::SPACE_BALL_SEARCH_AHEAD_DISTANCE{7.0f};
thread_local EditableFloat cSpaceballConfig::SPACE_BALL_MIDFIELD_SPACE_REQUIRED{5.0f};
thread_local EditableFloat cSpaceballConfig::SPACE_BALL_CONFIDENCE_IMPACT{0.1f};
thread_local EditableFloat cSpaceballConfig::SPACE_BALL_FLAIR_IMPACT{0.05f};
thread_local EditableFloat cSpaceballConfig::SPACE_BALL_PATIENCE_IMPACT{0.05f};
// Five defaults differ from the space ball ones: maximum distance 30 against 70, search radius 8
// against 15, target player radius 4 against 5, multiple player influence 0.1 against 0.2, and
// search ahead distance 4 against 7.
thread_local EditableFloat cSpaceballConfig::THROUGH_BALL_MAX_DISTANCE{30.0f};
thread_local EditableFloat cSpaceballConfig::THROUGH_BALL_DIST_WEIGHT{0.9f};
thread_local EditableFloat cSpaceballConfig::THROUGH_BALL_KICK_DIST_WEIGHT{0.4f};
thread_local EditableFloat cSpaceballConfig::THROUGH_BALL_VEL_WEIGHT{0.5f};
thread_local EditableFloat cSpaceballConfig::THROUGH_BALL_GOAL_DIST_WEIGHT{0.2f};
thread_local EditableFloat cSpaceballConfig::THROUGH_BALL_THREAT_WEIGHT{0.3f};
thread_local EditableFloat cSpaceballConfig::THROUGH_BALL_BOX_WEIGHT{0.3f};
thread_local EditableFloat cSpaceballConfig::THROUGH_BALL_PLAYMAKER_MODIFIER{1.2f};
thread_local EditableFloat cSpaceballConfig::THROUGH_BALL_TARGETMAN_MODIFIER{1.2f};
thread_local EditableFloat cSpaceballConfig::THROUGH_BALL_SIDE_WEIGHT{0.15f};
thread_local EditableFloat cSpaceballConfig::THROUGH_BALL_FLANK_WEIGHT{0.15f};
thread_local EditableFloat cSpaceballConfig::THROUGH_BALL_SPACE_SEARCH_RADIUS{8.0f};
thread_local EditableFloat cSpaceballConfig::THROUGH_BALL_SPACE_SEARCH_EXCLUSION{2.0f};
thread_local EditableFloat cSpaceballConfig::THROUGH_BALL_TARGET_PLAYER_SPACE_RADIUS{4.0f};
thread_local EditableFloat cSpaceballConfig::THROUGH_BALL_MULTIPLE_PLAYER_INFLUENCE{0.1f};
thread_local EditableFloat cSpaceballConfig::THROUGH_BALL_SEARCH_AHEAD_DISTANCE{4.0f};
thread_local EditableFloat cSpaceballConfig::THROUGH_BALL_MIDFIELD_SPACE_REQUIRED{5.0f};
thread_local EditableFloat cSpaceballConfig::THROUGH_BALL_CONFIDENCE_IMPACT{0.1f};
thread_local EditableFloat cSpaceballConfig::THROUGH_BALL_FLAIR_IMPACT{0.05f};
thread_local EditableFloat cSpaceballConfig::THROUGH_BALL_PATIENCE_IMPACT{0.05f};

// Built after the adjustable values above, from their values at that moment.
thread_local cSpaceballConfig::DecisionConfig cSpaceballConfig::spaceBall = buildSpaceBall();
// The record is a snapshot: setting THROUGH_BALL_MAX_DISTANCE to 40 after this has run leaves
// maxDistance at 30 and the curves scaled to 30.
thread_local cSpaceballConfig::DecisionConfig cSpaceballConfig::throughBall = buildThroughBall();

}  // namespace ME
