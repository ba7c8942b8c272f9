#pragma once
// The one object through which the app reads and changes the signed-in
// user's account. It keeps no copy: every property reads or writes a member
// of the current customer record's user-data document at the moment of the
// call, so a record that replaces the document is seen at once. On top it
// answers the squad queries of the screens, the squad-cap state and the
// timers measured on the server clock.
//
// Every property fails (std::logic_error) while no customer record is
// loaded. Queries that read static player records fail like
// Player::PlayerData for an owned player without one.
#include "app/account/CustomerDataController.h"
#include "app/json/TacticsJson.h"
#include "app/players/Player.h"
#include "app/players/PlayerData.h"
#include "app/records/ClubRecords.h"
#include "app/records/ClubStadium.h"
#include "app/records/DivisionRecords.h"
#include "app/records/GameStage.h"
#include "app/records/Objective.h"
#include "app/records/SpotlightPlayer.h"
#include "app/records/PostMatchData.h"
#include "app/records/PostMatchRewardsData.h"
#include "app/records/ResultData.h"
#include "app/records/TimedPack.h"
#include "app/records/Training.h"
#include "app/records/UserClanData.h"
#include "app/records/UsersBattlePass.h"
#include "me/setup/cTactics.h"
#include "platform/DateTime.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace GVX {

class GVXAccount {
public:
    using json = nlohmann::json;

    enum class AccountPlayerCapState : std::int32_t {
        Undercap = 0, Under400 = 1, Under450 = 2, Warning = 3, CapBuffer = 4, Full = 5,
    };

    // Reads through the given holder of the customer record.
    explicit GVXAccount(CustomerDataController& customerData = CustomerDataController::Instance())
        : customerData_(&customerData) {}

    // The facade's own state, not part of the document.
    std::optional<ResultData> lastResultData;
    std::optional<PostMatchData> postMatchData;
    std::int32_t SeasonPassLevel = 1;
    std::vector<std::int32_t> newPlayersIDsList;
    void ClearPostMatchData() { postMatchData.reset(); }

    // Document properties. Values are copies; a set replaces the member.
    std::int64_t FreePackNextAvailable() const { return doc().FreePackNextAvailable; }
    void SetFreePackNextAvailable(std::int64_t v) { doc().FreePackNextAvailable = v; }
    std::optional<GVX::GameStage> GameStage() const { return doc().GameStage; }
    void SetGameStage(std::optional<GVX::GameStage> v) { doc().GameStage = std::move(v); }
    std::vector<std::int32_t> Cosmetics_Badges() const { return doc().Cosmetics_Badges; }
    void SetCosmetics_Badges(std::vector<std::int32_t> v) { doc().Cosmetics_Badges = std::move(v); }
    std::vector<std::int32_t> Cosmetics_Banners() const { return doc().Cosmetics_Banners; }
    void SetCosmetics_Banners(std::vector<std::int32_t> v) { doc().Cosmetics_Banners = std::move(v); }
    std::vector<std::int32_t> Cosmetics_Kits() const { return doc().Cosmetics_Kits; }
    void SetCosmetics_Kits(std::vector<std::int32_t> v) { doc().Cosmetics_Kits = std::move(v); }
    std::vector<std::int32_t> Cosmetics_Stadium_Seats() const { return doc().Cosmetics_StadiumSeats; }
    void SetCosmetics_Stadium_Seats(std::vector<std::int32_t> v) { doc().Cosmetics_StadiumSeats = std::move(v); }
    std::vector<std::int32_t> Cosmetics_Stadium_Pitch() const { return doc().Cosmetics_StadiumPitchStyles; }
    void SetCosmetics_Stadium_Pitch(std::vector<std::int32_t> v) {
        doc().Cosmetics_StadiumPitchStyles = std::move(v);
    }
    std::vector<std::int32_t> Cosmetics_Stadium_CornerFlags() const { return doc().Cosmetics_StadiumCornerFlags; }
    void SetCosmetics_Stadium_CornerFlags(std::vector<std::int32_t> v) {
        doc().Cosmetics_StadiumCornerFlags = std::move(v);
    }
    std::int64_t Club_Value() const { return doc().Club_Value; }
    void SetClub_Value(std::int64_t v) { doc().Club_Value = v; }
    GVX::Club Club() const { return doc().GVX_Club; }
    void SetClub(GVX::Club v) { doc().GVX_Club = std::move(v); }
    GVX::SeasonalData SeasonalData() const { return doc().SeasonalData; }
    void SetSeasonalData(GVX::SeasonalData v) { doc().SeasonalData = v; }
    std::map<std::int32_t, GVX::DivisionHistory> DivisionHistory() const { return doc().GVX_DivisionTrackedData; }
    void SetDivisionHistory(std::map<std::int32_t, GVX::DivisionHistory> v) {
        doc().GVX_DivisionTrackedData = std::move(v);
    }
    std::int64_t GVXCash() const { return doc().GVX_Cash; }
    void SetGVXCash(std::int64_t v) { doc().GVX_Cash = v; }
    std::int32_t TrainingFacilityLevel() const { return doc().GVX_TrainingFacilityLevel; }
    void SetTrainingFacilityLevel(std::int32_t v) { doc().GVX_TrainingFacilityLevel = v; }
    std::int64_t TrainingFacilityTimer() const { return doc().GVX_TrainingFacilityUpgradeTime; }
    void SetTrainingFacilityTimer(std::int64_t v) { doc().GVX_TrainingFacilityUpgradeTime = v; }
    std::int32_t StadiumFacilityLevel() const { return doc().GVX_StadiumFacilityLevel; }
    void SetStadiumFacilityLevel(std::int32_t v) { doc().GVX_StadiumFacilityLevel = v; }
    std::int32_t TrainingCreditBoughtTimes() const { return doc().GVX_CreditBoughtTrainingAmount; }
    void SetTrainingCreditBoughtTimes(std::int32_t v) { doc().GVX_CreditBoughtTrainingAmount = v; }
    ClubStadium Stadium() const { return doc().GVX_Facility; }
    void SetStadium(ClubStadium v) { doc().GVX_Facility = std::move(v); }
    GVX::Training Training() const { return doc().GVX_Training; }
    void SetTraining(GVX::Training v) { doc().GVX_Training = std::move(v); }
    std::int32_t FacilityLevel() const { return doc().GVX_Facility_Level; }
    void SetFacilityLevel(std::int32_t v) { doc().GVX_Facility_Level = v; }
    std::int64_t NextFreeTrainingCardTime() const { return doc().GVX_NextFreeTrainingCardTime; }
    void SetNextFreeTrainingCardTime(std::int64_t v) { doc().GVX_NextFreeTrainingCardTime = v; }
    // The document's own tactics record (shared): edits to it are edits of
    // the document.
    ME::Ref<ME::cTactics> Tactics() const { return doc().GVX_Tactics; }
    void SetTactics(ME::Ref<ME::cTactics> v) { doc().GVX_Tactics = std::move(v); }
    // A record in its JSON form (TacticsJson); Json::FormatError for one of
    // the wrong shape.
    void SetTactics(const json& v) { doc().GVX_Tactics = TacticsJson{}.ReadJson(v); }
    std::map<std::int32_t, Player> Players() const { return doc().GVX_Players; }
    void SetPlayers(std::map<std::int32_t, Player> v) { doc().GVX_Players = std::move(v); }
    std::vector<std::string> CompletedExchangeChallenges() const { return doc().PlayerExchangeChallenges; }
    void SetCompletedExchangeChallenges(std::vector<std::string> v) { doc().PlayerExchangeChallenges = std::move(v); }
    std::vector<Objective> DailyObjectives() const { return doc().ObjcetivesDaily; }
    void SetDailyObjectives(std::vector<Objective> v) { doc().ObjcetivesDaily = std::move(v); }
    std::vector<Objective> SeasonalObjectives() const { return doc().ObjectivesSeasonal; }
    void SetSeasonalObjectives(std::vector<Objective> v) { doc().ObjectivesSeasonal = std::move(v); }
    std::vector<Objective> AccountObjectives() const { return doc().ObjectivesAccount; }
    void SetAccountObjectives(std::vector<Objective> v) { doc().ObjectivesAccount = std::move(v); }
    UsersDivision Division() const { return doc().GVX_Division; }
    void SetDivision(UsersDivision v) { doc().GVX_Division = std::move(v); }
    bool isBanned() const { return doc().Banned; }
    void SetisBanned(bool v) { doc().Banned = v; }
    std::map<std::string, std::int32_t> Packs() const { return doc().GVX_Packs; }
    void SetPacks(std::map<std::string, std::int32_t> v) { doc().GVX_Packs = std::move(v); }
    std::vector<PastFixture> LastFixtures() const { return doc().GVX_LastFixtures; }
    void SetLastFixtures(std::vector<PastFixture> v) { doc().GVX_LastFixtures = std::move(v); }
    UsersBattlePass battlePassData() const { return doc().GVX_BattlePass; }
    void SetbattlePassData(UsersBattlePass v) { doc().GVX_BattlePass = std::move(v); }
    std::optional<std::string> userLanguage() const { return doc().Language; }
    void SetuserLanguage(std::optional<std::string> v) { doc().Language = std::move(v); }
    std::map<std::int32_t, std::optional<TimedPack>> TimedPacks() const { return doc().TimedPacks; }
    void SetTimedPacks(std::map<std::int32_t, std::optional<TimedPack>> v) { doc().TimedPacks = std::move(v); }
    TimedPackFullSlot ExtraSlotPack() const { return doc().ExtraSlotPack; }
    void SetExtraSlotPack(TimedPackFullSlot v) { doc().ExtraSlotPack = v; }
    GVX::UserClanData UserClanData() const { return doc().UserClanData; }
    void SetUserClanData(GVX::UserClanData v) { doc().UserClanData = std::move(v); }
    std::int64_t PlayerSpotlightRefreshTimer() const { return doc().PlayerSpotlightRefreshTimer; }
    void SetPlayerSpotlightRefreshTimer(std::int64_t v) { doc().PlayerSpotlightRefreshTimer = v; }
    std::vector<GVX::SpotlightPlayer> SpotlightPlayer() const { return doc().SpotlightPlayers; }
    void SetSpotlightPlayer(std::vector<GVX::SpotlightPlayer> v) { doc().SpotlightPlayers = std::move(v); }
    std::int32_t SpotlightRefreshCount() const { return doc().SpotlightRefreshCount; }
    void SetSpotlightRefreshCount(std::int32_t v) { doc().SpotlightRefreshCount = v; }
    std::int32_t SpotlightRefreshCost() const { return doc().SpotlightRefreshCost; }
    void SetSpotlightRefreshCost(std::int32_t v) { doc().SpotlightRefreshCost = v; }
    GVX::EndOfSeasonData endOfSeasonData() const { return doc().EndOfSeasonData; }
    void SetendOfSeasonData(GVX::EndOfSeasonData v) { doc().EndOfSeasonData = std::move(v); }

    // Properties of the customer record around the document.
    bool HasUserRequestedDeletion() const { return record().AccountDeletionRequested; }
    void SetHasUserRequestedDeletion(bool v) { record().AccountDeletionRequested = v; }
    bool HasUserRequestedData() const { return record().GDPRDataRequested; }
    void SetHasUserRequestedData(bool v) { record().GDPRDataRequested = v; }
    std::int64_t UserTrackingConsentRemovedDate() const { return record().GDPRejectedDate; }
    void SetUserTrackingConsentRemovedDate(std::int64_t v) { record().GDPRejectedDate = v; }

    // Balances and collections as the backend's replies change them
    // (AccountReplyUpdates.cpp). A balance the backend sends is shown as it
    // is, 0 included.
    std::int64_t PremiumCurrency() const { return doc().Credits; }
    void UpdatePremiumCurrency(std::int64_t credits) { doc().Credits = credits; }
    void UpdateFreeCurrency(std::int64_t cash) { doc().GVX_Cash = cash; }
    void UpdateClubValue(std::int64_t value) { doc().Club_Value = value; }
    // Adds or replaces each player by its ID (a reply's card is the newer).
    void UpdateUsersPlayers(const std::map<std::int32_t, Player>& players);
    // Static records of owned players: a record the store holds is replaced
    // and its card type copied to the owned card; a new one is added with its
    // names from the name data pack and, outside the user set-up, its ID
    // noted in newPlayersIDsList. Records of players not owned are skipped.
    void PopulateUsersPlayerData(const std::vector<PlayerData>& records, bool isUserSetup);
    // Adds each player by its ID, replacing an owned one.
    void AddPlayers(const std::vector<Player>& players);
    // Removes the players and empties the training slots they were in.
    void RemovePlayersWithID(const std::vector<std::int32_t>& ids);
    // Adds an owned card made from the static record of the ID, unless the
    // ID is owned; std::out_of_range when the store lacks the record.
    void AddPlayerByID(std::int32_t playerID);
    // Sets each pack count.
    void UpdatePacks(const std::map<std::string, std::int32_t>& counts);
    // One more of the full pack ID.
    void AddPack(const std::string& packType);
    void AddDivisionReward(const std::string& packId) { AddPack(packId); }
    // Puts a timed pack into the first empty slot, or a new slot while there
    // are fewer than 4, announcing the 1-based slot (PlayPackRecieved); with
    // 4 full slots nothing is stored and MatchPacksFullOpts is emitted.
    void AddMatchPack(const std::string& packID, std::int64_t packOpenTime);
    // True while some slot's timer runs.
    bool IsPackOpening() const;
    // Logs "creditsIn" and adds to the credits.
    void AddPremiumCurrency(std::int64_t amount);
    // Append the IDs not owned yet, in order.
    void AddBadges(const std::vector<std::int32_t>& ids);
    void AddBanners(const std::vector<std::int32_t>& ids);
    void AddKits(const std::vector<std::int32_t>& ids);
    // Adds the XP; with levelup, moves the level to the last one whose
    // accumulated XP the total reaches (never below the current level),
    // claims it once (free, and premium for a premium pass) and logs
    // "seasonPassRankup".
    void UpdateLevel(std::int32_t xpAdded, bool levelup);
    // Replace the objectives whose ID matches an entry, marking each
    // updated; entries without a match are not added.
    void UpdateAccountObjectives(const std::vector<Objective>& list);
    void UpdateSeasonalObjectives(const std::vector<Objective>& list);
    void UpdateDailyObjectives(const std::vector<Objective>& list);
    // An objective list of a reply (rewards built by their "itemID");
    // Json::FormatError for one of the wrong shape.
    static std::vector<Objective> ReadObjectives(const json& list);
    // After a match: the result's season-pass XP (a level-up when it
    // gained levels) and division reward pack, then each part the
    // season-pass rewards hold (balances are set, not added), the level
    // stored in "SEASON_PASS_REWARDS_WAITING"; always UpdateSeasonPass,
    // UpdateDivisionInfo and UpdateMatchPacks on the app bus, in that order.
    // A result that is not a result record is refused (Json::FormatError)
    // before anything changes.
    void UpdateAccountAfterMatch(const PostMatchRewardsData& rewardsData);

    // Squad queries. Orderings are stable sorts in the map's order.
    std::optional<Player> GetPlayer(std::int32_t playerID) const;
    bool HasPlayer(std::int32_t playerID) const { return doc().GVX_Players.contains(playerID); }
    std::int32_t GetNumberOfPlayersOnAccount() const { return static_cast<std::int32_t>(doc().GVX_Players.size()); }
    // Copies of a card (same data-pack ID) beyond the first do not count.
    std::int32_t GetPlayerCountExcludingDuplicates() const;
    // The static record with the ID; none when the store lacks it.
    std::optional<GVX::PlayerData> GetPlayerData(std::int32_t playerID) const;
    std::vector<Player> GetNoneLineupPlayers() const;
    std::vector<Player> GetTacticsLineup() const;
    // Owned players among the first 11 line-up entries.
    std::vector<Player> GetTacticsPlayersOnPitch() const;
    // For each of the first 11 line-up entries other than -1: its record.
    std::map<std::int32_t, GVX::PlayerData> GetUserLineUpData() const;
    // The record of every line-up entry in order; std::out_of_range for an
    // entry that names no owned player.
    std::vector<GVX::PlayerData> GetPlayerDataSortedFromLineup() const;
    // A uniformly chosen owned player; std::out_of_range without any.
    Player GetRandomPlayer() const;
    // Owned players other than the given one, ascending by rating.
    std::vector<Player> GetPlayersByRatingEx(const Player& except) const;
    std::vector<Player> GetPlayersByRatingDescending() const;
    std::vector<Player> GetPlayersByNationality() const;
    std::vector<Player> GetPlayersByLeague() const;
    std::vector<Player> GetPlayersByClub() const;
    // Owned players whose position mask equals the value exactly.
    std::vector<Player> GetPlayersByPosition(std::int32_t position) const;
    std::int32_t NumPlayersFromCountry(std::int32_t countryID) const;
    std::int32_t NumPlayersFromLeague(std::int32_t leagueID) const;

    // The squad-cap state by the number of owned players, with its warning
    // text key first.
    std::pair<std::string, AccountPlayerCapState> GetAccountPlayerCountState() const;
    static std::string GetAccountWarningText(AccountPlayerCapState state);
    // The number of divisions in the server metadata less the user's
    // division ID.
    std::int32_t DivisionNumberNormalised() const;

    // Timers on the server clock.
    bool CanOpenFreePack() const;
    // Negative while the free pack is still locked.
    TimeSpan GetFreePackTime() const;
    // Left on the stadium's build and on the training facility's upgrade,
    // by the server's clock (negative once done).
    TimeSpan RemainingStadiumTimeSpan() const;
    TimeSpan RemainingTrainingUpgradeTimeSpan() const;
    bool CanRunTrainingFacilityUpgrade() const;
    bool CanUpgradeStand() const;

    // The line-up of the tactics record: owned player IDs in line-up order,
    // -1 for an empty place; the first 11 are on the pitch.
    std::vector<std::int32_t> TacticsLineUpIDs() const;

private:
    CustomerData& record() const;
    UserDataContainer& doc() const { return record().Userdata; }
    DateTime serverTime() const { return customerData_->ServerTime; }

    CustomerDataController* customerData_;
};

// Balance checks before a purchase: a shortfall shows the insufficient-funds
// notice (on the app bus of the customer data) and answers false.
struct PlayerFundsChecker {
    static bool CheckCreditsValue(double cost);
    static bool CheckCashValue(std::int64_t cost);
};

}  // namespace GVX
