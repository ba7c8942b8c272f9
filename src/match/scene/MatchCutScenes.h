#pragma once
// The seam of the match's cut-scenes: the line-up intro when the scene is
// set up, the game intro (the teams' entrance) the engine asks for at its
// line-up state, the post-match scenes at full time (a side's winners or the neutral one),
// the shoot-out's and the half-time scene of a break's tactics stop. The 3D scene installs the one that plays them; the
// headless default plays none, notes what it was asked (for the tests and
// the developer overlay) and reports each one done at once.
#include <functional>
#include <string>
#include <vector>

namespace ME {

class MatchCutScenes {
public:
    using Done = std::function<void()>;
    virtual ~MatchCutScenes() = default;

    virtual void StartTZLIntro(Done done);
    // The game intro: behind the goal, the match details, the teams'
    // entrance and the line-up, in that order.
    virtual void StartGameIntro(Done done);
    // The winners' scene of the home side (homeWin) or of the away side.
    virtual void StartPostMatchWin(bool homeWin, float delay, Done done);
    virtual void StartPostMatchDraw(float delay, Done done);
    virtual void StartPenaltyShootout(bool homeWin, float delay, int kickerID, Done done);
    // A goal's celebration, of the scoring side (home or not) and its scorer.
    virtual void StartTZLGoalCelebration(bool home, int scorerID, Done done);
    // The half-time scene of a break's tactics stop.
    virtual void StartHalfTime(float delay, Done done);
    // Whether a cut-scene is playing now.
    virtual bool IsPlaying() const { return false; }
    // Stops the cut-scene playing (if any) and hands the picture back to
    // the match camera.
    virtual void Stop();
    // Whether the pitch players are shown (not replaced by cut-scene people).
    virtual bool PlayersVisible() const { return !IsPlaying(); }

    // What the headless default was asked, in order ("intro", "game intro",
    // "win home", "win away", "draw", "shootout home 7", "goal celebration away 7",
    // "half time", "stop", ...).
    const std::vector<std::string>& asked() const { return asked_; }

private:
    void note(std::string what, const Done& done);
    std::vector<std::string> asked_;
};

}  // namespace ME
