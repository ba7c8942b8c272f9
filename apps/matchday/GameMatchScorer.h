#pragma once
// The goal-scorer pop-up of the game's matches, offline and online. The
// match scene controller tells of a scorer as the display reaches his goal;
// that goes on the app bus as the scorer event, which the app controller
// hands to the UI root's score-card operation once the match scene has
// loaded. This object installs the three: the scene controller's scorer hook, the UI root's
// operation (the shell's pop-up on the match's overlay canvas
// "OverlayCanvasMatch") and what the pop-up learns of the match (its
// fixture's clubs, the scorer's goals so far, the last goal's time, the
// clock on display, replays and highlights). Everything is put back when the
// match is left.
#include "app/events/AppEvents.h"
#include "platform/scene/Handle.h"
#include "ui/shell/PlayerScorePopup.h"

#include <optional>

namespace ME {
class MatchSceneController;
}

namespace game {

class GameMatchScorer {
public:
    GameMatchScorer() = default;
    GameMatchScorer(const GameMatchScorer&) = delete;
    GameMatchScorer& operator=(const GameMatchScorer&) = delete;
    ~GameMatchScorer();

    // Before the match scene is loaded (or while it is built): the app
    // controller listens for the scorer once it has loaded, and takes the
    // match's overlay canvas as the UI root's.
    static void ListenOnceTheMatchSceneLoads();
    // Once the match scene's controller is made, before its match starts.
    void Install(ME::MatchSceneController& controller);
    // The match scene is being left.
    void Uninstall();

    GVX::PlayerScorePopup* popup() const { return popup_.get(); }
    // Once a frame: a scorer waiting for the statistics goes out once they
    // hold his goal; then whether the pop-up has just come up. Its coming and
    // going are written to the output, with what it shows and where on the
    // screen.
    bool Update();

private:
    // A scorer on display whose goal the statistics do not hold yet, and the
    // time of the goal's state.
    struct Waiting {
        GVX::PlayerScoredEvent event;
        float stateTime = 0.0f;
    };
    static void emitScorer(const GVX::PlayerScoredEvent& e);
    // Sends the waiting scorer once the engine took his goal's state in.
    void releaseWaitingScorer();

    Handle<ME::MatchSceneController> controller_;
    std::optional<Waiting> waiting_;
    Handle<GVX::PlayerScorePopup> popup_;
    bool installed_ = false;
    bool shown_ = false;
};

}  // namespace game
