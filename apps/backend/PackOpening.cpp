/*
 * Opening a pack changes the record first, with cards and then cash, and builds the reply last, so
 * that the totals sent to the client already hold what the pack gave.
 */
#include "PackOpening.h"

#include "CustomerRecord.h"
#include "PlayerPool.h"

namespace backend {

nlohmann::json packResult(nlohmann::json& record, const nlohmann::json& addedPlayers, std::int64_t addedCash,
                          std::int64_t addedCredits) {
    auto& data = userData(record);
    nlohmann::json records = nlohmann::json::object();
    nlohmann::json amounts = nlohmann::json::object();
    for (const auto& [key, card] : addedPlayers.items()) {
        records[key] = playerRecord(card.at("PlayerID").get<std::int32_t>());
        amounts[key] = 1;
    }
    // The totals are read from the record here, while addedCash and addedCredits are only echoed:
    // a caller credits or charges before the call.
    return {{"updatedData",
             {{"GVX_Players", addedPlayers},
              {"GVX_Cash", data["GVX_Cash"]},
              {"Credits", data["Credits"]},
              {"GVX_Packs", data["GVX_Packs"]}}},
            {"addedItems",
             {{"FreeCurrency", addedCash},
              {"PremiumCurrency", addedCredits},
              {"PackIDS", nlohmann::json::array()},
              {"PlayersReceivedAmounts", amounts}}},
            {"newPlayerData", records}};
}

nlohmann::json openPack(nlohmann::json& record, const PackDefinition& pack, std::uint64_t seed) {
    auto& players = playersOf(record);
    nlohmann::json added = nlohmann::json::object();
    // The draw is complete before the first card is stored. It can be shorter than pack.players
    // when few players are left to own; the cash is paid all the same.
    for (const auto id : drawPlayers(players, static_cast<std::size_t>(pack.players), seed)) {
        added[std::to_string(id)] = playerCard(id);
        players[std::to_string(id)] = playerCard(id);
    }
    credit(record, "GVX_Cash", pack.cash);
    return packResult(record, added, pack.cash, 0);
}

} // namespace backend
