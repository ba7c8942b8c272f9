#pragma once
// The goal test tool: the test team to play as and the match's seed, held
// for a goal test. It does nothing by itself; the test tools' panel shows
// what it holds.
#include "platform/scene/Component.h"

namespace game::dev {

class GoalTool : public Component {
public:
    enum class TeamToPlayAs { TestTeamA = 0, TestTeamB = 1 };

    TeamToPlayAs team = TeamToPlayAs::TestTeamA;
    int matchSeed = 0;
};

}  // namespace game::dev
