#pragma once
// What matchmaking asks of the clans for a clan friendly: the challenge a
// ticket names must be an accepted one of the caller's own clan, and the
// caller one of its two players. Kept with the clan endpoints, which own
// the clans' records.
#include "Endpoint.h"

#include <cstdint>
#include <string>

namespace backend {

// The other player of the accepted friendly `friendlyId` of clan `clanId`,
// for the caller; a Refusal when the caller is not in that clan, there is
// no such friendly, it is not accepted (open, cancelled or played), or the
// caller plays no part in it.
std::string friendlyOpponent(CallContext& call, std::int64_t clanId, const std::string& friendlyId);

} // namespace backend
