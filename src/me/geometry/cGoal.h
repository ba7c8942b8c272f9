#pragma once
// The boxes of one goal that persons' runs are kept out of. Each box holds
// the corner with the larger x and y first and the smaller second.
#include "me/geometry/meConst.h"

#include <array>
#include <vector>

namespace ME {

class cGoal {
public:
    float sign;                           // -1 or +1: which goal line
    std::array<v2d, 2> goalAABB;          // the goal itself, to the net's back
    std::array<v2d, 2> goalAABBwhole;     // the whole frame with a margin
    std::array<v2d, 2> goalAABBback;      // the net's back
    std::array<v2d, 2> goalAABBside0;     // the +y side net
    std::array<v2d, 2> goalAABBside1;     // the -y side net
    std::vector<std::array<v2d, 2>> goalBoxes;  // side0, side1, back

    explicit cGoal(float sign_);
};

}  // namespace ME
