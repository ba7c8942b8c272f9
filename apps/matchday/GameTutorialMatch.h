#pragma once
// The guided tutorial match inside the game: a new user's first match,
// started from the captain choice when the remote configuration's
// "MatchTutorial" is on. The launcher's match side builds the tutorial's
// two teams from "TutorialData" (the user's side at home, the account
// lining up as the resource's line-up), the tutorial loader's match-day
// data, and loads the match scene, where the game's match scene controller
// plays the engine's drill and the tutorial modal stands on the match's
// overlay canvas: the step's title and message, and the end screen with
// its continue button. When the user leaves through it the main scene is
// loaded back and the club creation shows, the launch flow's club step
// still current.
//
// It also makes the tutorial match scene ("TutorialMatchScene") that the
// match-day entry's Tutorial route loads alone: the tutorial's closing card
// (its title, its message and "ContinueButton") with the scene's controller,
// whose continue loads the main scene, which then shows where the launch
// flow stands. Its scene signals `screen:TutorialMatchScene`.
//
// The game signals `tutorial:NAME` when the window holds at one of the
// drill's pauses (NAME is its stage: pass, dribble, swipe-pass or shoot)
// and `tutorial:end` when the end screen shows; a script names the spot the
// stage's kick should reach as `@guide` (the first-pass marker, the dribble
// marker, the pass marker, the goal), as the interaction camera shows it.
#include <functional>
#include <memory>
#include <string>

namespace ME {
class MatchTutorialLoader;
class MatchSceneHost;
}

namespace game {

class GameTutorialMatch {
public:
    struct Options {
        int width = 1280, height = 720;
    };
    explicit GameTutorialMatch(Options options);
    ~GameTutorialMatch();

    // The captain choice's tutorial start and the launcher's match load.
    void Install();
    // Once a frame: the signals of the drill's pauses and of its end.
    void Update();
    // True from the launch until the main scene is back.
    bool Running() const { return loader_ != nullptr; }
#if MATCHDAY_DEVELOPER_TOOLS
    // Developer builds: the match-day entry's Tutorial route from the menus
    // (the main scene on show, no match); nothing elsewhere.
    static void TakeTutorialRoute();
#endif
    // "guide": the shown step's target in window pixels from the top left.
    bool ScriptPoint(const std::string& name, float& x, float& y) const;

    // What the script hears (the name without "tutorial:" for the pauses).
    std::function<void(const std::string& event)> onSignal;
    // The tutorial match's scene shows ("TutorialMatch") and its end screen ("TutorialMatchEndScreen").
    std::function<void(const std::string& name)> onReached;
    // The match scene is left: the game lets go of the match's picture.
    std::function<void()> onLeave;

private:
    void launch();
    void buildModal();
    void back();
    // The tutorial match scene's content.
    static void buildTutorialMatchScene();

    Options options_;
    std::unique_ptr<ME::MatchTutorialLoader> loader_;
    // The scene host the game's matches use, given back once the tutorial is over.
    ME::MatchSceneHost* previousHost_ = nullptr;
    int signalledPause_ = -1;
    bool endSignalled_ = false;
    bool leaving_ = false;
};

}  // namespace game
