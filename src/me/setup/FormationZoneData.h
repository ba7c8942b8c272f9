#pragma once
// Formation zones: the small polygon around a player's place in his team's
// shape, one for when his team attacks and one for when it defends, chosen by
// his role.
//
// A zone is a list of points in metres, offsets from the player's place: x
// along the pitch (positive towards the goal attacked), y across. The points
// are in strip order: points i, i + 1 and i + 2 form a triangle, so n points
// cover n - 2 triangles. The lists are shared with every caller and must not
// be changed.
#include "me/geometry/meConst.h"
#include "me/setup/MatchdayTacticsData.h"

#include <map>
#include <vector>

class FormationZoneData : public ME::MatchdayTacticsData {
public:
    using Zone = std::vector<ME::v2d>;

    // The role's attacking zone; the EMPTY zone for goalkeepers, EMPTY and
    // any value that is not an outfield role.
    static const Zone& GetAttackingRoleFormationZone(PlayerRoles role);
    // The defending zone of the role's group; the EMPTY zone as above.
    static const Zone& GetDefendingRoleFormationZone(PlayerRoles role);

    static const std::map<PlayerRoles, Zone>& attackingRoleFormationZones();
    // Keyed by the role whose zone a group of roles shares.
    static const std::map<PlayerRoles, Zone>& defendingRoleFormationZones();
};
