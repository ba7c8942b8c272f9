#pragma once
// What the officials read of the match for one step: the current, next and
// previous engine states with their information, the state's times, the
// sides, the ball, the landmarks and who is on the pitch.
//
// The view is taken from the match in one place (`of`, defined above the
// officials in flow/cOfficialsView.cpp), so the officials' positioning
// depends on nothing else of the match and can also be driven by a view made
// by hand (tools, tests).
#include "me/flow/cStateInfo.h"
#include "me/geometry/Ref.h"
#include "me/geometry/meConst.h"

#include <array>
#include <vector>

namespace ME {

class cBall;
class cMatch;
class cPerson;
class cPlaces;
class cTeam;

struct cOfficialsView {
    int engineState = 0;
    Ref<cStateInfo> engineStateInfo;
    int nextEngineState = 0;
    Ref<cStateInfo> nextEngineStateInfo;
    int prevEngineState = 0;
    Ref<cStateInfo> prevEngineStateInfo;
    float time = 0.0f;           // start of the current state
    float nextStateTime = 0.0f;  // start of the state that follows
    cTeam* teamInPlay = nullptr;  // not owned
    cTeam* home = nullptr;        // not owned
    cTeam* away = nullptr;        // not owned
    cBall* ball = nullptr;        // not owned
    cPlaces* places = nullptr;    // not owned
    // Each side's players on the pitch in team-position order (index 0 HOME, 1 AWAY).
    std::array<std::vector<cPerson*>, 2> onPitch;

    // The view of the match now; std::logic_error without a match.
    static cOfficialsView of(cMatch* match);

    // The state the officials act on: during a TACKLE already the one that follows.
    int actingState() const;
    cStateInfo* actingInfo() const;
    // Goal direction of the side in play and of HOME; std::logic_error without them.
    int playGoalDirection() const;
    int homeGoalDirection() const;
    // The side's players on the pitch; empty for a side the view does not know.
    const std::vector<cPerson*>& playersOf(const cTeam* team) const;
    // The landmarks; std::logic_error without them.
    const cPlaces& requirePlaces() const;
};

}  // namespace ME
