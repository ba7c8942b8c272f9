#pragma once
// The match day inside the game: the match-day entry's start hook makes the
// standalone match runner (the user's offline match, opened with and
// reported to the backend), the match scene is the scene controller that
// steps the engine every frame, and the window shows it through the match
// view's scene and overlay, with the match UI (the minimap, the overview
// panel, the half-time screen behind the tactics panel at a break) and the
// live clock as the overlay's clock widget shows it. The user plays the home side: at each of its
// interaction pauses the window holds until the user swipes (the match
// view's picture, seen through the swipe input's camera with the zone and
// the trail, else through the match cameras' live camera), and the match
// audio's sounds play through the game's audio output; the "v" key shows
// and hides the statistics views, as in the match window; headless the
// pauses time out. At a tactics stop of the user's side the window shows
// the in-match tactics screen (GameMatchTactics.h) until the user continues;
// headless, and in the tutorial match, the stop is confirmed unchanged as it
// opens. When the match is over the main scene is loaded
// back, the account is read again from the backend (which applied the
// result), the match-ready data is asked for and the launch flow goes to
// its post-match state with the match's record.
#include "GameMatchScorer.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ME {
class MatchSceneController;
namespace MatchdayEvent {
class MatchCompleted;
}
}  // namespace ME

namespace render {
class RenderScene;
class Camera;
}  // namespace render

namespace matchview {
class MatchScene;
class MatchOverlay;
class MatchSoundDevice;
class StatsPanel;
}  // namespace matchview

class MatchScene3D;
class MatchTouchScene;

namespace game {

class GameMatchTactics;

class GameMatch {
public:
    struct Options {
        std::string dataFolder;
        int speedLevel = 3;  // 0 real time ... 5 as fast as the engine goes
        int width = 1280, height = 720;
        bool window = true;
        // The seed of the match picture's own random choices (the replay
        // angles, the crowd's and the players' looks, the cut-scenes' camera
        // tracks); none: fresh draws each match.
        std::optional<std::uint32_t> presentationSeed;
    };
    explicit GameMatch(Options options);
    ~GameMatch();

    // Installs the match start, the match scene and its host.
    void Install();
    // Once a frame, after the frame loop: what the match shows, and the way
    // back once it is over.
    void Update();
    // The match scene to draw this frame, when a match is on.
    bool Showing() const;
    render::RenderScene& scene();
    render::Camera& camera();
    // The score and clock panel over it.
    matchview::MatchOverlay* overlay() { return overlay_.get(); }
    // The swipe input's points a script aims at ("ball", "aim"), in window
    // pixels from the top left, while the input runs.
    bool ScriptPoint(const std::string& name, float& x, float& y) const;
    // The match scene is being left: its picture, sounds and pause objects go.
    void Leave();

    // Once a match ended: its score, trace hash (hexadecimal), the count of
    // the user's pauses the window held at and of the user's answers the
    // engine took at them.
    std::function<void(int home, int away, const std::string& hash, int pauses, int answers)> onReport;
    // A pause the user answers has started (the window holds at it).
    std::function<void()> onPause;
    // The goal-scorer pop-up has come up over the match.
    std::function<void()> onScorer;
    // A match is about to start.
    std::function<void()> onStart;
    // The in-match tactics screen opened at a tactics stop of the user's
    // side; its "TACTICS" button has just become usable.
    std::function<void()> onTactics, onTacticsAllowed;
    // The match scene loads for an online match: the scene shows the match
    // the server streams, and no match is made on the device.
    std::function<bool()> onlineMatchOn;

private:
    void onCompleted(const ME::MatchdayEvent::MatchCompleted& e);
    void returnToMain();
    void toPostMatch();

    Options options_;
    std::unique_ptr<matchview::MatchScene> view_;
    std::unique_ptr<matchview::MatchOverlay> overlay_;
    // The 3D scene's side and the objects of the user's pauses, while a match is on.
    std::unique_ptr<MatchScene3D> scene3d_;
    std::unique_ptr<MatchTouchScene> touch_;
    // The match audio's object, its sounds through the game's audio output.
    std::unique_ptr<matchview::MatchSoundDevice> sound_;
    // The statistics views over the match ("v" shows and hides them), fed
    // the states the match writes and showing them as the display reaches them.
    std::unique_ptr<matchview::StatsPanel> stats_;
    // The in-match tactics screen at the user's tactics stops (in the window).
    std::unique_ptr<GameMatchTactics> tactics_;
    // The goal-scorer pop-up's seams, while a match scene is on.
    GameMatchScorer scorer_;
    std::int32_t signalledPause_ = -1;
    int userPauses_ = 0;
    float shown_ = -1.0f;
    float shownClock_ = 0.0f;  // the live clock's play time, as last shown
    bool clockBlank_ = false;
    bool completed_ = false;
    bool returning_ = false;
    bool reloading_ = false;
    bool askedMatchReady_ = false;
    int homeScore_ = 0, awayScore_ = 0;
    // The two clubs' names for the post-match screen ("homeTeamName",
    // "awayTeamName"), taken from the match's record at its end.
    std::optional<nlohmann::json> teamNames_;
    std::uint64_t hash_ = 0;
};

}  // namespace game
