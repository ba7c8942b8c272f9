#pragma once
// The process-wide store of game data that does not belong to the user:
// countries, the name data pack, training drills and facility levels, the
// season-pass table, kit-clash groups, character presets, banned words,
// default colours, the server's cosmetic, pack and shop metadata once their
// replies have arrived, and the dictionary of static player records through
// which every card, match and screen resolves player IDs.
//
// Loaded once per process by PopulateStaticData from text resources
// (platform/Resources.h) and data assets (platform/AssetCatalogue.h). Used
// on the main thread only.
#include "app/data/CharacterPresetsData.h"
#include "app/data/CountryData.h"
#include "app/data/DataPackClasses.h"
#include "app/data/KitClashGroup.h"
#include "app/data/TrainingDataRecords.h"
#include "app/players/PlayerData.h"
#include "app/records/BattlePassLevel.h"
#include "app/records/CosmeticData.h"
#include "app/records/Objective.h"
#include "app/records/PlayerExchangeData.h"
#include "app/records/Tournament.h"
#include "platform/Color.h"
#include "platform/scene/Handle.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace ui {
class Image;
}

namespace GVX {

// A consumable training card (the training cards themselves come later).
struct TrainingCard {
    std::int32_t CardID = 0;
    std::string Name;
    std::int32_t Level = 0;
};

class StaticData {
public:
    StaticData() = delete;

    // Records of features that are not built yet are kept as the backend
    // sends them.
    static inline std::optional<nlohmann::json> EndOfSeasonPacksMeta;
    static inline std::optional<nlohmann::json> MetaDataPackData;
    static inline std::vector<CosmeticKitData> MetaDataCosmeticKitData;
    static inline std::vector<CosmeticGenericData> MetaDataCosmeticNameplateData;
    static inline std::vector<CosmeticGenericData> MetaDataCosmeticBadgeData;
    static inline std::optional<nlohmann::json> ShopMetaData;
    static inline std::vector<TrainingCard> TrainingCards;
    static inline std::vector<Tournament> Tournaments;
    static inline std::vector<std::int32_t> Nameplates;
    static inline std::optional<std::vector<BattlePassLevel>> BattlePassData;
    static inline std::optional<std::vector<KitClashGroup>> KitClashData;
    static inline std::optional<std::vector<PlayerExchangeData>> PlayerExchangeChallengeData;
    static inline std::map<std::int32_t, CountryData> Countries;
    static inline std::vector<DataPackClasses::Playerdata> ParsedPlayerData;
    static inline std::vector<DataPackClasses::Clubdata> ParsedClubData;
    static inline std::vector<DataPackClasses::Leaguedata> ParsedLeagueData;
    static inline std::vector<std::string> DefaultGVXColours;
    static inline std::vector<TrainingDrillsJSONobj> TrainingDrills;
    static inline std::vector<FacilitiesDataJSONobj> FacilitiesUpgradeData;
    static inline std::vector<Objective> AvailableObjectives;
    // Player photos shown, by player ID, for the screens that list them; a
    // destroyed image reads as none.
    static inline std::map<std::int32_t, Handle<ui::Image>> PlayerPhotoImages;
    static inline std::vector<PlayerExchangeData> PlayerExchangeChallenges;
    static inline std::map<std::int32_t, PlayerData> PlayerDataDict;
    static inline std::vector<std::string> BannedWords;
    static inline std::shared_ptr<const CharacterPresetsData> CharacterPresetData;
    static inline bool DataLoaded = false;
    // Player IDs whose naming waits for the name data pack.
    static inline std::set<std::int32_t> NamesAwaitingDataPack;

    // Loads everything once per process: countries, the name data pack, the
    // drills, facility levels and season-pass table, the default colours,
    // the banned words (a failure there only logs), the character presets
    // and the kit-clash groups. Returns at once when already loaded. A
    // missing resource or asset, or data of the wrong shape, throws and
    // leaves DataLoaded false (what loaded before the fault stays).
    static void PopulateStaticData();

    static void GetCountryData();
    static void GetDataPackData();
    static void GetTrainingDrillsData();
    static void GetFacilitiesUpgradesData();
    static void GetBattlePassData();
    static void GetMatchPlayerPresetData();
    static void GetKItClashData();
    // The objectives of the data asset "Objectives" (start-up does not load
    // them); each reward's kind is read from its "itemID".
    static void GetObjectivesData();
    // Loads the banned words; a failure is logged and leaves the list as is.
    // Starts the load of the banned words and returns at once; the list
    // fills in a later frame (the main-thread queue).
    static void PopulateBannedWords();
    static void PopulateDefaultColours();

    // Merges static player records into PlayerDataDict by player ID: a new
    // record is always named from the name data pack; a replacing record
    // only when it lacks its photo or a name. A record that arrives before
    // the name data pack is read (the sign-in's customer data comes first)
    // is named once the pack is read, not looked up in an empty list.
    static void AddPlayerData(const std::vector<PlayerData>& records);
    static void AddPlayerData(const PlayerData& record);

    // The translated nationality of a country; "UNKNOWN <id> <nationality>"
    // when the country or its nationality has no text.
    static std::string GetNationality(std::int32_t id);

    // Names and logos of the name data pack's first entry with the ID;
    // empty texts for an ID it does not hold.
    static std::string GetLeagueName(std::int32_t leagueID);
    static std::string GetLeagueImageURL(std::int32_t leagueID);
    static std::string GetClubName(std::int32_t clubID);
    static std::string GetClubImageURL(std::int32_t clubID);

    static const TrainingCard* GetTrainingCard(std::int32_t trainingCardID);
    // The first kit record whose image reference equals the ID; null when
    // none does.
    static const CosmeticKitData* GetCosmeticKitDataByID(std::int32_t id);
    // Sets every colour's alpha to 1, in place.
    static void ResetAlphaForColours(std::vector<Color>& colours);

    // Pack lookup in the pack container of the packs reply (PackLookup.cpp).
    // A full pack ID is "<type>#<tier>#<id>".
    static std::vector<std::string> ConvertPackIDToStringArray(const std::string& packID);
    // None for an ID of fewer than three fields.
    static std::optional<nlohmann::json> GetPackDataFromFullPackID(const std::string& packID);
    // The first pack of the type's list whose "SK" is "Pack#<tier>#<id>";
    // none for no type, another type, or no such pack.
    static std::optional<nlohmann::json> GetPackDataByTypeAndID(const std::optional<std::string>& type,
                                                                const std::string& tier, const std::string& id);
    // The chance in percent (0 to 99) of at least one card of each card type
    // that the slot's odds tables name.
    static std::map<std::int32_t, float> GetCardPercentages(const nlohmann::json& slot);
    // The same for the pack's first slot; empty for a missing pack or one
    // without slots.
    static std::map<std::int32_t, float> GetCardPercentages(const std::optional<std::string>& type,
                                                            const std::string& tier, const std::string& id);
    static std::map<std::int32_t, std::int32_t> GetPackContent(const std::optional<std::string>& type,
                                                               const std::string& tier, const std::string& id);
    // Nothing of the pack is counted: always empty.
    static std::map<std::int32_t, std::int32_t> GetNonCardPackContent(const std::optional<std::string>& type,
                                                                      const std::string& tier, const std::string& id,
                                                                      std::int32_t packObtainType);
};

}  // namespace GVX
