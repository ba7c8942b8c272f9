#pragma once
// What the match scene's cameras look at: every frame the broadcast
// camera's look target (the ball-ahead point, the scorer, the referee at a
// card, the physio, the players of a substitution, the centre spot at a
// kick-off), the ball-ahead and panoramic target objects; on a change of
// the match event the camera type (free play in the viewer's camera mode,
// fast forward, a replay part, the goal celebration's cut-scene); and at a
// goal replay the two replay angles and the wipe before it. The cameras
// themselves are the 3D scene's (MatchCameraRig); every random choice draws
// from the director's own generator, never from the engine's.
#include "match/scene/MatchCameraRig.h"
#include "match/scene/MatchCutScenes.h"
#include "match/scene/PresentationFrame.h"
#include "me/flow/MatchEvent.h"
#include "platform/RandomGenerator.h"
#include "platform/Vector3.h"
#include "platform/scene/Handle.h"

#include <functional>
#include <memory>
#include <string>

class GameObject;

namespace ME {

class MatchSceneVisuals;

class MatchCameraDirector {
public:
    enum class CameraMode { TV = 0, Panoramic = 1, Overview = 2, Stand = 3 };
    enum eReplayCameraID {
        REPLAY_FOLLOW_BALL = 0,
        REPLAY_CROWD = 1,
        REPLAY_CROWD_BEHIND = 2,
        REPLAY_BEHIND_GOAL = 3,
        REPLAY_OPPOSITE_END = 4,
        REPLAY_GOAL_LINE = 5,
        REPLAY_AREA_LINE = 6,
        REPLAY_ABOVE_GOAL = 7,
        REPLAY_FAR_WIDE = 8,
        REPLAY_PENALTY_FAR_BEHIND = 9,
        REPLAY_CORNER_CLOSE = 10,
        REPLAY_CORNER_FAR = 11
    };

    MatchCameraDirector(std::shared_ptr<MatchCameraRig> rig, std::uint32_t seed);
    ~MatchCameraDirector();
    MatchCameraDirector(const MatchCameraDirector&) = delete;
    MatchCameraDirector& operator=(const MatchCameraDirector&) = delete;

    // The look target and the target objects of the frame.
    void UpdateCamera(const PresentationFrame& frame, MatchSceneVisuals& visuals);
    // The event shown now: derived from what the display shows.
    MatchEvent EventOf(const PresentationFrame& frame, CameraMode mode, bool tacticsOpen) const;
    // The match-day player id of a side's shirt number.
    using PlayerIdOf = std::function<int(TeamID, int)>;
    // Applies a new match event (called only when it changed).
    void UpdateEvents(MatchEvent event, MatchEvent lastEvent, const PresentationFrame& frame, bool quickResult,
                      MatchCutScenes* cutScenes, const PlayerIdOf& playerIdOf);

    // The two angles of the goal replayed (the build-up of its last 9 s).
    void ChooeseReplayCameraAngles(const PresentationFrame& frame, float replayEndTime);
    void RandomiseReplayCameraAngles();
    void SwitchToReplayCamera(int replayCam, bool replayGoalLocation);
    // The wipe before a replay, in one of its two forms at random.
    void PlayReplayCameraTransition();
    bool IsCameraTransitionVisible() const { return rig_->IsCameraTransitionVisible(); }

    int replayPart1Camera() const { return replayPart1Camera_; }
    int replayPart2Camera() const { return replayPart2Camera_; }
    // The broadcast camera's target and whether it must frame only that.
    const std::string& lookTarget() const { return lookTarget_; }
    bool priorityTarget() const { return priorityTarget_; }
    GameObject* ballAhead() const { return ballAhead_; }
    GameObject* panoramicTarget() const { return panoramicTarget_; }
    const Vector3& lookTargetPosition() const { return lookTargetPosition_; }

    // A point outside the open rectangle ±bounds.x by ±bounds.z clamped to
    // it; one inside moved to its nearest edge (y is 0).
    static Vector3 GetClosestPosToPointOnRect(const Vector3& point, const Vector3& bounds);
    // The panoramic target's x for a look target at x.
    static float PanoramicX(float lookX);

private:
    std::shared_ptr<MatchCameraRig> rig_;
    RandomGenerator random_;
    // The root may go before this object does (the scene is torn down first).
    Handle<GameObject> root_;
    GameObject* ballAhead_ = nullptr;
    GameObject* panoramicTarget_ = nullptr;
    GameObject* kickOffTarget_ = nullptr;
    GameObject* subTarget_ = nullptr;
    std::string lookTarget_;
    Vector3 lookTargetPosition_;
    bool priorityTarget_ = false;
    int replayPart1Camera_ = REPLAY_FOLLOW_BALL;
    int replayPart2Camera_ = REPLAY_CROWD_BEHIND;
};

}  // namespace ME
