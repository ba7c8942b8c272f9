#pragma once
// The match root: the match clock, the engine-state machine (current, next
// and previous state codes with their information), both squads and teams,
// the ball, the event queue and the persons, plus the small queries and
// clamps that the sides, the players and the presentation ask of the match.
//
// The state history, the driver and the rule processing build on these
// fields; what they need beyond them is added with them.
#include "me/flow/CapturedStateData.h"
#include "me/flow/GoalAttribution.h"
#include "me/flow/GoalBuildup.h"
#include "me/flow/GoalScoredData.h"
#include "me/flow/IClock.h"
#include "me/flow/ManualClock.h"
#include "me/flow/MatchEvent.h"
#include "me/flow/MatchEventType.h"
#include "me/flow/actions.h"
#include "me/flow/cState.h"
#include "me/flow/cStateInfo.h"
#include "me/flow/cTimeAndShot.h"
#include "me/geometry/Ref.h"
#include "me/geometry/cGoal.h"
#include "me/geometry/cSimClock.h"
#include "me/geometry/meConst.h"
#include "me/geometry/v3d.h"
#include "me/interaction/MatchInput.h"
#include "me/player/DribbleInfo.h"
#include "me/player/cAction.h"
#include "me/player/cPlan.h"
#include "me/player/cPlayResult.h"
#include "me/setup/EngineHooks.h"
#include "me/setup/MatchDebugSettings.h"
#include "me/setup/SeFixtureInfo.h"
#include "me/setup/cSquad.h"
#include "me/team/cFormationParams.h"
#include "me/team/eFormationSetPiece.h"
#include "me/wire/ReceivedStateMessage.h"
#include "me/wire/cMatchCodec.h"
#include "me/wire/squishBits.h"

#include <array>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace ME {

class cBall;
class cMatchSetup;
class cMatchStats;
class cPerson;
class cPlayerCollision;
class cPlayer;
class cSoccerEngine;
class cSquad;
class cState;
class cTactics;
class cTeam;
class cUpdater;
class cCommentary;
class cLinesman;
class cMedic;
class cMinorityReport;
class cPhysio;
class cReferee;
class InteractionPause;
class MatchInputs;
class MatchInteractions;
class MatchRollbacks;
class SeController;

class cMatch : public cMatchCodec, public cSimClock {
public:
    enum class Mode : int {
        Standalone = 0,  // simulated here
        Client = 1,      // states come from a match server
        Server = 2,      // simulated here and written out for clients
    };

    // Which state-information dictionary a lookup reads.
    enum class ESIType : int { PREVIOUS = 0, CURRENT = 1, NEXT = 2 };

    enum class eGoalBuildup : int { OPEN_PLAY = 0, CORNER = 1, PENALTY = 2 };
    struct GoalBuildup {
        eGoalBuildup buildupType = eGoalBuildup::OPEN_PLAY;
        bool positiveY = false;
    };

    using eInfoDictionaryTypes = ME::eInfoDictionaryTypes;

    // One snapshot of the sides' shape for a moment of the current state;
    // time -1 marks an empty slot waiting to be filled. The decision scores
    // of one state ask for nearly the same moment many times, so a snapshot
    // is built once and reused (see GatherMatchData).
    class cMatchGatheredTeamData;
    // One player's part of a snapshot.
    class cMatchGatheredPlayerData : public RefCounted {
    public:
        Ref<v3d> stateStartPos;
        Ref<v3d> stateIntervalPos;
        Ref<v3d> stateEndPos;
        // Distances between state-end positions by team position; 0 = not yet computed.
        std::array<float, 11> distancesToOpposition{};
        std::array<float, 11> distancesToTeammates{};
        float threat = 0.0f;
        int i = 0;
        float interval = 0.0f;
        bool usedOnce = false;

        void ResetPlayerData();
        void PopulatePlayerPositionData(cPlayer* player, float matchTime);
    };
    // One side's part of a snapshot.
    class cMatchGatheredTeamData : public RefCounted {
    public:
        cMatchGatheredTeamData* otherTeamData = nullptr;  // the same snapshot's other side; not owned
        std::vector<cPlayer*> playersMakingRuns;
        std::vector<cPlayer*> markedPlayers;
        std::vector<cPlayer*> playersInSpace;
        int playersNearBall = 0;
        int playersAheadOfBall = 0;
        float formationAccuracy = 0.0f;
        float offsideLineDistance = 0.0f;
        float closestTeammateAtInterval = 0.0f;
        cPlayer* closestPlayerToPoB = nullptr;
        float closestOppositionAtInterval = 0.0f;
        float closestMidfielderDistanceToPoB = 0.0f;
        cPlayer* closestMidfielderToPoB = nullptr;
        // By quick team position; made on the first gathering and reused.
        std::vector<Ref<cMatchGatheredPlayerData>> playerData;
        bool createdPlayerArray = false;
        int i = 0;
        int j = 0;

        void ResetTeamData(cTeam* team);
        void PopulatePlayerPositions(cTeam* team, float matchTime);
        void PopulatePlayerDistances(cMatch* match, cTeam* team);
    };
    class cMatchGatheredData : public RefCounted {
    public:
        float time = DATA_GATHER_IS_EMPTY;
        Ref<cMatchGatheredTeamData> homeData = makeRef<cMatchGatheredTeamData>();
        Ref<cMatchGatheredTeamData> awayData = makeRef<cMatchGatheredTeamData>();
        Ref<v3d> ballStartPos;
        Ref<v3d> ballIntervalPos;
        Ref<v3d> ballEndPos;
        float interval = 0.0f;
        cTeam* attackingTeam = nullptr;  // not owned

        cMatchGatheredTeamData* GetTeamData(TeamID team) const;
        cMatchGatheredTeamData* GetOppositionData(TeamID team) const;
        void PopulateMatchData(cMatch* match, float matchTime);
    };

    // One step of the tutorial set-up script: a command word, a number or a point.
    using TutStep = std::variant<std::string, int, Ref<v3d>>;

    static constexpr float DATA_MINIMUM_INTERVAL = 0.5f;
    static constexpr float DATA_TRIM_TIME = 60.0f;
    static constexpr float DATA_GATHER_IS_EMPTY = -1.0f;
    static constexpr int GATHERED_DATA_SLOTS = 20;
    static constexpr float DRIBBLE_DIST_LIMIT = 4.0f;
    static constexpr float PASS_DIST_LIMIT = 6.0f;
    static constexpr float FIRST_PASS_DIST_LIMIT = 5.0f;

    // The simulation time (`simTime`) against which every relative query is
    // made is the base class cSimClock's.
    // The match being simulated on this thread; set by the initialisation,
    // cleared when that match goes.
    static thread_local cMatch* instance;

    Mode matchMode = Mode::Standalone;
    std::unique_ptr<cUpdater> updater;  // the time-ordered event queue
    // Every pitch person, in the order they were made. Not owned: the teams
    // own the players and the match's fields own the officials.
    std::vector<cPerson*> persons;
    // The goal frames runs are kept out of: [0] at -x, [1] at +x.
    std::array<cGoal, 2> goals;
    std::map<TeamID, std::unique_ptr<cTeam>> teams;
    std::unique_ptr<cBall> ball;  // made by the match's initialisation
    std::unique_ptr<cPlayerCollision> playerCollision;  // contact book-keeping of the players

    // ---- set-up ----
    cSoccerEngine* soccerEngine = nullptr;  // not owned
    cMatchSetup* matchSetup = nullptr;      // the engine root's; not owned
    Ref<SeFixtureInfo::SeFixtureInfoData> fixtureInfo;
    // The scene controller whose settings the match reads: the client's own,
    // or the detached default one of the server role. Not owned.
    SeController* seController = nullptr;
    cMatchStats* matchStats = nullptr;  // the engine root's; not owned
    std::map<TeamID, std::unique_ptr<cSquad>> squads;
    TeamID managedTeam = TeamID::HOME;
    TeamID kickoffTeam = TeamID::HOME;
    bool forceSub = false;
    bool replay = false;

    // ---- the engine-state machine ----
    float time = 0.0f;       // start of the current state
    float clockTime = 0.0f;  // start of the current state for the period rules
    int currentPeriod = 0;   // 0 first half, 1 second, 2 and 3 extra time, 4 shoot-out
    bool halfStart = true;
    std::int32_t engineState = 101;
    Ref<cStateInfo> engineStateInfo;
    TeamID teamInPlay = TeamID::HOME;
    std::int32_t playerOnBall = 0;
    cPlayer* playerWithBall = nullptr;  // not owned
    bool currentlyPlayerWithBall = false;
    actions action = static_cast<actions>(0);
    float nextStateTime = 0.0f;
    std::int32_t nextEngineState = 111;
    Ref<cStateInfo> nextEngineStateInfo;
    TeamID nextTeamInPlay = TeamID::UNDEFINED;
    std::int32_t nextPlayerOnBall = 0;
    std::int32_t prevEngineState = 0;
    Ref<cStateInfo> prevEngineStateInfo;
    std::int32_t prevPlayerOnBall = 0;
    TeamID prevTeamInPlay = TeamID::HOME;
    actions prevAction = static_cast<actions>(0);
    float prevStateTime = 0.0f;
    // Scratch copies of the player decisions.
    actions prevActionTemp = static_cast<actions>(0);
    std::int32_t prevEngineStateTemp = 0;
    Ref<cStateInfo> engineStateInfoTemp;
    Ref<v3d> prevBallPos;
    Ref<v3d> lastHoldPos;
    int homeScore = 0;
    int awayScore = 0;
    float liveMatchTime = 0.0f;
    // The saved state the match is loaded at, and the saved states in time order.
    Ref<cState> currentState;
    std::vector<Ref<cState>> stateHistory;
    TeamID attackersID = TeamID::UNDEFINED;
    cTeam* attackers = nullptr;  // not owned
    cTeam* defenders = nullptr;  // not owned
    bool teamIntentsCalculated = false;
    bool fiftyFiftyState = false;

    // ---- set-piece watches of the presentation ----
    Ref<v3d> matchEventPosition;
    float timeAfterGoalKick = 0.0f;
    float timeAfterFreeKick = 0.0f;
    float timeAfterPenaltyKick = 0.0f;
    bool freeKickStarted = false;
    bool penaltyStarted = false;
    // Developer goal counters, [0] home, [1] away.
    std::array<int, 2> debugPensOT{};
    std::array<int, 2> debugOwnGoals{};
    bool RealtimePeriodPassed = false;
    // The real time the states a rollback dropped were made at, in order,
    // and the real-time grace as it stood when the rollback came: the
    // states made again read real time as they first did (see
    // noteRealtimeGrace in cMatchDriver.cpp).
    std::vector<std::pair<float, RealtimeGraceNote>> graceReplay;
    RealtimeGraceNote graceAtRollback;
    void noteRealtimeGrace(RealtimeGraceNote& note, std::optional<RealtimeCountdown::ReadingAs>& reading);
    void restoreRealtimeGrace(const RealtimeGraceNote& note);

    // ---- gathered-data cache ----
    std::vector<Ref<cMatchGatheredData>> gatheredData;
    bool populatedGatheredData = false;
    int dataEntryIndex = 0;
    int emptyDataEntries = 0;
    bool foundValidData = false;
    Ref<cMatchGatheredData> currentGatheredData;

    // ---- the tutorial match ----
    std::vector<int> tutPlayers{3, 6, 10, 1};
    std::vector<TutStep> tutTestSetup = defaultTutTestSetup();
    int tutTestSetupIdx = 0;
    Ref<v3d> tutDribbleTarget = makeRef<v3d>(-20.0f, 19.0f, 0.0f);

    cMatch();
    ~cMatch();
    cMatch(const cMatch&) = delete;
    cMatch& operator=(const cMatch&) = delete;

    // ---- initialisation ----
    // Server role: the match is built from the given record.
    void init(cMatchSetup* setup, const SeFixtureInfo& fixture, cSoccerEngine* engine);
    // Client role: the record is the scene controller's, unless one was stored.
    void init(cMatchSetup* setup, cSoccerEngine* engine);

    // A side's tactics in force now: a copy of its line-up and its instructions;
    // unless asked to leave them out, a pending change replaces them and the
    // snapshot is marked pending.
    Ref<cTactics> getTeamTactics(TeamID team, bool ignorePending);
    cTeam* team(TeamID id) const;
    cSquad* squad(TeamID id) const;
    // Decides once per state which side attacks: in a contested ball the side
    // the ball ends the state attacking, else the first side of the argument,
    // the team in play and the next team in play; HOME when none is a side.
    void CalculateAttackers(TeamID teamInPlay_);

    // ---- state predicates ----
    bool IsBallActive() const;
    // True when the state blocks tactics changes.
    static bool isTacticsAllowed(int engineState);
    static bool isSubState(int engineState);
    bool IsCutsceneState() const;
    // The scene controller whose settings the queries read: the client's
    // own, the server role's detached one, or a controller's defaults.
    const SeController& sceneController() const;
    bool IsFastForwarding() const;
    bool subAllowed() const;
    bool IsLongDurationState() const;
    bool CanPauseForTactics() const;
    bool IsInteractiveHighlight(float time) const;
    bool newPOB() const;
    bool IsBotMatch() const;
    bool NoPlanHappening() const;

    // ---- set-piece watches ----
    bool IsCorner();
    bool IsThrowIn();
    bool IsGoalkick(float deltaTime);
    bool IsFreeKick(float deltaTime);
    bool IsPenalty(float deltaTime);
    bool IsKickOff();
    bool IsGoal();
    void SetMatchEventPos(ESIType esiType, const std::string& esiName);
    void SetMatchEventPos(int esiType, const std::string& esiName);

    // ---- pitch answers ----
    TeamID whoseGoal(int boundary) const;
    static std::string getCorner(v3d* pos);
    static Ref<v3d> clampToPitch(v3d* pos, float delta);
    static Ref<v3d> clampInsideWalls(v3d* pos, float delta);
    Ref<v3d> clampToPenaltyArea(v3d* point, float delta, int goalDirection) const;
    static Ref<v3d> clampVecToPitch(v3d* start, v3d* end, float delta);

    // ---- both sides ----
    // Each side's nearest player to the point: [0] the nearer (HOME on a tie).
    std::array<cPlayer*, 2> findNearestPlayer(v3d* point, float time);
    float formationsToStandstill(const std::vector<int>* playersToIgnore, float randDist);
    void adjustRunSpeeds(float timeTaken);
    void UpdateAllPlayerAnimations(float time);
    bool allPlayersOffPitch() const;
    void debugGoal(TeamID homeAway, int goalType);
    void setController(SeController* c) { seController = c; }

    // ---- gathered data and goal build-up ----
    Ref<cMatchGatheredData> GetGatheredDataAtTime(float time);
    void CheckGatheredDataIsPopulated();
    cMatchGatheredData* CurrentGatheredData() const { return currentGatheredData.get(); }
    GoalBuildup GetGoalBuildupType(float startTime, float endTime) const;

    // ---- tutorial helpers ----
    // The script the match starts with: the ball and three players of the managed side.
    static std::vector<TutStep> defaultTutTestSetup();
    Ref<v3d> GetInteractionTarget() const;
    int GetTutPlayerNum(int num) const;
    TutStep TutRead();
    void TutResetSetup(cTeam* team);
    void TutTestSetup();
    void TutorialAddPlayer(cPlayer* player, v3d* pos);
    void tutorialHideUnusedPlayers();
    void tutorialHideTeamPlayers(cTeam* team);
    bool WasFirstPassCloseEnough(v3d* endPosition) const;
    bool WasResultCloseEnoughToDribbleMarker(v3d* endPosition) const;
    bool WasSwipeResultCloseEnoughToPassMarker(v3d* endPosition) const;

private:
    // Shared by both initialisations once the record is known.
    void initShared(cMatchSetup* setup, cSoccerEngine* engine);
    void initFirstState();
    cStateInfo* infoOf(ESIType esiType) const;

public:
    // ---- Match root: history, rollback, driver, live updates ----------------
    //
    // A match is simulated as a chain of engine states. Each state is saved
    // into the history with the generator's seed, so that loading a state
    // and preparing the one after it draws the same numbers again: a
    // rollback re-simulates identically until an input changes a decision.

    using GoalScoredData = ME::GoalScoredData;
    using cTimeAndShot = ME::cTimeAndShot;
    using squishBits = ME::squishBits;
    using CapturedStateData = ME::CapturedStateData;
    using CapturedRunData = ME::CapturedRunData;
    using CapturedDecisionData = ME::CapturedDecisionData;
    using GradientColour = ME::GradientColour;
    using Bytes = cMatchCodec::Bytes;

    enum class eHighlightType : int { MinorityReport = 0, Interactive = 1, Realtime = 2, Replay = 3 };

    // Seconds of simulation generated ahead of the viewer.
    static constexpr float AHEAD_TIME = 60.0f;
    static constexpr float AHEAD_TIME_QUICK_PLAY = 10.0f;
    static constexpr float AHEAD_TIME_INPUT = 60.0f;
    // Values of highlightState.
    static constexpr int NORMAL_PLAY = 0;
    static constexpr int IN_HIGHLIGHT = 1;
    static constexpr int IN_REPLAY = 2;
    // Byte positions in a state message.
    static constexpr int BYTES_BEFORE_NEXTSTATETIME = 4;
    static constexpr int BYTES_BEFORE_STATE_COUNT = 8;
    static constexpr int BYTES_BEFORE_TIMELINE_ID = 10;
    static constexpr int BYTES_BEFORE_ENGINESTATE = 22;
    static constexpr std::uint32_t squishOverflowBits = 4294901760u;
    static constexpr bool BUILD_HUFFMAN = false;
    static constexpr int HUFFMAN_TIME = 179;
    // Flag bits of a state message header beyond squishBits: the period of
    // an extra-time half or the shoot-out (2 to 4), 0 otherwise.
    static constexpr std::uint16_t HEADER_PERIOD_SHIFT = 4;
    static constexpr std::uint16_t HEADER_PERIOD_MASK = 0x70;

    // Client: received state messages ready to apply, and newly received
    // ones still to be ordered; each with its header read at intake.
    std::deque<ReceivedStateMessage> serverStates;
    std::deque<ReceivedStateMessage> freshServerStates;
    float serverTime = 0.0f;
    float serverTimePrediction = 0.0f;
    float serverNetworkTimestamp = 0.0f;
    int serverTimelineID = 0;
    // Server: written state messages waiting to be sent, and their states.
    std::deque<Bytes> matchStateList;
    std::deque<Ref<cState>> matchStateOriginalList;
    Bytes playerAnimationBytes;
    std::array<int, 256> huffCount{};
    bool debugShootoutTriggered = false;
    std::array<int, 2> shootoutGoals{0, 0};
    int freeKickSidekick = -1;
    int afterGoalmouthDeadball = 0;
    bool afterDirectFreekick = false;
    bool debugFreeKick = false;
    bool debugSpot = false;
    TeamID debugSpotHomeAway = TeamID::UNDEFINED;
    bool rollback = false;              // a rollback is requested
    float tutorialRollbackTime = 0.0f;  // above 0: the next frame rolls back to it
    bool loadAllStates = false;
    bool slaveUpdated = true;
    bool clientJoiningLate = true;
    // Developer counters per side (home, away).
    std::array<int, 2> debugPens{}, debugThrows{}, debugCatches{}, debugSaves{},
        debugPost{}, debugCepts{}, debugFouls{}, debugOffsides{};
    int newestTimelineID = 0;
    int timelineID = 0;
    int stateCount = 0;
    std::string debugSelectedAction;
    float aheadTime = AHEAD_TIME;
    bool masterStateReady = false;
    std::unique_ptr<cCommentary> commentary;
    bool commentaryEnabled = false;
    std::unique_ptr<cMinorityReport> minorityReport;
    std::unique_ptr<MatchInteractions> interactions;
    std::unique_ptr<MatchInputs> inputs;
    std::unique_ptr<MatchRollbacks> rollbacks;
    float timeTaken = 0.0f;
    int highlightState = NORMAL_PLAY;
    eHighlightType highlightType = eHighlightType::Realtime;
    meConst::Tactics::eRequestType tacticsChangeSuggested = meConst::Tactics::eRequestType::None;
    float speedUpFactor = 1.0f;
    std::vector<float> ballTime;
    bool halfTimeRun = true;
    bool shootoutComing = false;
    float kickTime = 0.0f;
    std::unique_ptr<cReferee> referee;
    std::array<std::unique_ptr<cLinesman>, 2> linesmen;
    std::unique_ptr<cPhysio> physio;
    std::unique_ptr<cMedic> medics;
    Ref<cPlan> plan;
    Ref<cPlan> planPrev;
    int planIndex = 0;
    int domBarCounter = 0;
    int finished = 0;
    int liveMatchStateCount = -1;
    int historyLength = 0;
    std::vector<Ref<cState>> stateHistoryCache;
    int stateHistoryCacheIndex = 0;
    int stateHistoryCacheLength = 300;
    MatchEvent lastEvent = MatchEvent::NONE;
    MatchEvent currentEvent = MatchEvent::MULTIPLAYER_INTRO;
    MatchEvent nextEvent = MatchEvent::MULTIPLAYER_INTRO;
    int penaltyGoalDirection = 0;
    std::vector<Ref<GoalScoredData>> goalsScored;  // in order of scoring
    cAction::Type stateType = cAction::Type::NONE;
    Ref<MatchInput> stateInput;
    std::vector<MatchDebugSettings::pitchDebugPoint> debugPoints;
    std::vector<std::string> debugLogs;
    int liveStateIndex = 0;
    // One row per period: clock start, clock end, simulation start,
    // simulation end, ended mark (0 while running).
    std::array<std::array<float, 5>, 5> periods{};
    bool quitGen = false;
    bool DebugTacticsChange = false;
    bool ArialChallengeFlag = false;
    int ArialChallenger1 = -1;
    int ArialChallenger2 = -1;
    Ref<v3d> ArialChallengePosition;
    TeamID Challenger1Team = TeamID::HOME;
    TeamID Challenger2Team = TeamID::HOME;
    bool ClearanceFlag = false;
    bool ScoopFlag = true;
    CapturedStateData capturedStateData;
    float captureStartTime = 0.0f;
    float captureEndTime = 0.0f;
    Ref<v3d> capturedPos;
    int ballPointIndex = 0;
    bool tutPause = false;
    bool tutorialChain = false;
    MatchEventType tutorialEventType = MatchEventType::None;
    bool tutorialStart = false;
    bool tutDribbled = false;
    float tutDribbleStartTime = 0.0f;
    // Real seconds for the end-of-period countdown. Live play injects the
    // platform's clock; without one the match keeps its own ManualClock, so a
    // headless run never depends on the wall clock.
    IClock* realtimeClock = nullptr;
    // The networking library's synchronised clock (online client); the frame
    // step reads it only while a server time stamp is pending.
    IClock* networkClock = nullptr;

    // ---- construction and initialisation ----
    // (init, initShared and initFirstState are the match root's own; they are
    // defined with the history in cMatchInit.cpp.)
    // The match server's engine root calls this on its match: the match is
    // simulated here and every finished state is written for the clients.
    void setServerMode() { matchMode = Mode::Server; }
    // The online client's engine root calls this on its match before the
    // initialisation: its states come from the match server.
    void setClientMode() { matchMode = Mode::Client; }
    // The hooks of the engine root the match belongs to; the headless ones
    // before the initialisation.
    const EngineHooks& hooks() const;
    void SetRealtimeClock(IClock* clock) { realtimeClock = clock ? clock : &ownClock_; }

    // ---- accessors ----
    int NewestTimelineID() const { return newestTimelineID; }
    float TimeOnClock() const { return clockTime; }
    TeamID oppositionTeam() const { return managedTeam == TeamID::HOME ? TeamID::AWAY : TeamID::HOME; }
    int LiveStateIndex() const { return liveStateIndex; }
    float getNextStateTime() const { return nextStateTime; }
    bool isTacticsChangeSuggested() const {
        return tacticsChangeSuggested != meConst::Tactics::eRequestType::None;
    }
    void clearSuggestedTacticsChange() { tacticsChangeSuggested = meConst::Tactics::eRequestType::None; }
    void enableCommentary(bool enable) { commentaryEnabled = enable; }
    // The live state index plus n, capped at the last history index.
    int GetFutureLiveStateIndex(int n) const;
    void initEngineStats() { homeScore = awayScore = 0; }
    // Every player turns his relative runs for [time, nextTime] into the
    // absolute runs that are shown and sent.
    void runToNewRun(float time, float nextTime);

    // ---- state history, save, load and rollback ----
    Ref<cState> saveState();
    void loadState(cState* state);
    void setSeed(int seed);
    void prepareNextState();
    void freeOneState();
    bool loadStateFromHistory(float time);
    bool stateLoaded(const cState* state) const;
    bool stateLoadedForTime(float time) const;
    cState* findStateInHistory(float time) const;
    int findStateIndexInHistory(float time) const;
    void chopHistory(float time, float error);
    void ClearFutureStates(float cutOffTime);
    void RollBackStates(float time);
    void CheckForRollback();
    static Ref<cStateInfo> engineStateInfoSerialize(cStateInfo* info);
    static Ref<cStateInfo> engineStateInfoDeserialize(cStateInfo* info);
    void initStateHistoryCache();
    Ref<cState> getDefaultState();
    // Developer checks; they only reach the debug break hook.
    Ref<cState> debugSaveState();
    void writeStateFields(cState* s);
    void compareState(cState* state);
    void testHistory();
    void debugTestIntercept();
    void checkHistoryLength();
    void debugCheckRunIntegrity();
    float debugPlayerPos(TeamID team);

    // ---- driver ----
    // The per-frame entry: the time the viewer should be shown.
    float update(float time, float dt);
    float newGenerateStatesToTime(float time);
    // Run by the match event: generates one state; the match time minus the
    // previous state's start.
    float generateState();
    // Run by the match event on a client: applies one received state.
    Ref<cState> GetServerState();
    void SquishValidStates(float matchTime);
    float checkHighlightTime(float time, bool markAsShown);
    float checkInteractionTime(float time, bool markAsShown);
    void removeOldSections(float time);
    // Drops what the persons, the ball and the match recorded for a rollback
    // to before the time: no rollback goes back that far.
    void forgetRollbackRecordsBefore(float time);
    // Lets go of the side and official records of the states that end before
    // the time (see cState::dropRecords): no rollback goes back that far, so
    // none of them is loaded again.
    void dropRecordsOfStatesBefore(float time);
    float SyncDeltaTimeWithServer(float clientTime, float dt);
    void UpdateStateEvents(float time);
    void setMinorityReport(float start, float end, MatchEventType type);
    void checkMinorityReport();
    void checkForPendingPause();
    bool HaveGeneratedStatesArrived(InteractionPause* pause) const;

    // ---- state handling (the rule states, the sides' handlers) ----
    void runState();

    // ---- live updates ----
    void doLiveUpdates(int index);
    // A goal state's attribution: as the live update recorded it once it
    // has taken the state in, else as it will record it (the ball at the
    // state's time; a scorer of neither side replaced by the credited
    // side's last player on the pitch). Errors as the live update's.
    GoalAttribution goalAttribution(const cState& goal) const;

    // ---- state messages ----
    // Server: writes the engine objects as they stand as one message and
    // queues it with its state. The state must be the loaded one (the
    // objects stand as that state left them); any other is refused with
    // std::logic_error and nothing is written.
    void squishMatchState(cState* state);
    // Server: writes the loaded state's message as squishMatchState does but
    // keeps it with the state (its `message`) instead of queueing it, and
    // queues a message so kept. Generation writes each state's message as
    // soon as the state is made, so that what it holds never depends on how
    // far generation has got when it is sent.
    void writeStateMessage(cState* state);
    // How far before a state the run sections and the flight pieces a
    // message sends may reach, and how far behind the viewer's time (a
    // server's: generation's less the time it runs ahead) runs and flight
    // are dropped. A rollback comes back at most the time generation runs
    // ahead, so what it made generation drop in the abandoned future lies
    // before what the messages of the states simulated again send.
    static constexpr float RUN_HISTORY_SENT = 60.0f;
    static constexpr float FLIGHT_HISTORY_SENT = 60.0f;
    static constexpr float SERVER_SECTIONS_KEPT = 60.0f;
    // How far behind the viewer's time a server keeps what the persons and
    // the ball record for a rollback.
    static constexpr float ROLLBACK_RECORDS_KEPT = 10.0f;
    void queueWrittenMessage(cState* state);
    // Client: decodes a message into the match: a queued one with the header
    // read at intake, or bytes whose header is read here.
    void unsquishMatchState(cMatch* match, const ReceivedStateMessage& message);
    void unsquishMatchState(cMatch* match, const Bytes& block);
    // Reads the header of a received message once and queues the message in
    // state-count order; a message shorter than its header is dropped with
    // an error line.
    void InsertNewlyReceivedState(Bytes block);
    void InjectServerStates(float targetTime);
    // Queues a message to be applied; the message before it is made to end
    // where this one starts, never later (in its header).
    void ValidateServerState(ReceivedStateMessage message);
    // The header's flag field (state message bytes 20-21): the squishBits,
    // and the period of an extra-time half or the shoot-out in
    // HEADER_PERIOD_MASK. A reader of an older message, which has only bit
    // 1, gets periods 0 and 1 as before.
    std::uint16_t squishHeaderFlags() const;
    void unsquishHeaderFlags(std::uint16_t flags);
    static int periodFromHeaderFlags(std::uint16_t flags);

    // State message
    //
    // The match statistics' bookkeeping of received states (the app's
    // statistics recorder). A client match is given one before it decodes;
    // without it a decode fails loudly before reading anything.
    class StatChangeRecorder {
    public:
        virtual ~StatChangeRecorder() = default;
        virtual void ProcessStatChanges(cState* state) = 0;
    };
    StatChangeRecorder* statRecorder = nullptr;  // not owned
    // An animation goes into the message of the loaded state when it has
    // not been sent and time - 0.01 < its time <= nextStateTime.
    bool IsAnimationValidToSquish(const cPlayerAnimation* animation) const;
    // Side blocks, byte blocks of their own beside the state messages. Each
    // writer appends one entry to the list it is given (the sender adds the
    // entry count) and marks the record sent. Each reader checks the whole
    // block before it changes anything and refuses a bad one with
    // StateFormatError.
    void SquishInteractionChain(class InteractionChain* chain, Bytes& out);
    void SquishInteractionPause(InteractionPause* pause, Bytes& out);
    void SquishInteractionPhase(class InteractionPhase* phase, Bytes& out);
    void SquishInteractionPauseResult(class MatchPauseResult* result, Bytes& out);
    void SquishGoalScoredData(GoalScoredData* goal, Bytes& out);
    void SquishDebugPoint(const MatchDebugSettings::pitchDebugPoint& point, Bytes& out);
    void SquishDebugLine(v3d* start, v3d* end, const std::array<float, 4>& color, Bytes& out);
    // Fills playerAnimationBytes with the on-pitch players that have
    // animations (side, number, how many) and the count; true for at least one.
    bool HasPlayerAnimationsToBroadcast(float matchTime);
    void UnsquishInteractionChains(MatchInteractions* interactions, const Bytes& block);
    void UnsquishInteractionPauses(MatchInteractions* interactions, const Bytes& block);
    void UnsquishInteractionPhases(MatchInteractions* interactions, const Bytes& block);
    void UnsquishInteractionPauseResult(MatchInteractions* interactions, const Bytes& block);
    void UnsquishGoalScoredData(const Bytes& block);
    void UnsquishMinorityReport(cMatch* match, const Bytes& block);
    void UnsquishAnimations(const Bytes& block);
    void UnsquishDebugPoints(const Bytes& block);
    void UnsquishDebugLines(const Bytes& block);
    void UnsquishDebugLogs(const Bytes& block);

    // Rules of play ------------------------------------------------------------
    //
    // Periods and the match clock, results and tie rules, tactics access,
    // the whistle at the end of a period, tactics stops at dead balls, and
    // the match's own handlers for goals, restarts and loose balls. Each
    // handler returns the next state as a play result; none means it set the
    // next-state fields itself.

    // ---- periods, match clock, results ----
    void markCurrentPeriodAsEnded(float t);
    // Ends the current period at t and starts the next one (the shoot-out
    // with the flag); registers the period's timing event.
    void endCurrentPeriod(float t, bool shootout);
    // Match-clock seconds (5400 is 90:00) of a simulation time. The clock
    // runs on into stoppage time and shows the next period's start in a break.
    float simTimeToMatchTime(float t) const;
    // "tied" (bool), "winner" (team, -1 when tied), "extra" ("awayGoals" or "").
    static Ref<cStateInfo> scoresTied(int home, int away, bool isLeg2, int leg1Home, int leg1Away);
    // "ends" (bool), "reason" ("", "notEndHalf", "et" or "pens") and
    // "tiedResult" (the tie rules' dictionary; empty in periods 0 and 2).
    Ref<cStateInfo> gameEndsInThisHalf() const;
    // "long", "direct", "indirect" or "wide".
    static std::string getFreeKickType(v3d* pos, cPlayer* player, int direction);
    float getReplayStartTime() const;
    // Next-state time of the latest goal in the history, or -1.
    float getReplayEndTime() const;
    Ref<cTactics> getTeamTacticsAtTime(TeamID team, float t);
    // Team -1 stands for the managed team.
    cSquad::cChanges setTeamTactics(cTactics* tactics, TeamID team);
    cSquad::cChanges testTeamTactics(cTactics* tactics, TeamID team);
    void clearPendingTactics(TeamID team);
    void ResetModdedPlayerAttributes();
    void ResetModdedTacticOptions();
    // None (and an error logged) for a missing or empty list.
    static cPlayerState* GetPlayerFromStateByIndex(const std::vector<Ref<cPlayerState>>* list, int playerNum);

    // ---- gathered data ----
    // The snapshot of the sides for a moment of the current state, filled
    // on first use and reused for later asks within half a second.
    Ref<cMatchGatheredData> GatherMatchData(float matchTime);

    // ---- state handling ----
    bool goodTimeToBlowWhistle();
    void triggerPeriodEndState();
    Ref<cPlayResult> processEndOfHalf();
    void triggerInstructionState();
    bool IsGoingToBeAGoal() const;
    bool WereWeRecentlyInInteraction() const;
    bool ValidStateToEndPeriod();
    bool HasBallSwitchedToDefendingTeamInTheirHalf();
    bool ballOutOfPlay() const;
    bool endOfHalf() const;
    bool subAllowed(int state) const;
    bool tutorialRunning() const;
    bool DoesKeeperHaveBall() const;

    // ---- out of play, goals and loose balls ----
    Ref<cPlayResult> processOutOfPlay();
    Ref<cPlayResult> processFreeBall();
    Ref<cPlayResult> processSlidingTackle();
    Ref<cPlayResult> processHittingPost();
    Ref<cPlayResult> debugStandstill();

    // The end-of-period analytics event has gone out for the period, so a
    // re-simulated period end does not send it again.
    std::array<bool, 5> periodEndLogged{};

    // Shoot-out and tutorial ---------------------------------------------------
    //
    // The penalty shoot-out runs as engine states 600 to 607, one stage of one
    // kick per state; its information ("type" "shootout") travels from step
    // to step as a new copy each time, so that a saved state keeps the tally
    // it was saved with. The kicking order travels as an integer array of two
    // sides under "order", the goals (indexed like the order) under "goals",
    // and the kicks under "timeAndShot" as a nested dictionary of kick
    // records ("time", "goal", "teamID") in kick order.

    // The scene's shoot-out board; the scene sets it, the server has none.
    class IPenaltyBoard {
    public:
        virtual ~IPenaltyBoard() = default;
        virtual bool init() const = 0;  // shown and filled
        virtual void Vexo22_InitPenaltyParent(int homeScore, int awayScore, const std::string& homeTeamName,
                                              const std::string& awayTeamName, int homeTeamID, int awayTeamID) = 0;
        // A kick mark; a repeat of the side's last taker is ignored.
        virtual void SetPenTaken(TeamID side, bool scored, int taker) = 0;
        virtual void Close() = 0;
    };
    IPenaltyBoard* penaltyBoard = nullptr;  // not owned

    // Completed rounds, whose kick is current (order[leg]) and goals by order.
    struct ShootoutTally {
        int rounds = 0;
        int leg = 0;
        std::array<int, 2> goals{0, 0};
    };
    // The end rule after the current kick: the winner's index into the
    // order, or -1; moves the tally on to the next kick.
    static int decideShootout(ShootoutTally& tally);
    // Once "rounds" exceeds "maxShots", every kick of order["toss"] misses.
    static bool shootoutForcedMiss(int rounds, int maxShots, int leg, int toss);
    // The penalty-taking rank of kick count: takers start again from the
    // best after as many kicks as the smaller side has players on the pitch.
    static int shootoutTakerRank(int count, int playersOnPitch);
    // The kicks and the order recorded in shoot-out information; a missing
    // list is empty. Malformed ones throw std::invalid_argument.
    static std::vector<cTimeAndShot> getTimeAndShot(const cStateInfo* info);
    static std::array<TeamID, 2> getShootoutOrder(const cStateInfo* info);

    bool shootoutRunning() const;
    int getShootoutTakerNum(cTeam* team, int count) const;
    // Player number to waiting place, in the side's player order, for the
    // side's players on the pitch not yet moved in this step.
    std::vector<std::pair<int, Ref<v3d>>> getShootoutPositions(int goalDirection, TeamID homeAway) const;
    // The run-up start of a spot kick; stores the taker's spot-kick foot.
    Ref<v3d> getKickerPos(v3d* vKickPos, int goalDirection, cPlayer* player, float maxRunLength);
    // One shoot-out state; sets the next-state fields.
    void processShootout();

    // One tutorial state (700 to 799).
    Ref<cPlayResult> processTutorialPassShoot();

    // ---- dribbles ----
    // The dribble the user steers, if any (named with a trailing underscore
    // so that the type keeps its name inside the match).
    DribbleInfo DribbleInfo_;
    // ---- team shape: the formation request of the state and its restart ----
    cFormationParams formationParams;
    eFormationSetPiece currentSetPiece = eFormationSetPiece::NONE;
    // ---- developer views: the ball's trail and a player's run (defined in cMatchCapture.cpp) ----
    Vector3 ballVerticalOffset{0.0f, 0.11f, 0.0f};  // the trail is drawn this far above the ball
    // The ball's path from the viewing time + backTime to the viewing time +
    // aheadTime into capturedStateData's ball points, in scene space: the
    // ball at the window's end, then at every 0.1 s from there back to its
    // start; at most 27 points.
    void CaptureStateData(cBall* ball, float backTime, float aheadTime);
    // Eleven scene points of the player's run over the current state, with a
    // one-colour (cyan) trail; nothing calls it.
    void CaptureStateData(cPlayer* playerRef);

    // ---- the developers' debug lines ----
    // Lines queued for the scene to draw: the interception query's test runs
    // when asked for, and the lines a server sends. A client's frame draws
    // them (into the thread's DebugLineRecorder) and empties the queue.
    std::vector<MatchDebugSettings::pitchDebugLine> debugLines;
    // Each queued line drawn for 10 s from the viewing time, then the queue emptied.
    void DrawQueuedDebugLines(float viewTime);

    // ---- state messages written from saved records (speed) ----
    // Server: queues the message of a saved state without loading it, byte
    // for byte the one that loading the state and writing it would give (the
    // engine objects are left as they stand). False, with nothing written,
    // when the record lacks something a load needs; the caller then loads it.
    bool squishSavedMatchState(cState* state);
    // The header's flag field for these values (what squishHeaderFlags gives
    // for the match's own).
    static std::uint16_t headerFlagsOf(int period, TeamID teamInPlay, TeamID nextTeamInPlay, TeamID prevTeamInPlay);

    // ---- rollback: the simulation time before each event time ----
    // A match event leaves the simulation time as the events before it left
    // it, and the state it makes is loaded at that time (the players' start
    // vectors are read there). A rollback puts it back as it stood before
    // anything at its time happened; recorded, and dropped, with the persons'
    // ends.
    struct SimTimeBefore {
        float eventTime = 0.0f;
        float simTime = 0.0f;
    };
    std::deque<SimTimeBefore> simTimesBefore;
    // ---- rollback: the gathered snapshots ----
    // A snapshot serves the asks of later states too, so the cache is part of
    // what a state simulated again reads. A snapshot is never refilled in
    // place: a slot gets a new one, and the one it held is kept here with the
    // simulation time it went at, for a rollback to put back the cache as it
    // stood before its time.
    struct ReplacedGatheredData {
        float time = 0.0f;
        std::size_t slot = 0;
        Ref<cMatchGatheredData> was;
    };
    std::deque<ReplacedGatheredData> replacedGatheredData;
    // The slot's snapshot becomes the given one (a new one), the old one noted.
    void replaceGatheredData(std::size_t slot, Ref<cMatchGatheredData> with);
    // Puts back what went from the time on, newest first.
    void rollBackGatheredData(float t);
    // Forgets what went before the time, as far as no rollback reaches.
    void forgetReplacedGatheredData(float before);

protected:
    // What the state reader needs of the match.
    cPlayer* findPlayerByNumber(TeamID side, std::int32_t playerNum) override;
    void addPlayerAnimation(cPlayer* player, cPlayerAnimation* animation) override;

private:
    ManualClock ownClock_;

    // The decode of both unsquishMatchState forms; without a header it is
    // read from the bytes.
    void decodeStateMessage(cMatch* match, const StateMessageHeader* header, std::span<const std::uint8_t> bytes);

    // The match root's part of construction and destruction (called by the
    // constructor and the destructor).
    void constructMatchRoot();
    void destroyMatchRoot();
    void buildPeriods();
    // Step 12 of the initialisation: the players to their kick-off places.
    void playersToKickOffPositions();
    // The state release: the relative runs of a freed state go back to the pool.
    static void releaseStateVectors(cState* state);
    // Whether this is a two-player online match.
    bool isMultiplayerMatch() const;
    void generationLiveUpdates(float t);
    void freeOldStates(float limit);
};

}  // namespace ME
