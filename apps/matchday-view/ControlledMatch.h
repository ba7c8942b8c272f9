#pragma once
// A match as the match view plays it: through the standalone loader and the
// match scene controller on the runtime's frame loop, as the app does. The
// loader fills the match-day context from the built-in fixture's engine
// record of the seed, the scene object with its controller is made, and the
// controller starts after its first frame. The viewer's keys go to the
// controller: "1" to "6" choose speed levels 0 to 5, "f" turns fast mode on
// and off, "s" skips a goal replay or presses skip, "p" presses the overview
// panel's play button (with the PausingMatch feature it pauses the match,
// the overview up, and plays it on). The 3D scene's side
// (cameras, stadium, sound) and the objects of the user's pauses (the swipe
// input and the countdown) are installed into the controller before its
// match starts; a side the viewer plays answers its pauses by swipes. What the controller announces on the match-day
// buses (the clock, the score) is kept for the overlay. The statistics
// listen on the buses from the first match on and attach to each match.
//
// The caller owns the frame loop: it resets it with its clock before the
// match is made and runs its frames.
#include "MatchSoundDevice.h"
#include "match/day/MatchdayFeatures.h"
#include "match/ComputerManagedAnswers.h"
#include "match/UserPauseInputs.h"
#include "match/day/MatchdayEvents.h"
#include "me/geometry/meConst.h"

#include "platform/TranslationTable.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace ME {
class MatchSceneController;
class StandaloneMatchLoader;
class cMatch;
}  // namespace ME

class MatchScene3D;
class MatchTouchScene;

namespace matchview {

struct ControlledMatchOptions {
    int seed = 7;
    std::string dataFolder;  // the engine's; empty for its default
    // As the headless runner plays by default: both sides computer-managed.
    ME::PauseAnswers answers = ME::PauseAnswers::ComputerManaged;
    int speedLevel = 3;
    int highlightMode = 1;
    // The side the viewer plays (none: both computer-managed); the other
    // side is computer-managed.
    ME::TeamID user = ME::TeamID::UNDEFINED;
    // Whether the display holds at the user's pauses for the user's answer
    // (the window); headless the steps answer them (the given inputs, else
    // timed out), as the runner does.
    bool holdAtUserPauses = true;
    // Inputs for the user's pauses (a match played again from them).
    std::vector<ME::UserPauseInput> userInputs;
    // The screen the countdown is laid out for.
    float screenWidth = 1280.0f, screenHeight = 720.0f;
    // Plays the match audio's sounds (none: silent), and keeps its looping
    // ones (none: not heard).
    MatchSoundDevice::Player sound;
    MatchSoundDevice::Loops soundLoops;
    // Match-day features enabled beside the loader's (the commentary bar,
    // the assistant manager).
    std::vector<MatchdayFeature> features;
};

class ControlledMatch {
public:
    // Throws std::runtime_error when the loader refuses the record or the
    // controller does not start.
    explicit ControlledMatch(const ControlledMatchOptions& options);
    ~ControlledMatch();
    ControlledMatch(const ControlledMatch&) = delete;
    ControlledMatch& operator=(const ControlledMatch&) = delete;

    // Applies the keys typed since the last frame; what they did, for the
    // viewer's console ("speed 4", "fast mode on", "skip"), or empty.
    std::string HandleKeys(std::string_view typed);

    ME::MatchSceneController& controller() { return *controller_; }
    const ME::cMatch& match() const;
    // The match is over and its post-match cut-scene has played (or none
    // started within a moment of the end).
    bool finished() const;
    // How long after the match's end a post-match cut-scene may yet start
    // (scaled seconds; it starts 1.5 s after the final whistle).
    static constexpr float POST_MATCH_WAIT = 1.6f;
    bool failed() const { return !failure_.empty(); }
    const std::string& failure() const { return failure_; }

    // The match statistics' score as the controller last announced it: the
    // result once the match is over. The engine takes a goal into them as
    // generation goes on, not as the display reaches it; the score panel
    // shows the controller's score on display (`MatchSceneController::shownScore`).
    int homeScore() const { return score_[0]; }
    int awayScore() const { return score_[1]; }
    float clock() const { return clock_; }
    // Once a frame: the live clock as the overlay shows it, from the state
    // on display. The play time it shows (kept while play is stopped), and
    // whether it is blank now (or hidden, after the final whistle).
    void UpdateClock();
    float shownClock() const { return shownClock_; }
    bool clockBlank() const { return clockBlank_ || clockHidden_; }

    void OnTime(const ME::MatchdayEvent::LiveUpdateTime& e);
    void OnStats(const ME::MatchdayEvent::LiveUpdateStats& e);
    void OnFailed(const ME::MatchdayEvent::MatchFailed& e);

    MatchTouchScene* touch() const { return touch_.get(); }

private:
    std::unique_ptr<ME::StandaloneMatchLoader> loader_;
    // The 3D scene's cameras, stadium and sound, the swipe input and the countdown.
    std::unique_ptr<MatchScene3D> scene3d_;
    std::unique_ptr<MatchTouchScene> touch_;
    std::unique_ptr<MatchSoundDevice> sound_;
    ME::MatchSceneController* controller_ = nullptr;
    int score_[2] = {0, 0};
    float clock_ = 0.0f, shownClock_ = 0.0f;
    bool clockBlank_ = false, clockHidden_ = false;
    std::string failure_;
    std::optional<TranslationTable> texts_;
    mutable float finishedAt_ = -1.0f;
};

}  // namespace matchview
