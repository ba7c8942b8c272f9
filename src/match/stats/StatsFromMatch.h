#pragma once
// One player's counters of one match, keyed by his player id: what the team
// counters hand the season statistics store at the end of a match.
#include <cstdint>

namespace stats {

class StatsFromMatch {
public:
    int playerID = 0;
    int goalsScored = 0, tacklesMade = 0, passesMade = 0, passesRecived = 0, crosses = 0, intercepts = 0,
        assists = 0, shotsOnGoal = 0, ownGoals = 0, clearances = 0, challengesWon = 0, challengesLost = 0,
        smothers = 0, failedPasses = 0, penaltiesTaken = 0, penaltiesFaced = 0, redCards = 0, yellowCards = 0,
        warnings = 0, injuries = 0, injured = 0, foulsWon = 0, foulsConceded = 0, sprints = 0, dribbleCount = 0,
        goalsConceded = 0;
    float distanceDribbled = 0.0f;

    explicit StatsFromMatch(int playerID_) : playerID(playerID_) {}
    StatsFromMatch(int playerID, int goalsScored, int tacklesMade, int passesMade, int passesRecived, int crosses,
                   int intercepts, int assists, int shotsOnGoal, int ownGoals, int clearances, int challengesWon,
                   int challengesLost, int smothers, int failedPasses, int penaltiesTaken, int penaltiesFaced,
                   int redCards, int yellowCards, int warnings, int injuries, int injured, int foulsWon,
                   int foulsConceded, int sprints, int dribbleCount, float distanceDribbled, int goalsConceded);
    // Adds every counter of a record of the same player; another player's
    // record changes nothing.
    void MergeWithOtherStats(const StatsFromMatch& other);
};

}  // namespace stats
