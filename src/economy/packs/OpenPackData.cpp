/*
 * Turns a pack opening reply into an OpenPackData and answers questions about it. FromJson copies
 * up to three parts out of the reply, the yes-or-no tests read those copies, and the two Best
 * methods order the IDs found there by static rating and look the result up in the owned players
 * the caller passes.
 */
#include "economy/packs/OpenPackData.h"

#include "app/data/StaticData.h"
#include "economy/shop/CaseInsensitiveJson.h"

#include <algorithm>

namespace GVX {
namespace {

// A player without a static record rates 0, so he sorts behind the rated ones.
std::int32_t ratingOf(std::int32_t playerId) {
    const auto found = StaticData::PlayerDataDict.find(playerId);
    return found == StaticData::PlayerDataDict.end() ? 0 : found->second.Rating;
}

// The IDs of an object's keys, in the object's order.
std::vector<std::int32_t> idsOf(const nlohmann::json* object) {
    std::vector<std::int32_t> ids;
    if (!object || !object->is_object()) return ids;
    for (const auto& [key, value] : object->items()) {
        // A key that is no number, or one too large for an int, is dropped and the loop goes on.
        try {
            ids.push_back(std::stoi(key));
        } catch (const std::exception&) {
        }
    }
    return ids;
}

// The stable sort keeps equal ratings in the order they came: 70, 85, 70 gives 85 and then the two
// 70s as they stood.
void byRating(std::vector<std::int32_t>& ids) {
    std::stable_sort(ids.begin(), ids.end(), [](std::int32_t a, std::int32_t b) { return ratingOf(a) > ratingOf(b); });
}

// A missing or non-numeric total counts as zero; a negative one counts as present.
bool nonZero(const nlohmann::json& object, const char* key) {
    const auto* value = Shop::FindMember(object, key);
    return value && value->is_number() && value->get<double>() != 0;
}

bool nonEmpty(const nlohmann::json* value) { return value && (value->is_object() || value->is_array()) && !value->empty(); }

}  // namespace

std::optional<OpenPackData> OpenPackData::FromJson(const nlohmann::json& reply) {
    const auto* updated = Shop::FindMember(reply, "updatedData");
    if (!updated || !updated->is_object()) return std::nullopt;
    OpenPackData data;
    data.UpdatedData = *updated;
    if (const auto* added = Shop::FindMember(reply, "addedItems"); added && added->is_object()) data.AddedItems = *added;
    if (const auto* records = Shop::FindMember(reply, "newPlayerData"); records && !records->is_null()) data.NewPlayerData = *records;
    return data;
}

bool OpenPackData::HasUpdatedOrNewPlayers() const { return nonEmpty(Shop::FindMember(UpdatedData, "GVX_Players")); }
bool OpenPackData::HasNewPlayers() const { return NewPlayerData && nonEmpty(&*NewPlayerData); }
bool OpenPackData::HasFreeCurrency() const { return nonZero(UpdatedData, "GVX_Cash"); }
bool OpenPackData::HasPremiumCurrency() const { return nonZero(UpdatedData, "Credits"); }
bool OpenPackData::HasPacks() const { return nonEmpty(Shop::FindMember(UpdatedData, "GVX_Packs")); }
bool OpenPackData::HasDraftPoints() const { return nonZero(UpdatedData, "Draft_Points"); }

std::optional<Player> OpenPackData::BestPlayerFirstPack(const std::map<std::int32_t, Player>& owned) const {
    auto ids = idsOf(Shop::FindMember(UpdatedData, "GVX_Players"));
    if (ids.empty()) return std::nullopt;
    byRating(ids);
    // Just the top-rated ID is looked up. When it is not owned, the result is the owned player
    // with the lowest ID, as the map is sorted by ID.
    if (const auto found = owned.find(ids.front()); found != owned.end()) return found->second;
    if (owned.empty()) return std::nullopt;
    return owned.begin()->second;
}

std::optional<Player> OpenPackData::BestPurchasedPackPlayer(const std::map<std::int32_t, Player>& owned) const {
    auto ids = idsOf(Shop::FindMember(AddedItems, "playerRecievedAmount"));
    if (ids.empty()) ids = idsOf(Shop::FindMember(AddedItems, "PlayersReceivedAmounts"));
    // Unowned IDs go before the sort, which also makes the at() below certain to find its key.
    std::erase_if(ids, [&](std::int32_t id) { return !owned.contains(id); });
    if (ids.empty()) return std::nullopt;
    byRating(ids);
    return owned.at(ids.front());
}

}  // namespace GVX
