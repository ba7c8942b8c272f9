#pragma once
// What the cut-scene director asks of the match scene around it: the match
// camera it takes the picture from and hands it back to, the match overlay
// it hides and shows (with the overlay's club-logo and line-up animations,
// its skip overlay and the emotes), the ball, the clapping of the crowd,
// the camera stand's roof, the trophy side, the skip reason, the replay
// transition, the sounds of the timelines' audio tracks and the cut-scene
// resources. The headless default has no scene: it notes what it was asked,
// in order (for the tests and the developer overlay), plays the timelines'
// sounds through the app's sound output while sound effects are on, loads
// cut-scenes from the resources folder and reports no trophy side. The match scene's links fill it from the scene.
#include <string>
#include <vector>

class GameObject;

class CutSceneSceneLinks {
public:
    virtual ~CutSceneSceneLinks() = default;

    virtual void EnableMatchCamera(bool enable);
    virtual void SetMatchOverlayShown(bool shown);
    virtual void ShowClubLogos();
    virtual void ShowTeamLineUps();
    virtual void SkipClubLogos();
    virtual void HideSkipOverlay();
    virtual void SetEmotesAllowed(bool allowed);
    virtual void SetEmoteButtonShown(bool shown);
    virtual void HideBall();
    virtual void ShowBall();
    virtual void PlayClapping();
    // A timeline's sound ("Sounds/CrowdCheer", "clapping"), played once at
    // that volume while the "SFX" preference has sound effects on, noted
    // as "sound <name>" when it plays.
    virtual void PlayCutSceneSound(const std::string& clip, float volume);
    // Applies the camera stand's roof; false while the stadium is not there.
    virtual bool ShowCameraStandRoof(bool show);
    // The side whose trophy is celebrated (0 home, 1 away), or negative.
    virtual int TrophyCutSceneTeam() const { return -1; }
    // The game intro's skip: the line-up.
    virtual void SkipReasonPrematchLineup();
    // Whether the transition of a timeline is held back: the last stretch
    // skipped counts as skipped and the match time is still within 10 s of
    // its end.
    virtual bool TransitionHeldBack() const { return false; }
    virtual void PlayReplayCameraTransition();
    // The players', referee's and linesmen's models follow the flag.
    virtual void PlayersVisibilityChanged(bool visible);
    // The template of a cut-scene resource, or null.
    virtual GameObject* LoadCutScene(const std::string& path);
    // Whether a finished cut-scene's object is destroyed.
    virtual bool CleanupEnabled() const;

    const std::vector<std::string>& asked() const { return asked_; }

protected:
    void note(std::string what) { asked_.push_back(std::move(what)); }

private:
    std::vector<std::string> asked_;
};
