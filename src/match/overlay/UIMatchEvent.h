#pragma once
// One event of the match event list: the team the row is filed under, the
// player text shown, the time in whole match-clock seconds and the kind.
// The post-match screen reads the match's list of them.
#include "me/geometry/meConst.h"

#include <cstdint>
#include <string>

namespace overlay {

using ME::TeamID;

enum class UIMatchEventType { Goal = 0, YellowCard = 1, RedCard = 2, OwnGoal = 3 };

class UIMatchEvent {
public:
    ME::TeamID team = ME::TeamID::HOME;
    std::string player;
    std::int32_t time = 0;
    UIMatchEventType myType = UIMatchEventType::YellowCard;

    UIMatchEvent() = default;
    // The kind: a goal when isGoal, else an own goal, else a red card, else a yellow card.
    UIMatchEvent(ME::TeamID team_, std::string player_, std::int32_t time_, bool isGoal, bool isRedCard, bool isOwnGoal)
        : team(team_), player(std::move(player_)), time(time_),
          myType(isGoal      ? UIMatchEventType::Goal
                 : isOwnGoal ? UIMatchEventType::OwnGoal
                 : isRedCard ? UIMatchEventType::RedCard
                             : UIMatchEventType::YellowCard) {}

    bool operator==(const UIMatchEvent&) const = default;
};

}  // namespace overlay
