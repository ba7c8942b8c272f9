#pragma once
// The scripts of the match cut-scene assets: each dresses its asset's
// placeholder people for the match (through the scene's CutSceneCast) and
// chooses among the asset's alternative camera, celebration and sound
// tracks. Random choices draw from the platform's clock-seeded `Random`,
// never the engine's generator; the pure choices are exposed for tests.
#include "match/cutscenes/CutSceneCast.h"
#include "match/cutscenes/CutSceneScript.h"
#include "platform/scene/Handle.h"

#include <string>
#include <vector>

class PlayableDirector;

using CutScenePeople = std::vector<Handle<GameObject>>;

// Rules every script shares.
struct CutSceneScriptRules {
    // 1 for r <= 0.33, 2 for r >= 0.66, else 3.
    static int CameraTrackFor(float r);
    // Plays "Varlo Track <n>" of three and mutes the two others.
    static void ChooseCameraTrack(PlayableDirector* director, int n);
    // Plays "Celeb<c>" of twelve and mutes the eleven others.
    static void ChooseCelebration(PlayableDirector* director, int c);
    // Mutes the "Audio Track" tracks while sound effects are off ("SFX" not 0).
    static void ApplySoundRule(PlayableDirector* director);
    // Binds "Varlo Track 1" ... "Varlo Track <count>" (or one name) to the brain.
    static void BindCameraTracks(PlayableDirector* director, CameraBrain* brain, int count);
    // Puts the resource "LinesmanFlag" into the person's "FlagHolder".
    static void GiveLinesmanFlag(GameObject& person);
    // The person's right-hand holder "FlagHolder" (searched under the person).
    static Transform* FlagHolder(GameObject& person);
    // Each place i shows the side's slot i+1 (modular people); false at the
    // first place that could not be dressed.
    static bool ShowSideBySlot(const CutScenePeople& people, int side);
    // The older people of a side in line-up order from place `from` on,
    // captain flag on the first when asked.
    static void ShowSideInLineup(CutScenePlayerModelUpdater& updater, const CutScenePeople& people, std::size_t from,
                                 int side, bool captainFlag);
};

// The TZL intro: officials (the first the referee) and both sides by slot.
class TZLIntroCutsceneController : public CutSceneScript {
public:
    CutScenePeople HomePlayers, AwayPlayers, Officials;
    Handle<::PlayableDirector> PlayableDirector;
    void Init(const CutSceneRequest& request) override;
    void AssignCameras(CameraBrain* brain) override;
protected:
    // A copy of the asset points at its own people and director.
    void RemapReferences(const CloneMap& map) override;
};

// The game entrance: referee and linesmen with the home side, a linesman
// with the away side, both sides in line-up order; the referee collects the
// ball when the asset's timeline signals "RefCollectBall" (the set-up gives
// the receiver's reactions of that name this response).
class GameEntranceCutSceneController : public CutSceneScript {
public:
    static constexpr const char* REF_COLLECT_BALL = "RefCollectBall";
    CutScenePeople HomePlayers, AwayPlayers;
    Handle<GameObject> Ball, RefHand;
    Handle<::PlayableDirector> PlayableDirector;
    void Init(const CutSceneRequest& request) override;
    void AssignCameras(CameraBrain* brain) override;
    void RefCollectBall();
protected:
    // A copy of the asset points at its own people and director.
    void RemapReferences(const CloneMap& map) override;
};

// The game intro's line-up: the home side, then the officials with the
// referee holding the match ball, then the away side.
class PrematchLineupCutSceneController : public CutSceneScript {
public:
    static constexpr Vector3 BALL_IN_HAND{-0.1f, 0.0256f, 0.0612f};
    CutScenePeople HomePlayers, AwayPlayers;
    Handle<::PlayableDirector> PlayableDirector;
    Handle<GameObject> BallPrefab;
    void Init(const CutSceneRequest& request) override;
    void AssignCameras(CameraBrain* brain) override;
protected:
    // A copy of the asset points at its own people and director.
    void RemapReferences(const CloneMap& map) override;
};

// A goal's celebration: the scorer and teammates, the conceding side, one
// of twelve celebrations.
class TZLGoalCelebrationCutscene : public CutSceneScript {
public:
    CutScenePeople TeamThatScored, TeamThatConceded;
    Handle<::PlayableDirector> PlayableDirector;
    void Init(const CutSceneRequest& request) override;
    void AssignCameras(CameraBrain* brain) override;
protected:
    // A copy of the asset points at its own people and director.
    void RemapReferences(const CloneMap& map) override;
};

// Half time: both sides by slot, the officials; errors end the set-up but
// the cut-scene still plays.
class HalfTimeCutSceneController : public CutSceneScript {
public:
    CutScenePeople HomePlayers, AwayPlayers, Linesmen;
    Handle<GameObject> Referee;
    Handle<::PlayableDirector> PlayableDirector;
    void Init(const CutSceneRequest& request) override;
    void AssignCameras(CameraBrain* brain) override;
protected:
    // A copy of the asset points at its own people and director.
    void RemapReferences(const CloneMap& map) override;
};

// The post-match family: winners and losers by slot, the officials; the
// set-up ends on the next frame.
class TZLPostMatchCutSceneController : public CutSceneScript {
public:
    CutScenePeople WinningPlayers, LosingPlayers, Linesmen;
    Handle<GameObject> Referee;
    Handle<::PlayableDirector> PlayableDirector;
    void Init(const CutSceneRequest& request) override;
    void AssignCameras(CameraBrain* brain) override;
    bool SetUpSpansFrames() const override { return true; }
    Routine InitRoutine(CutSceneRequest request) override;
protected:
    // A copy of the asset points at its own people and director.
    void RemapReferences(const CloneMap& map) override;
};

class PostmatchWinCutSceneController : public TZLPostMatchCutSceneController {};

// The win-lose scene: track 1 when the user's club won, else track 2.
class TZLPostMatchWinLoseCutSceneController : public TZLPostMatchCutSceneController {
public:
    void Init(const CutSceneRequest& request) override;
    void AssignCameras(CameraBrain* brain) override;
};

// The trophy: the winning side in line-up order.
class TrophyCelebrationCutSceneController : public CutSceneScript {
public:
    CutScenePeople WinningPlayers;
    Handle<::PlayableDirector> PlayableDirector;
    void Init(const CutSceneRequest& request) override;
protected:
    // A copy of the asset points at its own people and director.
    void RemapReferences(const CloneMap& map) override;
};

// The shoot-out: the celebrating kicker first, then the other winners; the
// losers by slot. Its timeline director is the one on its own object.
class PenaltyShootoutCutSceneController : public CutSceneScript {
public:
    CutScenePeople WinningPlayers, LosingPlayers;
    void Init(const CutSceneRequest& request) override;
    void AssignCameras(CameraBrain* brain) override;
    // Indices (slot - 1) in the winners' order for the kicker's number.
    static std::vector<int> WinningOrder(int kickerNumber, int slots);
protected:
    // A copy of the asset points at its own people and director.
    void RemapReferences(const CloneMap& map) override;
};

// Referee and foul scenes: a virtual camera, nothing to do.
class RefereeWarningCutSceneController : public CutSceneScript {};
class RefereeYellowCardCutSceneController : public CutSceneScript {};
class RefereeRedCardCutSceneController : public CutSceneScript {};
class BadFoulCutSceneController : public CutSceneScript {};
