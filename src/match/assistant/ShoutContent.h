#pragma once
// What one shout of the assistant manager is about. The member names are
// also text: the message key of an action made from a content is the name
// exactly as written here ("PassAccuracy").
#include <string>

enum class ShoutContent : int {
    Fitness = 0,
    Card = 1,
    PassAccuracy = 2,
    ShotAccuracy = 3,
    Possession = 4,
    Rating = 5,
    Score = 6,
    PerformanceDifference = 7,
    Area = 8,
    ScoreHalfTime = 9,
    ScoreThreeQuarter = 10,
    TotalPossession = 11,
    AreaPossession = 12,
    AttackersDefenders = 13,
    RatingComparison = 14,
    FixtureInfo = 15,
    Injury = 16,
    AttackerAnalysis = 17,
    DefenderAnalysis = 18,
    MidfieldAnalysis = 19,
    FormationComparison = 20,
    FormationSuggestion = 21,
    PerformanceCheck = 22,
    NumberOfShots = 23,
    PreMatchFormationCheck = 24,
};

// The member's name; the decimal value for a value outside the enumeration.
std::string ShoutContentName(ShoutContent content);
