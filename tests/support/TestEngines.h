#pragma once
// Engine roots for tests, built from the built-in fixture.
#include "me/flow/cSoccerEngine.h"
#include "me/setup/SeFixtureInfo.h"

#include <memory>

namespace enginetest {

// The built-in fixture with the seed and a squad of 16 on each side (entry 0
// stays empty, so the statistics keep numbers 1 to 16).
inline ME::SeFixtureInfo squadFixture(int seed) {
    ME::SeFixtureInfo fixture;
    fixture.fixtureInfo->seed = seed;
    fixture.fixtureInfo->home->players.resize(17);
    fixture.fixtureInfo->away->players.resize(17);
    return fixture;
}

// A server-role engine root built from squadFixture(seed) with that seed.
// The match keeps the fixture's shared record, so nothing else need hold it.
inline std::unique_ptr<ME::cSoccerEngine> makeServer(int seed) {
    return std::make_unique<ME::cSoccerEngine>(seed, squadFixture(seed), nullptr);
}

}  // namespace enginetest
