#pragma once
// The "players" member of a side in the end-of-match body: every line-up
// player of the side under its player id, with the figures the engine kept
// for that player's squad slot. All sixteen entries count, the last one
// too; an empty entry (absent, or the id -1 of an empty card slot) has no
// player and is skipped, never used as an index.
#include "me/setup/cMatchStats.h"
#include "net/wire/TeamData.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <vector>

namespace net::server {

// `stats` as the engine keeps them: entry 0 for no player, entry i + 1 for
// line-up entry i. The player with the id `playerOfTheMatch` is marked so.
nlohmann::json LineupPlayerStats(const GVX::TeamData& team, const std::vector<std::optional<ME::cPlayerStats>>& stats,
                                 std::int32_t playerOfTheMatch = 0);

}  // namespace net::server
