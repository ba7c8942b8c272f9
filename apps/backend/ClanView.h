#pragma once
// A clan as the game is shown it (its members in the game's member form,
// without what only the backend keeps), and the clan role table, for the
// clan endpoints and the customer-data load alike.
#include <nlohmann/json.hpp>

#include <cstdint>

namespace backend {

nlohmann::json shownClan(std::int64_t clanId, const nlohmann::json& stored, bool withMembers);
// The roles as the game reads them: "Name", "ID", "Permissions", "PromoteToID".
nlohmann::json clanRoleTable();

} // namespace backend
