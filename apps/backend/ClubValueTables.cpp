#include "ClubValueTables.h"

#include "PlayerPool.h"

#include <string>

namespace backend {

namespace {
std::int64_t tier(const nlohmann::json& table, std::int32_t cardType) {
    const std::string key = cardType >= 0 && cardType <= 4 ? std::to_string(cardType) : "LimitedEdition";
    return table.at(key).get<std::int64_t>();
}

// How many pool players come on cards of the type: every footballer the
// backend can hand out on it.
std::int64_t poolPlayersOfType(std::int64_t cardType) {
    std::int64_t n = 0;
    for (std::int32_t id = 1; id <= kPoolSize; ++id) n += playerCard(id).value("CardType", std::int64_t{-1}) == cardType;
    return n;
}

} // namespace

const nlohmann::json& clubValueTables() {
    static const nlohmann::json tables = {
        {"BaseCardClubValuePoints", {{"0", 10}, {"1", 20}, {"2", 35}, {"3", 60}, {"4", 100}, {"LimitedEdition", 150}}},
        {"CardClubValuePointsIncreases", {{"0", 1}, {"1", 2}, {"2", 3}, {"3", 4}, {"4", 5}, {"LimitedEdition", 6}}},
        // Every pool player is rated 45 or more, so no card is worth less
        // than its tier's base points.
        {"ClubValueBaseRating", {{"0", 45}, {"1", 45}, {"2", 45}, {"3", 45}, {"4", 45}, {"LimitedEdition", 45}}},
        // The highest draft level of each card type: three for the five
        // tiers, one for every other card type; and how many players the
        // type has.
        {"PlayerData",
         {{"CardTypeCriteria",
           {{"0", {{"LevelCriteria", nlohmann::json::array()}, {"MaxLevel", 3}, {"TotalPlayerCount", poolPlayersOfType(0)}}},
            {"1", {{"LevelCriteria", nlohmann::json::array()}, {"MaxLevel", 3}, {"TotalPlayerCount", poolPlayersOfType(1)}}},
            {"2", {{"LevelCriteria", nlohmann::json::array()}, {"MaxLevel", 3}, {"TotalPlayerCount", poolPlayersOfType(2)}}},
            {"3", {{"LevelCriteria", nlohmann::json::array()}, {"MaxLevel", 3}, {"TotalPlayerCount", poolPlayersOfType(3)}}},
            {"4", {{"LevelCriteria", nlohmann::json::array()}, {"MaxLevel", 3}, {"TotalPlayerCount", poolPlayersOfType(4)}}},
            {"5", {{"LevelCriteria", nlohmann::json::array()}, {"MaxLevel", 1}, {"TotalPlayerCount", poolPlayersOfType(5)}}},
            {"6", {{"LevelCriteria", nlohmann::json::array()}, {"MaxLevel", 1}, {"TotalPlayerCount", poolPlayersOfType(6)}}},
            {"7", {{"LevelCriteria", nlohmann::json::array()}, {"MaxLevel", 1}, {"TotalPlayerCount", poolPlayersOfType(7)}}}}}}},
    };
    return tables;
}

std::int64_t releasePoints(std::int32_t cardType, std::int32_t rating) {
    const auto& t = clubValueTables();
    return tier(t["BaseCardClubValuePoints"], cardType) +
           tier(t["CardClubValuePointsIncreases"], cardType) * (rating - tier(t["ClubValueBaseRating"], cardType));
}

} // namespace backend
