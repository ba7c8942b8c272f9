/*
 * Draws the match frame by frame, either into a window paced against real time or into an
 * off-screen target whose frames become PNG files with a log entry each. Show drives a frame: it
 * brings the statistics up to the display time, sets the score, lets DrawFrame render the scene
 * with labels and overlay on top, and then writes or presents the result. OnState feeds the
 * statistics separately, as the match writes its states. The log stays in memory until Finish
 * writes it, so a run into files needs that call at the end. The sound functions handed out point
 * into this object's audio device and must not outlive it.
 */
#include "MatchViewer.h"

#include "match/assistant/AssistantPanelView.h"
#include "match/commentary/CommenteryUI.h"
#include "match/day/MatchdayContext.h"
#include "match/day/MatchdayEvents.h"
#include "match/scene/MatchSceneController.h"
#include "match/scene3d/MatchTouchScene.h"
#include "me/flow/cSoccerEngine.h"
#include "me/interaction/InteractionPause.h"
#include "me/flow/cMatch.h"
#include "me/flow/cState.h"
#include "me/flow/engineStates.h"
#include "me/setup/cMatchStats.h"
#include "platform/Resources.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>

namespace matchview {

namespace {
nlohmann::json vec(const Vector3& v) { return {v.x, v.y, v.z}; }
}  // namespace

MatchViewer::MatchViewer(const ViewOptions& options) : options_(options) {
    // The views' texts are the data folder's translations.
    if (!options.dataFolder.empty()) Resources::SetDataFolder(options.dataFolder);
    const bool toFiles = !options.pngFolder.empty();
    if (toFiles) std::filesystem::create_directories(options.pngFolder);
    // Made before the renderer, since OpenGL calls need a context to work in.
    window_ = std::make_unique<gl::GlWindow>("Matchday - seed " + std::to_string(options.seed), options.width,
                                             options.height, toFiles);
    renderer_ = std::make_unique<gl::GlRenderer>();
    scene_ = std::make_unique<MatchScene>();
    if (toFiles) {
        target_ = std::make_unique<render::RenderTarget>(options.width, options.height);
        // The camera keeps a plain pointer while target_ owns the target. From here on, target_
        // being set is what the other methods take as the sign of writing to files.
        scene_->camera().targetTexture = target_.get();
    }
    if (!toFiles) {
        sound_ = std::make_unique<audio::AudioDevice>();
        // A device that can't be used is reported but does not stop the viewer; soundPlayer and
        // soundLoops then give out empty functions.
        if (!sound_->available()) std::fprintf(stderr, "matchday-view: no sound (%s)\n", sound_->problem().c_str());
    }
    // The zero point for pacing the window, in seconds. It is taken here and not at the first
    // frame, so time spent before that frame counts as lateness to be caught up.
    wallStart_ = static_cast<double>(SDL_GetTicks64()) / 1000.0;
    ME::MatchdayContext::instance().uiEvents.AddListener(this, &MatchViewer::OnControllerReadyForUI);
}

MatchViewer::~MatchViewer() {
    // The context is reached through a global instance, so the listener has to go before this
    // object does.
    ME::MatchdayContext::instance().uiEvents.RemoveListener(this, &MatchViewer::OnControllerReadyForUI);
    // target_ is declared after renderer_ and so is destroyed before it. The renderer has to let
    // go of the target while both still exist.
    if (target_) renderer_->ReleaseTarget(target_.get());
}

void MatchViewer::OnControllerReadyForUI(const ME::MatchdayEvent::ControllerReadyForUI&) {
    auto* controller = Object::FindObjectOfType<ME::MatchSceneController>();
    // A repeated event finds the overlay made and changes nothing. If the engine or its match
    // isn't there yet, Show makes the overlay with the first frame instead.
    if (overlay_ || !controller || !controller->SoccerEngine() || !controller->SoccerEngine()->match) return;
    makeOverlay(*controller->SoccerEngine()->match);
}

void MatchViewer::makeOverlay(const ME::cMatch& match) {
    // Dereferenced unchecked: the match must have its fixture information, with both teams, before
    // an overlay is made.
    const auto& info = *match.fixtureInfo;
    overlay_ = std::make_unique<MatchOverlay>(options_.width, options_.height,
                                              std::array<std::string, 2>{info.home->nameShort, info.away->nameShort}, true);
}

void MatchViewer::DrawFrame(const ME::cMatch& match, float t, float dt, const ME::MatchSceneVisuals* visuals,
                            const MatchTouchScene* touch) {
    const int w = target_ ? target_->width() : window_->width();
    const int h = target_ ? target_->height() : window_->height();
    // The time t is used only without visuals; with them, the scene takes its positions from the
    // visuals. The touch objects count only in that case too.
    if (visuals) scene_->Show(match, *visuals, dt, touch, w, h);
    else scene_->Show(match, t, dt);
    renderer_->Render(scene_->scene(), w, h);
    // Comes after Render, so that the lines are still in the scene while it is drawn.
    scene_->ReleaseTouchLines();
    if (!scene_->labels().empty()) {
        std::vector<gl::WorldLabel> labels;
        for (const NameLabel& l : scene_->labels()) {
            gl::WorldLabel label;
            label.world = l.head;
            label.text = l.text;
            label.raise = 4.0f;
            labels.push_back(std::move(label));
        }
        render::OverlayBatch batch;
        // Labels are placed with the camera as Show just left it, so this can't move ahead of the
        // scene update. The plates worked out here are also read by the frame log.
        nameLabels_.Append(scene_->camera(), w, h, labels, batch);
        renderer_->DrawOverlay(batch, w, h, target_.get());
    }
    // Settles which statistics views are active and paints them before the overlay is drawn.
    if (stats_) stats_->BeforeDraw();
    if (overlay_) renderer_->DrawOverlay(overlay_->Draw(), w, h, target_.get());
}

bool MatchViewer::Show(const ME::cMatch& match, float t, int homeScore, int awayScore,
                       float clock, const ME::MatchSceneVisuals* visuals, const MatchTouchScene* touch,
                       bool clockShown) {
    // Once done, further calls draw nothing and keep answering false.
    if (done_) return false;
    if (!overlay_) makeOverlay(match);
    // Runs before DrawFrame, so the statistics in this frame already include the states and events
    // up to t.
    if (stats_) stats_->Reach(match, t);
    overlay_->Set(homeScore, awayScore, clock, clockShown);
    // The step is the display time since the last frame. The first frame gets 0, as shown_ starts
    // at -1; going from 2.0 to 2.5 gives 0.5, and going back from 2.5 to 2.0 gives 0 rather than a
    // negative step.
    DrawFrame(match, t, shown_ < 0.0f ? 0.0f : std::max(0.0f, t - shown_), visuals, touch);
    shown_ = t;
    ++frames_;
    // Taken before Present, because the back buffer's contents are undefined after a swap.
    writeShots();
    if (target_) {
        char name[32];
        // frames_ has been counted up already, so the first file is frame_0001.png. Four digits
        // are a minimum: frame 10000 simply gets a longer name, which still fits the buffer.
        std::snprintf(name, sizeof name, "frame_%04d.png", frames_);
        const std::string path = (std::filesystem::path(options_.pngFolder) / name).string();
        if (!target_->colour().WritePNG(path)) throw std::runtime_error("cannot write " + path);
        const render::Camera& cam = scene_->camera();
        nlohmann::json placed = nlohmann::json::array();
        for (const Placed& x : scene_->placed())
            placed.push_back({{"kind", x.kind},
                              {"side", x.side == ME::TeamID::HOME ? "home" : x.side == ME::TeamID::AWAY ? "away" : ""},
                              {"number", x.number},
                              {"keeper", x.keeper},
                              {"model", x.model},
                              {"position", vec(x.position)}});
        nlohmann::json labels = nlohmann::json::array();
        // Labels and plates are matched by index. A label without a plate at its index is logged
        // with a default one.
        for (std::size_t i = 0; i < scene_->labels().size(); ++i) {
            const NameLabel& l = scene_->labels()[i];
            const render::OverlayClip plate =
                i < nameLabels_.plates().size() ? nameLabels_.plates()[i] : render::OverlayClip{};
            labels.push_back({{"side", l.side == ME::TeamID::HOME ? "home" : "away"},
                              {"number", l.number},
                              {"text", l.text},
                              {"head", vec(l.head)},
                              {"plate", {plate.x, plate.y, plate.width, plate.height}}});
        }
        nlohmann::json pathLine = nlohmann::json::array();
        if (scene_->pathLine().enabled)
            for (const Vector3& p : scene_->pathLine().positions) pathLine.push_back(vec(p));
        const render::OverlayClip& tb = overlay_->textBounds();
        // The commentary bar and the assistant panel as drawn.
        const CommenteryUI& bar = overlay_->commentary();
        const Color bg = bar.CommenteryBG ? bar.CommenteryBG->color : Color{};
        const Color fg = bar.CommenteryText ? bar.CommenteryText->color : Color{};
        const render::OverlayClip bb = MatchOverlay::CommentaryBarBounds(options_.width, options_.height);
        nlohmann::json commentary = {{"text", bar.CommenteryText ? bar.CommenteryText->text : std::string()},
                                     {"alpha", bar.cg ? bar.cg->alpha : 0.0f},
                                     {"background", {bg.r, bg.g, bg.b, bg.a}},
                                     {"colour", {fg.r, fg.g, fg.b, fg.a}},
                                     {"flashing", bar.commBarFlashing},
                                     {"bounds", {bb.x, bb.y, bb.width, bb.height}}};
        // Stays a JSON null when the overlay has no assistant panel, so a reader can tell that
        // from a panel with empty texts.
        nlohmann::json assistant = nullptr;
        if (const AssistantPanelView* panel = overlay_->assistant())
            assistant = {{"header", panel->header().text},
                         {"counter", panel->counter().text},
                         {"card", panel->cardShown()},
                         {"message", panel->cardShown() ? panel->message().text : std::string()}};
        log_.push_back({{"file", name},
                        {"time", t},
                        {"clock", clock},
                        {"text", overlay_->text()},
                        {"textBounds", {tb.x, tb.y, tb.width, tb.height}},
                        {"commentary", commentary},
                        {"assistant", assistant},
                        {"camera",
                         {{"seenThrough", scene_->seenThrough()},
                          {"position", vec(cam.position)},
                          {"rotation", {cam.rotation.x, cam.rotation.y, cam.rotation.z, cam.rotation.w}},
                          {"fieldOfView", cam.fieldOfView},
                          {"near", cam.nearClipPlane},
                          {"far", cam.farClipPlane}}},
                        {"shirts",
                         {{scene_->shirt(0).r, scene_->shirt(0).g, scene_->shirt(0).b},
                          {scene_->shirt(1).r, scene_->shirt(1).g, scene_->shirt(1).b}}},
                        {"placed", placed},
                        {"stadium", scene_->stadiumShown()},
                        {"labels", labels},
                        {"pathLine", pathLine}});
    } else {
        window_->Present();
        // Keep to real time (the frames against the clock on the wall),
        // unless the frames follow a clock of their own.
        const double due = wallStart_ + static_cast<double>(frames_) * options_.frameStep;
        const double now = static_cast<double>(SDL_GetTicks64()) / 1000.0;
        // Example with a step of 1/30: frame 30 is due 1.0 s after the start, so at 0.9 s the wait
        // is about 100 ms. A late frame doesn't wait, and neither do the following ones until the
        // count has caught up with the clock.
        if (!options_.ownClock && due > now) SDL_Delay(static_cast<Uint32>((due - now) * 1000.0));
    }
    // PumpEvents stands first so that the window's events are handled on the last frame too. With
    // 300 frames asked for, the 300th call still shows its frame and then answers false.
    if (!window_->PumpEvents() || (options_.frames > 0 && frames_ >= options_.frames)) done_ = true;
    return !done_;
}

void MatchViewer::Screenshot(const std::string& path) { shots_.push_back(path); }

void MatchViewer::writeShots() {
    for (const std::string& path : shots_) {
        render::Texture pixels(window_->width(), window_->height());
        // With a target the frame was drawn there and not in the window, so its pixels are taken
        // from the target.
        if (target_) pixels = target_->colour();
        else renderer_->ReadWindow(pixels, window_->width(), window_->height());
        if (!pixels.WritePNG(path)) throw std::runtime_error("cannot write " + path);
    }
    // Each request yields one file. If a write throws, the list is left as it was.
    shots_.clear();
}

void MatchViewer::OnState(const ME::cMatch& match, const ME::cState& state) {
    // The statistics take in every state from the first on, shown or not.
    if (!stats_) {
        stats_ = std::make_unique<StatsPanel>();
        // Applied at once, since SetShown also sets the canvas and the current match view to fit
        // the option.
        stats_->SetShown(options_.stats);
    }
    stats_->OnState(match, state);
}

void MatchViewer::ToggleStats() {
    // Before the first state there is no panel, and the key does nothing.
    if (stats_) stats_->SetShown(!stats_->shown());
}

MatchSoundDevice::Player MatchViewer::soundPlayer() {
    // An empty function means no sound; DeviceOutput tests for it before each call.
    if (!sound_ || !sound_->available()) return nullptr;
    // The function holds a plain pointer to the device, so whatever keeps it must be gone before
    // the viewer is.
    return [device = sound_.get()](int, const std::shared_ptr<audio::AudioClip>& clip, float volume) {
        if (clip) device->Play(clip, volume);
    };
}

MatchSoundDevice::Loops MatchViewer::soundLoops() {
    // Without a start function DeviceOutput treats every loop as not sounding, so the other two
    // are never needed.
    if (!sound_ || !sound_->available()) return {};
    audio::AudioDevice* device = sound_.get();
    // The order follows the fields of Loops: start, volume, stop. The stop function is also called
    // when the audio's output is replaced on destruction, so the device must still exist then.
    return {[device](int, const std::shared_ptr<audio::AudioClip>& clip, float volume) { return device->Start(clip, volume, true); },
            [device](int voice, float volume) { device->SetVolume(voice, volume); },
            [device](int voice) { device->Release(voice); }};
}

void MatchViewer::Finish() {
    // In a window no frames are logged, and there is no folder to write to.
    if (options_.pngFolder.empty()) return;
    std::ofstream out(std::filesystem::path(options_.pngFolder) / "frames.json");
    out << nlohmann::json{{"seed", options_.seed},
                          {"width", options_.width},
                          {"height", options_.height},
                          {"frames", log_}}
               .dump(1)
        << '\n';
}

}  // namespace matchview
