/*
 * Builds one player's record from a full list of counters and adds up records that carry the same
 * player id.
 */
#include "match/stats/StatsFromMatch.h"

namespace stats {

// Nearly all arguments are integers taken by position, so two swapped ones still compile;
// TeamEventData::GetStatsFromMatch() has to keep exactly this order. distanceDribbled is passed
// before goalsConceded but initialised last, because members are initialised in the order they are
// declared.
StatsFromMatch::StatsFromMatch(int playerID_, int goalsScored_, int tacklesMade_, int passesMade_, int passesRecived_,
                               int crosses_, int intercepts_, int assists_, int shotsOnGoal_, int ownGoals_,
                               int clearances_, int challengesWon_, int challengesLost_, int smothers_,
                               int failedPasses_, int penaltiesTaken_, int penaltiesFaced_, int redCards_,
                               int yellowCards_, int warnings_, int injuries_, int injured_, int foulsWon_,
                               int foulsConceded_, int sprints_, int dribbleCount_, float distanceDribbled_,
                               int goalsConceded_)
    : playerID(playerID_), goalsScored(goalsScored_), tacklesMade(tacklesMade_), passesMade(passesMade_),
      passesRecived(passesRecived_), crosses(crosses_), intercepts(intercepts_), assists(assists_),
      shotsOnGoal(shotsOnGoal_), ownGoals(ownGoals_), clearances(clearances_), challengesWon(challengesWon_),
      challengesLost(challengesLost_), smothers(smothers_), failedPasses(failedPasses_),
      penaltiesTaken(penaltiesTaken_), penaltiesFaced(penaltiesFaced_), redCards(redCards_),
      yellowCards(yellowCards_), warnings(warnings_), injuries(injuries_), injured(injured_), foulsWon(foulsWon_),
      foulsConceded(foulsConceded_), sprints(sprints_), dribbleCount(dribbleCount_), goalsConceded(goalsConceded_),
      distanceDribbled(distanceDribbled_) {}

// The id test comes before the first addition, so a foreign record cannot be half merged. Matching
// records add up field by field: 2 goals merged with 1 give 3. A counter added to the class needs
// its own line here, or merging would silently keep only this record's value.
void StatsFromMatch::MergeWithOtherStats(const StatsFromMatch& o) {
    if (o.playerID != playerID) return;
    goalsScored += o.goalsScored;
    tacklesMade += o.tacklesMade;
    passesMade += o.passesMade;
    passesRecived += o.passesRecived;
    crosses += o.crosses;
    intercepts += o.intercepts;
    assists += o.assists;
    shotsOnGoal += o.shotsOnGoal;
    ownGoals += o.ownGoals;
    clearances += o.clearances;
    challengesWon += o.challengesWon;
    challengesLost += o.challengesLost;
    smothers += o.smothers;
    failedPasses += o.failedPasses;
    penaltiesTaken += o.penaltiesTaken;
    penaltiesFaced += o.penaltiesFaced;
    redCards += o.redCards;
    yellowCards += o.yellowCards;
    warnings += o.warnings;
    injuries += o.injuries;
    // Raised through SetPlayerInjuredSomeone(), so it counts injuries this player caused, while
    // injuries counts those recorded with him as the player on the ball.
    injured += o.injured;
    foulsWon += o.foulsWon;
    foulsConceded += o.foulsConceded;
    sprints += o.sprints;
    dribbleCount += o.dribbleCount;
    goalsConceded += o.goalsConceded;
    distanceDribbled += o.distanceDribbled;
}

}  // namespace stats
