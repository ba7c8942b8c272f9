/*
 * Holds the account document as typed values and offers one static visitor, Fields, that hands
 * each member to whatever visitor it is given. A reader or writer calls Fields, which calls back
 * with the JSON key and a reference to the value, so the container holds no parsing code of its
 * own. The initialisers are the state of an account before anything is read into it.
 * UserDataSchema checks the same document in its JSON form, so its key names and limits have to
 * change together with the members here.
 */
#pragma once
// The user-data document: the account as the backend keeps it, one JSON
// document inside the customer record. Every member is the JSON member of
// the same name, listed in the order the document is written in. The
// engine tactics record is shared: the account's property hands out the
// document's own record, which the tactics screens edit in place.
#include "app/account/UserManagerProfile.h"
#include "app/json/TacticsJson.h"
#include "app/players/Player.h"
#include "app/records/ClubRecords.h"
#include "app/records/DivisionRecords.h"
#include "app/records/EndOfSeasonData.h"
#include "app/records/ClubStadium.h"
#include "app/records/GameStage.h"
#include "app/records/Objective.h"
#include "app/records/PlayerExchangeData.h"
#include "app/records/SpotlightPlayer.h"
#include "app/records/TimedPack.h"
#include "app/records/Training.h"
#include "app/records/UserClanData.h"
#include "app/records/UsersBattlePass.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

struct UserDataContainer {
    using json = nlohmann::json;

    std::int64_t SeasonNumber = 0;
    // Optional, as Language is, so that an account without a stage can be told from one that holds
    // a default stage. The qualified type name lets the member carry the same name as its type.
    std::optional<GVX::GameStage> GameStage;
    std::optional<std::string> Language;
    std::int64_t FreePackNextAvailable = 0;
    std::int64_t GDPRAcceptedDate = 0;
    std::int64_t GDPRRejectedDate = 0;
    // The six Cosmetics lists hold the IDs the user owns. The record check refuses a list that
    // names an ID twice, and a profile save may change the club's badge, banner, kit, seats,
    // corner flags or pitch style only to an ID found in the matching list.
    std::vector<std::int32_t> Cosmetics_Badges;
    std::vector<std::int32_t> Cosmetics_Banners;
    std::vector<std::int32_t> Cosmetics_Kits;
    std::vector<std::int32_t> Cosmetics_StadiumCornerFlags;
    std::vector<std::int32_t> Cosmetics_StadiumPitchStyles;
    std::vector<std::int32_t> Cosmetics_StadiumSeats;
    std::int64_t Club_Value = 0;
    // A new container starts with 500. UserDataSchema keeps this balance, Credits, Club_Value and
    // CashToAdd within 0 to 1,000,000,000,000, which is far above the 2,147,483,647 a 32-bit
    // integer can hold, so none of them may be narrowed.
    std::int64_t GVX_Cash = 500;
    GVX::Club GVX_Club;
    GVX::SeasonalData SeasonalData;
    GVX::Season GVX_CurrentSeason;
    GVX::Season GVX_PreviousSeason;
    std::int32_t GVX_TrainingFacilityLevel = 0;
    std::int64_t GVX_TrainingFacilityUpgradeTime = 0;
    std::int32_t GVX_StadiumFacilityLevel = 0;
    std::int32_t GVX_Facility_Level = 1;
    GVX::ClubStadium GVX_Facility;
    GVX::Training GVX_Training;
    std::int32_t GVX_CreditBoughtTrainingAmount = 1;
    std::int64_t GVX_NextFreeTrainingCardTime = 0;
    // The initialiser makes a record for each new container, so there is one to work on before any
    // document has been read.
    ME::Ref<ME::cTactics> GVX_Tactics = GVX::TacticsJson::NewRecord();
    // Keyed by player ID. In the document the key is a text, and a card that states its PlayerID
    // must state the same number: key "7" goes with PlayerID 7. Line-up places are looked up by
    // this key.
    std::map<std::int32_t, GVX::Player> GVX_Players;
    GVX::UsersDivision GVX_Division;
    std::map<std::string, std::int32_t> GVX_Packs;
    std::map<std::int32_t, GVX::DivisionHistory> GVX_DivisionTrackedData;
    std::map<std::int32_t, std::int32_t> GVX_TimesInDivision;
    std::vector<GVX::PastFixture> GVX_LastFixtures;
    GVX::UsersBattlePass GVX_BattlePass;
    GVX::TimedPackFullSlot ExtraSlotPack;
    // Slots 0 to 3 are the only keys the record check accepts. The optional value lets a slot be
    // listed while it holds no pack.
    std::map<std::int32_t, std::optional<GVX::TimedPack>> TimedPacks;
    std::vector<GVX::PlayerExchangeData> UsersPlayerExchangeChallenges;
    GVX::UserClanData UserClanData;
    std::int64_t PlayerSpotlightRefreshTimer = 0;
    std::int32_t SpotlightRefreshCount = 0;
    // The coins the backend asks for the next spotlight refresh for coins.
    std::int32_t SpotlightRefreshCost = 0;
    std::vector<GVX::SpotlightPlayer> SpotlightPlayers;
    bool Banned = false;
    GVX::EndOfSeasonData EndOfSeasonData;
    // Texts only; the exchange records themselves are in UsersPlayerExchangeChallenges, so the two
    // similar keys must not be swapped.
    std::vector<std::string> PlayerExchangeChallenges;
    // Spelled so in the document; replies that update the daily objectives
    // call their member "ObjectivesDaily".
    std::vector<GVX::Objective> ObjcetivesDaily;
    std::vector<GVX::Objective> ObjectivesSeasonal;
    std::vector<GVX::Objective> ObjectivesAccount;
    std::int64_t CashToAdd = 0;
    std::int64_t FreePackDate = 0;
    // The credits balance (premium currency), 64-bit like every balance.
    std::int64_t Credits = 100;
    std::optional<UserManagerProfileContainer> UserManagerProfile;
    bool ReleaseRewardClaimed = false;

    // Self is deduced as const or non-const, so one list can serve a visitor that writes the
    // members and one that fills them. A new member needs a line here as well as its declaration;
    // without it the visitor never meets the value and it is neither read nor written.
    template <class Self, class V>
    static void Fields(Self& s, V& v) {
        v("SeasonNumber", s.SeasonNumber);
        v("GameStage", s.GameStage);
        v("Language", s.Language);
        v("FreePackNextAvailable", s.FreePackNextAvailable);
        v("GDPRAcceptedDate", s.GDPRAcceptedDate);
        v("GDPRRejectedDate", s.GDPRRejectedDate);
        v("Cosmetics_Badges", s.Cosmetics_Badges);
        v("Cosmetics_Banners", s.Cosmetics_Banners);
        v("Cosmetics_Kits", s.Cosmetics_Kits);
        v("Cosmetics_StadiumCornerFlags", s.Cosmetics_StadiumCornerFlags);
        v("Cosmetics_StadiumPitchStyles", s.Cosmetics_StadiumPitchStyles);
        v("Cosmetics_StadiumSeats", s.Cosmetics_StadiumSeats);
        v("Club_Value", s.Club_Value);
        v("GVX_Cash", s.GVX_Cash);
        v("GVX_Club", s.GVX_Club);
        v("SeasonalData", s.SeasonalData);
        v("GVX_CurrentSeason", s.GVX_CurrentSeason);
        v("GVX_PreviousSeason", s.GVX_PreviousSeason);
        v("GVX_TrainingFacilityLevel", s.GVX_TrainingFacilityLevel);
        v("GVX_TrainingFacilityUpgradeTime", s.GVX_TrainingFacilityUpgradeTime);
        v("GVX_StadiumFacilityLevel", s.GVX_StadiumFacilityLevel);
        v("GVX_Facility_Level", s.GVX_Facility_Level);
        v("GVX_Facility", s.GVX_Facility);
        v("GVX_Training", s.GVX_Training);
        v("GVX_CreditBoughtTrainingAmount", s.GVX_CreditBoughtTrainingAmount);
        v("GVX_NextFreeTrainingCardTime", s.GVX_NextFreeTrainingCardTime);
        // The one member passed with a converter, because it is a reference to an engine record
        // and not a plain value or a record of this document.
        v("GVX_Tactics", s.GVX_Tactics, GVX::TacticsJson{});
        v("GVX_Players", s.GVX_Players);
        v("GVX_Division", s.GVX_Division);
        v("GVX_Packs", s.GVX_Packs);
        v("GVX_DivisionTrackedData", s.GVX_DivisionTrackedData);
        v("GVX_TimesInDivision", s.GVX_TimesInDivision);
        v("GVX_LastFixtures", s.GVX_LastFixtures);
        v("GVX_BattlePass", s.GVX_BattlePass);
        v("ExtraSlotPack", s.ExtraSlotPack);
        v("TimedPacks", s.TimedPacks);
        v("UsersPlayerExchangeChallenges", s.UsersPlayerExchangeChallenges);
        v("UserClanData", s.UserClanData);
        v("PlayerSpotlightRefreshTimer", s.PlayerSpotlightRefreshTimer);
        v("SpotlightRefreshCount", s.SpotlightRefreshCount);
        v("SpotlightRefreshCost", s.SpotlightRefreshCost);
        v("SpotlightPlayers", s.SpotlightPlayers);
        v("Banned", s.Banned);
        v("EndOfSeasonData", s.EndOfSeasonData);
        v("PlayerExchangeChallenges", s.PlayerExchangeChallenges);
        v("ObjcetivesDaily", s.ObjcetivesDaily);
        v("ObjectivesSeasonal", s.ObjectivesSeasonal);
        v("ObjectivesAccount", s.ObjectivesAccount);
        v("CashToAdd", s.CashToAdd);
        v("FreePackDate", s.FreePackDate);
        v("Credits", s.Credits);
        v("UserManagerProfile", s.UserManagerProfile);
        v("ReleaseRewardClaimed", s.ReleaseRewardClaimed);
    }
};
