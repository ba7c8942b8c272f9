#pragma once
// One footballer on the pitch. Only the fields and queries that the pitch
// geometry reads stand so far; the player's logic joins them later.
#include "me/geometry/Ref.h"
#include "me/geometry/v3d.h"

namespace ME {

class cPerson;

class cPlayer {
public:
    enum class Foot : int { RIGHT = 0, LEFT = 1, BOTH = 2 };

    // Planned position at the end of the state's interval; may be missing.
    Ref<v3d> stateEndPosition;

    // Position at cMatch::simTime + interval. Throws std::logic_error until
    // the player's runs are in place.
    Ref<v3d> getPosition(float interval);
};

}  // namespace ME
