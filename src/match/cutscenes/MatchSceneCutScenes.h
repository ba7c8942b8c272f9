#pragma once
// The 3D scene's side of the match scene's cut-scene seam: the start
// operations the scene controller and the cameras call go to the scene's
// cut-scene director, which plays them, and what the director asks of the
// scene (the match camera, the emotes, the crowd's clapping, the camera
// stand's roof, the skip reason) goes to the scene through its links.
// What was asked is still noted, as the headless seam notes it.
#include "match/cutscenes/CutSceneSceneLinks.h"
#include "match/scene/MatchCutScenes.h"
#include "platform/scene/Handle.h"

#include <memory>

class CutScenesController;

namespace ME {
class MatchSceneController;
}

// The links of a match scene: the match camera controller, the overlay
// root (its parts around the intro shown and hidden, its club logos and
// line-ups played), the emote
// panel, the match audio and the stadium generator of the loaded scene,
// and the scene controller's skip reason. Without an overlay root the
// overlay's requests are only noted.
class MatchSceneCutSceneLinks : public CutSceneSceneLinks {
public:
    explicit MatchSceneCutSceneLinks(ME::MatchSceneController* scene) : scene_(scene) {}
    void EnableMatchCamera(bool enable) override;
    void SetMatchOverlayShown(bool shown) override;
    void ShowClubLogos() override;
    void ShowTeamLineUps() override;
    void SkipClubLogos() override;
    void SetEmotesAllowed(bool allowed) override;
    void SetEmoteButtonShown(bool shown) override;
    void PlayClapping() override;
    bool ShowCameraStandRoof(bool show) override;
    void SkipReasonPrematchLineup() override;
    // A cut-scene of the data folder where it has the file, else the
    // project's own of that name (`BuiltInCutScenes`), else none.
    GameObject* LoadCutScene(const std::string& path) override;

private:
    ME::MatchSceneController* scene_;
};

class MatchSceneCutScenes : public ME::MatchCutScenes {
public:
    explicit MatchSceneCutScenes(CutScenesController* director);

    // Installs the director into a match scene before its match starts: the
    // scene's director, else one built ("CutScenesController" with its
    // inactive cut-scene camera and brain), with the scene's links; then this
    // seam as the scene's cut-scenes.
    static std::shared_ptr<MatchSceneCutScenes> Install(ME::MatchSceneController& scene);

    void StartTZLIntro(Done done) override;
    void StartGameIntro(Done done) override;
    void StartPostMatchWin(bool homeWin, float delay, Done done) override;
    void StartPostMatchDraw(float delay, Done done) override;
    void StartPenaltyShootout(bool homeWin, float delay, int kickerID, Done done) override;
    void StartTZLGoalCelebration(bool home, int scorerID, Done done) override;
    void StartHalfTime(float delay, Done done) override;
    bool IsPlaying() const override;
    void Stop() override;
    bool PlayersVisible() const override;

    CutScenesController* director() const { return director_.get(); }

private:
    Handle<CutScenesController> director_;
};
