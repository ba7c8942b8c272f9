#pragma once
// What the match cameras read of the match scene: the frame on display (the
// match, the state shown, the viewer's time, the replay phase), the scene
// controller's flags, the ball's objects, the user's side and the
// cut-scenes. The cameras never read the engine's live state, which runs
// ahead of the picture. The scene that shows a match installs one (the
// match scene controller's, MatchSceneCameraScene); without one the cameras
// hold still.
#include "match/scene/PresentationFrame.h"
#include "me/geometry/meConst.h"
#include "me/setup/MatchdayTacticsData.h"
#include "platform/Vector3.h"
#include "platform/scene/Handle.h"

#include <memory>
#include <optional>
#include <vector>

class Transform;

namespace ME {
class cMatch;
class cState;
class TVTargetPicker;
}  // namespace ME

class MatchCameraScene {
public:
    virtual ~MatchCameraScene() = default;

    virtual ME::PresentationFrame Frame() const = 0;
    virtual bool TacticsOpen() const = 0;
    virtual bool Started() const = 0;
    virtual bool MatchOutroStarted() const = 0;
    // The ball's scene object and its visual child; null when there are none.
    virtual Transform* Ball() const = 0;
    virtual Transform* BallVisual() const = 0;
    // The side the user plays.
    virtual ME::TeamID UserTeam() const = 0;
    virtual bool CutScenePlaying() const = 0;
    // Stops the cut-scene that plays (the headless scene has none to stop).
    virtual void StopCutScene() {}
    // What the broadcast camera aims at: the ball-ahead point, the look
    // target and whether only it is to be framed (none and false by default).
    virtual Transform* BallAhead() const { return nullptr; }
    virtual Transform* LookTarget() const { return nullptr; }
    virtual bool PriorityTarget() const { return false; }
    // A side's players on the pitch as the display shows them: shirt
    // number, current tactical position and world position (by default
    // the engine's positions; the match scene's are its models').
    struct PlayerOnDisplay {
        int number = 0;
        ME::MatchdayTacticsData::TacticalPos tacticalPos = ME::MatchdayTacticsData::TacticalPos::UNKNOWN;
        Vector3 position;
    };
    virtual std::vector<PlayerOnDisplay> Players(ME::TeamID side) const;
    // The side of the newest interaction phase active at the viewer's time
    // (the match's interactions); none when no phase is active.
    virtual std::optional<ME::TeamID> ActiveInteractionSide() const;

    // The installed scene, or null.
    static MatchCameraScene* Current() { return current_.get(); }
    static void Install(std::shared_ptr<MatchCameraScene> scene) { current_ = std::move(scene); }

    // Read from the frame: the direction (+1 or -1 along x) in which a side
    // attacks on display (the state shown, else the match; home +1 and away
    // -1 without either), and the world position of the goal it attacks.
    static int GoalDirection(const ME::PresentationFrame& frame, ME::TeamID side);
    static Vector3 AttackedGoal(const ME::PresentationFrame& frame, ME::TeamID side);
    // The engine's goal landmark (0 or 1) as (x, y, z) of its pitch
    // position; (-52, 0, 0) and (52, 0, 0) without a match.
    static Vector3 EngineGoal(const ME::PresentationFrame& frame, int index);
    // The side in play on display (home without a state).
    static ME::TeamID TeamInPlay(const ME::PresentationFrame& frame);
    // Pitch metres (x along, y across, z up) to world (x, z, -y).
    static Vector3 PitchToWorld(float x, float y, float z = 0.0f) { return {x, z, -y}; }

    // The TV target picker of the scene, once it has started.
    Handle<ME::TVTargetPicker> tvTargetPicker;

private:
    static inline std::shared_ptr<MatchCameraScene> current_;
};
