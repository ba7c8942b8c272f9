#pragma once
// A linesman: patrols one half along one touchline, level with the
// second-deepest player of the side defending that half, goes to throw-ins on
// its stretch of line and runs to flag offsides.
#include "me/geometry/Ref.h"
#include "me/geometry/v3d.h"
#include "me/pitch/ModelFrame.h"
#include "me/pitch/cPerson.h"
#include "me/pitch/cReferee.h"
#include "platform/Vector3.h"

#include <array>
#include <string>
#include <vector>

namespace ME {

class cSoccerEngine;
class cTeam;
struct cOfficialsView;

// The linesman's flag states.
struct linesmanStates {
    static constexpr int NONE = 0;
    static constexpr int OFFSIDE = 1;
    static constexpr int THROW_IN = 2;
};

// The linesman's part of a history state; its runs are not saved.
class cLinesmanState : public RefCounted {
public:
    int linesmanState = linesmanStates::NONE;
};

class cLinesman : public cPerson {
public:
    enum class PatrolArea : int { TOP_LEFT = 0, TOP_RIGHT = 1, BOTTOM_LEFT = 2, BOTTOM_RIGHT = 3 };

    // The patrol lines, 1.5 m outside the touchlines: [bottom, top].
    static constexpr std::array<float, 2> LINE_Y = {40.5f, -40.5f};

    std::array<std::vector<cStoppage>, cReferee::NUM_PERIODS> stoppages;  // kept empty
    float acceleration = 8.0f;
    bool isOnLeftOfPitch = true;  // the match makes the second linesman the right one
    int lineState = linesmanStates::NONE;

    // Per-frame presentation of the model; the simulation never reads these.
    float lastRot = 0.0f;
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
    float rotationFromVelThisFrame = 0.0f;
    float rotationToBallThisFrame = 0.0f;

    PatrolArea currentPatrol = PatrolArea::TOP_LEFT;
    cTeam* patrolTeam = nullptr;  // not owned
    int endSpeed = 0;             // developer test move
    int statsCount = 0;           // developer dump
    bool dumped = false;

    // The engine is not kept: the linesman joins the current engine's match.
    explicit cLinesman(cSoccerEngine* soccerEngine);

    void initState();
    // Sets currentPatrol and returns the side defending the linesman's half.
    cTeam* GetTeamToFollow();
    static cTeam* teamToFollow(int homeGoalDirection, bool onLeft, cTeam* home, cTeam* away, PatrolArea& patrol);
    Ref<v3d> getKickoffPosition() const;
    float GetLinesmanYPosition() const;
    bool isTopPatrol() const;
    bool isLeftPatrol() const;

    Ref<cLinesmanState> saveState(cLinesmanState* oldState = nullptr);
    void loadState(cLinesmanState* state);

    void update(float liveTime, cPersonEvent* ev) override;
    void alert(alerts type, float liveTime) override;

    float linesmanRunState();
    float linesmanRunState(const cOfficialsView& view);
    bool CheckIfNeededForThrow();
    bool CheckIfNeededForThrow(const cOfficialsView& view);
    float MoveToThrowInLocation();
    float MoveToThrowInLocation(const cOfficialsView& view);
    // Straight to (foulPos.x, line y), dist short of it; no goal-frame test.
    float runToLinePos(v3d* foulPos, float dist);
    float followPlay();
    float followPlay(const cOfficialsView& view);
    // (second-largest |x| of the side's players in their own half, line y).
    Ref<v3d> getLastManPos(cTeam* followingTeam, float interval);
    Ref<v3d> getLastManPos(const cOfficialsView& view, cTeam* followingTeam, float interval);

    void setRefState(int state) { lineState = state; }
    // The linesman's position moved 2 m toward the player.
    Ref<v3d> getPlayerApproachPos(v3d* vPlayerPos);

    // Developer aids.
    float testMovex();
    // Appends the run sections not dumped yet to the developer dump file of idx.
    void debugDumpStats(const std::string& idx);
    // ---- per-frame presentation of the model (defined in flow/cOfficialsPresentation.cpp) ----
    ModelFrame modelFrame;  // what the last frame placed and fed
    // One rendered frame: places the model at liveTime, turns it smoothly to
    // its facing and feeds "Speed" and "Strafe"; deltaTime is the scene's
    // engine step of the frame, interval liveTime less the state's start.
    void UpdateSpeedAndRotation(float liveTime, float deltaTime, float interval);
    // Facing the pitch while he stands, the way he runs when he runs.
    float oldGetRotation(float time);
    // Facing the pitch from his line: 0 on the line at y = +40.5, pi on the other.
    float getRotationToFacePitch(float time);

private:
    // The side to follow, looked up in the linesman's own match.
    cTeam* followFromMatch();
};

}  // namespace ME
