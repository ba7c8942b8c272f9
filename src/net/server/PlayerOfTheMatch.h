#pragma once
// The player of the match, as the match server reports it in the result
// and as the match-day screens compute it: from the engine's statistics
// and the match's own record, each side's best performer among those who
// played more than 29 minutes (goals deciding a tie), the winning side's
// unless the loser's best was at least two points better; on a draw the
// away side's best only when strictly better.
//
// Working out the minutes played also counts a clean sheet for every
// starter of a side that conceded nothing, in the statistics given, as the
// match-day results do before the figures are reported.
#include "me/setup/SeFixtureInfo.h"
#include "me/setup/cMatchStats.h"

#include <cstdint>

namespace net::server {

// The player id, 0 when no player qualifies.
std::int32_t PlayerOfTheMatch(ME::cMatchStats& stats, const ME::SeFixtureInfo& record);

}  // namespace net::server
