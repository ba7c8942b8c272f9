/*
 * Scales the four period ends from clock seconds; at a scale of 0.1, half time is 270.
 */
#include "me/setup/cPeriods.h"

#include "me/setup/cTimescale.h"

namespace ME {

cPeriods::cPeriods()
    : halfTime(cTimescale::MATCH_TIME_SCALE() * 2700.0f),
      fullTime(cTimescale::MATCH_TIME_SCALE() * 5400.0f),
      etHalfTime(cTimescale::MATCH_TIME_SCALE() * 6300.0f),
      etFullTime(cTimescale::MATCH_TIME_SCALE() * 7200.0f) {}

}  // namespace ME
