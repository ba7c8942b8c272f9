#pragma once
// One side's match statistics: counters per line-up number, filled one
// recorded event at a time when the event manager counts it, and the figures
// the statistics overview, the season statistics store and the assistant
// manager read from them.
#include "match/stats/MatchEvent.h"
#include "match/stats/StatsForMenuDisplay.h"
#include "match/stats/StatsFromMatch.h"

#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace stats {

class TeamEventData {
public:
    using Counter = std::shared_ptr<std::map<int, int>>;

    TeamID team = TeamID::UNDEFINED;
    Counter goalsScored, tacklesMade, passesMade, passesRecived, crosses, intercepts, assists, shotsOnGoal,
        ownGoals, clearances, challengesWon, challengesLost, smothers, failedPasses, penaltiesTaken,
        penaltiesFaced, redCards, yellowCards, warnings, injuries, injured, foulsWon, foulsConceded, sprints,
        dribbleCount, shotsOnTarget, shotsOffTarget, shotsBlocked, goalsConceded;
    std::map<int, float> distanceDribbled;
    std::vector<int> TeamPlayers;
    std::map<int, bool> tookPartInMatch;

    // Registers the players the running match's side has on the pitch.
    explicit TeamEventData(TeamID team);

    const std::vector<int>& GetTeamPlayers() const { return TeamPlayers; }
    void AddNewPlayer(int id);
    bool doesIdExist(int id) const;
    void ParseEventData(const MatchEvent& matchEvent);

    void AddSprint(int id);
    void AddChallengeLost(int playerId);
    void SetPassFailed(int player);
    void AddPenaltyFaced(int id);
    void SetFoulWon(int id);
    void SetPlayerInjuredSomeone(int id);
    void SetGoalConceded(int num);
    void SetTookPartInMatch(int id);
    void SetFoulLost(int id, IncidentType ie);
    bool DidPlayerTakePartInMatch(int ind) const;

    // Adding queries: an unknown player is registered first.
    int GetPassesMade(int player);
    int GetPassesFailed(int player);
    int GetPassesRecived(int player);
    float GetDribbleDistance(int player);
    int GetCrosses(int player);
    int GetIntercepts(int player);
    int GetAssists(int player);
    int GetShots(int player);
    int GetOwnGoals(int player);
    int GetChallengesWon(int player);
    int GetChallengesLost(int player);
    int GetClearances(int player);
    int GetSmothers(int player);
    int GetTotalTackles(int player);
    int GetPassesAttempted(int player);

    // Plain queries: 0 for an unknown player, nothing added.
    int GetShotsOnTarget(int player) const;
    int GetShotsOffTarget(int player) const;
    int GetShotsBlocked(int player) const;
    int GetGoalsScored(int player) const;
    int GetTacklesMade(int player) const;
    int GetYellowCards(int player) const;
    int GetWarnings(int player) const;
    int GetRedCards(int player) const;
    int GetSprints(int player) const;
    int GetGoalsConceded(int player) const;
    int GetFoulsConceded(int player) const;

    int GetTotalOfType(MatchEventType toGet) const;
    std::vector<StatsFromMatch> GetStatsFromMatch(TeamID team) const;

    // The match clock the viewer has reached (12000 with no presenter).
    static float DisplayedMatchTime();
    static float toClockTime(float time, bool FTclamp);
    static bool DoWeCareAboutTime();

    std::vector<StatsForMenuDisplay> GetStatsForPasses(TeamID team) const;
    std::vector<StatsForMenuDisplay> GetStatsForTackles(TeamID team) const;
    std::vector<StatsForMenuDisplay> GetStatsForDribbles(TeamID team) const;
    // The distance covered per player comes from the position recorder.
    StatsForMenuDisplay GetStatsForDistance(TeamID team, const std::function<float(TeamID, int)>& distanceMoved) const;
    StatsForMenuDisplay GetStatsForShots(TeamID team) const;

    void ClearLists();
    void Cleanup();

private:
    std::vector<Counter*> IntCounters();
    std::vector<const Counter*> IntCounters() const;
};

}  // namespace stats
