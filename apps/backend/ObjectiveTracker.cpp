#include "ObjectiveTracker.h"

#include "CustomerRecord.h"

#include <algorithm>
#include <array>
#include <string>

namespace backend {
namespace {

using nlohmann::json;

constexpr std::int64_t kDayMs = 24LL * 3600 * 1000;

// What a match brings towards an objective.
enum class Counts { Played, Won, Goals, CleanSheets };

// One list of the account document: its member, its objective type and
// claim category (daily 0, seasonal 1, account 2) and its reply member in
// the match-ready data.
struct List {
    const char* member;
    std::int32_t type;
    const char* matchReadyMember;
};
constexpr List kDaily{"ObjcetivesDaily", 0, "updatedDailyObjectiveData"};
constexpr List kSeason{"ObjectivesSeasonal", 1, "updatedSeasonObjectiveData"};
constexpr List kAccount{"ObjectivesAccount", 2, "updatedAccountObjectiveData"};

struct Entry {
    std::int32_t id;
    const List* list;
    const char* name;        // translation key of the title
    const char* description; // translation key of the task
    Counts counts;
    std::int64_t target;
    const char* reward; // the reward object as JSON text
};

const std::array<Entry, 7>& table() {
    static const std::array<Entry, 7> entries{{
        {101, &kDaily, "gvx-objective-play", "gvx-objective-play-today", Counts::Played, 3,
         R"({"itemID":0,"freeCurrencyAmount":100})"},
        {102, &kDaily, "gvx-objective-win", "gvx-objective-win-today", Counts::Won, 2,
         R"({"itemID":1,"premiumCurrencyAmount":5})"},
        {103, &kDaily, "gvx-objective-goals", "gvx-objective-goals-today", Counts::Goals, 5,
         R"({"itemID":0,"freeCurrencyAmount":150})"},
        {201, &kSeason, "gvx-objective-win", "gvx-objective-win-season", Counts::Won, 10,
         R"({"itemID":2,"packType":2,"packID":"silver"})"},
        {202, &kSeason, "gvx-objective-clean-sheets", "gvx-objective-clean-sheets-season", Counts::CleanSheets, 5,
         R"({"itemID":1,"premiumCurrencyAmount":10})"},
        {301, &kAccount, "gvx-objective-play", "gvx-objective-play-club", Counts::Played, 50,
         R"({"itemID":2,"packType":3,"packID":"gold"})"},
        {302, &kAccount, "gvx-objective-goals", "gvx-objective-goals-club", Counts::Goals, 100,
         R"({"itemID":1,"premiumCurrencyAmount":25})"},
    }};
    return entries;
}

const Entry* entryOf(const json& objective) {
    if (!objective.is_object() || !objective.contains("ID") || !objective["ID"].is_number_integer()) return nullptr;
    const auto id = objective["ID"].get<std::int64_t>();
    for (const auto& e : table())
        if (e.id == id) return &e;
    return nullptr;
}

json fresh(const Entry& e) {
    return {{"ID", e.id},
            {"Type", e.list->type},
            {"Name", e.name},
            {"Description", e.description},
            {"RewardType", ""},
            {"Value", json::array({e.target, nullptr, nullptr})},
            {"complete", false},
            {"claimed", false},
            {"ProgressValue", 0},
            {"Category", e.list->type},
            {"Reward", json::parse(e.reward)}};
}

json& listOf(json& record, const List& list) {
    auto& held = userData(record)[list.member];
    if (!held.is_array()) held = json::array();
    return held;
}

// Each of the table's objectives of this list set afresh: replaced where
// the list holds it, appended where it does not.
void setAfresh(json& record, const List& list) {
    auto& held = listOf(record, list);
    for (const auto& e : table()) {
        if (e.list != &list) continue;
        auto found = std::find_if(held.begin(), held.end(), [&](const json& o) { return entryOf(o) == &e; });
        if (found != held.end())
            *found = fresh(e);
        else
            held.push_back(fresh(e));
    }
}

std::int64_t dayOf(std::int64_t nowMs) { return nowMs / kDayMs; }

} // namespace

bool renewObjectives(json& record, std::int64_t nowMs) {
    if (!record.is_object() || !record.contains("Userdata") || !record["Userdata"].is_object()) return false;
    const std::int64_t today = dayOf(nowMs);
    const auto kept = record.find(kObjectivesDay);
    if (kept == record.end() || !kept->is_number_integer()) {
        // First seen (a new account, or one an earlier backend made): each
        // list gets the table's objectives it does not hold yet.
        for (const List* list : {&kDaily, &kSeason, &kAccount}) {
            auto& held = listOf(record, *list);
            for (const auto& e : table()) {
                if (e.list != list) continue;
                if (std::none_of(held.begin(), held.end(), [&](const json& o) { return entryOf(o) == &e; }))
                    held.push_back(fresh(e));
            }
        }
        record[kObjectivesDay] = today;
        return true;
    }
    if (kept->get<std::int64_t>() == today) return false;
    // A new day: the daily objectives the list holds start again.
    for (auto& objective : listOf(record, kDaily))
        if (const Entry* e = entryOf(objective)) objective = fresh(*e);
    record[kObjectivesDay] = today;
    return true;
}

void restartSeasonObjectives(json& record) { setAfresh(record, kSeason); }

json countMatchForObjectives(json& record, std::int64_t goalsFor, std::int64_t goalsAgainst) {
    json moved = json::object();
    for (const List* list : {&kDaily, &kSeason, &kAccount}) {
        for (auto& objective : listOf(record, *list)) {
            const Entry* e = entryOf(objective);
            if (!e || objective.value("complete", false)) continue;
            const std::int64_t step = e->counts == Counts::Played        ? 1
                                      : e->counts == Counts::Won         ? (goalsFor > goalsAgainst ? 1 : 0)
                                      : e->counts == Counts::Goals       ? goalsFor
                                      : /* Counts::CleanSheets */ (goalsAgainst == 0 ? 1 : 0);
            if (step == 0) continue;
            const std::int64_t progress = std::min(e->target, objective.value("ProgressValue", std::int64_t{0}) + step);
            objective["ProgressValue"] = progress;
            objective["complete"] = progress >= e->target;
            moved[list->matchReadyMember].push_back(objective);
        }
    }
    // Kept until the match-ready data hands them over: a later match's
    // state of an objective replaces an earlier one's.
    auto& kept = record[kLastMatchObjectives];
    if (!kept.is_object()) kept = json::object();
    for (const auto& [member, objectives] : moved.items()) {
        auto& held = kept[member];
        if (!held.is_array()) held = json::array();
        for (const auto& objective : objectives) {
            auto same = std::find_if(held.begin(), held.end(), [&](const json& o) { return o.value("ID", -1) == objective.value("ID", -1); });
            if (same != held.end())
                *same = objective;
            else
                held.push_back(objective);
        }
    }
    return moved;
}

} // namespace backend
