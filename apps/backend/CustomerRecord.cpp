/*
 * Builds the default customer record and reads and changes its parts: the balances, the owned
 * players and the end-of-season step. The functions work in place on the caller's JSON document,
 * which they reach through userData and playersOf, and nothing is saved here. Short balances and
 * unreadable steps are thrown as Refusal, a negative cost as BadRequest. metaData and timerData
 * stand apart: they read only the backend's configuration and the time passed in.
 */
#include "CustomerRecord.h"

#include "DivisionTable.h"

#include <charconv>
#include <string>

namespace backend {

// PlayerID -1 marks the slot as free. removePlayers writes this same value back, so a vacated slot
// looks like that of a new account.
nlohmann::json emptyTrainingSlot() {
    return {{"PlayerID", -1}, {"DrillCompleteTime", 0}, {"DrillType", 0}, {"DrillState", 0}, {"DrillLevel", 0}};
}

nlohmann::json newCustomerRecord() {
    using nlohmann::json;
    // Lists and maps are spelled out as json::array() and json::object() so that each has its kind
    // from the start; GameStage, Language and UserManagerProfile begin as null. A new club holds
    // 500 GVX_Cash and 100 Credits and has one empty training slot.
    json userdata = {
        {"SeasonNumber", 0},
        {"GameStage", nullptr},
        {"Language", nullptr},
        {"FreePackNextAvailable", 0},
        {"GDPRAcceptedDate", 0},
        {"GDPRRejectedDate", 0},
        {"Cosmetics_Badges", json::array()},
        {"Cosmetics_Banners", json::array()},
        {"Cosmetics_Kits", json::array()},
        {"Cosmetics_StadiumCornerFlags", json::array()},
        {"Cosmetics_StadiumPitchStyles", json::array()},
        {"Cosmetics_StadiumSeats", json::array()},
        {"Club_Value", 0},
        {"GVX_Cash", 500},
        {"GVX_Club", json::object()},
        {"SeasonalData", {{"Wins", 0}, {"Losses", 0}, {"Draws", 0}}},
        {"GVX_CurrentSeason", json::object()},
        {"GVX_PreviousSeason", json::object()},
        {"GVX_TrainingFacilityLevel", 0},
        {"GVX_TrainingFacilityUpgradeTime", 0},
        {"GVX_StadiumFacilityLevel", 0},
        {"GVX_Facility_Level", 1},
        {"GVX_Facility", {{"Name", ""}, {"Level", 1}, {"BuildTime", 0}, {"UpgradeTargetLevel", 0},
                          {"StadiumPieces", json::array()}}},
        {"GVX_Training", {{"Level", 1}, {"TrainingSlots", json::array({emptyTrainingSlot()})}}},
        {"GVX_CreditBoughtTrainingAmount", 1},
        {"GVX_NextFreeTrainingCardTime", 0},
        {"GVX_Tactics", json::object()},
        {"GVX_Players", json::object()},
        {"GVX_Division", {{"DivisionID", kBottomDivision}, {"TotalPoints", 0}, {"GamesPlayed", 0}, {"Wins", 0}, {"Draws", 0},
                          {"Losses", 0}, {"overallDivGames", 10}, {"MatchHistory", json::array()}}},
        {"GVX_Packs", json::object()},
        {"GVX_DivisionTrackedData", json::object()},
        {"GVX_TimesInDivision", json::object()},
        {"GVX_LastFixtures", json::array()},
        {"GVX_BattlePass", json::object()},
        {"ExtraSlotPack", {{"PackID", 0}, {"ExpirationTime", 0}}},
        {"TimedPacks", json::object()},
        {"UsersPlayerExchangeChallenges", json::array()},
        {"UserClanData", json::object()},
        {"PlayerSpotlightRefreshTimer", 0},
        {"SpotlightRefreshCount", 0},
        {"SpotlightPlayers", json::array()},
        {"Banned", false},
        {"EndOfSeasonData", {{"packAchieved", "0"}, {"playerPicks", json::array()}}},
        {"PlayerExchangeChallenges", json::array()},
        {"ObjcetivesDaily", json::array()},
        {"ObjectivesSeasonal", json::array()},
        {"ObjectivesAccount", json::array()},
        {"CashToAdd", 0},
        {"FreePackDate", 0},
        {"Credits", 100},
        {"UserManagerProfile", nullptr},
        {"ReleaseRewardClaimed", false},
    };
    return {{"Userdata", std::move(userdata)},
            {"AccountDeletionRequested", false},
            {"GDPRDataRequested", false},
            {"GDPRejectedDate", 0}};
}

// The reference points into the record and is valid only while the record lives.
nlohmann::json& userData(nlohmann::json& record) { return record["Userdata"]; }

nlohmann::json& playersOf(nlohmann::json& record) {
    auto& players = userData(record)["GVX_Players"];
    // Anything but an object, a missing member included, is replaced by an empty object, so
    // callers can look up and erase by key without a check.
    if (!players.is_object()) players = nlohmann::json::object();
    return players;
}

// A missing balance reads as 0, but a record without "Userdata" throws, since at() adds nothing.
nlohmann::json balances(const nlohmann::json& record) {
    const auto& data = record.at("Userdata");
    return {{"GVX_Cash", data.value("GVX_Cash", std::int64_t{0})},
            {"Credits", data.value("Credits", std::int64_t{0})},
            {"Club_Value", data.value("Club_Value", std::int64_t{0})}};
}

// The balance is written only after both checks, so a refused charge leaves it as it was. With 100
// Credits, a cost of 100 leaves 0 and a cost of 101 is refused.
void charge(nlohmann::json& record, const char* balance, std::int64_t cost) {
    if (cost < 0) throw BadRequest("a cost cannot be negative");
    auto& data = userData(record);
    const std::int64_t held = data.value(balance, std::int64_t{0});
    if (held - cost < 0)
        throw Refusal(std::string("Insufficient funds: ") + balance + " " + std::to_string(held) + " is below the cost " +
                          std::to_string(cost),
                      {{"balances", balances(record)}});
    data[balance] = held - cost;
}

// A balance the record lacks counts as 0 and is created here.
void credit(nlohmann::json& record, const char* balance, std::int64_t amount) {
    auto& data = userData(record);
    data[balance] = data.value(balance, std::int64_t{0}) + amount;
}

nlohmann::json metaData(const BackendState& state, std::int64_t nowMs) {
    return {{"DailyLoginRewardsDict", nlohmann::json::object()},
            {"Version", state.config.acceptedVersions},
            {"ServerTime", nowMs},
            {"ErrorSettings",
             {{"ErrorIgnoreList", nlohmann::json::array()}, {"ErrorsReportBugModalToggleList", nlohmann::json::array()}}}};
}

nlohmann::json timerData(const BackendState& state, std::int64_t nowMs) {
    return {{"SeasonPassFinishDate", state.config.seasonFinishTime},
            {"SeasonPassEndDate", state.config.seasonEndTime},
            {"CurrentServerTime", nowMs},
            {"Maintenance", {{"Enabled", false}, {"Reason", nullptr}}}};
}

} // namespace backend

namespace backend {

void removePlayers(nlohmann::json& record, const std::vector<std::int64_t>& ids) {
    auto& players = playersOf(record);
    auto& data = userData(record);
    for (const auto id : ids) {
        // Erasing an absent key does nothing, so an unowned or repeated id causes no error.
        players.erase(std::to_string(id));
        auto& tactics = data["GVX_Tactics"];
        // Places are overwritten, not erased, because a player's index in the line-up is his
        // place.
        if (tactics.is_object() && tactics.contains("lineUp") && tactics["lineUp"].is_array())
            for (auto& place : tactics["lineUp"])
                if (place == id) place = -1;
        auto& slots = data["GVX_Training"]["TrainingSlots"];
        // The whole slot is reset, so the player's drill and its completion time go with him.
        if (slots.is_array())
            for (auto& slot : slots)
                if (slot.value("PlayerID", std::int64_t{-1}) == id) slot = emptyTrainingSlot();
    }
}

std::int64_t endOfSeasonStep(const nlohmann::json& season) {
    const auto found = season.is_object() ? season.find("packAchieved") : season.end();
    if (!season.is_object() || found == season.end() || found->is_null()) return 0;
    if (found->is_number_integer()) return found->get<std::int64_t>();
    if (found->is_string()) {
        const std::string& text = found->get_ref<const std::string&>();
        std::int64_t step = 0;
        // from_chars stops at the first character it cannot use, so the end is compared as well:
        // "3" gives 3, while "3a", "-1" and a number too large for 64 bits fall through to the
        // refusal.
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), step);
        if (text.empty()) return 0;
        if (error == std::errc() && end == text.data() + text.size() && step >= 0) return step;
    }
    // Reading such a value as 0 would make a damaged record look like one with no pack reached.
    throw Refusal("the end-of-season record holds no valid pack: " + found->dump());
}

void setEndOfSeasonStep(nlohmann::json& season, std::int64_t step) { season["packAchieved"] = std::to_string(step); }

std::int64_t finishEarlyPrice(std::int64_t endMs, std::int64_t nowMs) {
    if (endMs <= nowMs) return 0;
    const std::int64_t quarter = 15LL * 60 * 1000;
    // Adding one millisecond less than a quarter before dividing rounds up: 1 ms and 900000 ms
    // left both cost 10, 900001 ms costs 20.
    return (endMs - nowMs + quarter - 1) / quarter * 10;
}

} // namespace backend
