#pragma once
// A team's formation and line-up as a match receives them: the 16 entries
// in line-up order (0 the goalkeeper, 1 to 10 the rest of the eleven, 11 to
// 15 the bench; an entry may be empty).
#include "app/players/Player.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace GVX {

struct TeamTacticsData {
    std::int32_t FormationID = 0;
    std::optional<std::vector<std::optional<Player>>> Lineup;

    template <class Self, class V>
    static void Fields(Self& s, V& v) {
        v("FormationID", s.FormationID);
        v("Lineup", s.Lineup);
    }
};

}  // namespace GVX
