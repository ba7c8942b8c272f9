#include "SeasonEnd.h"

#include "BackendConfig.h"
#include "Catalogue.h"
#include "CustomerRecord.h"
#include "DivisionTable.h"
#include "ObjectiveTracker.h"
#include "PlayerPool.h"
#include "SeasonEndPacks.h"
#include "SeasonPassLadder.h"

#include <algorithm>
#include <functional>

namespace backend {
namespace {

using nlohmann::json;

constexpr std::int64_t kDayMs = 24LL * 3600 * 1000;
constexpr std::int64_t kSeasonDays = 30;
constexpr std::int32_t kDivisionGames = 10;
constexpr std::int64_t kNewSeasonStage = 2; // the game's new-season launch flow

// The record's own bookkeeping, beside the user-data document.
constexpr const char* kFinishApplied = "SeasonFinishApplied"; // the finish time whose end was applied
constexpr const char* kHighestDivision = "SeasonHighestDivision";
constexpr const char* kResetData = "SeasonResetData";

std::int64_t number(const json& object, const char* key, std::int64_t fallback = 0) {
    if (!object.is_object()) return fallback;
    const auto found = object.find(key);
    return found != object.end() && found->is_number_integer() ? found->get<std::int64_t>() : fallback;
}

bool inTable(std::int64_t division) { return division >= 0 && division < divisionCount(); }

std::int32_t divisionOf(const json& record) {
    const auto id = number(record.at("Userdata").value("GVX_Division", json()), "DivisionID", kBottomDivision);
    return inTable(id) ? static_cast<std::int32_t>(id) : kBottomDivision;
}

std::int32_t gamesOf(const json& division) {
    const auto games = number(division, "overallDivGames", number(division, "GamesInDivision", kDivisionGames));
    return games > 0 ? static_cast<std::int32_t>(games) : kDivisionGames;
}

json freshDivision(std::int32_t id) {
    return {{"DivisionID", id}, {"TotalPoints", 0}, {"GamesPlayed", 0},       {"PlayedGames", 0},
            {"Wins", 0},        {"Draws", 0},       {"Losses", 0},            {"overallDivGames", kDivisionGames},
            {"MatchHistory", json::array()}};
}

void noteHighest(json& record, std::int32_t division) {
    record[kHighestDivision] = std::max<std::int64_t>(number(record, kHighestDivision, division), division);
}

// An account that has made its club; before that there is no season to end.
bool hasClub(const json& record) {
    const json& players = record.at("Userdata").value("GVX_Players", json());
    return players.is_object() && !players.empty();
}

} // namespace

DivisionFinish divisionFinish(std::int32_t division, std::int64_t points) {
    if (!inTable(division)) division = kBottomDivision;
    const json& row = divisionTable()["DivisionData"][static_cast<std::size_t>(division)];
    const std::int32_t top = divisionCount() - 1;
    const auto up = static_cast<std::int32_t>(std::min(division + 1, top));
    if (points >= row["ChampionCriteria"].get<std::int64_t>()) return {PromotionType::Champions, up};
    if (points >= row["PromoCriteria"].get<std::int64_t>() && division < top) return {PromotionType::Promotion, up};
    if (points >= row["MidTableCriteria"].get<std::int64_t>()) return {PromotionType::NoChange, division};
    return {PromotionType::Relegation, std::max(division - 1, static_cast<std::int32_t>(kBottomDivision))};
}

json endDivisionSeasonIfPlayed(json& record) {
    auto& data = userData(record);
    json& division = data["GVX_Division"];
    if (!division.is_object()) division = freshDivision(kBottomDivision);
    const auto played = number(division, "Wins") + number(division, "Draws") + number(division, "Losses");
    if (played < gamesOf(division)) return nullptr;
    const std::int32_t was = divisionOf(record);
    const DivisionFinish finish = divisionFinish(was, number(division, "TotalPoints"));
    auto& history = data["GVX_DivisionTrackedData"];
    if (!history.is_object()) history = json::object();
    auto& counts = history[std::to_string(was)];
    if (!counts.is_object()) counts = {{"Champions", 0}, {"MidTables", 0}, {"Promotions", 0}, {"Relegations", 0}};
    const char* counted = finish.kind == PromotionType::Champions   ? "Champions"
                          : finish.kind == PromotionType::Promotion ? "Promotions"
                          : finish.kind == PromotionType::NoChange  ? "MidTables"
                                                                    : "Relegations";
    counts[counted] = number(counts, counted) + 1;
    noteHighest(record, was);
    noteHighest(record, finish.division);
    division = freshDivision(finish.division);
    // The division pack of the finish, held until the user opens it: gold
    // for the title, silver for a promotion, bronze otherwise.
    const char* tier = finish.kind == PromotionType::Champions   ? "gold"
                       : finish.kind == PromotionType::Promotion ? "silver"
                                                                 : "bronze";
    std::string reward;
    if (const auto pack = packOfTierName(tier)) {
        // Named as the game's pack catalogue finds it, so its name shows.
        reward = packLookupId(*pack);
        auto& packs = data["GVX_Packs"];
        if (!packs.is_object()) packs = json::object();
        const std::string key = divisionPackKey(*pack, was);
        packs[key] = number(packs, key.c_str()) + 1;
    }
    return {{"reward", reward}, {"promoType", static_cast<std::int32_t>(finish.kind)}};
}

json endDatedSeason(json& record, std::int64_t nowMs, const std::string& uid) {
    auto& data = userData(record);
    const json seasonal = data.value("SeasonalData", json::object());
    const std::int32_t current = divisionOf(record);
    noteHighest(record, current);
    const auto highest = static_cast<std::int32_t>(number(record, kHighestDivision, current));
    const auto passLevel = number(data.value("GVX_BattlePass", json()), "Level", 1);

    data["GVX_PreviousSeason"] = data["GVX_CurrentSeason"];
    data["GVX_CurrentSeason"] = json::object();
    data["SeasonNumber"] = number(data, "SeasonNumber") + 1;
    data["SeasonalData"] = {{"Wins", 0}, {"Losses", 0}, {"Draws", 0}};
    json candidates = json::array();
    for (const auto id : drawPlayers(playersOf(record), 3, std::hash<std::string>{}(uid) + static_cast<std::uint64_t>(nowMs)))
        candidates.push_back(id);
    // Each pick carries the static records of its candidates, which the app
    // shows and registers, beside the backend's own bookkeeping of them.
    json offered = json::array();
    json offeredById = json::object();
    for (const auto& id : candidates) {
        offered.push_back(playerRecord(id.get<std::int32_t>()));
        offeredById[std::to_string(id.get<std::int32_t>())] = offered.back();
    }
    const std::int64_t pack = seasonEndPackFor(number(data, "Club_Value"));
    data["EndOfSeasonData"] = {{"packAchieved", std::to_string(pack)},
                               {"playerPicks",
                                json::array({{{"Picked", false},
                                              {"PlayerData", offered},
                                              {"Candidates", candidates},
                                              {"PickedPlayerID", -1}}})}};
    const json reset = {
        {"playerData", offeredById},
        {"packPlayers", json::array()},
        {"endSeasonData",
         {{"Stats",
           {{"Draws", number(seasonal, "Draws")}, {"Wins", number(seasonal, "Wins")}, {"Losses", number(seasonal, "Losses")}}},
          {"DivisionData", {{"Highest", highest}, {"Current", current}}},
          {"BattlePassLevel", passLevel},
          {"RewardedPack", std::to_string(pack)},
          {"RewardedDraftPoints", 0}}}};
    record[kResetData] = reset;
    // The new season's pass starts afresh: level 1, no XP, nothing paid,
    // not premium; its first grant pays level 1 again.
    data["GVX_BattlePass"] = json::object();
    seasonPassOf(record);
    // So do the season's objectives.
    restartSeasonObjectives(record);
    // The game runs its new season's steps at its next start: the summary,
    // the ladder with its picks, the pack.
    data["GameStage"] = {{"State", kNewSeasonStage}, {"StateStep", 0}, {"Data", nullptr}};
    // The next season's highest division starts at the one the club is in.
    record[kHighestDivision] = current;
    return reset;
}

bool mendDivisionId(json& record) {
    if (!record.is_object() || !record.contains("Userdata") || !record["Userdata"].is_object()) return false;
    auto& division = userData(record)["GVX_Division"];
    if (!division.is_object() || inTable(number(division, "DivisionID", -1))) return false;
    division["DivisionID"] = kBottomDivision;
    return true;
}

bool mendOnLoad(json& record, const BackendConfig& config, std::int64_t nowMs, const std::string& uid) {
    if (!record.is_object() || !record.contains("Userdata") || !record["Userdata"].is_object()) return false;
    bool changed = mendDivisionId(record);
    changed = renewObjectives(record, nowMs) || changed;
    // The last finish the clock has passed: this season's, or the one
    // before it while this season runs.
    const std::int64_t window = std::max<std::int64_t>(config.seasonEndTime - config.seasonFinishTime, 0);
    const std::int64_t passed =
        nowMs > config.seasonFinishTime ? config.seasonFinishTime : config.seasonFinishTime - kSeasonDays * kDayMs - window;
    if (!record.contains(kFinishApplied) || !record[kFinishApplied].is_number_integer()) {
        // A record made now, or by an earlier backend: it is in the running
        // season, whose end is the next finish.
        record[kFinishApplied] = passed;
        changed = true;
    } else if (number(record, kFinishApplied) < passed) {
        if (hasClub(record)) endDatedSeason(record, nowMs, uid);
        record[kFinishApplied] = passed;
        changed = true;
    }
    return changed;
}

json seasonResetData(const json& record) {
    if (!record.is_object()) return nullptr;
    const auto found = record.find(kResetData);
    return found == record.end() ? json() : *found;
}

void stripSeasonBookkeeping(json& reply) {
    reply.erase(kFinishApplied);
    reply.erase(kHighestDivision);
    reply.erase(kResetData);
}

bool moveSeasonWindow(BackendConfig& config, std::int64_t nowMs) {
    bool moved = false;
    while (nowMs >= config.seasonEndTime) {
        const std::int64_t window = std::max<std::int64_t>(config.seasonEndTime - config.seasonFinishTime, 0);
        config.seasonFinishTime = config.seasonEndTime + kSeasonDays * kDayMs;
        config.seasonEndTime = config.seasonFinishTime + window;
        moved = true;
    }
    return moved;
}

} // namespace backend
