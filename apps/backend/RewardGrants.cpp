/*
 * Pays a reward into a customer record and notes cash, credits, players, packs and cosmetics in a
 * tally, so several grants can share one reply. The reward's "itemID" picks the branch, and what
 * cannot be paid ends in a Refusal. The reply is built after the last grant, because it reads the
 * pack counts and owned lists back from the record and not from the tally.
 */
#include "RewardGrants.h"

#include "Catalogue.h"
#include "CustomerRecord.h"
#include "Endpoint.h"
#include "PackOpening.h"
#include "PlayerPool.h"

#include <algorithm>

namespace backend {
namespace {

using nlohmann::json;

std::int64_t amountOf(const json& reward, const char* key) {
    // A missing amount counts as 0 and pays nothing; a negative one is refused, as adding it would
    // take from the account.
    const std::int64_t amount = reward.value(key, std::int64_t{0});
    if (amount < 0) throw Refusal(std::string("a reward's \"") + key + "\" is below 0");
    return amount;
}

// Cosmetic types as the reward records number them.
const char* cosmeticTypeName(std::int64_t type) {
    switch (type) {
    case 0: return "Kit";
    case 1: return "Badge";
    case 2: return "Nameplate";
    case 3: return "Stadium_Seat";
    case 4: return "Stadium_CornerFlag";
    case 5: return "Stadium_PitchStyle";
    // The empty name goes through cosmeticListMember in grantReward, which refuses the reward when
    // no list member comes back.
    default: return "";
    }
}

void grantPlayer(json& record, std::int64_t playerId, std::uint64_t seed, RewardTally& tally) {
    auto& players = playersOf(record);
    std::int32_t id = 0;
    // The pool check comes before the cast, so an ID too large for 32 bits is never narrowed.
    if (inPool(playerId) && !players.contains(std::to_string(playerId))) {
        id = static_cast<std::int32_t>(playerId);
    } else {
        // A player this backend does not have, or one owned already: another
        // pool player the account lacks, so the reward is never lost.
        const auto drawn = drawPlayers(players, 1, seed);
        if (drawn.empty()) throw Refusal("no player left to give");
        id = drawn.front();
    }
    // Stored at once, so the next grant sees the player as owned. A reward of three with one free
    // "playerID" gives that player first and draws two others.
    players[std::to_string(id)] = playerCard(id);
    tally.players[std::to_string(id)] = players[std::to_string(id)];
}

} // namespace

void grantReward(json& record, const json& reward, std::uint64_t seed, RewardTally& tally) {
    if (!reward.is_object()) throw Refusal("there is no reward to pay");
    auto& data = userData(record);
    // A reward without "itemID" reads as -1 and falls to the refusal at the end.
    switch (reward.value("itemID", std::int64_t{-1})) {
    case 0: {
        const auto cash = amountOf(reward, "freeCurrencyAmount");
        credit(record, "GVX_Cash", cash);
        tally.cash += cash;
        return;
    }
    case 1: {
        const auto credits = amountOf(reward, "premiumCurrencyAmount");
        credit(record, "Credits", credits);
        tally.credits += credits;
        return;
    }
    case 2: {
        // Held under the reward pack key the client opens it by.
        const std::string tier = reward.value("packID", std::string());
        // Checked before the pack map is touched, so an unknown tier leaves the record as it was.
        if (!packOfTierName(tier)) throw Refusal("this reward names no pack this backend has");
        const std::string key = rewardPackKey(tier, reward.value("packType", std::int64_t{0}));
        auto& packs = data["GVX_Packs"];
        if (!packs.is_object()) packs = json::object();
        // Packs are held as counts: a first pack is stored as 1, a second of the same key makes it
        // 2. The tally lists the key once for each grant.
        packs[key] = packs.value(key, std::int64_t{0}) + 1;
        tally.packs.push_back(key);
        return;
    }
    case 3: {
        const auto amount = amountOf(reward, "contractCardAmount");
        const std::string id = std::to_string(reward.value("contractCardID", std::int64_t{0}));
        auto& cards = data["ContractCards"];
        // A missing or malformed member is replaced by an empty object, so the count below starts
        // at 0.
        if (!cards.is_object()) cards = json::object();
        cards[id] = cards.value(id, std::int64_t{0}) + amount;
        return;
    }
    case 5:
    case 6: {
        // A missing, zero or negative amount still gives one player. Each turn has its own seed:
        // seed 100 with amount 3 uses 100, 101 and 102.
        const auto amount = std::max<std::int64_t>(1, reward.value("playerAmount", std::int64_t{1}));
        for (std::int64_t i = 0; i < amount; ++i)
            grantPlayer(record, reward.value("playerID", std::int64_t{0}), seed + static_cast<std::uint64_t>(i), tally);
        return;
    }
    case 7: {
        const std::string list = cosmeticListMember(cosmeticTypeName(reward.value("cosmeticType", std::int64_t{-1})));
        if (list.empty()) throw Refusal("this reward names a cosmetic type this backend does not keep");
        const auto id = reward.value("cosmeticID", std::int64_t{0});
        auto& owned = data[list];
        if (!owned.is_array()) owned = json::array();
        // An ID already owned is not listed twice in the record, while the tally notes it either
        // way.
        if (std::find(owned.begin(), owned.end(), json(id)) == owned.end()) owned.push_back(id);
        tally.cosmetics[list].push_back(id);
        return;
    }
    default: throw Refusal("this reward's kind is not paid by this backend");
    }
}

json tallyReply(json& record, const RewardTally& tally) {
    json reply = packResult(record, tally.players, tally.cash, tally.credits);
    reply["addedItems"]["PackIDS"] = tally.packs;
    reply["updatedData"]["GVX_Packs"] = userData(record)["GVX_Packs"];
    // The whole owned list is sent, not just the added IDs, since "updatedData" carries totals.
    for (const auto& [list, ids] : tally.cosmetics.items()) reply["updatedData"][list] = userData(record)[list];
    return reply;
}

} // namespace backend
