// The account changes that backend replies make: players added, replaced
// and removed, pack counts and objectives updated by ID.
#include "app/account/GVXAccount.h"
#include "app/analytics/FirebaseEventLogger.h"
#include "app/backend/RequestModalOptions.h"
#include "app/backend/ServerCallServices.h"
#include "app/core/Translation.h"
#include "app/data/StaticData.h"
#include "app/events/AppEvents.h"
#include "app/events/EventManager.h"
#include "app/json/JsonFields.h"
#include "platform/Preferences.h"

#include <algorithm>

namespace GVX {

namespace {

// Each reply entry overwrites the held objectives that share its ID; an ID the account does not
// hold is ignored, so a reply cannot add objectives here. The inner loop runs on after a match, so
// held duplicates are refreshed too, and of two entries with one ID the later wins.
void updateByID(std::vector<Objective>& held, const std::vector<Objective>& list) {
    for (const auto& entry : list) {
        for (auto& objective : held) {
            if (objective.ID != entry.ID) continue;
            objective = entry;
            // Set after the copy, which would otherwise leave the flag at the entry's own value.
            objective.updated = true;
        }
    }
}

// Appends just the ids not yet owned, in the order given. The search sees earlier appends, so a
// repeated id goes in once: owned {1, 2} with ids {2, 5, 5} gives {1, 2, 5}.
void addMissing(std::vector<std::int32_t>& owned, const std::vector<std::int32_t>& ids) {
    for (auto id : ids)
        if (std::find(owned.begin(), owned.end(), id) == owned.end()) owned.push_back(id);
}

// The notice of a shortfall: its toast, then its record on the app bus.
void insufficientFunds(InsufficentFundsModalOpts::Currency currency) {
    ServerCallServices::ShowToast(Translation::GetText("gvx-insufficient-funds"));
    // The toast above shows even when no event bus is set.
    if (auto* events = CustomerDataController::Instance().Events) events->Emit(InsufficentFundsModalOpts(currency));
}

}  // namespace

// Applies the match result first and the season-pass grants second; the events go out last, so a
// listener that reads the account finds these changes already made.
void GVXAccount::UpdateAccountAfterMatch(const PostMatchRewardsData& rewardsData) {
    if (const auto& result = rewardsData.ResultRewards) {
        // A result without season-pass progress (a match that gave none)
        // leaves the pass as it is.
        if (result->battlePassData) UpdateLevel(result->battlePassData->BPXPAdded, result->HasLeveledUp());
        if (result->HasDivisionReward()) AddDivisionReward(result->divisionUpdate->reward);
    }
    if (const auto& granted = rewardsData.BattlePassRewards) {
        if (granted->HasKits()) AddKits(granted->Kits);
        if (granted->HasPacks()) UpdatePacks(granted->Packs);
        if (granted->HasNewOrUpdatedPlayers()) UpdateUsersPlayers(granted->UpdatedOrNewPlayers);
        if (granted->HasBadges()) AddBadges(granted->Badges);
        if (granted->HasBanner()) AddBanners(granted->Banners);
        if (granted->HasFreeCurrency()) UpdateFreeCurrency(granted->FreeCurrency);
        if (granted->HasPremiumCurrency()) UpdatePremiumCurrency(granted->PremiumCurrency);
        // Stored after UpdateLevel has run above, so this is the level that counts in the XP of
        // this match.
        Preferences::SetInt("SEASON_PASS_REWARDS_WAITING", doc().GVX_BattlePass.Level);
    }
    if (GVX::EventManager* events = customerData_->Events) {
        events->Emit(UpdateSeasonPass());
        events->Emit(UpdateDivisionInfo());
        events->Emit(UpdateMatchPacks());
    }
}

void GVXAccount::UpdateUsersPlayers(const std::map<std::int32_t, Player>& players) {
    // A reply's player replaces the owned card with its key: a levelled-up
    // card comes back under the key it already has.
    auto& owned = doc().GVX_Players;
    // PlayerID decides the key when it is zero or more, else the map's key stands in: an entry
    // under 7 with PlayerID 12 is stored at 12, one with PlayerID -1 at 7.
    for (const auto& [id, player] : players) owned.insert_or_assign(player.PlayerID >= 0 ? player.PlayerID : id, player);
}

// Takes static records only for players the account already holds, so the players must be added
// before this runs.
void GVXAccount::PopulateUsersPlayerData(const std::vector<PlayerData>& records, bool isUserSetup) {
    auto& owned = doc().GVX_Players;
    for (const auto& record : records) {
        auto player = owned.find(record.PlayerID);
        if (player == owned.end()) continue;
        auto& dictionary = StaticData::PlayerDataDict;
        // A record already in the dictionary is refreshed and the owned card takes its card type;
        // one met for the first time goes on to the insertion below.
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
        // A removed player also leaves training. The slot becomes an empty object instead of being
        // erased, so the other slots keep their positions. The is_object test comes first because
        // value() throws on other JSON types; a slot without a PlayerID yields null, which equals
        // no id.
        for (auto& slot : d.GVX_Training.TrainingSlots)
            if (slot.is_object() && slot.value("PlayerID", nlohmann::json()) == id) slot = nlohmann::json::object();
    }
}

// The counts are totals that replace the held numbers, and packs the reply does not name keep
// theirs. AddPack counts up by one instead.
void GVXAccount::UpdatePacks(const std::map<std::string, std::int32_t>& counts) {
    for (const auto& [id, count] : counts) doc().GVX_Packs[id] = count;
}

void GVXAccount::UpdateAccountObjectives(const std::vector<Objective>& list) { updateByID(doc().ObjectivesAccount, list); }
void GVXAccount::UpdateSeasonalObjectives(const std::vector<Objective>& list) {
    updateByID(doc().ObjectivesSeasonal, list);
}
void GVXAccount::UpdateDailyObjectives(const std::vector<Objective>& list) { updateByID(doc().ObjcetivesDaily, list); }

std::vector<Objective> GVXAccount::ReadObjectives(const json& list) {
    std::vector<Objective> objectives;
    Json::Read(list, objectives);
    return objectives;
}

// The static record is looked up before anything is inserted, so the throw leaves the account as
// it was. A player already owned keeps the present card.
void GVXAccount::AddPlayerByID(std::int32_t playerID) {
    auto& owned = doc().GVX_Players;
    if (owned.contains(playerID)) return;
    const auto record = GetPlayerData(playerID);
    if (!record) throw std::out_of_range("GVXAccount.AddPlayerByID - no static record for player " + std::to_string(playerID));
    owned.emplace(playerID, Player(*record));
}

void GVXAccount::AddPack(const std::string& packType) { ++doc().GVX_Packs[packType]; }

// Uses the first empty slot, else opens a new one while there are fewer than four. With four
// filled slots the pack is not stored and travels only in the MatchPacksFullOpts event.
void GVXAccount::AddMatchPack(const std::string& packID, std::int64_t packOpenTime) {
    TimedPack pack;
    pack.PackID = packID;
    pack.PackOpenTime = packOpenTime;
    auto& slots = doc().TimedPacks;
    GVX::EventManager* events = customerData_->Events;
    for (auto& [key, slot] : slots) {
        if (!slot) {
            slot = pack;
            // Slot keys count from 0, the number in the event from 1.
            if (events) events->Emit(PlayPackRecieved(key + 1));
            return;
        }
    }
    if (slots.size() > 3) {
        if (events) events->Emit(MatchPacksFullOpts(pack));
        return;
    }
    // Needs keys that run from 0 without gaps: three filled slots give key 3, reported as 4. With
    // a gap, the slot count could be the key of a filled slot.
    const auto key = static_cast<std::int32_t>(slots.size());
    slots[key] = pack;
    if (events) events->Emit(PlayPackRecieved(key + 1));
}

bool GVXAccount::IsPackOpening() const {
    for (const auto& [key, slot] : doc().TimedPacks)
        if (slot && slot->GetTimedPackState(serverTime()) == TimedPackState::Opening) return true;
    return false;
}

void GVXAccount::AddPremiumCurrency(std::int64_t amount) {
    // The event carries the amount added, not the new balance.
    FirebaseEventLogger::LogEvent("creditsIn", "value", amount, true);
    doc().Credits += amount;
}

void GVXAccount::AddBadges(const std::vector<std::int32_t>& ids) { addMissing(doc().Cosmetics_Badges, ids); }
void GVXAccount::AddBanners(const std::vector<std::int32_t>& ids) { addMissing(doc().Cosmetics_Banners, ids); }
void GVXAccount::AddKits(const std::vector<std::int32_t>& ids) { addMissing(doc().Cosmetics_Kits, ids); }

// XP is added on every call, but the level is worked out only when levelup is true.
void GVXAccount::UpdateLevel(std::int32_t xpAdded, bool levelup) {
    auto& pass = doc().GVX_BattlePass;
    pass.XP += xpAdded;
    if (!levelup) return;
    static const std::vector<BattlePassLevel> none;
    const auto& levels = StaticData::BattlePassData ? *StaticData::BattlePassData : none;
    // Walks up from the current level to the first entry whose XPAccumlated exceeds the XP, so the
    // level reached is i - 1; this needs thresholds in rising order. With thresholds 0, 100, 250,
    // 450, Level 1 and XP 300, i goes from 1 to 3 and the level becomes 2.
    std::int32_t i = std::max(pass.Level, 0);
    while (i < static_cast<std::int32_t>(levels.size()) && pass.XP - levels[static_cast<std::size_t>(i)].XPAccumlated >= 0)
        ++i;
    // A level is never lost: without a reached level from the current one on
    // (an empty table included) the level stays.
    pass.Level = std::max(pass.Level, i - 1);
    addMissing(pass.ClaimedFree, {pass.Level});
    if (pass.IsPremium) addMissing(pass.ClaimedPrem, {pass.Level});
    FirebaseEventLogger::LogEvent("seasonPassRankup", "rank", static_cast<int>(pass.Level), false);
}

// A balance equal to the cost passes, and nothing is deducted. A failed test shows the toast and
// emits the event, so it suits an actual purchase attempt and not repeated polling.
bool PlayerFundsChecker::CheckCreditsValue(double cost) {
    GVXAccount account;
    if (static_cast<double>(account.PremiumCurrency()) - cost >= 0) return true;
    insufficientFunds(InsufficentFundsModalOpts::Currency::Coins);
    return false;
}

bool PlayerFundsChecker::CheckCashValue(std::int64_t cost) {
    GVXAccount account;
    if (account.GVXCash() - cost >= 0) return true;
    insufficientFunds(InsufficentFundsModalOpts::Currency::Cash);
    return false;
}

}  // namespace GVX
