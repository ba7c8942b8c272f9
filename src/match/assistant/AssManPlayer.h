#pragma once
// One player of the user's side as the assistant's team measurements know
// him, described once for all measurements.
#include "me/setup/MatchdayTacticsData.h"

#include <string>
#include <utility>

class AssManPlayer {
public:
    AssManPlayer(int id_, int lineupNum_, std::string shortName_, ME::MatchdayTacticsData::TacticalPos position_)
        : id(id_), lineupNum(lineupNum_), shortName(std::move(shortName_)), position(position_) {}

    int id;         // matchday player id
    int lineupNum;  // number in the line-up
    std::string shortName;
    ME::MatchdayTacticsData::TacticalPos position;
};
