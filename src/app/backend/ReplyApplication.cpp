/*
 * Copies the parts of a backend reply into the account and the static player store. Lookups go
 * through one helper that treats a missing key and a JSON null alike, so an absent part leaves the
 * account's value as it was. The pack and reward paths read mostly the same keys but differ in
 * order and in how they treat empty objects.
 */
#include "app/backend/ReplyApplication.h"

#include "app/account/GVXAccount.h"
#include "app/data/StaticData.h"
#include "app/events/AppEvents.h"
#include "app/events/EventManager.h"
#include "app/json/JsonFields.h"

namespace GVX {

namespace {

// Returns a pointer into the given object, valid only while that object lives unchanged. Null,
// absent and non-object cases all give nullptr; a 0 or an empty object still counts as present.
const nlohmann::json* member(const nlohmann::json& object, const char* key) {
    if (!object.is_object()) return nullptr;
    auto it = object.find(key);
    if (it == object.end() || it->is_null()) return nullptr;
    return &*it;
}

std::map<std::int32_t, Player> readPlayers(const nlohmann::json& value) {
    std::map<std::int32_t, Player> players;
    Json::Read(value, players);
    return players;
}

}  // namespace

// For an object the keys only order the records by ID; the values alone are passed on. Any other
// JSON type, or no records, leaves the store untouched.
void ReplyApplication::RegisterPlayerData(const json& records) {
    std::vector<PlayerData> list;
    if (records.is_object()) {
        std::map<std::int32_t, PlayerData> byID;
        Json::Read(records, byID);
        for (auto& [id, record] : byID) list.push_back(record);
    } else if (records.is_array()) {
        Json::Read(records, list);
    }
    if (!list.empty()) StaticData::AddPlayerData(list);
}

// "updatedData" is looked up twice so that the new player records are registered between the owned
// players and the balances. Empty player and pack objects are skipped, yet a "Credits" of 0 is
// applied.
void ReplyApplication::ApplyPackResult(const json& packData) {
    GVXAccount account;
    if (const json* updated = member(packData, "updatedData")) {
        if (const json* players = member(*updated, "GVX_Players"); players && !players->empty())
            account.UpdateUsersPlayers(readPlayers(*players));
    }
    if (const json* records = member(packData, "newPlayerData"); records && !records->empty())
        RegisterPlayerData(*records);
    if (const json* updated = member(packData, "updatedData")) {
        if (const json* cash = member(*updated, "GVX_Cash")) account.UpdateFreeCurrency(Json::ReadInteger<std::int64_t>(*cash));
        if (const json* credits = member(*updated, "Credits"))
            account.UpdatePremiumCurrency(Json::ReadInteger<std::int64_t>(*credits));
        if (const json* packs = member(*updated, "GVX_Packs"); packs && !packs->empty()) {
            std::map<std::string, std::int32_t> counts;
            Json::Read(*packs, counts);
            account.UpdatePacks(counts);
        }
    }
}

// Sets the credits ahead of the players and records. ApplyPackResult then reads the same "Credits"
// again, which is a total and not an amount to add.
void ReplyApplication::UpdateItems(const json& reply) {
    if (const json* updated = member(reply, "updatedData"))
        if (const json* credits = member(*updated, "Credits"))
            GVXAccount().UpdatePremiumCurrency(Json::ReadInteger<std::int64_t>(*credits));
    ApplyPackResult(reply);
}

void ReplyApplication::UpdateAccountRewardPack(const json& reply) {
    GVXAccount account;
    // A reward reply without "updatedData" applies nothing, its new player
    // records included.
    if (!member(reply, "updatedData")) return;
    if (const json* updated = member(reply, "updatedData")) {
        if (const json* cash = member(*updated, "GVX_Cash")) account.UpdateFreeCurrency(Json::ReadInteger<std::int64_t>(*cash));
        if (const json* credits = member(*updated, "Credits"))
            account.UpdatePremiumCurrency(Json::ReadInteger<std::int64_t>(*credits));
        if (const json* slots = member(*updated, "TimedPacks")) {
            std::map<std::int32_t, std::optional<TimedPack>> read;
            Json::Read(*slots, read);
            // Merges by slot: with slots 1 and 2 held and 2 and 3 in the reply, slot 1 stays while
            // 2 and 3 take the reply's values. A slot read as an empty optional replaces the held
            // pack too.
            auto held = account.TimedPacks();
            for (auto& [slot, pack] : read) held[slot] = pack;
            account.SetTimedPacks(held);
        }
        // Unlike in ApplyPackResult, an empty object here still reaches the account, as it does
        // for the players below.
        if (const json* packs = member(*updated, "GVX_Packs")) {
            std::map<std::string, std::int32_t> counts;
            Json::Read(*packs, counts);
            account.UpdatePacks(counts);
        }
        if (const json* players = member(*updated, "GVX_Players")) account.UpdateUsersPlayers(readPlayers(*players));
    }
    if (const json* records = member(reply, "newPlayerData")) RegisterPlayerData(*records);
}

// The event goes out once, after all three lists are in, so a listener sees them together. It is
// emitted even when the reply holds none of them.
void ReplyApplication::ApplyObjectiveUpdates(const json& from, EventManager& events) {
    GVXAccount account;
    if (const json* list = member(from, "updatedAccountObjectiveData")) account.UpdateAccountObjectives(GVXAccount::ReadObjectives(*list));
    if (const json* list = member(from, "updatedSeasonObjectiveData")) account.UpdateSeasonalObjectives(GVXAccount::ReadObjectives(*list));
    if (const json* list = member(from, "updatedDailyObjectiveData")) account.UpdateDailyObjectives(GVXAccount::ReadObjectives(*list));
    events.Emit(UpdateObjectives());
}

}  // namespace GVX
