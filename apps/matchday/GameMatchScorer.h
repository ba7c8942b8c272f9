#pragma once
// The goal-scorer pop-up of the game's offline match. The match scene
// controller tells of a scorer as the display reaches his goal; that goes on
// the app bus as the scorer event, which the app controller hands to the UI
// root's score-card operation once the match scene has loaded. This object
// installs the three: the scene controller's scorer hook, the UI root's
// operation (the shell's pop-up on the match's overlay canvas
// "OverlayCanvasMatch") and what the pop-up learns of the match (its
// fixture's clubs, the scorer's goals so far, the last goal's time, the
// clock on display, replays and highlights). Everything is put back when the
// match is left.
#include "platform/scene/Handle.h"
#include "ui/shell/PlayerScorePopup.h"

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

    // As the match scene is built, before it has loaded.
    void Install(ME::MatchSceneController& controller);
    // The match scene is being left.
    void Uninstall();

    GVX::PlayerScorePopup* popup() const { return popup_.get(); }
    // Once a frame: whether the pop-up has just come up. Its coming and going
    // are written to the output, with what it shows and where on the screen.
    bool Update();

private:
    Handle<GVX::PlayerScorePopup> popup_;
    bool installed_ = false;
    bool shown_ = false;
};

}  // namespace game
