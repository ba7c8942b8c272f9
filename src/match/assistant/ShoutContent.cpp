/*
 * Turns a content into its name by using the enumeration's value as an index into a table.
 */
#include "match/assistant/ShoutContent.h"

#include <array>
#include <string_view>

std::string ShoutContentName(ShoutContent content) {
    // The order must follow the enumeration's values, from 0 to 24, so a new member needs its name
    // at its own index.
    static constexpr std::array<std::string_view, 25> names = {
        "Fitness",          "Card",
        "PassAccuracy",     "ShotAccuracy",
        "Possession",       "Rating",
        "Score",            "PerformanceDifference",
        "Area",             "ScoreHalfTime",
        "ScoreThreeQuarter", "TotalPossession",
        "AreaPossession",   "AttackersDefenders",
        "RatingComparison", "FixtureInfo",
        "Injury",           "AttackerAnalysis",
        "DefenderAnalysis", "MidfieldAnalysis",
        "FormationComparison", "FormationSuggestion",
        "PerformanceCheck", "NumberOfShots",
        "PreMatchFormationCheck",
    };
    const int value = static_cast<int>(content);
    // Checked before indexing: 25 returns "25".
    if (value < 0 || value >= static_cast<int>(names.size())) return std::to_string(value);
    return std::string(names[static_cast<std::size_t>(value)]);
}
