#pragma once
// What the model builders ask of the fixture's kit colours: the keeper
// colour of highest contrast against a kit colour and white, and the
// candidate of highest contrast against both teams' colours (the
// referee's shirt). The fixture kit colours install their answers here;
// until they do, a keeper wears the kit colour itself and contrast is the
// smaller straight-line distance of red, green and blue to the two colours.
#include "platform/Color.h"

#include <functional>
#include <vector>

class ModelKitColours {
public:
    ModelKitColours() = delete;

    static inline std::function<Color(const Color& colour, const Color& other)> homeKeeperColour;
    static inline std::function<Color(const Color& home, const Color& away, const std::vector<Color>& candidates)>
        highestContrastColour;

    static Color GetHomeKeeperColor(const Color& colour, const Color& other);
    // The first of equally good candidates; black for none.
    static Color FindHighestContrastColor(const Color& home, const Color& away, const std::vector<Color>& candidates);
};
