#pragma once
// The match scene controller as the match cameras see it: the frame on
// display, its flags, the ball's objects, the user's side (the match day's)
// and its cut-scenes. A controller that has gone reads as a scene with
// nothing on display.
#include "match/camera/MatchCameraScene.h"
#include "platform/scene/Handle.h"

namespace ME {
class MatchSceneController;
}

class MatchSceneCameraScene : public MatchCameraScene {
public:
    explicit MatchSceneCameraScene(ME::MatchSceneController* controller);

    ME::PresentationFrame Frame() const override;
    bool TacticsOpen() const override;
    bool Started() const override;
    bool MatchOutroStarted() const override;
    Transform* Ball() const override;
    Transform* BallVisual() const override;
    ME::TeamID UserTeam() const override;
    bool CutScenePlaying() const override;
    void StopCutScene() override;
    // The camera director's targets.
    Transform* BallAhead() const override;
    Transform* LookTarget() const override;
    bool PriorityTarget() const override;
    // The engine's players at their models' places.
    std::vector<PlayerOnDisplay> Players(ME::TeamID side) const override;

private:
    Handle<ME::MatchSceneController> controller_;
};
