/*
 * Checks the zones that belong to each player role when attacking and when defending. A zone is a
 * list of points in triangle strip order, given relative to the place it belongs to, so the origin
 * stands for that place. Role lookups return references into shared tables, which is why many
 * checks compare addresses, and roles without a zone of their own get a small square instead.
 */
#include "me/setup/FormationZoneData.h"

#include <gtest/gtest.h>

namespace {

using PR = ME::MatchdayTacticsData::PlayerRoles;
using Zone = FormationZoneData::Zone;

// The nineteen roles that must have an attacking zone of their own; a role added to the attacking
// table needs adding here to be covered.
const PR kOutfieldRoles[] = {
    PR::STOPPER,       PR::GENERAL_DEF, PR::BALL_PLAYING_DEF, PR::FULL_BACK,     PR::WING_BACK,
    PR::BALL_WINNING_MID, PR::DEEP_LYING_PLAYMAKER, PR::BOX_TO_BOX, PR::GENERAL_MID, PR::PLAYMAKER,
    PR::WIDE_MID,      PR::WINGER,      PR::ADV_PLAYMAKER,    PR::SUPPORT_STRIKER, PR::TARGET_MAN,
    PR::FINISHER,      PR::WIDE_FORWARD, PR::DEEP_LYING_FORWARD, PR::GENERAL_FORWARD,
};

// Whether p lies in one of the zone's strip triangles (edges included).
bool covers(const Zone& zone, ME::v2d p) {
    // Twice the signed area of the triangle a, b, c: the sign tells on which side of the line from
    // a to b the point c lies, and zero means on the line.
    auto cross = [](ME::v2d a, ME::v2d b, ME::v2d c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); };
    // Each point from the third on closes a triangle with the two before it, so 4 points give 2.
    // Writing j + 2 on the left avoids the unsigned wrap that size() - 2 would have on a shorter
    // list.
    for (std::size_t j = 0; j + 2 < zone.size(); ++j) {
        float d1 = cross(zone[j], zone[j + 1], p), d2 = cross(zone[j + 1], zone[j + 2], p),
              d3 = cross(zone[j + 2], zone[j], p);
        // Triangles in a strip alternate their winding, so either sign is accepted as long as the
        // signs don't mix. For (-2,-2), (2,-2), (0,2) and the origin the values are 8, 4 and 4:
        // inside. A zero sets neither flag, which lets the edges count.
        bool neg = d1 < 0 || d2 < 0 || d3 < 0, pos = d1 > 0 || d2 > 0 || d3 > 0;
        if (!(neg && pos)) return true;
    }
    return false;
}

TEST(FormationZoneDataTest, KeepersAndUnknownRolesGetTheEmptySquare) {
    const Zone& empty = FormationZoneData::GetAttackingRoleFormationZone(PR::EMPTY);
    ASSERT_EQ(empty.size(), 4u);
    EXPECT_EQ(empty[0].x, 2.0f);
    EXPECT_EQ(empty[3].y, -2.0f);
    for (PR role : {PR::EMPTY, PR::KEEPER, PR::MODERN_KEEPER, static_cast<PR>(3), static_cast<PR>(99)}) {
        EXPECT_EQ(&FormationZoneData::GetAttackingRoleFormationZone(role), &empty);
        const Zone& d = FormationZoneData::GetDefendingRoleFormationZone(role);
        ASSERT_EQ(d.size(), empty.size());
        // The defending square is only required to have the same points, not to be the same object
        // as the attacking one.
        for (std::size_t i = 0; i < d.size(); ++i) EXPECT_TRUE(d[i].x == empty[i].x && d[i].y == empty[i].y);
    }
}

TEST(FormationZoneDataTest, DefendingZonesAreSharedByRoleGroups) {
    struct Case {
        PR role, zoneOf;
    };
    const Case cases[] = {
        {PR::STOPPER, PR::GENERAL_DEF},          {PR::BALL_PLAYING_DEF, PR::GENERAL_DEF},
        {PR::FULL_BACK, PR::GENERAL_DEF},        {PR::WINGER, PR::WING_BACK},
        {PR::WIDE_FORWARD, PR::WING_BACK},       {PR::DEEP_LYING_PLAYMAKER, PR::BALL_WINNING_MID},
        {PR::ADV_PLAYMAKER, PR::BALL_WINNING_MID}, {PR::SUPPORT_STRIKER, PR::BALL_WINNING_MID},
        {PR::TARGET_MAN, PR::BALL_WINNING_MID},  {PR::FINISHER, PR::BALL_WINNING_MID},
        {PR::GENERAL_FORWARD, PR::BALL_WINNING_MID}, {PR::PLAYMAKER, PR::GENERAL_MID},
        {PR::BOX_TO_BOX, PR::BOX_TO_BOX},        {PR::WIDE_MID, PR::WIDE_MID},
        {PR::DEEP_LYING_FORWARD, PR::DEEP_LYING_FORWARD},
    };
    // Address equality proves that a group shares one zone, so editing the zone stored under
    // zoneOf changes it for the whole group.
    for (const Case& c : cases)
        EXPECT_EQ(&FormationZoneData::GetDefendingRoleFormationZone(c.role),
                  &FormationZoneData::defendingRoleFormationZones().at(c.zoneOf))
            << static_cast<int>(c.role);
    EXPECT_EQ(FormationZoneData::defendingRoleFormationZones().size(), 8u);
}

TEST(FormationZoneDataTest, AttackingZonesPerRole) {
    EXPECT_EQ(FormationZoneData::attackingRoleFormationZones().size(), 20u);
    for (PR role : kOutfieldRoles)
        EXPECT_EQ(&FormationZoneData::GetAttackingRoleFormationZone(role),
                  &FormationZoneData::attackingRoleFormationZones().at(role));
    const Zone& target = FormationZoneData::GetAttackingRoleFormationZone(PR::TARGET_MAN);
    const Zone& general = FormationZoneData::GetAttackingRoleFormationZone(PR::GENERAL_FORWARD);
    ASSERT_EQ(target.size(), general.size());
    // These two roles have separate entries with equal points; a change to one has to be made to
    // the other as well.
    for (std::size_t i = 0; i < target.size(); ++i)
        EXPECT_TRUE(target[i].x == general[i].x && target[i].y == general[i].y);
    // Nine points in strip order: seven triangles.
    EXPECT_EQ(FormationZoneData::GetAttackingRoleFormationZone(PR::DEEP_LYING_PLAYMAKER).size(), 9u);
    EXPECT_EQ(FormationZoneData::GetAttackingRoleFormationZone(PR::WING_BACK)[0].x, 50.4f);
}

// A zone surrounds the place it belongs to.
TEST(FormationZoneDataTest, ZonesCoverTheirPlace) {
    for (PR role : kOutfieldRoles) {
        const Zone& a = FormationZoneData::GetAttackingRoleFormationZone(role);
        const Zone& d = FormationZoneData::GetDefendingRoleFormationZone(role);
        EXPECT_TRUE(covers(a, {0, 0})) << "attacking " << static_cast<int>(role);
        EXPECT_TRUE(covers(d, {0, 0})) << "defending " << static_cast<int>(role);
        // Four points make at least two triangles; with fewer than three, covers() would find
        // nothing.
        EXPECT_GE(a.size(), 4u);
    }
}

}  // namespace
