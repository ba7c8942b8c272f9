// The account changes that backend replies make: players added, replaced
// and removed, pack counts and objectives updated by ID.
#include "app/account/GVXAccount.h"
#include "app/data/StaticData.h"

namespace GVX {

namespace {

void updateByID(nlohmann::json& held, const nlohmann::json& list) {
    if (!held.is_array() || !list.is_array()) return;
    for (const auto& entry : list) {
        if (!entry.is_object() || !entry.contains("ID")) continue;
        for (auto& objective : held) {
            if (objective.is_object() && objective.value("ID", nlohmann::json()) == entry["ID"]) {
                objective = entry;
                objective["updated"] = true;
            }
        }
    }
}

}  // namespace

void GVXAccount::UpdateUsersPlayers(const std::map<std::int32_t, Player>& players) {
    // A reply's player replaces the owned card with its key: a levelled-up
    // card comes back under the key it already has.
    auto& owned = doc().GVX_Players;
    for (const auto& [id, player] : players) owned.insert_or_assign(player.PlayerID >= 0 ? player.PlayerID : id, player);
}

void GVXAccount::PopulateUsersPlayerData(const std::vector<PlayerData>& records, bool isUserSetup) {
    auto& owned = doc().GVX_Players;
    for (const auto& record : records) {
        auto player = owned.find(record.PlayerID);
        if (player == owned.end()) continue;
        auto& dictionary = StaticData::PlayerDataDict;
        if (auto held = dictionary.find(record.PlayerID); held != dictionary.end()) {
            held->second = record;
            player->second.CardType = static_cast<CardConstants::PlayerCardType>(record.CardType);
            continue;
        }
        auto& added = dictionary.insert_or_assign(record.PlayerID, record).first->second;
        added.SetDataPackData();
        if (!isUserSetup) newPlayersIDsList.push_back(record.PlayerID);
    }
}

void GVXAccount::AddPlayers(const std::vector<Player>& players) {
    auto& owned = doc().GVX_Players;
    for (const auto& player : players) owned.insert_or_assign(player.PlayerID, player);
}

void GVXAccount::RemovePlayersWithID(const std::vector<std::int32_t>& ids) {
    auto& d = doc();
    for (auto id : ids) {
        d.GVX_Players.erase(id);
        for (auto& slot : d.GVX_Training.TrainingSlots)
            if (slot.is_object() && slot.value("PlayerID", nlohmann::json()) == id) slot = nlohmann::json::object();
    }
}

void GVXAccount::UpdatePacks(const std::map<std::string, std::int32_t>& counts) {
    for (const auto& [id, count] : counts) doc().GVX_Packs[id] = count;
}

void GVXAccount::UpdateAccountObjectives(const json& list) { updateByID(doc().ObjectivesAccount, list); }
void GVXAccount::UpdateSeasonalObjectives(const json& list) { updateByID(doc().ObjectivesSeasonal, list); }
void GVXAccount::UpdateDailyObjectives(const json& list) { updateByID(doc().ObjcetivesDaily, list); }

}  // namespace GVX
