#pragma once
// The league's divisions as the backend runs them: their finishing points
// (the mid-table line below which a club goes down, the promotion line and
// the title line), read at start from the game's own table
// ("DivisionData.json") and served to the client in the metadata's
// "DivisionData" section. A division's id counts from the bottom: 0 is the
// lowest division, where every new club starts, and the last id is the top
// division, whose number the game shows as 1.
#include <nlohmann/json.hpp>

#include <cstdint>
#include <filesystem>

namespace backend {

// Reads the table: {"DivisionData": [ {"DivisionID", "MidTableCriteria",
// "PromoCriteria", "ChampionCriteria"}, ... ]} with the ids 0, 1, ... in
// order, every figure an integer, 0 <= mid-table <= promotion <= title and a
// title line above 0. Throws std::runtime_error with the file and the fault.
void loadDivisionTable(const std::filesystem::path& file);

// The metadata section in the client's form: {"DivisionData": [ ... ]}.
const nlohmann::json& divisionTable();

// The number of divisions; the division a new club starts in.
std::int32_t divisionCount();
inline constexpr std::int32_t kBottomDivision = 0;

} // namespace backend
