#pragma once
// The statistics of one match: per side the score, possession, pass, shot and
// corner counts, cards, scorers, injuries, substitutions, shoot-out score and
// per-player figures; the recent possession spells for the domination bar;
// and the timing events of the match clock. Every time stored here is in
// whole seconds of the match clock (5400 is 90:00) unless stated.
// The members that read the match (its clock, the goal counters) are defined
// in flow/cSetupInMatch.cpp.
#include "me/geometry/Ref.h"
#include "me/geometry/meConst.h"
#include "me/geometry/v3d.h"
#include "me/setup/SeFixtureInfo.h"
#include "me/setup/cDomination.h"
#include "me/setup/cInjuries.h"

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace ME {

class cSoccerEngine;

// One goal entry of a side's scorers.
struct cScorerInfo {
    float time = 0.0f;  // match-clock seconds, whole
    int goalType = 0;   // 4 is an own goal
    int assister = 0;   // player number of the assisting team-mate, 0 for none
    int scorerID = 0;   // player number

    cScorerInfo(float time_, int goalType_, int assister_, int scorerID_)
        : time(time_), goalType(goalType_), assister(assister_), scorerID(scorerID_) {}
};

// One substitution.
struct cSubStats {
    float time = 0.0f;  // match-clock seconds, whole
    int playerOn = 0;   // player numbers
    int playerOff = 0;

    cSubStats(float time_, int playerOn_, int playerOff_) : time(time_), playerOn(playerOn_), playerOff(playerOff_) {}
};

// One player's figures. The engine changes assists, passes, successfulPasses,
// shots, shotsOnTarget, yellowCards, redCards, fitness, performance,
// goalsScored, ownGoals, intercepts and tackles; the rest keep their initial
// values.
struct cPlayerStats {
    int assists = 0;
    int passes = 0;
    int successfulPasses = 0;
    int shots = 0;
    int shotsOnTarget = 0;
    int yellowCards = 0;
    int redCards = 0;
    float fitness = 100.0f;
    float performance = -1.0f;
    float distanceRun = 0.0f;
    int finalThirdPasses = 0;
    int throughBalls = 0;
    int longBalls = 0;
    int crosses = 0;
    int touches = 0;
    int goalsScored = 0;
    int penalties = 0;
    int shotsInBox = 0;
    int shotsOutsideBox = 0;
    int freekicks = 0;
    int expectedGoals = 0;
    int expectedAssists = 0;
    int keyPasses = 0;
    int chancesCreated = 0;
    int offsides = 0;
    int dribbles = 0;
    int tackles = 0;
    int intercepts = 0;
    int fouls = 0;
    int blocks = 0;
    int fouled = 0;
    int aerialDuels = 0;
    int aerialDuelSuccess = 0;
    int interceptions = 0;
    int ownGoals = 0;
    int defensiveErrors = 0;
    int clearances = 0;
    int saves = 0;
    int oneOnOnes = 0;
    int crossesCaught = 0;
    int punches = 0;
    int distribution = 0;
    int cleanSheets = 0;
    int penaltiesSaved = 0;
};

// One side's statistics. The side counters are unsigned 8-bit, as readers
// and stored results expect.
struct cTeamStats {
    // Arrays indexed by player number have room for numbers 0 to 18.
    static constexpr int NUMBER_SLOTS = 19;
    // Player statistics exist for numbers 1 to 16; entry 0 stays empty.
    static constexpr int PLAYER_STATS_SIZE = 17;

    std::uint8_t score = 0;
    std::uint8_t pass = 0;
    std::uint8_t cpass = 0;  // completed passes
    std::uint8_t shot = 0;
    std::uint8_t shotot = 0;  // shots on target
    std::uint8_t shotBlocked = 0;
    std::uint8_t touch = 0;
    float poss = 0.0f;      // possession share, 0 to 2 (the two sides add up to 2)
    float realPoss = 0.0f;  // accumulated time on the ball
    std::vector<int> scorerIDs;  // in order of their first goal
    std::array<std::optional<std::vector<cScorerInfo>>, NUMBER_SLOTS> scorerInfo;
    std::uint8_t corner = 0;
    std::uint8_t yc = 0;
    std::uint8_t rc = 0;
    std::vector<int> ycIDs;
    std::array<std::optional<std::vector<float>>, NUMBER_SLOTS> ycInfo;  // card times
    std::vector<int> rcIDs;
    std::array<float, NUMBER_SLOTS> rcInfo{};  // red-card time
    std::vector<int> injIDs;
    std::array<std::optional<std::vector<cInjInfo>>, NUMBER_SLOTS> injInfo;
    std::vector<cSubStats> sub;
    std::uint8_t shootout = 0;  // shoot-out goals
    std::optional<std::vector<int>> playerStatsIDs;  // never created by the engine
    std::array<std::optional<cPlayerStats>, PLAYER_STATS_SIZE> playerStats;
    // Kept at their initial values by the engine.
    int expectedGoals = 0;
    int offsides = 0;
    int aerialDuelSuccess = 0;
    int fouls = 0;
    float distanceRun = 0.0f;
    std::array<int, 3> areasOfPlay{};
    std::vector<Ref<v3d>> shotPositions;
    std::array<int, 6> areasOfAttack{};
};

class cMatchStats {
public:
    // Timing event types.
    static constexpr int TIMING_FIRST_KICK_OFF = 1;
    static constexpr int TIMING_SECOND_HALF = 2;
    static constexpr int TIMING_MATCH_END = 3;
    static constexpr int TIMING_EXTRA_TIME_SECOND_HALF = 4;
    static constexpr int TIMING_SHOOTOUT = 5;
    static constexpr int TIMING_PERIOD_5 = 6;
    static constexpr int GOAL_TYPE_OWN_GOAL = 4;
    // The previous action of a goal that was a shot.
    static constexpr int ACTION_SHOOT = 6;
    // Goals and cards in the second half's added time are recorded at 90:00.
    static constexpr float FULL_TIME_CLOCK = 5400.0f;
    static constexpr std::size_t MAX_DOMINATION = 15;

    cSoccerEngine* soccerEngine = nullptr;  // not owned
    // The engine match record's fixture; none until given (server) or built
    // on the first initPlayerStats.
    Ref<SeFixtureInfo::SeFixtureInfoData> fixtureInfo;
    bool hasChanges = false;  // set by every register operation; readers clear it
    float time = 0.0f;
    std::vector<cDomination> domination;  // oldest first
    std::map<float, int> timingEvents;    // match-clock time -> type, one per type
    bool timingEventsChanged = false;
    std::map<TeamID, cTeamStats> teams;

    cMatchStats() = default;
    explicit cMatchStats(SeFixtureInfo::SeFixtureInfoData* fixtureInfo_) : fixtureInfo(fixtureInfo_) {}
    virtual ~cMatchStats() = default;
    cMatchStats(const cMatchStats&) = delete;
    cMatchStats& operator=(const cMatchStats&) = delete;

    void init(cSoccerEngine* soccerEngine_);
    void initPlayerStats(cTeamStats& teamStats);
    static cPlayerStats createPlayerStatsEntry() { return cPlayerStats(); }

    // Engine clock time (simulation seconds) to match-clock seconds; with
    // FTclamp the second half's added time stops at 90:00.
    float toClockTime(float time, bool FTclamp) const;

    void registerTimingEvent(float time, int type);
    void updatePossession(TeamID side, float timeOnBall);
    void updateFitness(TeamID side, int playerNum, float fitness);
    void updatePerf(TeamID side, int playerNum, float perf);
    void updateShootout(const std::array<TeamID, 2>& order, const std::array<int, 2>& score);

    void registerGoal(TeamID credited, TeamID scorerSide, int playerNum, int goalType, float time, TeamID assistSide,
                      int assistNum, int prevAction);
    // type is one of "pass", "cpass", "shot", "shotot", "shotBlocked",
    // "corner", "inter", "tackle", "wtackle"; others count for nothing.
    void registerEvent(TeamID side, int playerNum, const std::string& type);
    void registerInjury(TeamID side, int playerNum, int injuryId, int length, float time);
    // cardType "yc" or "rc".
    void registerCard(TeamID side, int playerNum, const std::string& cardType, float time);
    void registerSub(TeamID side, int playerOn, int playerOff, float time);

    cTeamStats& team(TeamID side);

protected:
    // What the statistics ask of the match root: its clock, its current
    // period and its developer goal counters. Overridable so that the
    // bookkeeping can be driven on its own.
    virtual float matchClockTime(float time) const;
    virtual int matchPeriod() const;
    virtual void countMatchGoal(TeamID side, int goalType);

private:
    cPlayerStats& playerStatsOf(cTeamStats& stats, int playerNum) const;
};

}  // namespace ME
