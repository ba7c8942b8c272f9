#pragma once
// Opening a pack into a customer record: its cards (drawn from the player
// pool, none the user owns), its cash; and the pack result reply the client
// applies: the account's new totals under "updatedData", what the pack
// added under "addedItems", the new cards' static records under
// "newPlayerData".
#include "Catalogue.h"

#include <nlohmann/json.hpp>

#include <cstdint>

namespace backend {

nlohmann::json openPack(nlohmann::json& record, const PackDefinition& pack, std::uint64_t seed);

// A pack result that adds nothing: the account's totals only.
nlohmann::json packResult(nlohmann::json& record, const nlohmann::json& addedPlayers, std::int64_t addedCash,
                          std::int64_t addedCredits);

} // namespace backend
