#pragma once
// The single record of what happened in the match being presented: the
// recorded events in recording order, the home and away counters, the
// pitch-thirds tallies and the line-up number <-> player id maps. Recording
// and counting are two steps: an event is listed as soon as it is built, so
// drawings can show it, but it changes the counters only once it leaves the
// waiting room, when a later processed state lies more than the look-ahead
// beyond the moment it was recorded (the viewer has then reached it).
// A new manager replaces the current one at every match start.
#include "match/stats/MatchEvent.h"
#include "match/stats/TeamEventData.h"
#include "match/stats/ThirdData.h"

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <set>
#include <vector>

namespace ME {
class MatchdayPlayer;
}

namespace stats {

// What the other statistics components (position, ball and touch recorders,
// heatmaps, the statistics overview, the assistant manager) do at the
// manager's life-cycle points. Each is optional; those components install
// them.
struct StatsManagerHooks {
    std::function<void()> onMatchStart;              // recorders and heatmaps start their match
    std::function<void()> onCleanupAfterManyMatches;  // between batch-simulated matches
    std::function<void()> onForceCleanup;            // release everything
    std::function<void()> refreshPlayerFilterButtons;
    // The statistics overview's player filter; none shows every player.
    std::function<bool(std::int32_t player, TeamID team)> shouldPlayerBeRendered;
};

class MatchEventManager {
public:
    using ThirdArray = std::array<float, 3>;

    // The current manager; an empty one is made when there is none.
    static MatchEventManager& Instance();
    static bool HasInstance();
    // A new manager becomes the current one and starts its match.
    static void OnMatchStart();
    static StatsManagerHooks& Hooks();

    void OnMatchFinish() {}
    void CleanupAfterManyMatches();
    // Releases everything; the next Instance() makes a new, empty manager.
    static void ForceCleanup();
    void Cleanup();

    // ---- recording ----
    void AddNewEvent(MatchEventPtr toAdd, bool alterStats);
    void AddToWaitingRoom(const MatchEventPtr& event);
    void EventWaitingRoom(float timeNow, float aheadTime);
    // Counts the waiting events of times the display has reached (a match
    // played on this device, whose display time the host knows).
    void CountReachedEvents(float displayTime);
    void AddEventStats(const MatchEvent& toAdd);
    // Set by a host that knows its display time: an event's counters change
    // only when CountReachedEvents reaches it, also for the events that
    // count themselves as they are made (passes, crosses, dribbles).
    bool countOnReach = false;
    void InsertEvent(int index, MatchEventPtr toAdd);
    void RemoveEvent(int index);
    // A rollback takes the match's future back: the events from `time` on
    // that the viewer has not been counted yet go, waiting or not.
    void RemoveUncountedEventsFrom(float time);
    MatchEventPtr GetEvent(int index) const;
    int GetLastEventIndex() const;
    MatchEventType GetTypeOfLastEvent() const;
    void AddThirdData(TeamID team, const MatchEvent& toAdd);
    const std::vector<MatchEventPtr>& AllEvents() const { return eventsInMatch; }
    std::size_t WaitingCount() const { return eventWaitingRoom.size(); }
    // Whether the waiting room has counted the event.
    bool Counted(const MatchEvent* event) const { return counted_.count(event) != 0; }

    // ---- forwarders to the team counters ----
    void SetGoalConceded(TeamID team);
    void SetSprintOccured(TeamID team, int playerSprinted);
    void SetPassFailed(TeamID team, int playerFailed);
    void SetChallengeLost(TeamID team, int playerLost);
    void OnTeamCompositionChange(TeamID team, int newPlayer);

    // ---- line-up maps ----
    void RecordLineupHomeLink();
    int ConvertLineupToPlayerID(int playerNum, TeamID team);
    int IDToLineup(TeamID team, int id) const;
    void AddPlayersNotInDataYet();

    // ---- names ----
    std::string IndexToPlayerName(TeamID team, int playerIndex) const;
    std::string GetSurname(TeamID team, int playerIndex) const;
    const ME::MatchdayPlayer* GetMatchdayPlayer(int playerID) const;

    // ---- counters ----
    TeamEventData* GetEventData(TeamID team);
    bool DidPlayerTakePartInMatch(TeamID team, int ind) const;
    int GetOwnGoalData(TeamID team, int player);
    int GetChallengesWonData(TeamID team, int player);
    int GetChallengesLostData(TeamID team, int player);
    int GetAssistsData(TeamID team, int id);
    int GetCombinedTotalForEvent(MatchEventType typeToGet, TeamID team);
    int GetPlayerData(MatchEventType typeToGet, TeamID team, int player);
    std::string GetStatsDataForButton(MatchEventType typeToGet, TeamID team, int player);
    std::vector<MatchEventPtr> GetAllEventsOfType(MatchEventType toGet) const;
    std::vector<MatchEventPtr> GetEventsOfTypeInRange(MatchEventType typeToGet, float startTime, float endTime,
                                                      TeamID team) const;
    MatchEventPtr GetClosestEventToTime(MatchEventType type, float eventTime, TeamID selectedTeam) const;

    // ---- thirds and possession ----
    ThirdArray GetPossessionData(TeamID team) const;
    ThirdArray GetPossessionTime(TeamID team, int timeForCache);
    void CachePossessionAtPoint(int time);
    std::optional<ThirdArray> GetCachedPossessionTime(TeamID team, int time) const;
    ThirdArray GetThirdData(TeamID team, MatchEventType type) const;
    void InitPossessionCacheDictionaries();

private:
    void StartMatch();
    TeamEventData* Counters(TeamID team);
    const ThirdData* PossessionThirds(TeamID team) const;
    bool IsManaged(TeamID team) const;

    std::vector<MatchEventPtr> eventsInMatch;
    std::unique_ptr<TeamEventData> homeData, awayData;
    std::map<MatchEventType, ThirdData> homeThirdData, awayThirdData;
    ThirdData homePosThirdData, awayPosThirdData;
    std::map<int, int> lineupToIDHome, lineupToIDAway, idToLineupHome, idToLineupAway;
    // In the order the events arrived: the counting order of one call is
    // free, but the walk must not depend on where the events lie in memory.
    std::vector<std::pair<MatchEventPtr, float>> eventWaitingRoom;
    // The events the waiting room has counted.
    std::set<const MatchEvent*> counted_;
    bool counting_ = false;
    std::map<int, ThirdArray> playerPos, opponentPos;
};

// Round half to even, as the statistics round their figures.
int RoundHalfEven(float value);

}  // namespace stats
