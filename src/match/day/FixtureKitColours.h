#pragma once
// The first kit colour each side of the match-day fixture wears. The match
// scene hands them to the commentary for its bar colours as it starts a
// match, and the statistics views paint each side in them. Which kits the
// sides wear is the fixture kit colours' choice (the kit tables install it
// here, ME::FixtureKitHelper::InstallAsFixtureKitColours); without it, or
// when it cannot read the fixture, the home side wears its home kit and the
// away side its away kit. A side that is missing, or a colour text that does
// not read as a colour, keeps the default here.
#include "platform/Color.h"

#include <functional>
#include <optional>

namespace ME {

class MatchdayContext;

struct FixtureKitColours {
    Color homeColour1{0.85f, 0.1f, 0.1f, 1};
    Color awayColour1{0.1f, 0.3f, 0.9f, 1};

    // The match-day context's fixture over the defaults; the defaults
    // outside a match day.
    static FixtureKitColours FromMatchday();

    // The kit choice of a fixture; none: the plain choice above.
    using Chooser = std::function<std::optional<FixtureKitColours>(const MatchdayContext&)>;
    // Installs the choice (an empty one puts the plain choice back).
    static void InstallChooser(Chooser chooser);
};

}  // namespace ME
