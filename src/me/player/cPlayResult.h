#pragma once
// The outcome of a played action: the next engine state of the match.
#include "me/flow/actions.h"
#include "me/flow/cStateInfo.h"
#include "me/geometry/Ref.h"
#include "me/geometry/meConst.h"

#include <cstdint>

namespace ME {

class cPlayResult : public RefCounted {
public:
    float t = 0.0f;  // seconds after the current state's start at which the next state starts
    std::int32_t engineState = 0;
    Ref<cStateInfo> engineStateInfo;
    TeamID teamInPlay = TeamID::HOME;
    actions action = static_cast<actions>(0);
    std::int32_t playerOnBall = 0;
    bool backpass = false;

    cPlayResult() = default;

    // A result with every field but backpass given.
    static Ref<cPlayResult> make(float t, std::int32_t engineState, cStateInfo* info, TeamID teamInPlay, actions action,
                                 std::int32_t playerOnBall) {
        Ref<cPlayResult> r = makeRef<cPlayResult>();
        r->t = t;
        r->engineState = engineState;
        r->engineStateInfo = info;
        r->teamInPlay = teamInPlay;
        r->action = action;
        r->playerOnBall = playerOnBall;
        return r;
    }
};

}  // namespace ME
