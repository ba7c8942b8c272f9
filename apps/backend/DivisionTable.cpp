/*
 * Keeps one division table for the whole program, filled by loadDivisionTable and read through
 * divisionTable and divisionCount. The load must come first: until then the stored value is null
 * and both readers throw.
 */
#include "DivisionTable.h"

#include <fstream>
#include <stdexcept>
#include <string>

namespace backend {
namespace {

using nlohmann::json;

json& tableStore() {
    static json table;
    return table;
}

const json& table() {
    if (tableStore().is_null()) throw std::runtime_error("the division table has not been read");
    return tableStore();
}

// Only a JSON integer passes: 10.0 or "10" is an error, and where puts the file and entry into the
// message.
std::int64_t figure(const json& entry, const char* key, const std::string& where) {
    const auto found = entry.find(key);
    if (found == entry.end() || !found->is_number_integer())
        throw std::runtime_error(where + " has no whole number \"" + key + "\"");
    return found->get<std::int64_t>();
}

} // namespace

void loadDivisionTable(const std::filesystem::path& file) {
    std::ifstream in(file);
    // With exceptions off, bad JSON yields a discarded value, which fails the is_object test
    // below.
    const json read = json::parse(in, nullptr, false);
    const std::string name = "the division table " + file.string();
    if (!in || !read.is_object() || !read.contains("DivisionData") || !read["DivisionData"].is_array() ||
        read["DivisionData"].empty())
        throw std::runtime_error(name + " is not a \"DivisionData\" list of divisions");
    json divisions = json::array();
    const json& list = read["DivisionData"];
    for (std::size_t i = 0; i < list.size(); ++i) {
        const std::string where = name + ": entry " + std::to_string(i);
        if (!list[i].is_object()) throw std::runtime_error(where + " is not a division");
        const auto id = figure(list[i], "DivisionID", where);
        const auto mid = figure(list[i], "MidTableCriteria", where);
        const auto promo = figure(list[i], "PromoCriteria", where);
        const auto champion = figure(list[i], "ChampionCriteria", where);
        // Ids must match the list order, so an id can serve as an index and the last one is
        // divisionCount() - 1.
        if (id != static_cast<std::int64_t>(i)) throw std::runtime_error(where + " has the id " + std::to_string(id) + ", not " + std::to_string(i));
        if (mid < 0 || mid > promo || promo > champion || champion <= 0)
            throw std::runtime_error(where + " needs 0 <= mid-table <= promotion <= title points and a title line above 0");
        // Only the four checked figures are copied, so other members of the file do not reach the
        // client.
        divisions.push_back(
            {{"DivisionID", id}, {"MidTableCriteria", mid}, {"PromoCriteria", promo}, {"ChampionCriteria", champion}});
    }
    // Stored only once every entry has passed; a failed load leaves the earlier table in place.
    tableStore() = {{"DivisionData", std::move(divisions)}};
}

const nlohmann::json& divisionTable() { return table(); }

std::int32_t divisionCount() { return static_cast<std::int32_t>(table()["DivisionData"].size()); }

} // namespace backend
