/*
 * Gives each player role a set of points for attacking and another for defending. Both tables are
 * built on the first lookup and then only read. The attacking lookup searches by the role itself
 * and falls back to the EMPTY zone, while the defending lookup first reduces the role to one of
 * eight groups through defendingGroup. That function and the keys of the defending table must
 * therefore change together.
 */
#include "me/setup/FormationZoneData.h"

namespace {

using PR = ME::MatchdayTacticsData::PlayerRoles;
using Zone = FormationZoneData::Zone;
using ME::v2d;

// Zones differ in size, from four points up to nine for DEEP_LYING_PLAYMAKER, so code that reads
// them must not assume four corners.
struct Tables {
    std::map<PR, Zone> attacking;
    std::map<PR, Zone> defending;

    Tables() {
        // The points are not in outline order: joining them as listed gives crossing lines, not a
        // square. Both tables use this zone under EMPTY, and both lookups rely on that key.
        const Zone empty = {{2, 2}, {2, -2}, {-2, 2}, {-2, -2}};
        // A role without a row here gets the EMPTY zone without any error, so a forgotten row
        // shows only as a small zone.
        attacking = {
            {PR::EMPTY, empty},
            {PR::STOPPER, {{10.9f, 5}, {10.9f, -2}, {8.9f, 7}, {8.9f, -4}, {-1, 7}, {-1, -4}}},
            {PR::GENERAL_DEF, {{5, 5}, {5, -2}, {3, 7}, {3, -4}, {-1, 7}, {-1, -4}}},
            {PR::BALL_PLAYING_DEF, {{25.7f, 5}, {25.7f, -2}, {23.7f, 7}, {23.7f, -4}, {-1, 7}, {-1, -4}}},
            {PR::FULL_BACK, {{26.8f, 8.1f}, {27.1f, -1}, {-1, 8.7f}, {-1, -1}}},
            {PR::WING_BACK, {{50.4f, 13.2f}, {50.4f, -1.6f}, {-1, 13.2f}, {-1, -1.6f}}},
            {PR::BALL_WINNING_MID, {{8.2f, 8.9f}, {8.2f, -9.1f}, {-8.1f, 8.9f}, {-8.1f, -9.1f}}},
            {PR::DEEP_LYING_PLAYMAKER,
             {{6.4f, 2},
              {6.4f, -2},
              {-0.8f, 14},
              {-0.5f, -14.1f},
              {-5, 10},
              {-5, -10},
              {-10, 9.8f},
              {-10, -10},
              {-13.3f, 0.1f}}},
            {PR::BOX_TO_BOX, {{50.8f, 7.4f}, {50.8f, -6.8f}, {-0.7f, 7.4f}, {-0.7f, -6.8f}}},
            {PR::GENERAL_MID, {{27.9f, 7.4f}, {27.9f, -6.8f}, {-12.5f, 7.4f}, {-12.5f, -6.8f}}},
            {PR::PLAYMAKER,
             {{16.5f, 5}, {16.5f, -5}, {11.5f, 10}, {11.5f, -10}, {-2, 12.3f}, {-2, -14}, {-4, 2}, {-4, -2}}},
            {PR::WIDE_MID, {{33, 15.9f}, {33, -3.7f}, {-2, 15.9f}, {-2, -3.7f}}},
            {PR::WINGER,
             {{44.2f, -17.3f}, {40.8f, 10.1f}, {28.4f, -18.7f}, {23.8f, 11.3f}, {26.5f, -6.9f}, {-1, 12}, {-1, -2}}},
            {PR::ADV_PLAYMAKER,
             {{25.7f, 15.5f},
              {25.7f, -14.5f},
              {20.7f, 20.5f},
              {20.7f, -19.5f},
              {-2, 17.5f},
              {-2, -16.2f},
              {-4, 15.5f},
              {-4, -14.2f}}},
            {PR::SUPPORT_STRIKER,
             {{23.4f, 9.5f}, {23.4f, -10.3f}, {11, 11.2f}, {11, -11.9f}, {-2, 14.3f}, {-2, -15.3f}}},
            {PR::TARGET_MAN, {{16.2f, 20.1f}, {16.2f, -20}, {-2, 20.1f}, {-2, -20}}},
            {PR::FINISHER, {{21.6f, 20.1f}, {21.6f, -19.9f}, {-1, 20.1f}, {-1, -19.9f}}},
            {PR::WIDE_FORWARD,
             {{34.9f, -19.8f}, {33.6f, 8.7f}, {25.1f, -20}, {23.8f, 11.3f}, {21.6f, -3.5f}, {-1, 12}, {-1, -2}}},
            {PR::DEEP_LYING_FORWARD, {{5.5f, 20.2f}, {5.5f, -20.2f}, {-13.5f, 20.2f}, {-13.5f, -20.2f}}},
            {PR::GENERAL_FORWARD, {{16.2f, 20.1f}, {16.2f, -20}, {-2, 20.1f}, {-2, -20}}},
        };
        // Holds just the eight roles that defendingGroup can return. A ninth return value without
        // a row here would make the defending lookup throw std::out_of_range.
        defending = {
            {PR::EMPTY, empty},
            {PR::GENERAL_DEF, {{4.1f, 4.5f}, {4.1f, -4.3f}, {-0.4f, 4.5f}, {-0.4f, -4.3f}}},
            {PR::WING_BACK, {{12.6f, 5.1f}, {12.6f, -4.5f}, {-0.3f, 5.1f}, {-0.3f, -4.5f}}},
            {PR::BALL_WINNING_MID, {{6.6f, 12.7f}, {6.6f, -12.8f}, {-4.2f, 12.7f}, {-4.2f, -12.8f}}},
            {PR::BOX_TO_BOX, {{8.2f, 5.8f}, {8.2f, -5.8f}, {-10.9f, 5.8f}, {-10.9f, -5.8f}}},
            {PR::GENERAL_MID, {{9.1f, 3.1f}, {9.1f, -3.6f}, {-5.9f, 5.3f}, {-5.9f, -5.6f}}},
            {PR::WIDE_MID, {{9.1f, 8.8f}, {9.1f, -5.5f}, {-5.9f, 8.8f}, {-5.9f, -5.5f}}},
            {PR::DEEP_LYING_FORWARD,
             {{2, 2}, {2, -2}, {-4.3f, 4.1f}, {-4.1f, -4.1f}, {-12.1f, 9.7f}, {-12.1f, -9.8f}}},
        };
    }
};

const Tables& tables() {
    static const Tables t;
    return t;
}

// The role whose defending zone a role takes.
PR defendingGroup(PR role) {
    switch (role) {
        case PR::STOPPER:
        case PR::GENERAL_DEF:
        case PR::BALL_PLAYING_DEF:
        case PR::FULL_BACK: return PR::GENERAL_DEF;
        // WING_BACK shares its zone with the wide attackers, while FULL_BACK above goes with the
        // central defenders.
        case PR::WING_BACK:
        case PR::WINGER:
        case PR::WIDE_FORWARD: return PR::WING_BACK;
        case PR::BALL_WINNING_MID:
        case PR::DEEP_LYING_PLAYMAKER:
        case PR::ADV_PLAYMAKER:
        case PR::SUPPORT_STRIKER:
        case PR::TARGET_MAN:
        case PR::FINISHER:
        case PR::GENERAL_FORWARD: return PR::BALL_WINNING_MID;
        case PR::BOX_TO_BOX: return PR::BOX_TO_BOX;
        case PR::GENERAL_MID:
        case PR::PLAYMAKER: return PR::GENERAL_MID;
        case PR::WIDE_MID: return PR::WIDE_MID;
        case PR::DEEP_LYING_FORWARD: return PR::DEEP_LYING_FORWARD;
        // Takes EMPTY itself and every role not named above, so a new role defends in the EMPTY
        // zone until it gets a case.
        default: return PR::EMPTY;
    }
}

}  // namespace

// Returns a reference into the static table, valid as long as that table lives. The fallback uses
// at, so removing the EMPTY row would turn a missing role into an exception.
const FormationZoneData::Zone& FormationZoneData::GetAttackingRoleFormationZone(PlayerRoles role) {
    const auto& table = tables().attacking;
    auto it = table.find(role);
    // Goalkeepers have no attacking entry and take the EMPTY zone.
    return it != table.end() ? it->second : table.at(PR::EMPTY);
}

// For WINGER the group is WING_BACK, so the zone returned is the one from 12.6 to -0.3 in the
// first coordinate.
const FormationZoneData::Zone& FormationZoneData::GetDefendingRoleFormationZone(PlayerRoles role) {
    return tables().defending.at(defendingGroup(role));
}

const std::map<FormationZoneData::PlayerRoles, FormationZoneData::Zone>&
FormationZoneData::attackingRoleFormationZones() {
    return tables().attacking;
}

// Keyed by group, not by each role: looking up WINGER or FINISHER in this map finds nothing. Use
// GetDefendingRoleFormationZone for an arbitrary role.
const std::map<FormationZoneData::PlayerRoles, FormationZoneData::Zone>&
FormationZoneData::defendingRoleFormationZones() {
    return tables().defending;
}
