/*
 * Fills the static members of StaticData from JSON text and answers lookups by ID from them.
 * Assets come in through parseAsset and readAssetList, while the countries and the name data pack
 * are read as text resources. The JSON loaders build a local value first and store it only once
 * reading succeeded, so a failed load keeps the earlier contents. Player records and the name data
 * pack can arrive in either order: AddPlayerData parks IDs in NamesAwaitingDataPack while the
 * pack's player list is empty, and GetDataPackData later names those records and clears the set.
 */
#include "app/data/StaticData.h"

#include "app/core/Translation.h"
#include "app/data/NationalityTexts.h"
#include "app/json/JsonFields.h"
#include "platform/AssetCatalogue.h"
#include "platform/Debug.h"
#include "platform/MainThreadQueue.h"
#include "platform/Resources.h"

#include <stdexcept>

namespace GVX {

namespace {

// The text of a data asset, released once its text is taken.
std::string assetText(std::string_view key) {
    std::optional<TextAssetHandle> asset = AssetCatalogue::LoadTextAsset(key);
    if (!asset) throw std::runtime_error("Failed to load addressable with key " + std::string(key));
    return std::move(asset->text);
}

// Turns a syntax error into a Json::FormatError that carries the asset key, since the parser's own
// message does not say which asset was read. A missing asset keeps the runtime_error from
// assetText.
nlohmann::json parseAsset(std::string_view key) {
    try {
        return nlohmann::json::parse(assetText(key));
    } catch (const nlohmann::json::parse_error& e) {
        throw Json::FormatError(std::string(key), e.what());
    }
}

// Parsing stays outside the try because parseAsset already puts the key into its errors; only
// faults found while reading the records are rethrown with the key here. typeTaggedLists goes
// unchanged to Json::ReadList: the drills and the objectives are read with true, the other lists
// with false.
template <class T>
std::vector<T> readAssetList(std::string_view key, bool typeTaggedLists) {
    nlohmann::json doc = parseAsset(key);
    try {
        return Json::ReadList<T>(doc, typeTaggedLists);
    } catch (const std::exception& e) {
        Json::Rethrow(key, e);
    }
}

std::string resourceText(const char* name, const char* missingMessage) {
    std::optional<std::string> text = Resources::LoadText(name);
    if (!text) throw std::runtime_error(missingMessage);
    return std::move(*text);
}

// A syntax error is left to the caller; a record of the wrong shape is
// named with the resource.
template <class T>
std::vector<T> readDataPack(const char* name, const std::string& text) {
    // Stands outside the try so that parse_error keeps its type. GetDataPackData catches exactly
    // that type to tell bad syntax, which it logs, from a record of the wrong shape, which it lets
    // through.
    nlohmann::json doc = nlohmann::json::parse(text);
    try {
        return Json::ReadList<T>(doc, false);
    } catch (const std::exception& e) {
        Json::Rethrow(name, e);
    }
}

}  // namespace

void StaticData::PopulateStaticData() {
    if (DataLoaded) return;
    GetCountryData();
    GetDataPackData();
    GetTrainingDrillsData();
    GetFacilitiesUpgradesData();
    GetBattlePassData();
    PopulateDefaultColours();
    PopulateBannedWords();
    GetMatchPlayerPresetData();
    GetKItClashData();
    // Reached only when no step threw. It does not prove that all data is there: the banned words
    // may still be waiting in the main-thread queue, and a syntax error in the name data pack is
    // logged rather than thrown.
    DataLoaded = true;
}

// Unlike the name data pack, a syntax error here is rethrown with the resource name and so stops
// PopulateStaticData.
void StaticData::GetCountryData() {
    std::optional<std::string> text = Resources::LoadText("gvx-country");
    if (!text) throw std::runtime_error("Country data 'gvx-country' not found.");
    std::vector<CountryData> countries;
    try {
        countries = Json::ReadList<CountryData>(nlohmann::json::parse(*text), false);
    } catch (const std::exception& e) {
        Json::Rethrow("gvx-country", e);
    }
    // When two rows share an ID the later one wins. The map is not cleared first, so countries
    // from an earlier load that the text no longer lists remain.
    for (CountryData& country : countries) Countries.insert_or_assign(country.ID, std::move(country));
}

void StaticData::GetDataPackData() {
    const std::string clubs = resourceText("gvx-clubdata", "Club data 'gvx-clubdata' not found.");
    // The three lists are gathered locally and moved into the static members together, so clubs,
    // players and leagues come from the same load even when the last text fails to parse.
    std::vector<DataPackClasses::Clubdata> clubList;
    std::vector<DataPackClasses::Playerdata> playerList;
    std::vector<DataPackClasses::Leaguedata> leagueList;
    try {
        clubList = readDataPack<DataPackClasses::Clubdata>("gvx-clubdata", clubs);
        const std::string players =
            resourceText("gvx-playerdata-ref", "Player data ref 'gvx-playerdata-ref' not found.");
        playerList = readDataPack<DataPackClasses::Playerdata>("gvx-playerdata-ref", players);
        const std::string leagues = resourceText("gvx-leaguedata", "League data 'gvx-leaguedata' not found.");
        leagueList = readDataPack<DataPackClasses::Leaguedata>("gvx-leaguedata", leagues);
    } catch (const nlohmann::json::parse_error& e) {
        // A syntax error keeps all three lists as they were.
        Debug::LogError(e.what());
        return;
    }
    ParsedPlayerData = std::move(playerList);
    ParsedClubData = std::move(clubList);
    ParsedLeagueData = std::move(leagueList);
    // The records registered before the pack was read are named now.
    if (ParsedPlayerData.empty()) return;
    // An ID may have left PlayerDataDict since it was parked, hence the find. SetDataPackData runs
    // after the move into ParsedPlayerData, so the names are in place when it is called.
    for (const std::int32_t id : NamesAwaitingDataPack) {
        const auto it = PlayerDataDict.find(id);
        if (it != PlayerDataDict.end()) it->second.SetDataPackData();
    }
    NamesAwaitingDataPack.clear();
}

void StaticData::GetTrainingDrillsData() {
    TrainingDrills = readAssetList<TrainingDrillsJSONobj>("TrainingDrillsJSON", true);
}

void StaticData::GetFacilitiesUpgradesData() {
    FacilitiesUpgradeData = readAssetList<FacilitiesDataJSONobj>("TrainingFacilityLevelsJSON", false);
}

void StaticData::GetBattlePassData() { BattlePassData = readAssetList<BattlePassLevel>("BattlePassJson", false); }

void StaticData::GetMatchPlayerPresetData() {
    nlohmann::json doc = parseAsset("CharacterPresets");
    // Filled through a non-const pointer and then published as a pointer to const. Code that still
    // holds the previous presets keeps them alive and unchanged, and a read error leaves the
    // previous pointer in place.
    auto presets = std::make_shared<CharacterPresetsData>();
    try {
        Json::Read(doc, *presets);
    } catch (const std::exception& e) {
        Json::Rethrow("CharacterPresets", e);
    }
    CharacterPresetData = std::move(presets);
}

void StaticData::GetKItClashData() { KitClashData = readAssetList<KitClashGroup>("KitClash", false); }

void StaticData::GetObjectivesData() {
    AvailableObjectives = readAssetList<Objective>("Objectives", true);
}

void StaticData::PopulateBannedWords() {
    // Returns at once; the list fills on the main thread in a later frame and
    // stays empty when the load fails.
    MainThreadQueue::Instance().Post([] {
        // The exception is caught inside the task because PopulateBannedWords has long returned by
        // then and its caller could not handle it.
        try {
            BannedWords = readAssetList<std::string>("ProfanitiesJSON", false);
        } catch (const std::exception& e) {
            Debug::LogError(std::string("StaticData.PopulateBannedWords() - ") + e.what());
        }
    });
}

void StaticData::PopulateDefaultColours() {
    for (const char* colour : {"FF0000", "FFFFFF", "000000", "0026FF"}) DefaultGVXColours.emplace_back(colour);
}

void StaticData::AddPlayerData(const std::vector<PlayerData>& records) {
    for (const PlayerData& record : records) AddPlayerData(record);
}

void StaticData::AddPlayerData(const PlayerData& record) {
    // The new record replaces the stored one before the check, so IsMissingDataPackData looks at
    // the incoming data. For ID 7 sent twice, the first call has added true and goes on to naming;
    // the second has added false and goes on only if the new record lacks something.
    auto [it, added] = PlayerDataDict.insert_or_assign(record.PlayerID, record);
    if (!added && !it->second.IsMissingDataPackData()) return;
    if (ParsedPlayerData.empty()) {
        NamesAwaitingDataPack.insert(record.PlayerID);
        return;
    }
    it->second.SetDataPackData();
}

std::string StaticData::GetNationality(std::int32_t id) {
    auto it = Countries.find(id);
    // Null when the country is unknown; otherwise it points at the optional text inside the map
    // entry, so two checks are needed before the text is read.
    const std::optional<std::string>* nationality = it != Countries.end() ? &it->second.Nationality : nullptr;
    if (nationality && *nationality) {
        if (std::optional<std::string> key = NationalityTexts::KeyOf(**nationality))
            return Translation::GetText(*key);
    }
    // With ID 12 and no such country this gives "UNKNOWN 12 " with a trailing space; with a
    // nationality that has no translation key, that text follows the space.
    return "UNKNOWN " + std::to_string(id) + " " + (nationality && *nationality ? **nationality : std::string());
}

std::string StaticData::GetLeagueName(std::int32_t leagueID) {
    for (const auto& league : ParsedLeagueData)
        if (league.RealLeagueID == leagueID) return league.Name;
    return {};
}

std::string StaticData::GetLeagueImageURL(std::int32_t leagueID) {
    for (const auto& league : ParsedLeagueData)
        if (league.RealLeagueID == leagueID) return league.LogoPhotoFilename;
    return {};
}

std::string StaticData::GetClubName(std::int32_t clubID) {
    for (const auto& club : ParsedClubData)
        if (club.ClubDataID == clubID) return club.Name;
    return {};
}

std::string StaticData::GetClubImageURL(std::int32_t clubID) {
    for (const auto& club : ParsedClubData)
        if (club.ClubDataID == clubID) return club.LogoPhotoFilename;
    return {};
}

// The pointer refers to an element of TrainingCards and is valid only until that vector is
// refilled or grows, so callers should not keep it.
const TrainingCard* StaticData::GetTrainingCard(std::int32_t trainingCardID) {
    for (const TrainingCard& card : TrainingCards)
        if (card.CardID == trainingCardID) return &card;
    return nullptr;
}

// As with GetTrainingCard, the result points into the vector and must not outlive a change to it.
const CosmeticKitData* StaticData::GetCosmeticKitDataByID(std::int32_t id) {
    for (const CosmeticKitData& kit : MetaDataCosmeticKitData)
        if (kit.ImageReference == id) return &kit;
    return nullptr;
}

void StaticData::ResetAlphaForColours(std::vector<Color>& colours) {
    for (Color& c : colours) c.a = 1.0f;
}

}  // namespace GVX
