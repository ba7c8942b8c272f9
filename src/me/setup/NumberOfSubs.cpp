/*
 * Gives each thread its own substitution limit, starting at five.
 */
#include "me/setup/NumberOfSubs.h"

thread_local int NumberOfSubs::maxSubsForFixture = 5;
