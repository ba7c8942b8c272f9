#pragma once
// What matchmaking and the match server's end ask of the clans for a clan
// friendly: the challenge a ticket names must be an accepted one of the
// caller's own clan, and the caller one of its two players; the match
// server's game session the two are paired onto is noted on the friendly,
// and that server's signed result, and nothing a client reports, settles
// the wager. Kept with the clan endpoints, which own the clans' records.
#include "Endpoint.h"

#include <cstdint>
#include <string>

namespace backend {

// The other player of the accepted friendly `friendlyId` of clan `clanId`,
// for the caller; a Refusal when the caller is not in that clan, there is
// no such friendly, it is not accepted (open, cancelled or played), or the
// caller plays no part in it.
std::string friendlyOpponent(CallContext& call, std::int64_t clanId, const std::string& friendlyId);

// Notes that the accepted friendly `friendlyId` of clan `clanId` is played
// on the match server's game session `gameSessionId`.
void noteFriendlyGameSession(CallContext& call, std::int64_t clanId, const std::string& friendlyId,
                             const std::string& gameSessionId);

// Settles the accepted friendly played on `gameSessionId` between `home`
// and `away` (the server's sides) with the server's score: the winner takes
// both stakes, a draw returns each. False, and nothing changes, when no
// such friendly was paired onto that session.
bool settleFriendlyOnServer(CallContext& call, const std::string& gameSessionId, const std::string& home,
                            const std::string& away, std::int64_t homeGoals, std::int64_t awayGoals);

// The match on `gameSessionId` failed: the accepted friendly paired onto it
// between `home` and `away` returns each player's stake and is over. False,
// and nothing changes, when there is no such friendly.
bool returnFriendlyStakes(CallContext& call, const std::string& gameSessionId, const std::string& home,
                          const std::string& away);

} // namespace backend
