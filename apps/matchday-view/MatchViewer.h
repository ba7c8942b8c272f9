#pragma once
// Shows a match as the runner plays it: the runner hands over every state
// the engine writes, and for the stretch of play from the previous state to
// this one the viewer draws frames at a fixed step of simulation time, the
// persons and the ball where the engine's runs put them at each frame's
// time, the score and clock as they stood. In a window the frames keep to
// real time, and the referee's whistle sounds at the kick-offs and at the
// end of each period; with a frame folder they are written as PNG files (with
// frames.json, what stood where in each) as fast as they can be drawn,
// until the asked number is reached.
#include "MatchOverlay.h"
#include "MatchScene.h"
#include "StatsPanel.h"
#include "platform/gl/GlRenderer.h"
#include "platform/audio/AudioDevice.h"
#include "platform/gl/GlWindow.h"
#include "platform/render/RenderTarget.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

namespace ME {
class cMatch;
class cState;
}  // namespace ME

namespace matchview {

struct ViewOptions {
    int seed = 7;
    int width = 1280;
    int height = 720;
    int frames = 0;          // 0: until the match ends or the window closes
    std::string pngFolder;   // empty: show the window
    float frameStep = 1.0f / 30.0f;  // simulation seconds a frame
    std::string dataFolder;
    bool stats = false;      // show the statistics views over the match
};

// Thrown from the state callback to end the match early: the frames asked
// for were written, or the window was closed.
struct ViewerDone : std::runtime_error {
    ViewerDone() : std::runtime_error("the viewer stopped the match") {}
};

class MatchViewer {
public:
    explicit MatchViewer(const ViewOptions& options);
    ~MatchViewer();

    // For each state the match writes, in order.
    void OnState(const ME::cMatch& match, const ME::cState& state);
    int framesShown() const { return frames_; }
    // Writes frames.json (with a frame folder).
    void Finish();

    gl::GlRenderer& renderer() { return *renderer_; }
    MatchScene& scene() { return *scene_; }
    // Draws one frame of the match at time t (no writing, no waiting).
    void DrawFrame(const ME::cMatch& match, float t, float dt);

private:
    struct Mark {
        float time = 0.0f;
        float clockTime = 0.0f;
        int home = 0, away = 0;
        int engineState = 0;
    };
    void frame(const ME::cMatch& match, float t);

    ViewOptions options_;
    std::unique_ptr<gl::GlWindow> window_;
    std::unique_ptr<gl::GlRenderer> renderer_;
    std::unique_ptr<MatchScene> scene_;
    std::unique_ptr<MatchOverlay> overlay_;
    std::unique_ptr<StatsPanel> stats_;
    std::unique_ptr<render::RenderTarget> target_;
    // The whistle, in a window only (frames written to files are silent).
    std::unique_ptr<audio::AudioDevice> sound_;
    std::shared_ptr<audio::AudioClip> whistle_;
    std::optional<Mark> previous_;
    Mark next_;
    float shown_ = -1.0f;
    int frames_ = 0;
    bool done_ = false;
    double wallStart_ = 0.0;
    nlohmann::json log_ = nlohmann::json::array();
};

}  // namespace matchview
