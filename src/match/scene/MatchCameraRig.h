#pragma once
// The seam of the match scene's cameras: one camera per camera type, owned
// by the 3D scene's camera controller. The scene controller chooses the
// type, the behaviour, what it aims at and whether it snaps there, and plays
// the wipe before a replay. The headless default moves no camera and notes
// what it was asked (for the tests and the developer overlay). The rig
// also carries the overlay's screen wipe before a restart and answers for
// what the camera's choice hides: the roof of the stand
// on the camera's side (the stadium's) and the overview panel (the
// overlay's), both noted the same way.
#include <cstdint>
#include <string>
#include <vector>

namespace ME {

class MatchCameraRig {
public:
    // The camera types of the camera controller, one camera each; a type
    // is also the camera's index in the controller's list.
    enum Type : std::int32_t {
        CUSTOM_CAM = 0,
        TV_CAM = 1,
        OVERVIEW = 2,
        MODE_2D = 3,
        MATCH_EDITOR = 4,
        PENALTY_LEFT = 5,
        PENALTY_RIGHT = 6,
        PENALTY_LEFT_STAND = 7,
        PENALTY_RIGHT_STAND = 8,
        GOAL_CUTSCENE = 9,
        REPLAY_FOLLOW_BALL = 10,
        REPLAY_CROWD = 11,
        REPLAY_CROWD_BEHIND = 12,
        REPLAY_BEHIND_GOAL = 13,
        REPLAY_OPPOSITE_END = 14,
        REPLAY_GOAL_LINE = 15,
        REPLAY_AREA_LINE = 16,
        REPLAY_ABOVE_GOAL = 17,
        REPLAY_FAR_WIDE = 18,
        QUICK_MATCH = 19,
        PANORAMIC_CAM = 20,
        STAND_CAM = 21,
        FAST_FORWARD_CLOSE_TO_GOAL = 22,
        FAST_FORWARD_NEAR_CORNER_FLAG = 23,
        FAST_FORWARD_NEAR_CORNER_FLAG_OPPOSITE = 24,
        FAST_FORWARD_DUGOUT = 25,
        REPLAY_PENALTY_FAR_CENTER = 26,
        REPLAY_CORNER_CLOSE = 27,
        REPLAY_CORNER_FAR = 28,
        INTERACTION = 29,
        OPPOSITION = 30,
        MULTIPLAYER_INTRO = 31
    };
    // The behaviours the director asks for; the two replay framings take
    // numbers of their own here (the 3D scene's rig maps them onto the
    // cameras' behaviours).
    enum Behaviour {
        STATIC = 0,
        PANORAMIC = 13,
        BEHAVIOUR_INTERACTION = 14,
        BEHAVIOUR_REPLAY_FOLLOW_BALL = 100,
        REPLAY_FOLLOW_AND_ZOOM = 101
    };

    struct Request {
        int type = 0;
        int behaviour = 0;
        std::string target;  // the scene object aimed at; empty for none
        bool snap = false;
        // A replay camera on the other side of the pitch: +1 or -1 for
        // a mirrored placement, 0 when it stands where it is.
        int mirror = 0;
    };

    virtual ~MatchCameraRig() = default;

    // Wakes the cameras once per match, at the start, with the viewer's
    // camera mode (TV 0, Panoramic 1, Overview 2, Stand 3). Headless:
    // noted.
    virtual void AwakenCameras(int cameraMode);
    // The match scene closes: the cameras are marked quitting and let go
    // of the scene. Headless: counted.
    virtual void SignalMatchQuitting();
    virtual void SetCameraBehaviour(const Request& request);
    // The camera of a type becomes the live one; the editor mode lets the
    // match editor move it by hand.
    virtual void SwitchToCamera(int type);
    virtual void SetEditorMode(bool on);
    // The wipe before a replay, in one of its two forms (0 or 1), and
    // whether it is on screen now (the overlay's logo shows). Headless,
    // a wipe is over as soon as it is asked for.
    virtual void PlayWipe(int variant);
    virtual bool IsCameraTransitionVisible() const { return false; }

    // The overlay's screen wipe before a restart, after a delay (seconds),
    // and whether one is waiting to start or showing now.
    virtual void StartWipeAfterDelay(float delay);
    virtual bool WipeWaitingOrShowing() const { return false; }

    // The roof of the stand between the camera and the pitch, hidden while
    // the live cameras play and shown again for fast play.
    virtual void SetCameraSideRoofShown(bool shown);
    // The overview panel goes while a replay is shown.
    virtual void HideOverviewPanel();

    const std::vector<Request>& requests() const { return requests_; }
    // The camera modes the cameras were woken with, in order.
    const std::vector<int>& awakenings() const { return awakenings_; }
    int quittings() const { return quittings_; }
    // Each roof switch in order (true: shown).
    const std::vector<bool>& roofSwitches() const { return roofSwitches_; }
    int overviewPanelHides() const { return overviewPanelHides_; }
    // The delays of the restart wipes asked for, in order.
    const std::vector<float>& restartWipes() const { return restartWipes_; }
    const std::vector<int>& wipes() const { return wipes_; }
    const std::vector<int>& switches() const { return switches_; }
    bool editorMode() const { return editorMode_; }

private:
    std::vector<Request> requests_;
    std::vector<int> awakenings_;
    int quittings_ = 0;
    std::vector<int> wipes_;
    std::vector<int> switches_;
    bool editorMode_ = false;
    std::vector<bool> roofSwitches_;
    int overviewPanelHides_ = 0;
    std::vector<float> restartWipes_;
};

}  // namespace ME
