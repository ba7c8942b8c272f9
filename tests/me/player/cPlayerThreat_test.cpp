// The threat an attacker poses at a position, and the noise a weak attribute
// adds to a value.
#include "support/ShapeScene.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace ME;
using scene::ShapeScene;
using TacticalPos = MatchdayTacticsData::TacticalPos;

namespace {

// A point at depth d from the defending side's goal line (the away side
// defends the goal at x = +52) and |y| across.
Ref<v3d> atDepth(float d, float y) { return makeRef<v3d>(52.0f - d, y, 0.0f); }

}  // namespace

TEST(ThreatLevel, FallsOffWithDepthAndWidthByPosition) {
    ShapeScene s;
    cPlayer* p = s.player(TeamID::HOME, 10);
    struct Case {
        TacticalPos pos;
        float backline, depth, width, threat;
    };
    const float beyond = 1.0f - std::pow(13.5f / 18.166668f, 1.4f);
    const Case cases[] = {
        {TacticalPos::FC, 12.0f, 10.0f, 5.0f, 1.0f},           // inside the full-threat zone
        {TacticalPos::FC, 12.0f, 30.0f, 5.0f, beyond},         // 0.340
        {TacticalPos::FC, 12.0f, 30.0f, -34.0f, beyond * 0.7f},  // 0.238 on the wing
        {TacticalPos::FC, 12.0f, 40.0f, 5.0f, -1.0f},          // beyond its reach
        {TacticalPos::MLR, 12.0f, 40.0f, 5.0f, 0.0f},  // checked for being above 0 below
        {TacticalPos::GK, 12.0f, 30.0f, 5.0f, -1.0f},
        {TacticalPos::GK, 12.0f, 10.0f, 5.0f, 1.0f},
        // A deep back line widens the full-threat zone.
        {TacticalPos::FC, 25.0f, 20.0f, 0.0f, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.pos) << " at " << c.depth << ", " << c.width);
        p->currentTacticalPos = c.pos;
        s.away->formationReport.formationEdges.backline = c.backline;
        const float threat = p->GetThreatLevel(atDepth(c.depth, c.width));
        if (c.pos == TacticalPos::MLR) {
            EXPECT_GT(threat, 0.0f);  // a winger still threatens 40 m out
        } else {
            EXPECT_NEAR(threat, c.threat, 1e-4f);
        }
        EXPECT_EQ(p->threatLevel, threat);
        EXPECT_NEAR(p->threatRelativePos->vx, c.depth, 1e-4f);
        EXPECT_NEAR(p->threatRelativePos->vy, std::fabs(c.width), 1e-4f);
    }
}

TEST(ThreatLevel, IsMeasuredInTheDefendingSidesFrame) {
    ShapeScene s;
    cPlayer* p = s.player(TeamID::AWAY, 10);  // attacking the goal at x = -52
    p->currentTacticalPos = TacticalPos::FC;
    s.home->formationReport.formationEdges.backline = 12.0f;
    EXPECT_EQ(p->GetThreatLevel(makeRef<v3d>(-42.0f, -5.0f, 0.0f)), 1.0f);
    EXPECT_EQ(p->GetThreatLevel(makeRef<v3d>(42.0f, 5.0f, 0.0f)), -1.0f);
}

TEST(AttributeNoise, GrowsWithWeaknessAndStaysInItsRange) {
    ShapeScene s;
    cPlayer* p = s.player(TeamID::HOME, 5);
    p->formationNoiseValues[3] = 1.0f;
    EXPECT_FLOAT_EQ(p->AddAttributeNoise(10.0f, 0.8f, 4.0f, 3, 0.0f, 20.0f), 10.4f);
    EXPECT_EQ(p->AddAttributeNoise(10.0f, 1.0f, 4.0f, 3, 0.0f, 20.0f), 10.0f);  // a perfect attribute adds nothing
    EXPECT_EQ(p->AddAttributeNoise(0.95f, 0.0f, 0.2f, 3, 0.0f, 1.0f), 1.0f);
    EXPECT_THROW(p->AddAttributeNoise(1.0f, 0.5f, 1.0f, 13, 0.0f, 1.0f), std::out_of_range);
}
