#pragma once
// The pack result an opened, bought or claimed pack returns: the account's
// totals after it ("updatedData"), what it added ("addedItems") and the
// static records of players new to the account ("newPlayerData"), with the
// tests the opening flows run on it and the player each flow features.
#include "app/players/Player.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace GVX {

struct OpenPackData {
    nlohmann::json UpdatedData = nlohmann::json::object();
    nlohmann::json AddedItems = nlohmann::json::object();
    std::optional<nlohmann::json> NewPlayerData;

    // A pack result reply; none when it holds no "updatedData".
    static std::optional<OpenPackData> FromJson(const nlohmann::json& reply);

    bool HasUpdatedOrNewPlayers() const;
    bool HasNewPlayers() const;
    bool HasFreeCurrency() const;
    bool HasPremiumCurrency() const;
    bool HasPacks() const;
    bool HasDraftPoints() const;

    // The pack's players ("GVX_Players" IDs) by static rating, highest
    // first, equal ratings in the map's order: the first one the account
    // owns, else the account's first player; none without players.
    std::optional<Player> BestPlayerFirstPack(const std::map<std::int32_t, Player>& owned) const;
    // The players received ("playerRecievedAmount") the account owns, by
    // static rating, highest first: the first; none when it owns none.
    std::optional<Player> BestPurchasedPackPlayer(const std::map<std::int32_t, Player>& owned) const;
};

}  // namespace GVX
