#pragma once
// The first kit colour of each side of the match-day fixture: the home side
// in its home kit, the away side in its away kit. The match scene hands them
// to the commentary for its bar colours as it starts a match, and the
// statistics views paint each side in them. A side that is missing, or a
// colour text that does not read as a colour, keeps the default here.
#include "platform/Color.h"

namespace ME {

struct FixtureKitColours {
    Color homeColour1{0.85f, 0.1f, 0.1f, 1};
    Color awayColour1{0.1f, 0.3f, 0.9f, 1};

    // The match-day context's fixture over the defaults; the defaults
    // outside a match day.
    static FixtureKitColours FromMatchday();
};

}  // namespace ME
