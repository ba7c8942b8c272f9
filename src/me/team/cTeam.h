#pragma once
// One side of a simulated match.
//
// The match owns both sides; each side owns every player created from its
// fixture team record (`playerCache`) and knows, per engine state, who is on
// the pitch by player number (`players`) and by team position (`teamPos`).
// For every state that the match does not process itself, the match asks both
// sides, home first, to run their part (`runState`); the side's handler writes
// the match's next engine state.
//
// The player maps iterate in insertion order, and `players`/`teamPos` are
// rebuilt in ascending player number every state: every per-state loop, and
// every random draw inside one, follows that order.
#include "me/flow/cSoccerEngine.h"
#include "me/geometry/Ref.h"
#include "me/geometry/meConst.h"
#include "me/geometry/v3d.h"
#include "me/player/cSpaceBallResult.h"
#include "me/setup/FormationData.h"
#include "me/setup/cFormationConstants.h"
#include "me/setup/cMatchSetup.h"
#include "me/setup/SeFixtureInfo.h"
#include "me/setup/cSpaceballConfig.h"
#include "me/setup/cSquad.h"
#include "me/team/LongBallEvaluation.h"
#include "me/team/cClosestPlayer.h"
#include "me/team/cDeadballPlayerNum.h"
#include "me/team/cFormation.h"
#include "me/team/cInterception.h"
#include "me/team/cInterceptors.h"
#include "me/team/cNearest.h"
#include "me/team/cOrderedMap.h"
#include "me/team/cTeamState.h"
#include "me/team/cTeamposInfo.h"

#include <array>
#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace ME {

class cSoccerEngine;
class cMatch;
class cPlayer;
class cPlayResult;
class cSquad;
class cTactics;
class cInstructions;
class cStateInfo;
class cControlInfo;
class cDecisionData;
class cPlan;
struct SampleArray;
class TacticInfo;
class TacticAction;

class cTeam {
public:
    enum class CloseDownDistance : std::int32_t { NORMAL = 0, CLOSE = 1, TOUCH_TIGHT = 2 };

    using PlayerMap = cOrderedMap<int, cPlayer*>;

    // ---- class-wide constants ----
    static constexpr float WALK_SPEED = 3.0f;
    static constexpr float ALONG_GROUND_MIN_DISTANCE = 12.0f;
    static constexpr float ALONG_GROUND_MAX_DISTANCE = 17.0f;
    static constexpr int SPACE_BALL_CLOSE_TARGET_ID = 0;
    static constexpr int SPACE_BALL_MID_TARGET_ID = 1;
    static constexpr int SPACE_BALL_FAR_TARGET_ID = 2;
    static constexpr int SPACE_BALL_EXTRA_FAR_TARGET_ID = 3;
    static constexpr float PASS_ERROR_LOW = 0.2f;
    static constexpr float PASS_ERROR_HIGH = 6.5f;
    static constexpr float spaceBallTimestep = 0.0333333f;
    static constexpr float INTERCEPT_SCALING_START = 5.0f;
    static constexpr float INTERCEPT_SCALING = 10.0f;
    static constexpr float MAX_CORNERERROR = 12.0f;
    static constexpr float MIN_CORNERERROR = 7.0f;

    // Players the computer manager took off; per thread like all engine state.
    static thread_local std::vector<int> OppSubs;

    // ---- fields, in declaration order ----
    std::array<cTeamposInfo, 11> teamPosInfo{};
    float playedSafeCount = 0.0f;
    float holdUpCount = 0.0f;
    int slideDribbleCount = 0;
    float offsideError = 4.0f;
    float pendingActionTime = 0.0f;
    bool isBot = false;
    float allowTackle = 0.0f;
    float debugSubTime = 0.0f;
    cSoccerEngine* soccerEngine = nullptr;  // not owned
    TeamID homeAway = TeamID::UNDEFINED;
    int index = 0;
    int goalDirection = 1;
    std::vector<v2d> formationMetres;  // empty until setFormation
    Ref<cInstructions> inst;
    Ref<SeFixtureInfo::SeFixtureInfoTeamData> teamInfo;
    int formationID = 0;
    std::vector<v2d> formation;  // percentages; empty until setFormation
    int numStarting = 11;
    int numSubs = 5;
    int totalPlayers = 16;
    float offsideTrapLine = -52.0f;
    float lastFreshnessUpdate = 0.0f;
    PlayerMap playerCache;
    PlayerMap players;
    PlayerMap teamPos;
    std::array<cPlayer*, 11> quickTeamPos{};
    int quickTeamLength = 11;
    bool teamSetupChanged = true;
    int charge = -1;
    int dirIndex = 0;
    cSquad* squad = nullptr;  // not owned
    int keeperCharging = 0;
    float prevFormationToX = 0.0f, prevFormationFromX = 0.0f, formationToX = 0.0f, formationFromX = 0.0f;
    float formationBallX = 0.0f, prevFormationBallX = 0.0f;
    float patience = 1.0f, structure = 1.0f, energy = 1.0f;
    bool playerIsMakingRun = false;
    cPlayer* runMaker = nullptr;
    float runEndTime = 0.0f;
    float nextRunStartTime = 0.0f;
    float lastOffsideLine = 52.0f;
    Ref<cTactics> currentStateTactics;
    cTeam* otherTeam = nullptr;
    cPlayer* previousTeammate = nullptr;
    int count = -1;
    std::optional<std::vector<bool>> RunOnce;
    std::vector<double> randomIntervals;
    float lastSubCheckTime = -1.0f;
    std::vector<int> subbedOff;
    bool hasPerformedLineupChange = false;
    std::array<int, 18> debugLineup{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 16, 15, 17};
    Ref<v3d> gPICQsubV3d;
    float gPICQdist = 0.0f;
    float gPICQrad2 = 0.0f;
    cPlayer* cPICQplayer = nullptr;
    int cPICQIndex = 0;
    int offsideLinetotalPlayers = 0;
    Ref<v3d> offsideLineBallPos;
    float offsideLineLine = 0.0f;
    cPlayer* offsideLineplayer1 = nullptr;
    cPlayer* offsideLineplayer2 = nullptr;
    float offsideLineP1Line = 0.0f;
    float offsideLineP2Line = 0.0f;
    // The opponents' last defender (or the ball when further on) at the
    // state start, in this side's frame.
    float oppStartingOffsideLine = 0.0f;
    std::array<float, 14> longBallDist{};
    std::array<float, 14> longBallForward{};
    std::array<float, 8> longBallAbsPos{};
    std::array<float, 12> longBallSideBothFlanks{};
    std::array<float, 12> longBallSideMiddle{};
    std::array<float, 8> longBallSideRightFlank{};
    std::array<float, 8> longBallSideLeftFlank{};
    Ref<v3d> spaceBallGoalPos;
    std::array<std::uint8_t, 5> spaceBallTargetIDs{};
    std::array<Ref<v3d>, 5> currentSpaceBallTargets;
    std::array<int, 3> spaceBallTargetDistances{1, 1, 1};
    std::array<float, 3> spaceBallAttackLimits{31.5f, 43.5f, 13.15f};
    std::vector<Ref<v3d>> celebrationPoints;
    float CELEBRATE_END_TIME = 3.0f;
    float CELEBRATE_START_DELAY_TIME = 0.2f;
    float frontLineDistance = 2.0f;
    cPlayer* pressuringPlayer = nullptr;
    CloseDownDistance closeDownAmount = CloseDownDistance::NORMAL;
    float slideSeekTime = 0.3f;
    int closestMarkerSearches = 0;
    cPlayer* targettedPassReciever = nullptr;
    Ref<v3d> targettedPassPos;
    bool hasTargettedPass = false;
    std::array<float, 12> pullDist{};
    bool isInPossession = false;
    int currentVert = 0;
    v2d formationZoneVert{};
    v2d formationZoneVertPitch{};
    bool newZoneNeeded = false;
    int prevZoneCount = 0;

    // ---- construction and per-state lifecycle ----
    // A side without a fixture record or squad (tools and tests); the match
    // uses the full form.
    cTeam(TeamID homeAway_, cSoccerEngine* soccerEngine_);
    cTeam(TeamID homeAway_, SeFixtureInfo::SeFixtureInfoTeamData* teamInfo_, cSquad* squad_,
          cSoccerEngine* soccerEngine_);
    ~cTeam();
    cTeam(const cTeam&) = delete;
    cTeam& operator=(const cTeam&) = delete;

    cTeam* OtherTeam() const { return otherTeam; }
    void SetOtherTeam(cTeam* opposition) { otherTeam = opposition; }

    // Creates the players, puts the available starters on the pitch, takes
    // the squad's instructions and formation and runs the line-up once.
    void initState(int goalDirection_);
    void setGoalDirection(int goalDirection_);
    void changeEnds();
    void setFormation(int formationID_);
    // Before the next state runs: the on-pitch players from the squad, the
    // tactics in force, collisions, freshness.
    void prepareNextState(float nextStateInterval);
    // This side's part of the current state.
    void runState();
    void processPlayerInControl();
    // Copies a play result into the match's next-state fields.
    void setMatchState(cPlayResult* result);
    // oldState is not reused: every save makes a new record.
    Ref<cTeamState> saveState(cTeamState* oldState);
    void loadState(cTeamState* state);

    // ---- formation data ----
    void formationGridToPercentage(const FormationData::FormationDataFor2DPitch& formationData);
    std::vector<v2d> formationToMetres(const std::vector<v2d>& formation_) const;
    // Only "percent" to "metres" is known; none for any other pair.
    static std::optional<v2d> convertCoord(const v2d& coord, const std::string& from, const std::string& to);

    // ---- state handlers ----
    void processKickOff();
    void processThrowIn();
    void processGoalKick();
    void processKeeperKick();
    void processCornerKick();
    void processFreeKick();
    void processPenalty();
    void processTacticsCheck();
    void processLineup();
    void processCard();
    void processSendingOff();
    void processInjury();
    void processInstructions();

    // ---- queries ----
    std::vector<int> getPlayersOnPitch(const std::vector<int>* ignore) const;
    std::vector<int> getPlayersInCircle(v3d* vPos, float radius, const std::vector<int>* ignore, float interval) const;
    std::vector<cPlayer*> GetPlayersInCircle(v3d* point, float radius, float interval) const;
    int CountPlayersInCircle(v3d* point, float radius, float interval) const;
    std::vector<cPlayer*> GetPlayersInCircleQuick(v3d* point, float radius, int posToIgnore, bool startOfState);
    float GetScaledClosePlayerDistanceQuick(v3d* point, float maxRadius, float playerInfluence, int posToIgnore,
                                            bool startOfState);
    // dist is a squared distance.
    cNearest GetNearestPlayerQuick(v3d* point, int posToIgnore, bool startOfState) const;
    std::array<int, 2> getClosestPlayers(v3d* vPos, const std::vector<int>* playersToIgnore,
                                         const std::map<int, v2d>* posOverrides,
                                         const std::vector<v2d>* teamPosOverrides, float xLimit) const;
    int getClosestPlayerLive(v3d* vPos) const;
    // 0 when nobody qualifies.
    int getClosePlayer(v3d* vPos, float t, const std::vector<int>* ignore) const;
    cNearest getClosePlayer2(v3d* vPos, float t, const std::vector<int>* ignore) const;
    std::vector<int> getIndependentPlayers() const;
    bool allPlayersOffPitch() const;
    int getKeeperNum() const;
    // The player in team position 1, or 0 when nobody stands there.
    int keeperNumOrNone() const;
    cPlayer* GetCaptain() const;
    bool IsAttacking() const;
    int getGoalDifference() const;
    static Ref<v3d> flipCoords(v3d* coord, bool returnVector);
    void UpdatePreviousTeammate();

    // ---- offside ----
    // Asked of the defending side: its line in the attackers' frame, from
    // its positions interval after the state start, plus a draw times error
    // when error > 0.
    float findOffsideLine(float interval, float error);
    // The same from a destination shape (this side's frame) and ball.
    float findDestOffsideLine(const std::vector<v2d>& formation, v3d* ballPos) const;
    // Asked of the passing side right after a kick to a team-mate: the
    // offside result, or none.
    Ref<cPlayResult> checkOffsideNew(cPlayer* kicker, int receiverNum, TeamID receiverTeam, float time);
    void CalculateStartingOffsideLine();
    // Present; the engine uses neither.
    void offsideTrap();
    void KeepOffsideLine();

    // ---- interception and block checks ----
    cClosestPlayer firstToPoint(v3d* point, const std::vector<int>* ignore, float interval);
    cClosestPlayer firstToPointList(v3d* point, const std::vector<cPlayer*>& include);
    cInterception checkInterception(const SampleArray& ballPoints, const std::vector<std::int32_t>& idxList,
                                    float timeStep, int first, float tolerance, float flatTolerance,
                                    const std::vector<int>* ignorePlayers, float speed, float interval,
                                    float extraTime);
    cInterception shotCheckInterception(const SampleArray& ballPoints, const std::vector<std::int32_t>& idxList,
                                        float timeStep, int first, float tolerance, float flatTolerance,
                                        const std::vector<int>* ignorePlayers);
    Ref<cPlayResult> sliderCheckInterception(const SampleArray& ballPoints, const std::vector<std::int32_t>& idxList,
                                             float timeStep, int first, float tolerance);
    cInterceptors getInterceptors(v3d* vStart, v3d* vEnd, const std::vector<cPlayer*>& posArray, float minRatio,
                                  float interval);
    cPlayer* block(cPlayer* attacker, float time);
    std::optional<cClosestPlayer> checkBlock(v3d* point, float interval);
    float getUrgency();
    std::vector<int> getIndependent(bool useTeamPos) const;
    void botSlideTackle();
    void slidingTackleAction(cPlayer* player, float inputPower);
    cPlayer* getBestSlider() const { return nullptr; }
    cPlayer* ConvertPlayerNumToPlayer(int playerNum) const;

    // ---- operations of the formation and workload code ----
    float standstill(const std::vector<int>* playersToIgnore, float randDist);
    void adjustRunSpeeds(float timeTaken);
    // The animation update of the frame, for the players on the pitch in
    // team-position order.
    void UpdatePlayerAnimations(float time);
    void UpdateAllPlayerAnimations(float time) { UpdatePlayerAnimations(time); }
    // After a rollback: every player drops the requests of the abandoned future.
    void RemoveEndAnimations();
    // One draw of the match generator per player on the pitch, in map order;
    // a draw below chance changes his form bonus by score.
    void teamFormAddons(float chance, float score);
    cPlayer* FindBestPlayer() const;

    cMatch* match() const;

    // ---- dead balls, line-ups, kick-offs and celebrations ----
    // Free-kick kinds (the free-kick handling owns them; needed here to hand the kind back).
    enum class freeKickTypes : std::int32_t { INDIRECT = 0, DIRECT = 1, WIDE = 2, LONG = 3 };
    // Player number to target, in the order the targets were added.
    using PositionSet = std::vector<std::pair<int, Ref<v3d>>>;

    // A loose dead ball: the player who fetches it (the nearest on its path,
    // else the one nearest where it comes to rest), when he has it; the
    // taker walks to the kick position meanwhile.
    cDeadballPlayerNum retrieveDeadball(cPlayer* kickTaker, v3d* kickPos);
    // The passer plays the ball to the taker near the kick position; when
    // the taker has it, never before minTime.
    float giveBallToPlayer(cPlayer* passer, cPlayer* kickTaker, v3d* kickPos, float minTime);
    // The free-kick taker's number; the kind of free kick goes into type.
    int getKickTaker(v3d* kickPos, freeKickTypes& type);
    // The player whose own-half kick-off place is nearest the centre spot.
    cPlayer* getKickoffTaker();
    // The requested player when he is on the pitch, else the outfield player
    // whose formation place is nearest the kick position, other than the
    // excluded one; 0 when there is nobody. Not used by the engine.
    int getDeadballTaker(int requestedNum, v3d* kickPos, int excludedNum);
    bool ballOnSpot(v3d* spot) const;
    static bool tooCloseToDeadBall(float minDistance, v3d* ballPos, v3d* playerPos);
    bool matchReadyForFreeKick(v3d* kickPos, float waitStart) const;
    // Moves this side's players out of the circle around the ball ("pen":
    // out of both penalty areas too); the longest run time.
    float fixEncroachment(v3d* ballPos, float minDistance, float timeLimit, const std::string& kind);
    void fixDeepDefenders(v3d* kickPos, float time);
    float headForMulti(const PositionSet& positions, float time, bool synchronise);
    float moveMulti(const PositionSet& positions);
    Ref<v3d> getPosFromRel(const cMatchSetup::cCornerPos& corner, v3d* ballPos, int goalDir) const;

    // The first states of a match, the walk back to the kick-off places and
    // the goal celebration.
    // The two players nearest the centre spot (the first kicks off for the
    // side in play); the longest run time goes into retTime[0].
    std::array<int, 2> returnPlayersToKickOffPositions(int speed, TeamID teamInPlay, float* retTime, bool notMoved,
                                                       bool faceTheBall, bool dontMoveKicker);
    // The celebration's length in seconds (4 to 8).
    float celebrateGoal(cStateInfo* info, int shootoutDir);
    // Present for a line-up walk and a handshake line; not used by the engine.
    float lineupPlayer(cTeam* side, int playerIdx, int count, float delay);
    float shakeHands(cTeam* side, int playerIdx, int count, float delay);

    // The free-kick kind at a position, the corner taker and where a free
    // kick's line of attackers starts.
    freeKickTypes getFreeKickType(v3d* position, cPlayer* taker, int goalDir);
    int getCornerTaker(v3d* cornerSpot);
    Ref<v3d> getFreeKickLineStart(v3d* kickPos);

    // ---- long balls, balls into space, team moods and workload ----
    // The landing points of the last space-ball evaluation of either side:
    // one list for both, cleared by each evaluation.
    static thread_local std::vector<Ref<cSpaceBallResult>> spaceBallPlayers;

    // The best team-mate for a lofted long ball from the kicker; none when
    // the kicker is near the goal he attacks or nobody is acceptable.
    Ref<LongBallEvaluation> longBallScore(cPlayer* kicker, cSoccerEngine::specialShotTypes kickType,
                                          cControlInfo* controlInfo, float interceptTime, float interval);
    // Landing points in space ahead of the team-mates, each scored, checked
    // for offside and chased; the shared list, to be read before the next
    // evaluation of either side.
    std::vector<Ref<cSpaceBallResult>>& spaceBallScore(cPlayer* kicker, float threshold, cDecisionData* decisionData,
                                                       cControlInfo* controlInfo,
                                                       const cSpaceballConfig::DecisionConfig& config,
                                                       float interceptTime, float interval);
    // Every player on the pitch chases a ball into space at his intercept speed.
    void SetSpaceBallInterceptSpeeds();
    // Which player the current pass, long ball or ball into space is aimed
    // at, and where he meets it, for the shape code.
    void CalculateTargettedPassReceiver();
    bool HasTargettedPass() const { return hasTargettedPass; }
    std::vector<cPlayer*> GetPlayersBehindLine(float xpos, int goalDirection_, float interval) const;

    // The moods, each between 0 and 1, and the per-state chores over all players.
    void UpdatePatience(cPlan* plan, float interval);
    void RegenPatience(float interval);
    void UpdateStructure(float interval);
    void UpdateEnergy(float interval);
    void GenerateDecisionSets(bool attacking);
    void GenerateReactionTimes();
    void GenerateAdditionalFactors();
    void updateWorkdone(float time);
    void updateTravel(float time);
    void deleteTravels();
    void setDribbleCount();
    void updateRotation(float time);
    void setRunUsed();
    // Samples each player's run once per section; changes nothing.
    void checkTeamRunIntegrity();
    // ---- team shape: formation positions, lines, runs, marking and plans ----
    // The planned length of a goal kick or keeper kick ("kickType" of the next state).
    enum class eGoalKickType : std::int32_t { SHORT = 0, MID = 1, LONG = 2 };
    enum class eKeeperKickType : std::int32_t { SHORT = 0, MID = 1, LONG = 2 };

    FormationReport formationReport;
    FormationCounts formationCounts;
    // The instructions the side plays this state with (the tactics in force,
    // else its own); std::logic_error when it has none.
    const cInstructions& instructionsInForce() const;

    // The same array for goal direction +1, else a new one with every place (-x, -y).
    std::vector<v2d> formationFlip(const std::vector<v2d>& formation_) const;
    // Entry teamPosition (0-based) as (x, y, 0), flipped for goal direction -1.
    Ref<v3d> getFormationPos(int teamPosition, const std::vector<v2d>& formation_) const;
    // The players of the team-position map, in its order, into the quick array.
    void CreateQuickTeamPos();

    // Dead balls and stoppages: every player not left alone runs to his place
    // in the shape compressed around the ball; the longest run time.
    float formationToBallPos(v3d* ballLocation, TeamID teamInPlay, cFormationOptions* options);
    // The compressed shape for a ball in this side's frame; teamInPlay -1
    // stands for the match's team in play.
    std::vector<v2d> formationToPos(v3d* ballPos, TeamID teamInPlay, float biasMod);
    // One player's dead-ball target in this side's frame; none outside team positions 1..11.
    Ref<v3d> GetBallFormationPosition(cPlayer* player, v3d* ballPos, const v2d& formationPos,
                                      const cFormationOptions& options, v3d* pushPos);
    bool IsBallOnThisPlayersSide(const v2d& formationPos, v3d* ballPos) const;
    // Not used by the engine: every player jogs to his place of the formation.
    float moveToFormation(const std::vector<v2d>& formation_);

    // The steps of the open-play shape, in the order the shape build calls them.
    void UpdateOffsetSeeds();
    void PopulateMissingFormationStateData();
    void AttackingBackline(v3d* ballPos, bool showDebug);
    void DefendingFrontline(v3d* ballPos);
    void DefendingBackline(v3d* ballPos, bool showDebug);
    void AttackingFrontline(v3d* ballPos);
    void AttackingWidth(v3d* ballPos);
    void DefendingWidth(v3d* ballPos);
    // squashDefense is not used.
    void BuildDefaultFormation(bool squashDefense, v3d* ballPos, TeamID teamInPlay);
    void CreateFormationZoneShapes(bool attacking);
    void UpdateFormationOffset(v3d* ballPos, bool attacking);
    std::vector<v2d> CompressFormation(const std::vector<v2d>& formation_, bool thisTeamAttacking, TeamID teamInPlay);
    void CalculateWidePlayerAttackingInfluences();
    void CalculateFormationPositionLines();
    // Back line, front line, the two width edges and the vertical bias of the
    // dead-ball compression, for a ball in this side's frame.
    std::array<float, 5> getFormationEdges(v3d* ballPos, TeamID teamInPlay, float biasMod);
    // The attacking flag, the team in play and the horizontal bias do not matter.
    std::vector<v2d> formationCompress(const std::vector<v2d>& formation_, float fromX, float toX, float fromY,
                                       float toY, bool thisTeamAttacking, TeamID teamInPlay, float verticalBias,
                                       float horizontalBias = 0.0f);
    // The shape for line-ups and kick-offs.
    std::vector<v2d> formationToOwnHalf(const std::vector<v2d>& formation_);
    // Not used by the engine.
    float CalculateBackLineXPosition(float depth, bool includeGoalDirection, bool usingGoalAsZero) const;
    cFormationConstants::FormationTactic GetFormationTactic() const;
    void DrawFormationDebugLine(float lineX, const DebugLineRecorder::Colour& colour);
    void DrawFormationDebugLineY(float lineY, const DebugLineRecorder::Colour& colour);
    void DrawDefensiveFormationDebugLines() {}

    // Open play: both sides into shape after the handlers (asked of the side
    // that set the formation parameters).
    void formationsToBallPos(cFormationParams& params);
    void PlayersToFormationPositions(v3d* ballPos, bool isTemporary, cFormationOptions* options);
    void StoreStateEndPositions(bool storeBall);
    void RevertFormationRuns();

    // Marking.
    void markPlayers(float interval, bool freekick);
    std::vector<cNearest> getMarkers(cPlayer* attacker, v3d* point, bool freekick);
    cNearest firstToMark(v3d* point);
    cPlayer* FindClosestMarkingPlayer(cPlayer* playerToMark, bool firstPass);
    void GenerateThreatLevels();

    // Open-play plans.
    void BuildAttackingPlan(cFormationParams& params);
    void BuildDefensivePlan(cFormationParams& params);
    void StayOnside(v3d* ballPos);
    cPlayer* PressurePlayerOnball(std::vector<v2d>& formationPositions, FormationReport& report, bool useIntended,
                                  cPlayer* firstPresser);
    void StayGoalside();
    void KeeperCharge(v3d* ballPos);
    static Ref<v3d> FirstOrderIntercept(v3d* shooterPosition, v3d* shooterVelocity, float shotSpeed,
                                        v3d* targetPosition, v3d* targetVelocity, v3d* pointToBlock, float distance);
    static float FirstOrderInterceptTime(float shotSpeed, v3d* targetRelativePosition, v3d* targetRelativeVelocity);

    // Of the goal-mouth shape, which the shape code calls.
    float formationToCornerBallPos(v3d* ballPos, TeamID teamInPlay, cFormationOptions* options);

    // ---- cards, injuries, substitutions, instruction changes and computer tactics ----
    // Whether a player of the team-position map is on an independent run of
    // type INJURED now; not used by the engine.
    bool checkForInjuredPlayer() const;
    // The team-frame formation places substitutes run to, for the state the
    // instruction sequence interrupted.
    std::vector<v2d> getSubOnPositions();
    // A tested pending change applied at once (the managed side at a half start).
    void halftimeInstructions(const cSquad::cPendingRes& pendingResult);
    // Everybody walks to the tunnel; the longest walk (at least 0.1 s).
    // speed is not used.
    float returnPlayersToTunnel(float speed);

    // Tactics between the engine and the match-day records.
    // The record, filled from the tactics; none for no record.
    TacticInfo* fillTacticObjectFromSETactics(TacticInfo* tacticinfo, cTactics* tactics);
    // The tactics, changed by the action; not used by the engine.
    cTactics* fillSETacticsFromTacticObject(cTactics* tactics, const TacticAction* tacticAction);
    // The computer manager of the side the user does not manage, run as the
    // viewer reaches the states: after goals, sendings-off and injuries
    // (type is the state reached), and at every player-in-control state.
    // Both draw only from the match-day generator.
    void manageAITactics(TeamID team, int type);
    void DoLateMatchSubs(TeamID team);
    // Whether a substitution window has opened by the match-clock time
    // (seconds); created on first use, the flags are all set.
    bool CanWeMakeASub(float gametime);
    std::vector<bool>& runOnce();
    // Once per side (a developer switch of the match): the side's tactics are
    // requested again and the instruction sequence starts.
    void UpdateTacticsAfterSendOff(TeamID team);
    // Not used by the engine: by the player's attribute id.
    float GetFitnessByID(int id) const;
    bool IsPlayerSentOff(int id) const;
    // Developer line-up shuffle: two engine draws, then a change request.
    void debugSetTactics();
    // ---- set pieces: corners, free kicks with their walls, penalties ----
    // Which side's arrangement a free kick's information asks for.
    enum class eFreeKickType : std::int32_t { DEFENSIVE = 0, OFFENSIVE = 1 };

    // Brings the dead ball to its spot for the taker: a team-mate on it passes
    // it to him, he dribbles it there and places it, or somebody fetches it.
    // The player on the ball afterwards and how long this state lasts.
    cDeadballPlayerNum bringBallToSpot(cPlayer* taker, v3d* spot, float dribbleSpeed, float placingStand);

    // Corners: the spot on the side of the crossing point, the template
    // positions of the attackers, the markers and zones of the defenders
    // (asked of the defending side), and the players ranked in the air,
    // lowest first.
    Ref<v3d> getCornerPos(v3d* crossingPoint) const;
    PositionSet getCornerPreferredAttackingPositions(int takerNum, int variant, v3d* ballPos, int goalDir);
    PositionSet getCornerPreferredDefendingPositions(int variant, const PositionSet& attacking, v3d* ballPos,
                                                     int goalDir);
    std::vector<int> getBestAerialPlayers(bool attacking) const;
    // Both sides to the corner positions of the variant, for a corner or a
    // wide free kick taken by takerNum; the given time.
    float cornerPositioning(int takerNum, int variant, v3d* ballPos, float time);

    // Free kicks. The wall point lies towards the near post of the goal this
    // side attacks; the wall (asked of the defending side) stands across it.
    Ref<v3d> getFreeKickNearPost(v3d* kickPos) const;
    Ref<v3d> getWallOffset(v3d* kickPos) const;
    float buildWall(v3d* kickPos, std::vector<int>& wall, freeKickTypes type);
    void freezeWall(v3d* kickPos, const std::vector<int>& wall, bool jump);
    float freekickFormations(freeKickTypes type, v3d* kickPos, v3d* formationBallPos, float takerTime, int variant);
    float buildFreekickLine(v3d* kickPos, float time);
    float buildFreekickCentre(v3d* kickPos, float time);
    float wideFreeKickPositioning(v3d* crossPos, float time, int variant);

    // Penalties: [run-up point, spot] (direction 0: this side's), the takers
    // by their penalty skill, the positions outside the area and the check
    // that only taker and keeper stand in it.
    std::array<Ref<v3d>, 2> getPenaltyBallAndKickerPos(cPlayer* taker, int direction);
    int getBestPenaltyTaker(int rank) const;
    int getAvailablePenaltyTaker() const;
    float formationsToPenalty(cPlayer* taker, int playerOnBall, float time);
    bool matchReadyForPenalty(int takerNum) const;
    // After the wait has run out: everybody but taker and keeper out of the
    // area this side attacks, whatever they are doing; the longest run.
    float clearPenaltyArea(int takerNum);
    // ---- throw-ins, goal kicks and keeper kicks ----
    // The thrower's step of a throw-in; Pause and Finished are never produced.
    enum class eThrowInAction : std::int32_t {
        Start = 0, StepBack = 1, RunUp = 2, FakeThrow = 3, FindSpace = 4, Throw = 5, RunDone = 6, Pause = 7,
        Finished = 8
    };
    // The keeper's step of a distribution from his hands.
    enum class keeperKickSubStates : std::int32_t { SETUP = 0, RUN_UP = 1, RELEASE = 2, KICK = 3 };

    // The goal-kick spot: on the goal-area line, 1 m inside its side on the
    // side where the ball went out.
    Ref<v3d> getGoalKickPos(v3d* crossingPoint) const;
    // The drawn plan of a goal kick: short to the centre spot, or long to a
    // flank chosen by the attacking style.
    void getGoalKickTargetPos(eGoalKickType& kickType, Ref<v3d>& targetPos);
    // A lofted goal kick; unless aimed at a player, at the team-mate nearest
    // the target, who goes into targetPlayer.
    Ref<cPlayResult> longGoalKick(v3d* targetPos, cPlayer* taker, cPlayer*& targetPlayer, float errorRadius,
                                  bool aimAtPlayer);
    // The keeper walks to his run-up point for a distribution towards the
    // target, arriving after exactly time seconds, and faces the goal he attacks.
    void moveKeeperToRunUpPos(cPlayer* keeper, v3d* targetPos, float time);
    // Adds the player when no opponent reaches his position within 2 s.
    bool checkAndAddFullback(cPlayer* player, std::vector<cPlayer*>& fullbacks);

private:
    // The players this side owns, in creation order.
    std::vector<std::unique_ptr<cPlayer>> ownedPlayers;

    void initDefaults();
    // The used length of the quick array, never beyond its size.
    int quickLength() const;
    // Adds the player to the two on-pitch maps after preparing him.
    void putOnPitch(cPlayer* player, int teamPosition, float nextStateInterval);
};

}  // namespace ME
