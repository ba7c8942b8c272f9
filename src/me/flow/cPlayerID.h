#pragma once
// A player reference as a state's information dictionary holds it.
#include "me/geometry/meConst.h"

#include <cstdint>

namespace ME {

// A player reference inside a state's information: his number in his team
// and the team.
struct cPlayerID {
    std::int32_t playerNum;
    TeamID team;

    cPlayerID(std::int32_t playerNum_, TeamID team_) : playerNum(playerNum_), team(team_) {}
};

}  // namespace ME
