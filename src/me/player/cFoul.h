#pragma once
// A foul to be judged: who was brought down, who made the challenge and the
// kind of tackle. It travels in a state's information (the foul check of the
// next state), so it is a shared record like the other values there.
#include "me/geometry/Ref.h"
#include "me/pitch/tackleTypes.h"

namespace ME {

class cPlayer;

class cFoul : public RefCounted {
public:
    cPlayer* tackledPlayer = nullptr;  // not owned
    cPlayer* tackler = nullptr;        // not owned
    tackleTypes type = tackleTypes::NONE;

    cFoul(cPlayer* tackledPlayer_, cPlayer* tackler_, tackleTypes type_)
        : tackledPlayer(tackledPlayer_), tackler(tackler_), type(type_) {}
};

}  // namespace ME
