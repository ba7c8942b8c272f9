#pragma once
// One footballer of one side in one simulated match: a person with a number
// in a side, the attributes in force for this match (skewed copies of the
// fixture values), his physical condition, his decision sets, the data his
// side's shape code writes and the tables his actions read.
//
// A player has two runs: the run planned for the current state (`run`,
// relative to the state's start) and the client-visible run (`newRun`, in
// absolute time). Position queries combine them; `runToNewRun` copies the
// finished state's run into the client-visible one.
#include "me/geometry/Ref.h"
#include "me/geometry/meConst.h"
#include "me/geometry/v3d.h"
#include "me/pitch/ModelFrame.h"
#include "me/pitch/cPerson.h"
#include "me/player/DribbleDirection.h"
#include "me/player/DribbleDirections.h"
#include "me/player/DribbleIntent.h"
#include "me/player/InterceptFreeBallConfig.h"
#include "me/player/InterceptOption.h"
#include "me/player/InterceptTarget.h"
#include "me/player/LongKickConfig.h"
#include "me/player/PassCandidate.h"
#include "me/player/PlanSelectionData.h"
#include "me/player/PlayerAnimation.h"
#include "me/player/PlayerFoot.h"
#include "me/player/ReceiveBallData.h"
#include "me/player/SpaceballCustom.h"
#include "me/player/cControlInfo.h"
#include "me/player/cDecisionData.h"
#include "me/player/cFootTurnRes.h"
#include "me/player/cForm.h"
#include "me/player/cInterceptPointGenConfig.h"
#include "me/player/cInterceptPointGenResult.h"
#include "me/player/cOpponent.h"
#include "me/player/cPlayerActions.h"
#include "me/player/cPlayerAnimation.h"
#include "me/player/cPlayerConstants.h"
#include "me/player/cPlayerDecisions.h"
#include "me/player/cPlayerState.h"
#include "me/player/cPlayerTables.h"
#include "me/player/cShotAimRes.h"
#include "me/player/cTackleRes.h"
#include "me/player/cTurnRes.h"
#include "me/setup/MatchdayTacticsData.h"
#include "me/setup/SeFixtureInfo.h"
#include "me/team/cFormation.h"
#include "me/team/cInterception.h"
#include "me/setup/cSpaceballConfig.h"
#include "me/team/cInterceptors.h"
#include "me/setup/cSpaceballConfig.h"
#include "me/team/cTeam.h"
#include "me/team/cTravel.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace ME {

class cTeam;
class cSoccerEngine;
class cPersonEvent;
class cAction;
class cDecisionData;
class cActionControl;
class cActionLongball;
class cActionSpaceball;
class cDecisionData;
class cActionDeflection;
class cActionDribble;
class cActionPass;
class cActionPositionBall;
class cActionTackle;
class cActionLongball;
class cActionPass;
class cActionPositionBall;
class cActionPunchBall;
class cActionShoot;
class cActionSpaceball;
class cActionTurn;
class cActionLongball;
class cActionSpaceball;
class cActionShoot;
class cActionPunchBall;
class cActionTackle;
class cActionDribble;
class cActionHoldBall;
class cActionStandoff;
class cFoul;
class MatchInput;
class cDecisionResult;
class cFoul;
struct cInjuryProps;
class cPlan;
class cPlayResult;
class cStateInfo;

class cPlayer : public cPerson, public cPlayerConstants, public cPlayerTables {
public:
    using SePlayerInfo = SeFixtureInfo::SePlayerInfo;
    using SeFixtureInfoTeamData = SeFixtureInfo::SeFixtureInfoTeamData;
    using TacticalPos = MatchdayTacticsData::TacticalPos;
    using PlayerRoles = MatchdayTacticsData::PlayerRoles;

    using Foot = PlayerFoot;
    enum class MarkingType : std::int32_t { NONE = 0, LOOSE = 1, TIGHT = 2 };
    enum class CelebrateRole : std::int32_t { NONE = 0, SCORER = 1, BACKGROUND = 2 };
    using eDribbleIntent = DribbleIntent;
    using cPlanData = PlanSelectionData;
    using eHighestScorer = PlanSelectionData::eHighestScorer;
    // The player's working records.
    using cInterceptPointGenConfig = ME::cInterceptPointGenConfig;
    using InterceptOption = ME::InterceptOption;
    using InterceptTarget = ME::InterceptTarget;
    using InterceptFreeBallConfig = ME::InterceptFreeBallConfig;
    using ReceiveBallData = ME::ReceiveBallData;
    using LongKickConfig = ME::LongKickConfig;
    using eConfigType = ME::eConfigType;
    using SpaceballCustomData = ME::SpaceballCustomData;
    using SpaceballCustomResult = ME::SpaceballCustomResult;
    using PassCandidate = ME::PassCandidate;
    using cControlInfo = ME::cControlInfo;
    using cShotAimRes = ME::cShotAimRes;
    using cTackleRes = ME::cTackleRes;
    using cOpponent = ME::cOpponent;

    // ---- identity and links ----
    std::unique_ptr<cForm> form;
    std::unique_ptr<cConfidence> confidence;
    bool usedInTutorial = false;
    Foot spotKickFoot = Foot::RIGHT;
    formPlayerTypes type = formPlayerTypes::defender;
    Ref<SeFixtureInfoTeamData> teamInfo;
    cTeam* team = nullptr;  // not owned
    int playerNum = 0;      // 1 upwards; index into the fixture team's player array
    bool isSentOff = false;
    bool hasBeenSentOff = false;
    int teamPos = 0;        // 1..11 on the pitch (1 = goalkeeper)
    int quickTeamPos = 0;
    Ref<SePlayerInfo> playerSetup;  // the fixture entry, unskewed; read only
    Ref<SePlayerInfo> attributes;   // in force; skills 0..1
    cSoccerEngine* soccerEngine = nullptr;  // not owned
    Foot preferredFoot = Foot::RIGHT;
    TacticalPos currentTacticalPos = TacticalPos::UNKNOWN;
    PlayerRoles currentTacticalRole = PlayerRoles::EMPTY;
    int roleValue = 0;

    // ---- physical condition ----
    float fatigue = 0.0f;
    Ref<cTravel> travel;
    float distance = 0.0f;
    float freshness = 1.0f;  // 0.2..1
    float workDone = 0.0f;
    float energy = 1.0f;
    float dribbleChain = 0.0f;
    Ref<v3d> energyStartPos;
    Ref<v3d> energyEndPos;
    float energyStateDistance = 0.0f;
    float energySpeedFactor = 0.0f;
    float energyTimeFactor = 0.0f;
    float energyDelta = 0.0f;
    bool energyRegenerating = false;
    float energyJogThreshold = 0.5f;
    float maximumAccel = 0.0f;
    float maximumSpeed = 0.0f;

    // ---- decisions and plans ----
    cDecisionResult* bestDecisionResult = nullptr;     // owned by its set
    cDecisionResult* currentDecisionResult = nullptr;  // owned by its set
    std::optional<cRange> backPassType;
    Ref<cPlayerDecisions> playerDecisions;  // the set in use
    Ref<cPlayerDecisions> onBallPlayerDecisions;
    Ref<cPlayerDecisions> attackingPlayerDecisions;
    Ref<cPlayerDecisions> defendingPlayerDecisions;
    bool makeNewDecision = true;
    eDecisionSet prevDecisionSet = eDecisionSet::UNDEFINED;
    Ref<cPlayerActions> playerActions;
    // Planned position at the end of the state's interval; may be missing.
    Ref<v3d> stateEndPosition;
    float startTime = 0.0f;
    int blockerNum = 0;
    bool standOff = false;

    // ---- scratch ----
    float eventInterval = 0.0f;
    float testAngle = 0.0f;
    int cIOOTTPindex = 0;
    int animationIndex = 0;
    Ref<cPlayerAnimation> anim;

    // ---- interception search ----
    // Records for searches to fill; the engine never gives any back, so in
    // practice every search makes new ones.
    std::vector<Ref<cInterceptPointGenResult>> interceptResultCache;
    // The records of the last full-depth search.
    std::vector<Ref<cInterceptPointGenResult>> possibleResults;
    // The body height of the player's visual record, in metres: a match scene
    // sets it from the player model. 0 until then, and in every role without
    // a scene, where the player's own height stands for it (see bodyHeight),
    // so that every role reaches the same balls.
    float playerHeight = 0.0f;

    // A player outside any match, for tools and tests.
    cPlayer();
    // One entry of a side's fixture record. Throws std::out_of_range when the
    // record has no player under that number.
    cPlayer(cTeam* team_, SeFixtureInfoTeamData* teamRecord, int playerNumber, cSoccerEngine* engine);
    ~cPlayer() override;

    // ---- person operations ----
    // The player's person event; queues the next one.
    void update(float liveTime, cPersonEvent* ev) override;
    // At cMatch::simTime + interval: from the absolute run while it reaches
    // that time (velocity: strictly) or the relative run is not in use,
    // else from the relative run.
    Ref<v3d> getVelocity(float interval) override;
    Ref<v3d> getPosition(float interval) override;
    // The same, written into the given vector; with none, into one drawn
    // from the vector pool, as the two above do.
    Ref<v3d> getVelocityInto(float interval, v3d* into);
    Ref<v3d> getPositionInto(float interval, v3d* into);
    bool isPOB() override;
    bool isNextPOB() override;
    int getPlayerNum() override { return playerNum; }
    cTeam* getTeam() override { return team; }

    // ---- lifecycle ----
    void initState();
    void prepareNextState(float nextStateInterval, int teamPos_);
    // Fills the given state, or a new one.
    Ref<cPlayerState> saveState(cPlayerState* oldState);
    void loadState(cPlayerState* state);

    // ---- attributes and derived quantities ----
    static float skewAttribute(float value, float skew);
    static float fitnessToFreshness(float fitness);
    float getFitness() const;
    formPlayerTypes getPlayerType() const;
    TacticalPos GetTacticalPos() const;
    // The cached role, or with getNew the role of his slot in the tactics in force.
    PlayerRoles GetPlayerRole(bool getNew);
    bool CurrentlyIsTacticalPos(TacticalPos position) const { return currentTacticalPos == position; }
    bool CurrentlyIsOneOfTheseTacticalPos(std::span<const TacticalPos> positions);
    float maxSpeed(bool useEnergy);
    float maxAccel();
    float GetReactionTime() const;
    SePlayerInfo* getCurrentAttributes() const { return attributes; }
    bool isOnGround(float interval) const;
    bool inControl() const;
    float getOffsideError() const;
    // Null (no role) gives 0.5.
    float ratePlayerForRole(const char* role) const;
    static Foot GetPreferredFoot(const char* code);
    bool UsingLeftFoot() const;
    Foot chooseFoot(int actionType, v3d* ballPos, v3d* kickTarget, float interval);
    // A point of an ellipse with uniform area density; index -1 draws from
    // the match generator, other indices read the stored noise values.
    // Throws std::out_of_range for an index outside the noise values.
    const v2d& RandomPointInCircle(float radius, float xSize, int noiseIndex1, int noiseIndex2);
    bool StandOff() const { return standOff; }

    // ---- animation requests ----
    Ref<cPlayerAnimation> GetAnimationAtTime(float interval);
    static bool IsNonStateAnimation(PlayerAnimation animationID);
    void AddPlayerAnimation(cPlayerAnimation* request);
    void AddPlayerAnimation(PlayerAnimation animationID, float time);
    // The one way requests enter the timeline: the request's time (its ball
    // contact) is pulled back by the clip's contact delay, then moved off a
    // request it would collide with; a request of the same kind at the same
    // time is replaced. allowOverlap changes nothing.
    void TryAddPlayerAnimationBlended(cPlayerAnimation* request, bool allowOverlap);
    // When a request of the kind placed at time would meet a queued one, the
    // time it is moved to goes into newTime and the answer is true; else
    // newTime is untouched.
    bool GetOverlappingPlayerAnimationTime(PlayerAnimation kind, float time, float& newTime) const;
    void CheckAndInsertControlAnim();

    // ---- animation timeline ----
    // The frame's playback at the scene's match time: weighs the due layer
    // requests, chooses what the two action layers show, hands due state
    // kinds to the scene once, and forgets requests older than STATE_LIFETIME.
    void UpdateAnimations(float time);
    // Hands one state kind to the scene; matchTime is not used.
    void PlayPlayerAnimation(cPlayerAnimation* request, float matchTime);
    // Cancels a kick shown on the current action layer.
    void StopCurrentAnimation();
    // After a rollback: drops the requests later than the last kept state.
    void RemoveEndAnimations();
    // Drops the requests earlier than the second kept state.
    void RemoveOldAnimations();
    // A rollback to the time: the requests made from then on go, those made
    // before it that a later request replaced come back in their places, and
    // those sent with a state from then on are to be sent again.
    void RollBackAnimations(float time);
    // Forgets the replaced requests kept for rollbacks to before the time.
    void ForgetReplacedAnimationsBefore(float time);
    bool WillPlayerAnimationOverlap(PlayerAnimation kind, float time) const;
    // Whether a request of the kind at time would meet a queued request of
    // one of the kinds in ids (both spans the new kind's length).
    bool WillPlayerAnimationOverlapOthers(PlayerAnimation kind, std::span<const PlayerAnimation> ids,
                                          float time) const;
    // Two kinds never block each other on the timeline.
    bool WillPlayerAnimationsOverlap(PlayerAnimation a, PlayerAnimation b) const;
    // The kinds that may play over another request: tackles, falls, fouls,
    // dribble steps and the like.
    static bool CanAnimationsOverlap(PlayerAnimation kind);
    bool CheckAndRemoveShortDribbleAnimation(PlayerAnimation kind, float time);
    bool RemovePlayerAnimationIfPresentAtTime(float time);
    bool GetOverlappingPlayerAnimationTimeFiltered(const std::vector<PlayerAnimation>& kinds, float time,
                                                   float& newTime) const;
    static float GetPlayerAnimationsTimeRemainingPostContact(PlayerAnimation kind);
    static bool IsPlayerAnimationLcomotionOverride(PlayerAnimation kind);
    // Degrees in, degrees out: the direction of the two unit vectors weighted
    // by d1 and d2.
    static float MixAngles(float angle1, float angle2, float d1, float d2);
    void ApplyLocomotionOverride(float rotation, float liveTime);
    void CheckAndStartRootAnimRotationOverride(cPlayerAnimation* request, float time);
    // The scene the timeline presents to; the headless one when none is set.
    PlayerAnimationScene& AnimationScene() const;
    // Where he stands at normalisedTime of the request's contact clip, the
    // clip laid on its contact position; none for a clip without contact or
    // a request without contact and start positions.
    Ref<v3d> GetActionPosition(cPlayerAnimation* request, float normalisedTime);

    // ---- turning to face a kick target ----
    // The turn before a kick from `from` towards `to` at interval, with the
    // foot of footTurn; writes the offset from the ball and the end position
    // into footTurn.
    cTurnRes turnToFaceTarget(v3d* from, v3d* to, const std::array<float, 2>& kickArc, float interval,
                              cFootTurnRes* footTurn, PlayerAnimation animation);
    // The same with the foot given; reaches the spot of footTurn's offset and
    // writes nothing into it.
    cTurnRes getKickTargetOffset(v3d* from, v3d* to, const std::array<float, 2>& kickArc, float interval, Foot foot,
                                 cFootTurnRes* footTurn, PlayerAnimation animation);

    // ---- runs ----
    // Copies the finished state's run into the client-visible run.
    void runToNewRun(float time, float nextTime);
    // Sends the player at a loose ball coming off the woodwork.
    void chargeBall(v3d* interceptPos, float t);
    void debugTestRunContinuity();

    // ---- reach and interception points ----
    // How far a player moving towards a point at speed u covers in time t at
    // top speed v and acceleration a, running on (forward) or turning away
    // at full effort (backward).
    static float forwardReach(float u, float v, float a, float t);
    static float backwardReach(float u, float v, float a, float t);
    // The acceleration the reach tests use (freshness; a goalkeeper loses
    // less); kept in maximumAccel.
    float interceptAccel();
    // The standing height that reaches a ball without a jump.
    float bodyHeight() const;
    // The first position of idxList whose sample he reaches; a value <= 0
    // otherwise (-1000 when his own action outlasts the list).
    float interceptPointList(const std::vector<std::int32_t>& idxList, const SampleArray& posList, int last,
                             float timeStep, float tolerance, float flatTolerance, float speed, float interval,
                             float extraTime);
    // A player already sliding: the sliding tackle that meets the ball, or none.
    Ref<cPlayResult> sliderInterceptPointList(const std::vector<std::int32_t>& idxList, const SampleArray& posList,
                                              int first, float timeStep, float tolerance, float speed);
    // The speed a keeper's dive adds to reach the point in time: 0 when he
    // stands on it, -1 when it is out of reach.
    float interceptPointDive(v3d* ballPos, float time, float tolerance);
    // Who reaches the flight first (see the configuration). None only from a
    // full-depth search that recorded nothing.
    Ref<cInterceptPointGenResult> interceptPointGen(cInterceptPointGenConfig& config);
    // Whether this player reaches the flight (throw-ins); none after 598 samples.
    Ref<cInterceptPointGenSingleResult> interceptPointGenSingle(p3d* projectile, float timeStep, float tolerance,
                                                                bool pruneUp, float interval, float extraTime);
    Ref<cInterceptPointGenResult> GetCachedInterceptResult();
    void EmptyInterceptResultsIntoCache();
    // Seconds to run to the point from his motion at interval.
    float getInterceptPointTime(v3d* vPoint, float interval);
    // When a ball played from ballPos reaches him, rolling at a speed between
    // the two for the distance.
    ReceiveBallData receiveBallTime(v3d* ballPos, float minSpeed, float maxSpeed, float interval);
    // Where he meets a ball played to him.
    Ref<v3d> receiveBallPos(v3d* ballPos, float minSpeed, float maxSpeed, float interval);
    float InterceptMaxSpeed();
    // The sample from firstIdx on where a ball slower than 6 m/s can be taken.
    Ref<v3d> getBestInterceptPoint(const SampleArray& ballPoints, int firstIdx, int lastIdx, float timeStep,
                                   float& bestTime);
    // -1 when an opponent is at the action's position first, else its time.
    float checkPositionBallIntercept(cActionPositionBall* action, float timestep, float interval);
    void offsetHeightFix(cFootTurnRes* footTurn, v3d* point);

    // ---- dead balls ----
    // The next state when a played ball leaves the pitch, goes in or strikes
    // the frame: "engineState" (GOAL, HITTING_POST or OUT_OF_PLAY) and
    // "engineStateInfo" (the dead-ball information). A goal is recorded.
    Ref<cStateInfo> createDeadBallEngineStateInfo(const cCollisionInfo& collision);
    // A rolled ball's samples leaving the pitch: the result becomes that
    // dead ball (state, information and time); false when they stay on it.
    bool rollGoesDead(cPlayResult& result, const SampleArray& points, float timeStep);

    // ---- loose balls ----
    // A loose flight from startPos (none: the ball at interval); the ball is
    // loose from then on.
    Ref<p3d> calcFreeBall(v3d* velocity, float gravity, v3d* curl, float interval, v3d* startPos);
    Ref<cPlayResult> interceptFreeBallNew(p3d* projectile, float timeStep, TeamID pruneUp, bool challenge, bool block,
                                          const std::vector<cPlayer*>* ignore, bool throwin, bool dive, bool backPass,
                                          bool controlling, InterceptTarget* ballTarget);
    Ref<cPlayResult> interceptFreeBallNew(InterceptFreeBallConfig& config);
    Ref<cPlayResult> PerformFreeBallInterception(InterceptFreeBallConfig& config, cInterceptPointGenResult* result);
    void InterceptMoveTowardsPoint(cPlayer* player, v3d* point, float maxSpeed, float distance, float interval);
    void interceptRotate(v3d* ballStartPos, v3d* ballEndPos, float arrivalTime);
    // A ball deflected off him; goalDir 0 means his side's direction.
    Ref<v3d> playerDeflectBallDirection(float controlTotal, int goalDir);
    cPlayer* BackupGetPlayer(int playerNum);

    // ---- challenges and foul checks ----
    // Who wins the ball when two players meet at it.
    cTackleRes tackle(cPlayer* interceptPlayer, cPlayer* opposingPlayer, v3d* tacklePos, float timeOffset);
    float GetTackleSkill(cPlayer* player, v3d* tacklePosition);
    bool AddChallengeAvoidAnim(cPlayer* player, float arrivalTime, cPlayer* other);
    PlayerAnimation GetTackleAvoidAnim();
    PlayerAnimation GetTackledAnim();
    PlayerAnimation GetOpponentTackledAnim();
    // Leaves the challenge to be judged in the information ("checkFoul").
    void createFoulCheck(cPlayer* tackled, cPlayer* interceptPlayer, tackleTypes type, cStateInfo* engineStateInfo);

    // ---- passes and kicks ----
    Ref<cPlayResult> pass(cActionPass* action);
    Ref<p3d> calcKick(v3d* target, cRange speedRange, float launchAngle, v3d* curl, float friction, float airFriction,
                      bool stayFlat, float interval, v3d* startPos);
    Ref<p3d> calcKickFromAngle(float angle, v3d* start, v3d* end, float gravity, v3d* curl, float interval);
    Ref<cFootTurnRes> chooseFootAndTurnPass(int actionType, v3d* startPos, v3d* passDest,
                                            const std::array<float, 2>& kickArc, float interval,
                                            PlayerAnimation anim);
    Ref<cFootTurnRes> chooseFootAndTurn(int actionType, v3d* startPos, v3d* passDest,
                                        const std::array<float, 2>& kickArc, float interval, PlayerAnimation anim);
    Ref<v3d> getOffsetFromBall(float angle, Foot foot, PlayerAnimation anim, float turnTime, bool animate);
    void lineUpForKick(v3d* playerPos, float interval);
    // Above 0: an arriving ball must be controlled before it can be kicked; -1 without info.
    float getKickControlTotal(cControlInfo* info, float interval);
    PlayerAnimation PassDistanceToAnimation(v3d* target, float interval);
    static bool passGoesThroughBox(v3d* ourGoal, v3d* passStart, v3d* passDest);
    float getMaxPassSpeed() const;

    // ---- ball control ----
    Ref<cControlInfo> getControlInfo(float interval);
    Ref<cPlan> checkBallControl(cDecisionResult* decision, cControlInfo* info, float interval);
    Ref<cPlan> makeControlHeaderPlan(float relSpeed, float interval);
    Ref<cActionControl> handleKickControl(cAction::Type kickType, v3d* targetPos, cControlInfo* info,
                                          float controlTotal, float interval, PlayerAnimation anim, Foot foot,
                                          cPlayer* targetPlayer);
    float getControlInterceptTime(cActionControl* action, float timestep, float interval);
    Ref<cPlayResult> control(cActionControl* action);
    Ref<cPlayResult> positionBall(cActionPositionBall* action);
    Ref<cPlayResult> turnToAngle(cActionTurn* action);
    Ref<cPlayResult> deflection(cActionDeflection* action);
    std::vector<cPlayer*> GetPlayersWhoCouldBeChallenging(float interval, v3d* myPos);
    void HandleControlAnimation(cAction* action);
    // Present for the presentation's tools; no engine step uses them.
    void PlayControlAnimation(float time);
    PlayerAnimation GetControlAnimation(float time);
    PlayerAnimation ChooseBetweenHighKickAndChest(float time);

    // ---- pass scoring ----
    // The best pass along the ground to a team-mate, as a plan; none when no
    // candidate is possible. The decision result takes the weighted score.
    Ref<cPlan> getBestPassScore(cDecisionResult* decisionResult, cPlanData& planData, cControlInfo* controlInfo,
                                bool allowTurn, cSoccerEngine::specialShotTypes specialType, float interceptTime,
                                float interval);
    // How a scored pass is got away and whether it arrives, shared by the
    // forward and the back-pass scorers. The passer first controls the ball
    // (kickControl above 0, the touch towards controlTarget) or turns from
    // ballPos to face turnTarget within the arc; none when he cannot kick
    // before interceptTime, or must turn and may not.
    struct PassKickStart {
        Ref<cActionControl> control;
        Ref<cFootTurnRes> turn;
        float delay = 0.0f;    // from interval to the kick
        Ref<v3d> kickStart;    // the ball where it is struck
    };
    std::optional<PassKickStart> preparePassKick(v3d* controlTarget, v3d* ballPos, v3d* turnTarget,
                                                 const std::array<float, 2>& arc, cControlInfo* controlInfo,
                                                 float kickControl, float interceptTime, bool allowTurn,
                                                 PlayerAnimation anim, float interval);
    // Where a pass to the receiver struck at kickTime goes: his receive point
    // for range, or, when that lies within 15 m of the ball, a short pass
    // between him and its receive point (range becomes the short one).
    static Ref<v3d> passReceivePoint(cPlayer* receiver, v3d* passerK, v3d* receiverK, v3d* ballK, cRange& range,
                                     const cRange& shortPass, float kickTime);
    // The pass's flight from kickStart to target and who reaches it first of
    // the receiver and every opponent. The flight and the search's set-up are
    // kept with the answer and let go with it, in the order the scorers' own
    // locals were (pooled objects are handed out again in that order).
    struct PassArrival {
        Ref<p3d> flight;
        std::optional<cInterceptPointGenConfig> config;
        Ref<cInterceptPointGenResult> found;
        bool clean = false;  // the receiver alone gets there first
    };
    PassArrival passArrival(cPlayer* receiver, v3d* target, const cRange& range, v3d* kickStart, float kickTime);

    // ---- shots ----
    // How much nearer than its own reach a path check lets him get to a shot.
    float getFlatTolerance() const;

    // ---- developer helpers, used by no engine step ----
    static std::string indexToName(int index, bool isKeeper);
    static std::string CombineVals(float a, float b);
    static float equalise(float attribute, float bias, float origin);

    // ---- plans, on-ball plan selection and off-ball decisions ----
    // Starts the action at the match's plan index.
    void runPlan(cPlan* plan, float interval);
    // The on-ball player's part of an open-play state: a fall, a foul to
    // judge or an offside named by the state's information first, then the
    // plan's current action, or the user's answer at a pause for this
    // moment in its place. The next state; none while no plan is current
    // or when the action is NONE (nothing to play).
    Ref<cPlayResult> orchestrate();
    // The action a user's answer at a pause stands for: a pass to the
    // chosen team-mate or into space, a shot, a long ball; a dribble starts
    // the match's user dribble. NONE for a dribble; none at all (an error
    // line, and the plan's own action stands) for a kind without a kick or
    // a team-mate who is not on the pitch, which the input check refuses
    // before. A pass to a team-mate draws once.
    Ref<cAction> actionForInput(MatchInput& input);
    // The current plan becomes the previous one; none is current.
    void endPlan();
    // A sliding tackle's foul check or offside before the loose ball is played on; none otherwise.
    Ref<cPlayResult> checkDelayedEvents();
    // Stops from his state-start motion at 20 m/s^2 and waits time seconds
    // more, independent of the given kind until then.
    void pause(float time, indyTypes kind);
    // Hold-up play. No step of selection scores these options, so no match
    // builds their plans. Both offer the point where his motion at interval
    // brings him to rest at his top acceleration, and when he gets there.
    struct HoldUpPoint {
        Ref<v3d> pos;
        float time = 0.0f;
    };
    HoldUpPoint getHoldUpPoint(float interval);
    // Hold ball: MODDED_HOLD_WEIGHT x 10, raising highScore; rejected after
    // a hold-up or a turn, for a ball off the ground, within 4 m of the last
    // hold point, deeper than 30 m into his half, off the pitch, or when an
    // opponent gets to the point within 0.25 s of his stop.
    void getHoldBallScore(cDecisionResult* result, float& highScore, float interval);
    // Stand-off: 10 (5 in range) x MODDED_STANDOFF_WEIGHT less the side's
    // hold-ups and impatience, halved deeper than 30 m into his half and
    // x 0.8 deeper than 25 m; rejected after a hold-up or a turn.
    void getStandoffScore(cDecisionResult* result, bool inRange, float& highScore, float interval);
    // Rolls the ball to the action's point to arrive after its time (at
    // least 0.1 s), runs there and waits 0.5 to 1.5 s more when the ball has
    // nearly stopped; the blocker closes in. He keeps the ball, or it goes
    // dead off the pitch.
    Ref<cPlayResult> holdBall(cActionHoldBall* action);
    // A dribble touch half-turned towards the goal he attacks (the side a
    // coin toss), shielding at walking pace; one more hold-up for the side
    // when the action says so.
    Ref<cPlayResult> standoff(cActionStandoff* action);
    // Chooses what the next player on the ball does with it; never none.
    // The ignore list is not read.
    Ref<cPlan> selectPlan(cSoccerEngine::specialShotTypes specialShotType, float interval,
                          const std::vector<int>* ignore);

    // Off the ball: follow the formation or make one of the scored runs.
    void SelectOffBallDecision(float interval);
    void SelectAttackingPlan(float interval);
    void SelectDefendingPlan(float interval);
    void GetFollowFormationScore(bool attacking);
    void GetPeelAwayScore(float interval);
    void GetBetweenLinesScore(float interval);
    void GetShowForPassScore(float interval);
    void GetLookForSpaceScore(float interval);
    void GetSupportScore(float interval);
    void GetMidfieldRunScore(float interval);
    void GetOverlappingRunScore();
    void GetRunIntoBoxScore();
    void GetReceiveBallScore();
    // Present, with no effect; nothing calls them.
    void GetDrawDefenderScore() {}
    void GetCoverRunnerPositionScore() {}
    void GetOneTwoScore() {}
    void GetShieldDefenderScore() {}
    void GetMarkPlayerScore();
    void DetermineMarkingPriority(float interval);
    bool HasRoleValidForIntoBoxRun() const;
    // How closely the defending side wants him marked (set from his threat).
    MarkingType markingRequirement = MarkingType::NONE;


    // ---- team shape: threat and attribute noise ----

    // ---- dribbles, tackles, fouls and injuries ----
    using eDribbleDirections = ME::eDribbleDirections;
    using DribbleKickDistance = ME::DribbleKickDistance;
    using DribbleDirection = ME::DribbleDirection;
    using DribbleDirectionOption = ME::DribbleDirectionOption;
    using DribbleKickOption = ME::DribbleKickOption;
    using DribbleObstacle = ME::DribbleObstacle;
    using DribblerInfo = ME::DribblerInfo;

    // The dribble option of on-ball selection: settles the intent, searches
    // its fan of directions and fills the option. True when no opponent is
    // within 13 m (false on the keeper and fallback paths). vToGoal and
    // controlInfo are not read.
    bool getDribbleScore(cDecisionResult* decisionResult, v3d* vToGoal, cPlanData& planData, cControlInfo* controlInfo,
                         float interval);
    // The search of the intent's directions and touches; writes the search
    // score (1, or 0 level with his own penalty area) into score.
    Ref<DribbleDirection> FindBestDribble(float& score, eDribbleIntent intent, float interval);
    // The direction (unit, pitch frame) of the fallback dribble; score gets a
    // crowding value nobody reads. creativity is not read.
    Ref<v3d> findBestDribble(float& score, bool creativity, float interval);
    // A small random turn of the forward direction (two draws); wider for a
    // poor or tired dribbler.
    float DribbleDirectionVariation();
    void AddDirectionOption(std::vector<Ref<DribbleDirectionOption>>& options,
                            const std::array<Ref<v3d>, 10>& directions, eDribbleDirections id);
    static float ApplyWeight(float weightInfluence, float factor);
    static float CalculateDistanceScore(float dist, float close, float far);
    // The best of the three touches; ties go to the longer one.
    static Ref<DribbleKickOption> CalculateBestKickOption(DribbleKickOption* close, DribbleKickOption* average,
                                                          DribbleKickOption* far);
    // The recent-dribbling measure: decays with time, grows with dribbles.
    void UpdateDribbleChain(float timeTaken);
    void IncreaseDribbleChain(eDribbleIntent intent, float dribbleTime);
    // An earlier gap search between the opponents ahead; nothing calls it.
    Ref<v3d> findBestDribbleOld(float& score, bool creativity, float interval);

    // One touch of a dribble and the duel it may meet: the next state.
    Ref<cPlayResult> dribble(cActionDribble* action);
    float GetDribbleSpeed(bool sprint);
    // A factor around 1 on the touch's length (one draw).
    float DribbleKickVariation();
    float dribbleError() const;
    // A deflection along the dribble for a ball met below the head; nothing calls it.
    bool handleDribbleControl(cDecisionResult* decisionResult, cPlan* plan, DribbleDirection* dribbleDirection,
                              cControlInfo* controlInfo, float interval);

    // The TACKLE option when a foul check is pending: the ball's rebound off
    // the challenge, a header or a keeper's punch; none after rejecting.
    Ref<cPlan> checkTackle(cDecisionResult* decision, float interval);
    Ref<v3d> getPunchVelocity();
    // The rebound of a challenge kicked loose and chased.
    Ref<cPlayResult> tackle(cActionTackle* action);
    // The kind of tackle a dribbler meets at the interception (one draw unless a header).
    tackleTypes getTackleType(const cInterception& intercept, v3d* ballPos, float interval);
    // He goes down for the length of a fall animation (one draw).
    void fallOver();
    bool HandleFoulAnim(cPlayer* tackled, PlayerAnimation anim);
    PlayerAnimation GetAfterFoulAnim();
    // The point dist metres from vPoint towards his own goal; nothing calls it.
    Ref<v3d> blockPos(v3d* vPoint, float dist);

    // The referee's judgement of a pending foul check: a free kick, penalty,
    // card decision or injury assessment; none when play goes on.
    Ref<cPlayResult> checkFoul(cFoul* foul);
    // Whether the fouled player is hurt: "isInjured", "injID" and "injLen".
    Ref<cStateInfo> checkForInjury(const cInjuryProps& injAttrs, cPlayer* tackledPlayer, cPlayer* interceptPlayer);
    PlayerAnimation GetFoulDenyAnim();
    // Both sides into shape around pos; the time both need.
    float formationsToPos(v3d* pos, TeamID teamInPlay, cFormation::cFormationOptions* options);
    // ---- shots and goalkeeping ----
    // The nearest opponent and his squared distance, as GetClosestOppPlayerDistance last found them.
    cPlayer* closestOpposition = nullptr;  // not owned
    float distanceToClosestOppositon = 0.0f;

    // What kind of shot the ball's height at interval allows.
    cSoccerEngine::shotTypes selectShotType(float interval);
    // Where in the goal he aims, how hard and as what kind of shot; draws
    // for the side, the height, the power and the spot (see the file).
    // Fills speed, shotType, aimPos and pressure.
    cShotAimRes GetShotAim(int goalDirection, v3d* vToGoal, float distToGoal, cSoccerEngine::shotTypes shotType,
                           float interval);
    cSoccerEngine::shotAimWidth selectShotSide(const cInterceptors& centreBlockers, const cInterceptors& lPostBlockers,
                                               const cInterceptors& rPostBlockers);
    // The launch angle of a shot towards a target shotVec away.
    static float getShotAngle(float distToGoal, v3d* shotVec);
    // The SHOOT option of on-ball selection: the score and the plan that
    // prepares and strikes the shot. specialShotType and interceptTime are not used.
    void getShotScore(cDecisionResult* decisionResult, int specialShotType, cPlanData& planData,
                      cControlInfo* controlInfo, float interceptTime, float interval);
    // The shot's score when it is struck interval into the state; specialType and decisionData are not used.
    float CheckShoot(int specialType, cDecisionData* decisionData, cSoccerEngine::shotTypes shotType, float interval);
    bool CanShootFirstTime(float interval);
    Foot shootChooseFoot(v3d* ballPos, v3d* kickTarget, float interval);
    // Whether a ball at vPos, vGoal short of the goal centre, is worth a shot (the keeper's charge asks).
    bool inShootingRange(v3d* vPos, v3d* vGoal) const;
    // From the ball at interval to the centre of the goal line he attacks.
    Ref<v3d> getVecToGoal(float interval);
    // The centre of the goal line he attacks.
    Ref<v3d> GetOppositionGoalPos() const;
    // Finds the nearest opponent; no engine step asks for it.
    void GetClosestOppPlayerDistance();
    // Strikes the shot and gives the next state: a goal, a save, a block,
    // the woodwork, a miss or a loose ball. A user's shot input at the
    // state's answered pause replaces the aim.
    Ref<cPlayResult> shoot(cActionShoot* action);
    // The point struck at in open play and from the spot: the aim of
    // GetShotAim with the errors of haste, pressure, speed and skill.
    cShotAimRes selectShotAim(int goalDirection, v3d* vToGoal, float distToGoal, cSoccerEngine::shotTypes shotType,
                              cSoccerEngine::specialShotTypes specialType, bool shootout);
    // The point struck at from a direct free kick; ballPos is not used.
    cShotAimRes selectFreekickAim(v3d* ballPos, float goalDirection);
    // The KEEPER_ACTION option: a catch, or a punch under a challenge for a
    // high ball. False, with no plan, for a ball a team-mate played him.
    bool getKeeperActionScore(cDecisionResult* decision, bool preselect, float interval);
    // goalDir 0 stands for his side's direction; jumpingCatch is not used.
    Ref<cPlayResult> keeperCatchBall(bool jumpingCatch, int goalDir, bool deflect);
    Ref<cPlayResult> keeperPunchBall(cActionPunchBall* action);
    // The save of a reached shot: held or pushed away. None when his side
    // is not in play outside a shoot-out.
    Ref<cPlayResult> processKeeperMakingSave(bool shootout, int goalDir);
    // controlTotal is not used.
    Ref<cPlayResult> keeperDeflectBall(float controlTotal, int goalDir);
    // Distributes the ball at once: clearance, long ball or ball into space.
    Ref<cPlayResult> selectKeeperAction();
    // Asked of the keeper during a shot: where and when he dives, and
    // whether he reaches the ball (result then holds the save). idxList is not used.
    bool checkDive(cPlayer* kicker, const cCollisionInfo& collInfo, cPlayResult* result, int goalDirection,
                   v3d* shotTarget, const std::vector<std::int32_t>& idxList, bool penalty, bool shotOnTarget);
    // The dive's run; startPos and goalDirection are not used. time - 0.666.
    float keeperDive(v3d* startPos, v3d* target, float time, int goalDirection, v3d* diveVector, bool penalty);
    // x: the side (-1 or +1); y and z: the dive point from the keeper's start.
    Ref<v3d> CalculateDiveVector(v3d* kickerStartPos, v3d* keeperStartPos, v3d* divePos);
    void AddKeeperDiveAnimation(cPlayer* keeper, v3d* diveVector, float interceptTime);
    // Into his own penalty area, the goal at x = -52, delta inside its lines.
    void clampToPenaltyArea(v3d* point, float delta) const;
    bool CheckPlayerExists(int playerNum) const;
    // UNDEFINED stands for the side in play.
    cPlayer* ConvertPlayerNumToPlayer(int playerNum, TeamID side) const;

    // ---- lofted balls, balls into space, clearances, threat, energy and freshness ----
    // The user's own ball into space: the kick configurations tried last and
    // what each achieved, one per configuration type.
    std::vector<SpaceballCustomData> customSpaceballData;
    std::array<SpaceballCustomResult, 5> customSpaceballResults{
        SpaceballCustomResult(eConfigType::Ground_Normal), SpaceballCustomResult(eConfigType::Ground_Powerful),
        SpaceballCustomResult(eConfigType::Lifted_Normal), SpaceballCustomResult(eConfigType::Lifted_Powerful),
        SpaceballCustomResult(eConfigType::Lob_Normal)};

    // The cross option: only from a wide crossing position under the side's
    // instruction for wingers; the option is left untouched otherwise.
    void getCrossScore(cDecisionResult* decisionResult, cSoccerEngine::specialShotTypes shotType,
                       cPlanData& planData, cControlInfo* controlInfo, float interceptTime, float interval);
    // The cross towards the team-mate in the box nearest the aim point xoffset
    // in front of goal; none without a team-mate there.
    Ref<cPlan> crossBall(float xoffset, cDecisionData* decisionData, float interval);
    // The spin of a lofted kick towards passPos: across the kicker's run (x only).
    Ref<v3d> getCrossCurl(v3d* passPos, float interval);
    // His side's players strictly inside the rectangle around pos, in the
    // attacking frame of goalDirection.
    std::vector<cPlayer*> getPlayersInRect(int goalDirection, v3d* pos, float lowX, float highX, float lowY,
                                           float highY, float interval);

    // The long-ball option from the side's evaluation; false when it found no receiver.
    bool getLongBallScore(cDecisionResult* decisionResult, cSoccerEngine::specialShotTypes shotType,
                          cPlanData& planData, cControlInfo* controlInfo, float interceptTime, float interval);
    Ref<cPlayResult> longBall(cActionLongball* action);
    // The shared kick of every lofted ball. A negative angle is chosen from
    // the distance and written back into the configuration.
    Ref<cPlayResult> longKick(LongKickConfig& config);
    Ref<cPlayResult> longKick(v3d* vTarget, float angle, float radius, TeamID pruneUp,
                              const std::vector<cPlayer*>* ignorePlayers, v3d* curl, bool clampWidth, float distLimit,
                              bool throwin);
    // The kicker turns after the ball, form and confidence record the kick,
    // and a ball to a team-mate is checked for offside.
    Ref<cPlayResult> longBallAftermath(cPlayResult* result, v3d* passPos);
    Foot longBallChooseFoot(v3d* ballPos, v3d* kickTarget, float interval);
    // The step to the spot beside the ball from which a lofted kick towards targetPos is struck.
    // A ball further than kBallAtFeet from him on the ground is not at his
    // feet: the step then starts from the ball, not from where he stands.
    static constexpr float kBallAtFeet = 1.0f;  // m
    Ref<cActionPositionBall> getLongKickOffsetInfo(Foot foot, v3d* targetPos, float interval, PlayerAnimation anim,
                                                   cPlayer* targetPlayer);

    // The ball-into-space option (or through ball, by the configuration)
    // from the best landing point of the side's evaluation.
    void getSpaceBallScore(cDecisionResult* decisionResult, cPlanData& planData, cControlInfo* controlInfo,
                           const cSpaceballConfig::DecisionConfig& config, float interceptTime, float interval);
    Ref<cPlayResult> spaceBall(cActionSpaceball* action);
    // Along the ground; the error moves the action's own target.
    Ref<cPlayResult> spaceBallAlongGround(cActionSpaceball* action);
    // The user's own ball into space: several kicks are tried against the
    // interception search and the best is played.
    Ref<cPlayResult> spaceBallCustom(cActionSpaceball* action);
    Ref<cPlayResult> spaceBallAftermath(cPlayResult* result, v3d* target);
    // Kicks the ball with the configuration and judges who would get it.
    SpaceballCustomResult GetCustomSpaceballScore(const SpaceballCustomData& data);
    // The best of the five results, lifted kicks and lobs weighed down; of
    // equal scores the lowest index.
    const SpaceballCustomResult& GetHighestScoringCustomSpaceBall();

    // The clearance option near his own goal; false (the option untouched)
    // when no clearance applies.
    bool getClearanceScore(cDecisionResult* decisionResult, int specialShotType, cPlanData& planData,
                           cControlInfo* controlInfo, float interceptTime, float interval);
    // A clearance from his state-start position and facing, unscored.
    Ref<cActionLongball> controlClearance();


    // Work done and fatigue from the effort of the state.
    void updateWorkdone(float timeTaken);
    // The short-term reserve: drains above a jogging pace, refills below it.
    void UpdateEnergy(float timeTaken);
    // The long-term condition from fitness and work done; recorded in the statistics.
    void calcFreshness();
    // An injury's share of work done, lowering the next freshness by about amount.
    void injuryFreshness(float amount);
    // Rebuilds the facing over the state of the given length from the rules
    // of oldGetRotation, in 0.3 s turns (one turn in fast mode); a rotation
    // fixed by an action is left alone. Defined with the facing rules.
    void updateRotation(float time);
    // ---- team shape: threat, attribute noise and what the team plans ask ----
    // How much this attacker threatens the defending side at a pitch position:
    // 1 in the zone in front of goal up to the defenders' back line, falling
    // off with depth and width, -1 for no threat.
    float GetThreatLevel(v3d* position);
    // value + (1 - attribute) x range / 2 x the stored noise value, clamped.
    float AddAttributeNoise(float value, float attribute, float range, int noiseIndex, float min, float max);
    // ---- cards, injuries and substitutions: what the card scenes ask ----
    // The scene shows his name over him while he comes on, goes off or
    // changes places in an instruction sequence.
    bool showNameOverride = false;
    // ---- body speed and rotation: the facing rules of every state and the per-frame model ----
    // Flags the match scene's animation calls set (none without a scene); the
    // facing rules read them.
    bool isInjured = false;
    bool isHoldingBall = false;
    bool isFouled = false;
    bool isUpset = false;
    CelebrateRole celebrationRole = CelebrateRole::NONE;
    float verticalOffset = 0.0f;  // nothing raises it; above 0 the player faces the ball
    // Presentation of the frame (scene space, degrees); never saved, never read by the simulation.
    float currentTimescale = 1.0f;
    Vector3 velocityThisFrame, velocityLastFrame;
    float offsettingY = 0.0f;
    float playerRotationY = 0.0f, prevPlayerRotationY = 0.0f;
    float speedTarget = 0.0f, lastSpeed = 0.0f, currentStrafe = 0.0f, lastStrafe = 0.0f;
    float newLayerWeight = 0.0f;
    bool currStateIsOff = false, nextStateIsOff = false;
    float goalkeeperReadiness = 0.0f, goalkeeperReadinessTarget = 0.0f, goalkeeperReadinessSmoothing = 0.0f;
    float distanceToBall = 0.0f;  // squared, on the ground
    bool isCloseToBall = false;
    bool isIKOff = false;
    float overrideTimeScale = 0.0f;
    float speedNow = 0.0f;
    ModelFrame modelFrame;  // what the last frame placed and fed

    // The facing at time (s from the state start) by the first rule that
    // applies to him in this state; stored in `rotation`, returned in [-pi, pi].
    float oldGetRotation(float time);
    // Angles from his position at time; each records how the facing was chosen.
    float getRotationToFacePoint(v3d* point, float time);
    float getRotationToFaceReferee(float time);
    // A thrower on the ball faces straight across the pitch from his touchline.
    float getRotationToFaceTarget(v3d* target, float time, bool updateRotType);
    // From his start position to the middle of the goal line at x = 52 times
    // his side's goal direction (yourGoal), or of the other one; nothing asks it.
    float getRotationToFaceGoal(bool yourGoal);
    // One rendered frame: places and turns his model and feeds its animator
    // into modelFrame, from his live position and velocity at liveTime.
    void UpdateSpeedAndRotation(float liveTime, float matchDeltaTime);
    // The model's speed over the last frame, kept in speedNow.
    float GetPlayerCurrentSpeed();
    // ---- tutorial kicks: the ready-made plans the guided tutorial hands its scripted players ----
    // Each takes the arriving ball's control information (none when the ball
    // is at his feet), the receiver and the time offset in the state. A pass
    // to the receiver at his receive point, turning first when he must:
    Ref<cPlan> TutPass(cControlInfo* controlInfo, cPlayer* receiver, float interval);
    // A shot; the receiver only aims the control touch, if one is needed.
    Ref<cPlan> TutShoot(cControlInfo* controlInfo, cPlayer* receiver, float interval);
    // A dribble straight at the goal his side attacks.
    Ref<cPlan> TutDribble(cControlInfo* controlInfo, cPlayer* receiver, float interval);

    // ---- free kicks by the taker ----
    // The taker at the ball decides and strikes the free kick: the user's
    // input when the kick's pause has a usable one, else by the kind of free
    // kick. Options may hold "ignorePlayers", the wall's player numbers.
    // None only for the kind LONG, which no free kick is given.
    Ref<cPlayResult> freeKick(cTeam::freeKickTypes type, cStateInfo* options);
    // A pass, a cross or a long ball for an indirect free kick; a dribble
    // plan when none of them scores. The ignore list is not read.
    Ref<cPlan> selectFreekickAction(cSoccerEngine::specialShotTypes specialShotType, const std::vector<int>* ignore);

    // ---- throw-ins and back passes ----
    // The team-mate within 25 m nearest the thrower who reaches a lofted
    // throw before any opponent, and where he takes it; none when nobody
    // does. The ball is left held by the thrower.
    std::optional<cPlayerPos> getBestThrowScore();
    // The back-pass option: a pass backwards or sideways to a team-mate in
    // space. Plan selection never asks for it.
    Ref<cPlan> getBackPassScore(cDecisionResult* decisionResult, cPlanData& planData, cControlInfo* controlInfo,
                                float interceptTime, float interval);

    // ---- developer kicks of the free-kick taker ----
    // Nothing in the engine calls these; a developer wires them in by hand.
    // Kicks taken at the spot the developer asked for, counted here.
    int cccount = 0;
    // While the match's debugSpot flag is set: clears it and this counter and
    // gives a long ball to one of the test spots (a throw-in spot, the free
    // kick's spot, a corner flag, the far throw-in spot, the nearest opponent,
    // the opposing keeper). None when the flag is not set.
    Ref<cPlan> debugSpotKicks();
    // For a field player within 30 m of his own goal: a hard touch into his
    // own goal. None otherwise.
    Ref<cPlan> debugForceOwnGoals();

private:
    // The interception search's answer when nobody reaches the ball within
    // the sample buffer.
    Ref<cInterceptPointGenResult> lastSampleWinner(cInterceptPointGenConfig& config,
                                                   const std::vector<cPlayer*>& players, float t,
                                                   float oppositionDelay, IndexList* idxList);
    // The start time of the state being simulated.
    float matchTime() const;
    // Ends any independent interval from now on.
    void clearIndependent();
    void resetRelativeRun(float nextStateInterval);
    // The energy's fourth root in the top speed, for the energy it was last
    // taken of: the speed is asked some 80,000 times a match and the energy
    // changes once a state, and the same energy gives the same root.
    float energyRoot();
    std::uint32_t energyRootOf_ = 0;
    float energyRoot_ = 0.0f;
    bool energyRootKnown_ = false;
};

}  // namespace ME
