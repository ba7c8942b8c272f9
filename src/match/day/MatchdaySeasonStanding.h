#pragma once
// The user's standing in the division season, as the app's loader hands it
// to the match day with the fixture: the account's division (its id, its
// points so far and the games left), and the finishing marks of every
// division of the server metadata. The scene controller reads it at full
// time to choose whose winners' scene plays; a match without one (the
// standalone runner's) plays the neutral scene.
#include <cstdint>
#include <optional>
#include <vector>

namespace ME {

struct MatchdayDivisionCriteria {
    int divisionID = 0;
    int midTableCriteria = 0;
    int promoCriteria = 0;
    int championCriteria = 0;
};

struct MatchdaySeasonStanding {
    int divisionID = 0;
    std::int64_t totalPoints = 0;
    int gamesRemaining = 0;
    std::vector<MatchdayDivisionCriteria> divisions;

    // The first division of the list with the account's id; none when it is
    // not among them.
    const MatchdayDivisionCriteria* Division() const {
        for (const MatchdayDivisionCriteria& d : divisions)
            if (d.divisionID == divisionID) return &d;
        return nullptr;
    }
};

}  // namespace ME
