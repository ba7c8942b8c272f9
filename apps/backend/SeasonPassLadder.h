#pragma once
// The season pass as the backend pays it: the ladder of levels 1 to 50 with
// the XP each needs and the free and premium reward each pays (the game's
// own level table, "BattlePassJson", read at start), and the
// account's pass record ("GVX_BattlePass": "Level", "XP", "IsPremium",
// "ClaimedFree", "ClaimedPrem"). Every level reached pays its free reward,
// and its premium reward once the pass is premium, each exactly once: the
// claimed lists are the record of what was paid.
#include "RewardGrants.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <filesystem>

namespace backend {

inline constexpr std::int32_t kTopSeasonPassLevel = 50;

struct SeasonPassLevel {
    std::int32_t level = 0;
    std::int64_t xpRequired = 0;    // from the level before
    std::int64_t xpAccumulated = 0; // season XP at which it is reached
    nlohmann::json freeReward;      // a reward record ("itemID", ...), or null
    nlohmann::json premiumReward;
};

// Reads the level table: a JSON array of the levels 0 to 50 in order
// ("Level", "XPRequired", "XPAccumlated", "FreeReward", "PremiumReward").
// Throws std::runtime_error with the file and the fault.
void loadSeasonPassLadder(const std::filesystem::path& file);

// Entries 0 (the starting point) to 50, an entry's position its level.
const SeasonPassLevel& seasonPassLevel(std::int32_t level);
// The whole ladder in the client's level-table form ("FreeReward",
// "PremiumReward", "XPRequired", "XPAccumlated", "Level").
nlohmann::json seasonPassTable();

// The account's pass record, made with the new-record defaults when missing.
nlohmann::json& seasonPassOf(nlohmann::json& record);

// What a grant did to the pass: the "addedItems"."battlePass" record.
struct SeasonPassGain {
    std::int64_t xpAdded = 0;
    std::int32_t levelsGained = 0;
};

// Adds season XP, moves the level up the ladder and pays the levels reached.
SeasonPassGain addSeasonPassXp(nlohmann::json& record, std::int64_t xp, std::uint64_t seed, RewardTally& tally);
// The XP that reaches the next level; refused at the top level.
std::int64_t xpToNextLevel(nlohmann::json& record);
// Makes the pass premium and pays the premium rewards of the levels reached;
// refused when it is premium already.
void makeSeasonPassPremium(nlohmann::json& record, std::uint64_t seed, RewardTally& tally);

} // namespace backend
