#pragma once
// The base of every plan action: what kind of kick or touch it is. The kinds
// travel with saved states and in state messages, so the numbers never change.
// The concrete actions (pass, long ball, shot, dribble ...) derive from it.
#include "me/geometry/Ref.h"

#include <cstdint>

namespace ME {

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

    cAction() = default;
    explicit cAction(Type type_) : type(type_) {}
    virtual ~cAction() = default;
};

}  // namespace ME
