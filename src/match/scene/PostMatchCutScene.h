#pragma once
// The choice of the cut-scene at full time from the user's season standing
// and this match's result: in the season's last game a user who stays at or
// below the mid-table mark sees the opponents celebrate; a user who reaches
// the title points (in any game) or the promotion points (in the last one)
// sees the own side's winners' scene; otherwise the neutral scene plays.
// Without a standing, or with the account's division missing from the
// server's list, the neutral scene plays.
#include "match/day/MatchdaySeasonStanding.h"
#include "me/geometry/meConst.h"

namespace ME {

struct PostMatchCutScene {
    enum class Kind { Neutral, Winners };
    Kind kind = Kind::Neutral;
    bool homeWin = false;  // the winners' scene: of the home side
    bool divisionMissing = false;  // a standing was given, its division is not in the list
    bool operator==(const PostMatchCutScene&) const = default;

    // The points this result adds: 3 for a win, 1 for a draw, 0 for a loss.
    static int PointsFor(TeamID user, int homeGoals, int awayGoals);
    static PostMatchCutScene Choose(const MatchdaySeasonStanding* standing, TeamID user, int homeGoals, int awayGoals);
};

}  // namespace ME
