/*
 * Keeps the season-pass ladder in one static list and pays its rewards into an account's record.
 * Adding XP or turning premium first updates the stored pass, then runs the same payout, which
 * walks from level 1 to the stored level and pays what the claimed lists do not show yet. The
 * ladder has to be loaded first, since reading it while empty throws.
 */
#include "SeasonPassLadder.h"

#include "CustomerRecord.h"
#include "Endpoint.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>
#include <vector>

namespace backend {
namespace {

using nlohmann::json;

std::vector<SeasonPassLevel>& ladderStore() {
    static std::vector<SeasonPassLevel> all;
    return all;
}

const std::vector<SeasonPassLevel>& ladder() {
    if (ladderStore().empty()) throw std::runtime_error("the season-pass table has not been read");
    return ladderStore();
}

// Compares as JSON numbers, so a level read back as an unsigned number still matches; anything but
// a list holds nothing.
bool holds(const json& list, std::int32_t level) {
    return list.is_array() && std::find(list.begin(), list.end(), json(level)) != list.end();
}

// Pays what the levels 1 to the pass's level owe, each side once.
void payReachedLevels(json& record, std::uint64_t seed, RewardTally& tally) {
    auto& pass = seasonPassOf(record);
    const auto level = std::clamp<std::int32_t>(pass.value("Level", 1), 1, kTopSeasonPassLevel);
    const bool premium = pass.value("IsPremium", false);
    for (std::int32_t l = 1; l <= level; ++l) {
        const auto& entry = seasonPassLevel(l);
        if (!holds(pass["ClaimedFree"], l)) {
            // Free rewards use seed + 1 to seed + 50 and premium ones seed + 101 to seed + 150, so
            // no two payouts of one call share a seed.
            if (!entry.freeReward.is_null()) grantReward(record, entry.freeReward, seed + static_cast<std::uint64_t>(l), tally);
            // A level without a free reward is marked as claimed too.
            seasonPassOf(record)["ClaimedFree"].push_back(l);
        }
        if (premium && !holds(seasonPassOf(record)["ClaimedPrem"], l)) {
            grantReward(record, entry.premiumReward, seed + 100 + static_cast<std::uint64_t>(l), tally);
            seasonPassOf(record)["ClaimedPrem"].push_back(l);
        }
    }
}

} // namespace

void loadSeasonPassLadder(const std::filesystem::path& file) {
    std::ifstream in(file);
    const json table = json::parse(in, nullptr, false);
    if (!in || !table.is_array() || table.size() != static_cast<std::size_t>(kTopSeasonPassLevel) + 1)
        throw std::runtime_error("the season-pass table " + file.string() + " is not a list of the levels 0 to 50");
    std::vector<SeasonPassLevel> levels;
    for (std::size_t i = 0; i < table.size(); ++i) {
        const json& entry = table[i];
        // Lookups go by position, so entry i must be level i; a missing "Level" reads as -1 and
        // matches no position.
        if (!entry.is_object() || entry.value("Level", -1) != static_cast<int>(i))
            throw std::runtime_error("the season-pass table " + file.string() + " lists level " + std::to_string(i) + " out of order");
        levels.push_back({static_cast<std::int32_t>(i), entry.value("XPRequired", std::int64_t{0}),
                          entry.value("XPAccumlated", std::int64_t{0}), entry.value("FreeReward", json()),
                          entry.value("PremiumReward", json())});
    }
    // Replaced only once the whole table has passed, so a failed load leaves the earlier ladder in
    // place.
    ladderStore() = std::move(levels);
}

// Clamps instead of failing: 51 gives level 50, -3 gives level 0.
const SeasonPassLevel& seasonPassLevel(std::int32_t level) {
    return ladder().at(static_cast<std::size_t>(std::clamp<std::int32_t>(level, 0, kTopSeasonPassLevel)));
}

json seasonPassTable() {
    json table = json::array();
    for (const auto& entry : ladder())
        table.push_back({{"Level", entry.level},
                         {"XPRequired", entry.xpRequired},
                         {"XPAccumlated", entry.xpAccumulated},
                         {"FreeReward", entry.freeReward},
                         {"PremiumReward", entry.premiumReward}});
    return table;
}

json& seasonPassOf(json& record) {
    auto& pass = userData(record)["GVX_BattlePass"];
    if (!pass.is_object()) pass = json::object();
    if (!pass.contains("Level")) pass["Level"] = 1;
    if (!pass.contains("XP")) pass["XP"] = 0;
    if (!pass.contains("IsPremium")) pass["IsPremium"] = false;
    // Indexing a missing member creates it as null, so this one test covers both a missing list
    // and a value of the wrong type.
    if (!pass["ClaimedFree"].is_array()) pass["ClaimedFree"] = json::array();
    if (!pass["ClaimedPrem"].is_array()) pass["ClaimedPrem"] = json::array();
    return pass;
}

SeasonPassGain addSeasonPassXp(json& record, std::int64_t xp, std::uint64_t seed, RewardTally& tally) {
    if (xp < 0) throw Refusal("season-pass XP cannot be taken away");
    auto& pass = seasonPassOf(record);
    const std::int64_t total = pass.value("XP", std::int64_t{0}) + xp;
    const std::int32_t before = std::clamp<std::int32_t>(pass.value("Level", 1), 1, kTopSeasonPassLevel);
    // If levels 2, 3 and 4 are reached at 100, 250 and 450 XP, a total of 300 moves level 1 to 3.
    // Past the top level XP still adds up.
    std::int32_t level = before;
    while (level < kTopSeasonPassLevel && seasonPassLevel(level + 1).xpAccumulated <= total) ++level;
    pass["XP"] = total;
    pass["Level"] = level;
    // Has to follow the new level, which the payout reads from the record.
    payReachedLevels(record, seed, tally);
    return {xp, level - before};
}

std::int64_t xpToNextLevel(json& record) {
    auto& pass = seasonPassOf(record);
    const std::int32_t level = pass.value("Level", 1);
    // Without this refusal the clamped lookup would answer with the top level's own threshold.
    if (level >= kTopSeasonPassLevel) throw Refusal("the season pass is at its top level");
    return std::max<std::int64_t>(0, seasonPassLevel(level + 1).xpAccumulated - pass.value("XP", std::int64_t{0}));
}

void makeSeasonPassPremium(json& record, std::uint64_t seed, RewardTally& tally) {
    auto& pass = seasonPassOf(record);
    if (pass.value("IsPremium", false)) throw Refusal("the season pass is premium already");
    // Set before the payout, which reads the flag to decide whether premium rewards are due.
    pass["IsPremium"] = true;
    payReachedLevels(record, seed, tally);
}

} // namespace backend
