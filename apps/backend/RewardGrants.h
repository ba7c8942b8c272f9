#pragma once
// Paying out a reward record (a season-pass level's or an objective's, the
// kinds the app's reward records name by "itemID") into a customer record:
// 0 cash, 1 credits, 2 a pack of the named tier, 3 contract cards, 5 and 6 a
// player, 7 a cosmetic. Only the backend pays rewards; the caller makes sure
// each is paid once. What was paid is reported in the pack-result form the
// client applies ("addedItems", "updatedData").
#include <nlohmann/json.hpp>

#include <cstdint>

namespace backend {

// What a run of grants added, merged into one reply.
struct RewardTally {
    std::int64_t cash = 0;
    std::int64_t credits = 0;
    nlohmann::json players = nlohmann::json::object(); // added cards by player ID text
    nlohmann::json packs = nlohmann::json::array();    // pack keys added to the owned packs
    nlohmann::json cosmetics = nlohmann::json::object(); // owned-list member -> ids added
};

// Pays one reward object into the record. A reward of an unknown kind, or
// one that names nothing this backend has, throws Refusal (nothing is kept
// by the request then). `seed` picks a pool player for a player reward whose
// player is not in the backend's pool.
void grantReward(nlohmann::json& record, const nlohmann::json& reward, std::uint64_t seed, RewardTally& tally);

// The tally as the pack result the client applies: "addedItems" and the
// account's totals under "updatedData", with the changed owned lists.
nlohmann::json tallyReply(nlohmann::json& record, const RewardTally& tally);

} // namespace backend
