#pragma once
// Shows a match as the match scene controller plays it: each frame the
// persons and the ball where the engine's runs put them at the controller's
// display time, with the score and clock the controller announced. With a
// frame folder the frames are written as PNG files
// (with frames.json, what stood where in each) as fast as they can be drawn,
// until the asked number is reached. In a window the match audio's sounds
// play on the sound device (`soundPlayer`). With the scene controller's visuals
// the names they show stand over the players' heads and the ball's path
// line trails the ball.
#include "MatchOverlay.h"
#include "MatchScene.h"
#include "MatchSoundDevice.h"
#include "StatsPanel.h"
#include "platform/gl/GlRenderer.h"
#include "platform/audio/AudioDevice.h"
#include "platform/gl/GlWindow.h"
#include "platform/gl/WorldLabels.h"
#include "platform/render/RenderTarget.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

namespace ME {
namespace MatchdayEvent {
class ControllerReadyForUI;
}
class MatchSceneVisuals;
class cMatch;
class cState;
}  // namespace ME

class MatchTouchScene;

namespace matchview {

struct ViewOptions {
    int seed = 7;
    int width = 1280;
    int height = 720;
    int frames = 0;          // 0: until the match ends or the window closes
    std::string pngFolder;   // empty: show the window
    float frameStep = 1.0f / 30.0f;  // real seconds a frame
    bool ownClock = false;   // the window's frames follow a clock of their own, not the wall
    std::string dataFolder;
    bool stats = false;      // show the statistics views over the match
};

class MatchViewer {
public:
    explicit MatchViewer(const ViewOptions& options);
    ~MatchViewer();

    // Shows (or writes) one frame of the match at display time t; false once
    // the frames asked for are written or the window was closed.
    // With the scene controller's visuals the figures and the ball stand
    // where they put them.
    // With the user's pause objects, the swipe's trail and the zone are
    // drawn while the swipe input runs, seen through its interaction camera.
    bool Show(const ME::cMatch& match, float t, int homeScore, int awayScore,
              float clock, const ME::MatchSceneVisuals* visuals = nullptr, const MatchTouchScene* touch = nullptr,
              bool clockShown = true);
    // Writes the next frame drawn as a PNG file (the window's or the target's pixels).
    void Screenshot(const std::string& path);
    int framesShown() const { return frames_; }
    // Each state as the match writes it (the statistics views take their
    // positions then, before the engine reuses them, and show them as the
    // display reaches the state).
    void OnState(const ME::cMatch& match, const ME::cState& state);
    // The "v" key: shows the statistics views, or hides them.
    void ToggleStats();
    // The scene controller asks for its UI: the overlay is made, with the
    // match UI under it, before the match starts.
    void OnControllerReadyForUI(const ME::MatchdayEvent::ControllerReadyForUI& e);
    // Writes frames.json (with a frame folder).
    void Finish();

    // Plays the match audio's sounds on the window's sound device (none
    // with a frame folder: frames written to files are silent).
    MatchSoundDevice::Player soundPlayer();
    MatchSoundDevice::Loops soundLoops();

    gl::GlRenderer& renderer() { return *renderer_; }
    // The overlay, once the first frame is shown.
    MatchOverlay* overlay() { return overlay_.get(); }
    MatchScene& scene() { return *scene_; }
    // Draws one frame of the match at time t (no writing, no waiting).
    void DrawFrame(const ME::cMatch& match, float t, float dt, const ME::MatchSceneVisuals* visuals = nullptr,
                   const MatchTouchScene* touch = nullptr);

private:
    void writeShots();
    void makeOverlay(const ME::cMatch& match);

    ViewOptions options_;
    std::unique_ptr<gl::GlWindow> window_;
    std::unique_ptr<gl::GlRenderer> renderer_;
    std::unique_ptr<MatchScene> scene_;
    std::unique_ptr<MatchOverlay> overlay_;
    gl::WorldLabels nameLabels_;
    std::unique_ptr<StatsPanel> stats_;
    std::unique_ptr<render::RenderTarget> target_;
    // The sound device, in a window only.
    std::unique_ptr<audio::AudioDevice> sound_;
    float shown_ = -1.0f;
    int frames_ = 0;
    bool done_ = false;
    double wallStart_ = 0.0;
    nlohmann::json log_ = nlohmann::json::array();
    std::vector<std::string> shots_;
};

}  // namespace matchview
