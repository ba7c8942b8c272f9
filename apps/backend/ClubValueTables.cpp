#include "ClubValueTables.h"

#include <string>

namespace backend {

namespace {
std::int64_t tier(const nlohmann::json& table, std::int32_t cardType) {
    const std::string key = cardType >= 0 && cardType <= 4 ? std::to_string(cardType) : "LimitedEdition";
    return table.at(key).get<std::int64_t>();
}
} // namespace

const nlohmann::json& clubValueTables() {
    static const nlohmann::json tables = {
        {"BaseCardClubValuePoints", {{"0", 10}, {"1", 20}, {"2", 35}, {"3", 60}, {"4", 100}, {"LimitedEdition", 150}}},
        {"CardClubValuePointsIncreases", {{"0", 1}, {"1", 2}, {"2", 3}, {"3", 4}, {"4", 5}, {"LimitedEdition", 6}}},
        // Every pool player is rated 45 or more, so no card is worth less
        // than its tier's base points.
        {"ClubValueBaseRating", {{"0", 45}, {"1", 45}, {"2", 45}, {"3", 45}, {"4", 45}, {"LimitedEdition", 45}}},
    };
    return tables;
}

std::int64_t releasePoints(std::int32_t cardType, std::int32_t rating) {
    const auto& t = clubValueTables();
    return tier(t["BaseCardClubValuePoints"], cardType) +
           tier(t["CardClubValuePointsIncreases"], cardType) * (rating - tier(t["ClubValueBaseRating"], cardType));
}

} // namespace backend
