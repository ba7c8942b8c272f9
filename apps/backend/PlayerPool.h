#pragma once
// The backend's own footballers: a fixed, made-up pool of static player
// records and the owned cards made from them, from which the starting
// squad, packs, the draft and the spotlight offers are drawn. Player IDs run
// from 1 to kPoolSize; everything about a player follows from its ID. Each
// names, as its player data ID, one entry of the name data the game ships
// (data/gvx-playerdata-ref.json, IDs kFirstPlayerDataId on), so that the
// client finds every pool player's name and photo there. Each pool player
// is a footballer of his own, so no squad holds one footballer twice.
// Beside the drawn pool stand the two captains a new user chooses from
// before founding the club: the game asks for them by their fixed IDs,
// which are their player data IDs too; they are never drawn.
#include <nlohmann/json.hpp>

#include <cstdint>
#include <vector>

namespace backend {

inline constexpr std::int32_t kPoolSize = 400;
inline constexpr std::int32_t kFirstPlayerDataId = 5001, kPlayerDataEntries = kPoolSize;
// The club creation's captains, left then right.
inline constexpr std::int32_t kClubCreationCaptains[] = {43493, 36211};

bool isClubCreationCaptain(std::int64_t playerId);

// The shipped name data entry of a pool player.
std::int32_t playerDataId(std::int32_t playerId);

// A drawn pool player or a club creation captain.
bool inPool(std::int64_t playerId);
// The static record (the client's player data record).
nlohmann::json playerRecord(std::int32_t playerId);
// A fresh owned card of the player, without statistics.
nlohmann::json playerCard(std::int32_t playerId);
// The static records of the IDs that are in the pool, in the given order.
nlohmann::json playerRecords(const std::vector<std::int32_t>& ids);
// `count` distinct pool IDs not owned yet (not members of `owned`), picked from `seed`.
std::vector<std::int32_t> drawPlayers(const nlohmann::json& owned, std::size_t count, std::uint64_t seed);

} // namespace backend
