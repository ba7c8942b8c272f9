#pragma once
// A player's limits in the interception query: his acceleration from
// freshness, his top speed with energy and his reaction delay when his side
// is not in play, read from the player and his match. The query asked of a
// player takes them afresh each time; a search that asks the same player
// many times over one ball flight, with nothing in between that changes
// them, may take them once (player/cPlayerInterceptSearch.cpp).
#include "me/pitch/cInterceptPoint.h"

namespace ME {

class cPlayer;

// Writes the player's maximum acceleration and maximum speed on the way, as
// every query of his does. Throws std::logic_error for a player of no match
// or no side; `who` names the asker in the message.
InterceptLimits interceptLimitsOf(cPlayer& player, const char* who);

}  // namespace ME
