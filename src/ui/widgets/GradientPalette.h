#pragma once
// The colour gradients of the formation lines of the match's player-detail
// circle: the first for a normal line, the second for an independent one.
#include "platform/math/Gradient.h"
#include "platform/scene/Component.h"

#include <vector>

class GradientPalette : public Component {
public:
    std::vector<Gradient> gradients;
};
