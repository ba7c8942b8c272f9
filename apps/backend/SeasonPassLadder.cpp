#include "SeasonPassLadder.h"

#include "CustomerRecord.h"
#include "Endpoint.h"

#include <algorithm>
#include <vector>

namespace backend {
namespace {

using nlohmann::json;

// The pack types rewards name (Bronze 1, Silver 4, Gold 7).
json packReward(const char* tier, std::int32_t packType) {
    return {{"itemID", 2}, {"packID", tier}, {"packType", packType}};
}

json freeRewardOf(std::int32_t level) {
    if (level % 10 == 0) return packReward("silver", 4);
    if (level % 5 == 0) return packReward("bronze", 1);
    if (level % 2 == 1) return {{"itemID", 0}, {"freeCurrencyAmount", 100 + 10 * level}};
    return {{"itemID", 1}, {"premiumCurrencyAmount", 10 + level}};
}

json premiumRewardOf(std::int32_t level) {
    if (level % 10 == 0) return packReward("gold", 7);
    if (level % 5 == 0) return packReward("silver", 4);
    if (level % 3 == 0) return {{"itemID", 0}, {"freeCurrencyAmount", 250 + 10 * level}};
    return {{"itemID", 1}, {"premiumCurrencyAmount", 20 + 2 * level}};
}

std::vector<SeasonPassLevel> makeLadder() {
    std::vector<SeasonPassLevel> ladder;
    ladder.push_back({0, 0, 0, nullptr, nullptr});
    std::int64_t total = 0;
    for (std::int32_t level = 1; level <= kTopSeasonPassLevel; ++level) {
        // Level 1 is where a pass starts; each one after needs 20 XP more than the last.
        const std::int64_t required = level == 1 ? 0 : 100 + 20 * (level - 2);
        total += required;
        ladder.push_back({level, required, total, freeRewardOf(level), premiumRewardOf(level)});
    }
    return ladder;
}

const std::vector<SeasonPassLevel>& ladder() {
    static const std::vector<SeasonPassLevel> all = makeLadder();
    return all;
}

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
            if (!entry.freeReward.is_null()) grantReward(record, entry.freeReward, seed + static_cast<std::uint64_t>(l), tally);
            seasonPassOf(record)["ClaimedFree"].push_back(l);
        }
        if (premium && !holds(seasonPassOf(record)["ClaimedPrem"], l)) {
            grantReward(record, entry.premiumReward, seed + 100 + static_cast<std::uint64_t>(l), tally);
            seasonPassOf(record)["ClaimedPrem"].push_back(l);
        }
    }
}

} // namespace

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
    if (!pass["ClaimedFree"].is_array()) pass["ClaimedFree"] = json::array();
    if (!pass["ClaimedPrem"].is_array()) pass["ClaimedPrem"] = json::array();
    return pass;
}

SeasonPassGain addSeasonPassXp(json& record, std::int64_t xp, std::uint64_t seed, RewardTally& tally) {
    if (xp < 0) throw Refusal("season-pass XP cannot be taken away");
    auto& pass = seasonPassOf(record);
    const std::int64_t total = pass.value("XP", std::int64_t{0}) + xp;
    const std::int32_t before = std::clamp<std::int32_t>(pass.value("Level", 1), 1, kTopSeasonPassLevel);
    std::int32_t level = before;
    while (level < kTopSeasonPassLevel && seasonPassLevel(level + 1).xpAccumulated <= total) ++level;
    pass["XP"] = total;
    pass["Level"] = level;
    payReachedLevels(record, seed, tally);
    return {xp, level - before};
}

std::int64_t xpToNextLevel(json& record) {
    auto& pass = seasonPassOf(record);
    const std::int32_t level = pass.value("Level", 1);
    if (level >= kTopSeasonPassLevel) throw Refusal("the season pass is at its top level");
    return std::max<std::int64_t>(0, seasonPassLevel(level + 1).xpAccumulated - pass.value("XP", std::int64_t{0}));
}

void makeSeasonPassPremium(json& record, std::uint64_t seed, RewardTally& tally) {
    auto& pass = seasonPassOf(record);
    if (pass.value("IsPremium", false)) throw Refusal("the season pass is premium already");
    pass["IsPremium"] = true;
    payReachedLevels(record, seed, tally);
}

} // namespace backend
