#pragma once
// The base of every plan action: what kind of kick or touch it is, with which
// foot and animation, at which body height and ball height. The kinds travel
// with saved states and in state messages, so the numbers never change.
// The concrete actions (pass, long ball, shot, dribble ...) derive from it
// (cActions.h); the plan runner calls startAction when an action begins.
#include "me/geometry/Ref.h"
#include "me/player/PlayerAnimation.h"
#include "me/player/PlayerFoot.h"
#include "me/player/controlHeight.h"

#include <cstdint>

namespace ME {

class cPlayer;

class cAction : public RefCounted {
public:
    enum class Type : std::int32_t {
        NONE = 0,
        PASS = 1,
        LONG_BALL = 2,
        SPACE_BALL = 3,
        TURN = 4,
        SHOOT = 5,
        CONTROL = 6,
        DEFLECTION = 7,
        PUNCH_BALL = 8,
        CATCH_BALL = 9,
        TACKLE = 10,
        HOLD_BALL = 11,
        STANDOFF = 12,
        DRIBBLE = 13,
        POSITION_BALL = 14
    };

    Type type = Type::NONE;
    PlayerFoot foot = PlayerFoot::RIGHT;
    PlayerAnimation animID = PlayerAnimation::PASS_LONG;  // zero until the builder sets it
    controlHeight height = controlHeight::FOOT;
    float ballPosY = 0.0f;  // the ball's height, m

    cAction() = default;
    explicit cAction(Type type_) : type(type_) {}
    virtual ~cAction() = default;

    // The step taken as the action begins, interval seconds after the state's
    // start; most actions need none.
    virtual void startAction(cPlayer* /*player*/, float /*interval*/) {}
};

}  // namespace ME
