#pragma once
// The club-value point tables the backend prices a released card by and
// serves to the client ("GVXMetaData"), so that the points a release
// confirmation shows are the points the release pays: a tier's base
// points plus its points per rating point above the tier's base rating.
#include <nlohmann/json.hpp>

#include <cstdint>

namespace backend {

// The tables in the client's form: "BaseCardClubValuePoints",
// "CardClubValuePointsIncreases" and "ClubValueBaseRating", each keyed by
// the card type ("0" silver to "4" gold) and "LimitedEdition", and the
// card types' highest draft levels ("PlayerData").
const nlohmann::json& clubValueTables();

// The points an owned card of this card type and rating is released for.
std::int64_t releasePoints(std::int32_t cardType, std::int32_t rating);

} // namespace backend
