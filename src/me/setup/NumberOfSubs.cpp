#include "me/setup/NumberOfSubs.h"

#include "me/flow/cSoccerEngine.h"

#include <stdexcept>

thread_local int NumberOfSubs::maxSubsForFixture = 5;

void NumberOfSubs::SetNumberOfSubsForFixture(int /*num*/) {
    ME::cSoccerEngine* engine = ME::cSoccerEngine::instance;
    if (!engine)
        throw std::logic_error("NumberOfSubs::SetNumberOfSubsForFixture: no engine root is set up");
    engine->InitSubEntrancePlaces(maxSubsForFixture);
}
