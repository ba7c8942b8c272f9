/*
 * Answers questions about the signed-in user's squad, facilities and timers from the customer
 * record loaded at the moment of the call. Access to the user-data document goes through record(),
 * which throws while nothing is loaded; no result is cached. Squad queries walk the player map in
 * ascending key order and hand out copies. Line-up queries start from TacticsLineUpIDs, and the
 * timers compare stored epoch milliseconds with the controller's server time.
 */
#include "app/account/GVXAccount.h"

#include "app/account/GVXMetaData.h"

#include "app/core/Constants.h"
#include "app/core/GVXConstants.h"
#include "app/data/StaticData.h"
#include "app/json/JsonFields.h"
#include "platform/Random.h"

#include <algorithm>
#include <set>
#include <stdexcept>

namespace GVX {

namespace {

std::vector<Player> ownedPlayers(const UserDataContainer& doc) {
    std::vector<Player> players;
    players.reserve(doc.GVX_Players.size());
    for (const auto& [id, player] : doc.GVX_Players) players.push_back(player);
    return players;
}

// Players with equal keys keep the order they came in, which is ascending map key for lists built
// from the document. The key is computed anew at each comparison, so it must give the same answer
// every time for a player.
template <class Key>
std::vector<Player> sortedBy(std::vector<Player> players, Key key) {
    std::stable_sort(players.begin(), players.end(),
                     [&key](const Player& a, const Player& b) { return key(a) < key(b); });
    return players;
}

bool contains(const std::vector<std::int32_t>& ids, std::int32_t id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// A stored 0 becomes the epoch itself, so a timer that was never set counts as long past; 1500 is
// one and a half seconds after it.
DateTime fromServerMilliseconds(std::int64_t ms) { return Constants::UnixEpochTime().AddMilliseconds(ms); }

}  // namespace

// Const, yet returns a mutable reference: the constness covers the pointer to the controller, not
// the record behind it. The header's setters rely on this through doc().
CustomerData& GVXAccount::record() const {
    if (!customerData_->CustomerDataHolder)
        throw std::logic_error("GVXAccount - no customer record is loaded");
    return *customerData_->CustomerDataHolder;
}

std::vector<std::int32_t> GVXAccount::TacticsLineUpIDs() const {
    const ME::Ref<ME::cTactics>& tactics = doc().GVX_Tactics;
    // Without a tactics record or line-up the list is empty, so GetTacticsLineup finds nobody and
    // GetNoneLineupPlayers returns the whole squad.
    if (!tactics || !tactics->lineUp) return {};
    return {tactics->lineUp->begin(), tactics->lineUp->end()};
}

std::optional<Player> GVXAccount::GetPlayer(std::int32_t playerID) const {
    const auto& players = doc().GVX_Players;
    auto it = players.find(playerID);
    if (it == players.end()) return std::nullopt;
    return it->second;
}

std::int32_t GVXAccount::GetPlayerCountExcludingDuplicates() const {
    const auto& players = doc().GVX_Players;
    std::int32_t count = static_cast<std::int32_t>(players.size());
    std::set<std::int32_t> met;
    for (const auto& [id, player] : players) {
        const auto dataID = player.PlayerDataID;
        if (!met.insert(dataID).second) continue;
        auto copies = std::count_if(players.begin(), players.end(),
                                    [&](const auto& entry) { return entry.second.PlayerDataID == dataID; });
        if (copies > 1) --count;
    }
    return count;
}

// Looks in the static store, not the squad, so a record can be found for a player the account does
// not own.
std::optional<GVX::PlayerData> GVXAccount::GetPlayerData(std::int32_t playerID) const {
    auto it = StaticData::PlayerDataDict.find(playerID);
    if (it == StaticData::PlayerDataDict.end()) return std::nullopt;
    return it->second;
}

std::vector<Player> GVXAccount::GetNoneLineupPlayers() const {
    const std::vector<std::int32_t> lineUp = TacticsLineUpIDs();
    std::vector<Player> out;
    for (const auto& [id, player] : doc().GVX_Players)
        if (!contains(lineUp, player.PlayerID)) out.push_back(player);
    return out;
}

// The line-up serves only as a filter: the result follows the player map, not the line-up. For
// line-up {9, 4} with both owned, player 4 comes first. Entries that are not owned are silently
// left out.
std::vector<Player> GVXAccount::GetTacticsLineup() const {
    const std::vector<std::int32_t> lineUp = TacticsLineUpIDs();
    std::vector<Player> out;
    for (const auto& [id, player] : doc().GVX_Players)
        if (contains(lineUp, player.PlayerID)) out.push_back(player);
    return out;
}

std::vector<Player> GVXAccount::GetTacticsPlayersOnPitch() const {
    std::vector<std::int32_t> lineUp = TacticsLineUpIDs();
    // Guarded by the size check because resize would pad a shorter line-up with zeros, and 0 would
    // then be matched as a player ID.
    if (lineUp.size() > 11) lineUp.resize(11);
    std::vector<Player> out;
    for (const auto& [id, player] : doc().GVX_Players)
        if (contains(lineUp, player.PlayerID)) out.push_back(player);
    return out;
}

std::map<std::int32_t, GVX::PlayerData> GVXAccount::GetUserLineUpData() const {
    const std::vector<std::int32_t> lineUp = TacticsLineUpIDs();
    std::map<std::int32_t, GVX::PlayerData> out;
    for (std::size_t i = 0; i < lineUp.size() && i < 11; ++i) {
        // An empty place still uses up one of the 11 positions: with one -1 among them, at most
        // ten records come back, and entry 12 does not move up.
        if (lineUp[i] == -1) continue;
        std::optional<GVX::PlayerData> data = GetPlayerData(lineUp[i]);
        if (!data)
            throw std::out_of_range("GVXAccount.GetUserLineUpData() - no static record for line-up player " +
                                    std::to_string(lineUp[i]));
        // Keyed by the record's own ID, so the map loses line-up order and a repeated entry leaves
        // one record.
        out.insert_or_assign(data->PlayerID, std::move(*data));
    }
    return out;
}

std::vector<GVX::PlayerData> GVXAccount::GetPlayerDataSortedFromLineup() const {
    const auto& players = doc().GVX_Players;
    std::vector<GVX::PlayerData> out;
    // Covers the full line-up, substitutes included, and keeps its order and repeats. Unlike
    // GetUserLineUpData it has no skip for -1, which is looked up like any other ID.
    for (std::int32_t id : TacticsLineUpIDs()) {
        auto it = players.find(id);
        if (it == players.end())
            throw std::out_of_range("GVXAccount.GetPlayerDataSortedFromLineup() - line-up entry " +
                                    std::to_string(id) + " is not an owned player");
        out.push_back(it->second.PlayerData());
    }
    return out;
}

Player GVXAccount::GetRandomPlayer() const {
    const auto& players = doc().GVX_Players;
    // Must come before the draw: an empty map has no element to dereference.
    if (players.empty()) throw std::out_of_range("GVXAccount.GetRandomPlayer() - the account owns no players");
    auto it = players.begin();
    // The upper bound has to be exclusive, since advancing by size() would land on end(). With 3
    // players the offsets are 0 to 2.
    std::advance(it, Random::Range(0, static_cast<int>(players.size())));
    return it->second;
}

std::vector<Player> GVXAccount::GetPlayersByRatingEx(const Player& except) const {
    std::vector<Player> others;
    for (const auto& [id, player] : doc().GVX_Players)
        if (player.PlayerID != except.PlayerID) others.push_back(player);
    return sortedBy(std::move(others), [](const Player& p) { return p.GetLevelRating(); });
}

// Negating the key, rather than reversing an ascending sort, keeps equally rated players in map
// order. Widening to 64 bits first means the lowest 32-bit value can be negated without overflow.
std::vector<Player> GVXAccount::GetPlayersByRatingDescending() const {
    return sortedBy(ownedPlayers(doc()),
                    [](const Player& p) { return -static_cast<std::int64_t>(p.GetLevelRating()); });
}

std::vector<Player> GVXAccount::GetPlayersByNationality() const {
    return sortedBy(ownedPlayers(doc()), [](const Player& p) { return p.PlayerData().CountryDataID; });
}

std::vector<Player> GVXAccount::GetPlayersByLeague() const {
    return sortedBy(ownedPlayers(doc()), [](const Player& p) { return p.PlayerData().LeagueID; });
}

std::vector<Player> GVXAccount::GetPlayersByClub() const {
    return sortedBy(ownedPlayers(doc()), [](const Player& p) { return p.PlayerData().ClubDataID; });
}

std::vector<Player> GVXAccount::GetPlayersByPosition(std::int32_t position) const {
    std::vector<Player> out;
    for (const auto& [id, player] : doc().GVX_Players)
        if (player.PlayerData().Position == position) out.push_back(player);
    return out;
}

std::int32_t GVXAccount::NumPlayersFromCountry(std::int32_t countryID) const {
    std::int32_t n = 0;
    // The comparison adds 1 or 0, so duplicate cards each count.
    for (const auto& [id, player] : doc().GVX_Players) n += player.PlayerData().CountryDataID == countryID;
    return n;
}

std::int32_t GVXAccount::NumPlayersFromLeague(std::int32_t leagueID) const {
    std::int32_t n = 0;
    for (const auto& [id, player] : doc().GVX_Players) n += player.PlayerData().LeagueID == leagueID;
    return n;
}

std::pair<std::string, GVXAccount::AccountPlayerCapState> GVXAccount::GetAccountPlayerCountState() const {
    const std::int32_t n = GetNumberOfPlayersOnAccount();
    AccountPlayerCapState state = AccountPlayerCapState::Full;
    // Each limit is exclusive and the first match wins, so the constants must ascend. A count
    // equal to SquadCapUndercap is already Under400, and one equal to SquadCapMaxCap passes every
    // test and stays Full.
    if (n < GVXConstants::SquadCapUndercap)
        state = AccountPlayerCapState::Undercap;
    else if (n < GVXConstants::SquadCapWarning1)
        state = AccountPlayerCapState::Under400;
    else if (n < GVXConstants::SquadCapWarning2)
        state = AccountPlayerCapState::Under450;
    else if (n < GVXConstants::SquadCapSoftCap)
        state = AccountPlayerCapState::Warning;
    else if (n < GVXConstants::SquadCapMaxCap)
        state = AccountPlayerCapState::CapBuffer;
    return {GetAccountWarningText(state), state};
}

std::string GVXAccount::GetAccountWarningText(AccountPlayerCapState state) {
    switch (state) {
        case AccountPlayerCapState::Under400: return "gvx-squad-under400";
        case AccountPlayerCapState::Under450: return "gvx-squad-under450";
        case AccountPlayerCapState::Warning: return "gvx-squad-warning";
        case AccountPlayerCapState::CapBuffer: return "gvx-squad-capBuffer";
        case AccountPlayerCapState::Full: return "gvx-squad-full";
        // Takes Undercap as well as any value outside the enum.
        default: return "gvx-squad-undercap";
    }
}

std::int32_t GVXAccount::DivisionNumberNormalised() const {
    const auto divisions = static_cast<std::int32_t>(GVXMetaData::DivisionData.Divisions.size());
    // Counts from the other end: with 10 divisions, ID 3 gives 7 and ID 10 gives 0. The result
    // depends on the division metadata having been filled; until then it is the negated ID.
    return divisions - doc().GVX_Division.DivisionID;
}

bool GVXAccount::CanOpenFreePack() const { return serverTime() >= fromServerMilliseconds(FreePackNextAvailable()); }

// Now minus the due time, the reverse of the two Remaining functions below: a pack due in 5
// minutes gives minus 5 minutes, while a build due in 5 minutes gives plus 5.
TimeSpan GVXAccount::GetFreePackTime() const { return serverTime() - fromServerMilliseconds(FreePackNextAvailable()); }

TimeSpan GVXAccount::RemainingStadiumTimeSpan() const {
    return fromServerMilliseconds(Stadium().BuildTime) - serverTime();
}

TimeSpan GVXAccount::RemainingTrainingUpgradeTimeSpan() const {
    return fromServerMilliseconds(TrainingFacilityTimer()) - serverTime();
}

bool GVXAccount::CanRunTrainingFacilityUpgrade() const {
    return serverTime() >= fromServerMilliseconds(TrainingFacilityTimer());
}

bool GVXAccount::CanUpgradeStand() const {
    const ClubStadium& stadium = doc().GVX_Facility;
    std::int64_t running = 0;
    for (const StadiumPiece& piece : stadium.StadiumPieces) {
        // The first piece with a non-zero build time decides, even if that time has passed; later
        // pieces are not examined. With none, running stays 0 and the time test passes, leaving
        // just the level limit.
        if (piece.BuildTime > 0) {
            running = piece.BuildTime;
            break;
        }
    }
    return serverTime() >= fromServerMilliseconds(running) && stadium.Level != ClubStadium::TopLevel;
}

}  // namespace GVX
