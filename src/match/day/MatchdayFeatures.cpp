/*
 * Keeps one feature set per thread, destroyed when that thread ends.
 */
#include "match/day/MatchdayFeatures.h"

MatchdayFeatures& MatchdayFeatures::Instance() {
    thread_local MatchdayFeatures features;
    return features;
}
