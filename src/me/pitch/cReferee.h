#pragma once
// The referee: positions itself for every engine state, follows open play on
// a diagonal 15 to 20 m from the ball, keeps the stoppages of each period for
// the added minutes, and judges tackles (foul or not, and which card).
// checkForFoul, which gathers the facts of a tackle from the players and the
// match, is defined in player/cRefereeFouls.cpp.
#include "me/geometry/Ref.h"
#include "me/geometry/v3d.h"
#include "me/pitch/cPerson.h"
#include "me/pitch/ModelFrame.h"
#include "me/pitch/cPersonState.h"
#include "me/pitch/tackleTypes.h"
#include "platform/Vector3.h"

#include <array>
#include <optional>
#include <vector>

namespace ME {

class cPlayer;
class cRand;
class cSoccerEngine;
class cTeam;
struct cOfficialsView;

// The referee's gesture states.
struct refStates {
    static constexpr int NONE = 0;
    static constexpr int ASSESS = 1;
    static constexpr int DECISION = 2;
    static constexpr int WARNING = 3;
    static constexpr int YELLOW_CARD = 4;
    static constexpr int SECOND_YELLOW_CARD = 5;
    static constexpr int RED_CARD = 6;
    static constexpr int AFTER_CARD = 7;
};

// The referee's part of a history state.
class cRefState : public RefCounted {
public:
    cPersonState personState;
    int refState = refStates::NONE;
};

// Stoppage seconds that count from simulation time t on.
struct cStoppage {
    float t;
    float len;

    cStoppage(float t_, float len_) : t(t_), len(len_) {}
};

// Outcome of a tackle judgement.
struct cFoulResult {
    int isFoul;         // card level: 0 no foul, 1 foul without card, 2 yellow, 3 red
    int cardState;      // engine state that follows: YELLOW_CARD, RED_CARD, NO_CARD or SECOND_YELLOW_CARD
    float dangerLevel;
    int refState;       // refStates

    cFoulResult(int isFoul_, int cardState_, float dangerLevel_, int refState_)
        : isFoul(isFoul_), cardState(cardState_), dangerLevel(dangerLevel_), refState(refState_) {}
};

class cReferee : public cPerson {
public:
    // Everything the judgement of one tackle depends on besides its single draw.
    struct TackleFacts {
        tackleTypes tackleType = tackleTypes::NONE;
        float relativeSpeed = 0.0f;      // distance between the two players' velocities, m/s
        float skill = 0.0f;              // tackler's aerial ability with the ball high, else his tackling (0..1)
        bool ballHigh = false;           // the ball is above 1.2 m
        int tacklingStyle = 3;           // tackling style of the side in play's instructions
        bool tacklerBooked = false;      // the tackler has an earlier yellow card
        int yellowCardsShown = 0;        // both sides' yellow cards so far
        bool inPenaltyArea = false;      // the tackler stands in the area the tackled side attacks
        // A friendly that is not a multiplayer match; none while the match-day
        // context cannot tell, which fails only when a straight red hangs on it.
        std::optional<bool> offlineFriendly = false;
        int forcedFoul = 0;              // developer override for the tackler's side (0: none)
        int tacklerSideRedCards = 0;
        bool tacklerIsGoalkeeper = false;
        bool multiplayer = false;
    };

    static constexpr int NUM_PERIODS = 4;
    static constexpr float BALL_HIGH = 1.2f;

    std::array<std::vector<cStoppage>, NUM_PERIODS> stoppages;  // 0, 1 halves; 2, 3 extra-time halves
    cSoccerEngine* soccerEngine = nullptr;  // not owned
    float acceleration = 8.0f;
    int refState = refStates::NONE;
    float lastRot = 0.0f;
    Ref<v3d> spotGoalKick;
    Ref<v3d> spotCornerKick;
    Ref<v3d> spotPenalty;

    // Per-frame presentation of the model; the simulation never reads these.
    Vector3 velocityThisFrame;
    Vector3 velocityLastFrame;
    Ref<v3d> currentPitchPos;
    Vector3 posLastFrame{0.0f, -100.0f, 0.0f};
    Vector3 posThisFrame{0.0f, -100.0f, 0.0f};
    Vector3 playerVelocityVector;
    float speed = 0.0f;
    float velocity = 0.0f;
    float rotationThisFrame = 0.0f;
    float rotation = 0.0f;
    float rotationChange = 0.0f;
    Vector3 localRot;
    float rotationToBallThisFrame = 0.0f;
    bool lookingAtPlayer = false;
    float speedTarget = 0.0f;
    float lastSpeed = 0.0f;
    float playBackTarget = 0.0f;
    float lastPlaybackSpeed = 0.0f;

    explicit cReferee(cSoccerEngine* soccerEngine_);

    // Start of the match: standing at the kick-off spot, stoppages cleared,
    // the first step queued at 0.1.
    void initState();
    void initState(const cOfficialsView& view);
    void resetStoppage();
    // Fills oldState, or a new record when there is none.
    Ref<cRefState> saveState(cRefState* oldState = nullptr);
    // Without a state the referee starts afresh. Stoppages are not part of a state.
    void loadState(cRefState* state);

    void update(float liveTime, cPersonEvent* ev) override;
    // Positions the referee for the engine state; the time until it acts again.
    float refRunState();
    float refRunState(const cOfficialsView& view);
    // Kick-off puts the referee back on its spot; kick-off and a kicked ball
    // make it re-plan at once.
    void alert(alerts type, float liveTime) override;
    void alert(alerts type, float liveTime, const cOfficialsView& view);

    float followPlay();
    float followPlay(const cOfficialsView& view);
    // Where the referee stands off the ball, 15 to 20 m on the diagonal.
    Ref<v3d> getDiagPos(cTeam* teamInPlay, v3d* ballPos);
    static Ref<v3d> diagonalPos(int homeGoalDirection, v3d* ballPos);
    float runToFreeKickPos();
    float runToFreeKickPos(const cOfficialsView& view);

    // Stoppages. A period outside 0..3 is refused with std::out_of_range.
    void recordStoppage(float t, float len, int period);
    float getStoppageTime(float t, int period) const;
    float getStoppageMinutes(float t, int period) const;
    // A rollback to time re-simulates everything from there: drops the
    // stoppages counting at or after it, so they are not counted twice.
    void chopStoppages(float time);

    void setRefState(int state) { refState = state; }
    // The referee's position moved 2 m toward the player.
    Ref<v3d> getPlayerApproachPos(v3d* vPlayerPos);

    // The tackle judgement of the tackle by interceptPlayer on tackledPlayer.
    // Draws exactly one number from the engine's generator (a card draws one
    // more in the tackler's form update).
    static cFoulResult checkForFoul(cSoccerEngine* soccerEngine, tackleTypes tackleType, cPlayer* tackledPlayer,
                                    cPlayer* interceptPlayer, float time, const std::vector<float>& tacklerYCs);
    // The judgement itself: one draw from rand.
    static cFoulResult judgeTackle(const TackleFacts& facts, cRand& rand);
    // ---- per-frame presentation of the model (defined in flow/cOfficialsPresentation.cpp) ----
    ModelFrame modelFrame;  // what the last frame placed and fed
    // One rendered frame: places the model at the referee's position at
    // liveTime, turns it smoothly to its facing and feeds "Speed", "Strafe"
    // and "PlaybackSpeed". interval is liveTime less the state's start.
    void UpdateSpeedAndRotation(float liveTime, float interval);
    // The facing the model turns to: the player a card or an injury is about
    // (0 when the state does not name one on the pitch), else the ball while
    // he stands and the way he runs when he runs.
    float oldGetRotation(float time);
    // The same, reading the named player without checking the keys; nothing calls it.
    float setRotation(float time);

private:
    // Stands 0.1 s; the step's result.
    float stand();
    // Queues the referee's next step at time, replacing any queued one.
    void replanAt(float time);
    const std::vector<cStoppage>& periodList(int period) const;
};

}  // namespace ME
