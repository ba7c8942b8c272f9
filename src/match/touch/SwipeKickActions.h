#pragma once
// Turns one finished gesture, with the kick its interaction pause chose for
// it, into the engine's user input and delivers it: as a match-day input
// event in the online client role (the online client sends it to the match
// server, the stand-alone loader plays it), straight to the match's
// interactions otherwise, which roll the match back to the kick and play it
// again with the user's choice. Stateless, but that the shot and the pass
// scale the gesture's curl vector in place (one gesture makes one input).
//
// The pause reaches it through the engine's InteractionOverlay seam, which
// Install fills for the calling thread (the swipe input does so while it
// exists): the kick itself and the two shot tests the pause asks first.
#include "me/geometry/Ref.h"
#include "me/geometry/v3d.h"
#include "me/interaction/InteractionOverlay.h"

#include <cstdint>
#include <optional>

namespace ME {
class InteractionPause;
class MatchInput;
}  // namespace ME

namespace GVX {

class SwipeKickActions {
public:
    using eAction = ME::InteractionOverlay::eAction;
    // A gesture as the pause hands it on: screen positions, scene hit points
    // (as three floats), curl, player, speed, dribble.
    using Record = ME::InteractionOverlay::SwipeData;

    // A pass before it becomes an input; the pause's own time-out pass is
    // built in one as well.
    struct PassSettings {
        ME::Ref<ME::v3d> target;  // pitch
        ME::Ref<ME::v3d> curl;
        float power = 0.0f;
        bool alongGround = false;
        bool forceTurnover = false;
    };

    // The ball and the kicker of each action are the pause's own: its ball
    // spot and its kicker (the match's fields are those of the state it
    // generated last). Nothing for a pause that has its answer; otherwise the kick tutorial's
    // stage is done and the action runs.
    static void PerformAction(ME::InteractionPause& pause, eAction action, const Record& record);

    static void AutoShoot(ME::InteractionPause& pause, const Record& record);
    static void Shoot(ME::InteractionPause& pause, const Record& record);
    static void AutoPass(ME::InteractionPause& pause, const Record& record);
    static void Pass(ME::InteractionPause& pause, const Record& record);
    static void PassPlayer(ME::InteractionPause& pause, const Record& record);
    static void Dribble(ME::InteractionPause& pause, const Record& record);

    // The pass toward a pitch target: clamped to 50 from the ball, then 3
    // short of that (a target nearer than 3 is kept as it is), 0.11 up, along
    // the ground, power 0 up to 5 m and 1 from 40 m, the curl times 15 (in
    // place). The ball and its kicker are the pause's (without one, the
    // match's ball now and player on the ball). None, with two error lines,
    // when the kicker's side does not hold him on the pitch.
    static std::optional<PassSettings> GetPassSettings(const Record& record, const ME::v3d& target,
                                                       const ME::InteractionPause* pause = nullptr);

    // Delivers the input for the pause: an event on the match-day bus in
    // the client role, else the match's interactions take it.
    static void SendInputEvent(const ME::Ref<ME::MatchInput>& input, std::int32_t pauseID);

    // Fills the engine's InteractionOverlay kick and shot operations for the
    // calling thread; Uninstall empties them again.
    static void Install();
    static void Uninstall();

    // The pitch position of a scene point held in three floats: (x, -z, y).
    static ME::Ref<ME::v3d> PitchOf(const ME::v3d* scene);
};

}  // namespace GVX
