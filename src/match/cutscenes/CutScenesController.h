#pragma once
// The match scene's cut-scene director: one scene component owning the
// cut-scene camera with its brain and one slot of cut-scene objects per
// kind. It creates a kind's object from its resource when first needed,
// lets the object's script dress it, binds the timeline's camera tracks to
// the brain, plays single cut-scenes or chains of them (their audio tracks'
// sounds through the links), hides the match
// overlay and the pitch players while one runs, and hands the picture back
// to the match camera when the timeline signals its end (reaction 0 of the
// object's signal receiver). The director never pauses the match. What it
// asks of the scene goes through `links` (CutSceneSceneLinks).
#include "match/cutscenes/CutSceneScript.h"
#include "match/cutscenes/CutSceneSceneLinks.h"
#include "match/models/CutScenePlayerModelUpdater.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class CameraBrain;
class GameObject;

struct CutsceneConstants {
    // Engine seconds the line-up state gives the game intro.
    static constexpr float PREMATCH_LINEUP_DURATION = 12.0f;
};

class CutScenesController : public Component {
public:
    enum class eCutScene : std::int32_t {
        None = 0,
        BehindGoal = 1,
        TeamMatchDetails = 2,
        GameEntrance = 3,
        PrematchLineup = 4,
        Postmatch = 5,
        GoalCelebration = 6,
        PostMatchWin = 7,
        PostMatchDraw = 8,
        TrophyCelebration = 9,
        PenaltyShootout = 10,
        PenaltyShootout2 = 11,
        Subs = 12,
        HalfTime = 13,
        RefereeWarning = 14,
        RefereeYellowCard = 15,
        RefereeRedCard = 16,
        BadFoul = 17,
    };
    static constexpr int KINDS = 18;
    using Done = std::function<void()>;

    // The resource of a kind ("" for kinds without one).
    static std::string GetCutscenePrefabName(eCutScene cutsceneID);

    // The scene's one director (the first created keeps the place), or null.
    static CutScenesController* instance();
    static void ClearInstance();

    // A slot per kind; empty slots are filled on demand.
    std::vector<Handle<GameObject>> CutSceneObjects = std::vector<Handle<GameObject>>(KINDS);
    // The cut-scene camera's object: inactive except while a cut-scene plays.
    Handle<GameObject> Camera;
    // The brain on the camera, taken once at set-up.
    Handle<::CameraBrain> CameraBrain;
    std::shared_ptr<CutSceneSceneLinks> links = std::make_shared<CutSceneSceneLinks>();
    // Builds the older cut-scene people for the scripts.
    CutScenePlayerModelUpdater ModelUpdater;

    // Responses installed on the timelines' signals.
    std::function<void()> cutsceneFinishedEvent, play2DElementsEvent, play2DLineupElementsEvent, playTransitionEvent;

    bool introTriggered = false;
    bool playingCutscene = false;
    eCutScene Current = eCutScene::None;
    Done DoneCallback;
    bool PlayingSequence = false;
    bool RenablePlayers = true;
    bool initialised = false;

    bool IsPlaying() const { return playingCutscene; }
    bool IntroTriggered() const { return introTriggered; }
    bool PlayersVisible() const { return playersVisible_; }
    // Every change tells the scene to update the people's visibility.
    void SetPlayersVisible(bool visible);
    bool IsFinalPrematchCutscene() const { return Current == eCutScene::PrematchLineup; }
    bool IsPostMatchCutscene() const;
    GameObject* GetCutScene(eCutScene which) const;

    // ---- start operations (every done may be absent) ----
    void StartTZLIntro(Done done);
    void StartGameIntro(Done done);
    void StartTZLGoalCelebration(bool homeTeamScored, int scorerID, Done done);
    void StartHalfTime(float delay, Done done);
    void StartPostMatchWin(bool homeWon, float delay, Done done);
    void StartPostMatchDraw(float delay, Done done);
    void StartTrophyCelebration(bool homeWon, float delay, Done done);
    void StartPenaltyShootout(bool homeWon, float delay, int kickerID, Done done);

    // ---- control ----
    void Play(eCutScene cut_scene, Done done);
    void PlaySequence(std::vector<eCutScene> scenes, int current, Done done);
    GameObject* CreateCutsceneObject(eCutScene cutsceneID, bool useOwnEnabled);
    void CutSceneFinished();
    void Stop();
    void CheckToStopIntroCutscene();
    void SkipUIAnimation();
    void StartCheckingToShowCameraStandRoof(bool val);

    // ---- signal responses ----
    void ShowClubLogos();
    void ShowTeamLineUps();
    void ShowTransition();

    // Replaces the response of reaction `index` of the kind's signal receiver.
    void SetReaction(eCutScene which, int index, const std::function<void()>& response);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void SetUp();
    CutSceneScript* ScriptOf(eCutScene which) const;
    // The kind's script of type Script where its object holds one (the
    // line-up's asset serves the intro alone and the game intro, each with
    // a script of its own); else its first script.
    template <class Script>
    CutSceneScript* ScriptOf(eCutScene which) const;
    // Dresses the kind's object and binds its cameras (in that order, or
    // cameras first).
    void InitScript(eCutScene which, const CutSceneRequest& request, bool camerasFirst);
    void InitScript(CutSceneScript* script, const CutSceneRequest& request, bool camerasFirst);
    void EndOfChain(Done done);
    void SetCameraActive(bool active);
    // Binds a kind's camera tracks ("Varlo Track", "Varlo Track 1" to 6) to the camera brain.
    void BindCameraTracks(eCutScene which);
    Routine DelayedStart(eCutScene kind, float delay, bool hideBall, bool renablePlayers, CutSceneRequest request,
                         Done done);
    Routine RoofCheck(bool val);

    bool playersVisible_ = true;
    RoutineHandle roofCheck_;
};
