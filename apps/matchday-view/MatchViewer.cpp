#include "MatchViewer.h"

#include "me/flow/cMatch.h"
#include "me/flow/cState.h"
#include "me/flow/engineStates.h"
#include "me/flow/periodVar.h"
#include "me/setup/cMatchStats.h"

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
    const bool toFiles = !options.pngFolder.empty();
    if (toFiles) std::filesystem::create_directories(options.pngFolder);
    window_ = std::make_unique<gl::GlWindow>("Matchday - seed " + std::to_string(options.seed), options.width,
                                             options.height, toFiles);
    renderer_ = std::make_unique<gl::GlRenderer>();
    scene_ = std::make_unique<MatchScene>();
    if (toFiles) {
        target_ = std::make_unique<render::RenderTarget>(options.width, options.height);
        scene_->camera().targetTexture = target_.get();
    }
    if (!toFiles) {
        sound_ = std::make_unique<audio::AudioDevice>();
        std::string error;
        whistle_ = audio::LoadWav((std::filesystem::path(options.dataFolder) / "audio" / "whistle.wav").string(), error);
        if (!sound_->available()) std::fprintf(stderr, "matchday-view: no sound (%s)\n", sound_->problem().c_str());
        if (!whistle_) std::fprintf(stderr, "matchday-view: no whistle: %s\n", error.c_str());
    }
    wallStart_ = static_cast<double>(SDL_GetTicks64()) / 1000.0;
}

MatchViewer::~MatchViewer() {
    if (target_) renderer_->ReleaseTarget(target_.get());
}

void MatchViewer::DrawFrame(const ME::cMatch& match, float t, float dt) {
    scene_->Show(match, t, dt);
    const int w = target_ ? target_->width() : window_->width();
    const int h = target_ ? target_->height() : window_->height();
    renderer_->Render(scene_->scene(), w, h);
    if (stats_) stats_->BeforeDraw();
    if (overlay_) renderer_->DrawOverlay(overlay_->Draw(), w, h, target_.get());
}

void MatchViewer::frame(const ME::cMatch& match, float t) {
    if (!overlay_) {
        const auto& info = *match.fixtureInfo;
        overlay_ = std::make_unique<MatchOverlay>(options_.width, options_.height,
                                                  std::array<std::string, 2>{info.home->nameShort, info.away->nameShort});
    }
    // The clock runs on from the previous state's and stops where the next one starts.
    const Mark& p = *previous_;
    const float clockSim = p.clockTime + std::clamp(t - p.time, 0.0f, std::max(0.0f, next_.clockTime - p.clockTime));
    // Before the kick-off (whose time the periods hold once it is played) the clock shows 00:00.
    const float kickOff = match.periods[0][ME::periodVar::SIM_START];
    const float clock = kickOff > 0.0f && clockSim >= kickOff ? match.simTimeToMatchTime(clockSim) : 0.0f;
    overlay_->Set(p.home, p.away, clock);
    DrawFrame(match, t, shown_ < 0.0f ? 0.0f : t - shown_);
    shown_ = t;
    ++frames_;
    if (target_) {
        char name[32];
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
                              {"position", vec(x.position)}});
        const render::OverlayClip& tb = overlay_->textBounds();
        log_.push_back({{"file", name},
                        {"time", t},
                        {"clock", clock},
                        {"text", overlay_->text()},
                        {"textBounds", {tb.x, tb.y, tb.width, tb.height}},
                        {"camera",
                         {{"position", vec(cam.position)},
                          {"rotation", {cam.rotation.x, cam.rotation.y, cam.rotation.z, cam.rotation.w}},
                          {"fieldOfView", cam.fieldOfView},
                          {"near", cam.nearClipPlane},
                          {"far", cam.farClipPlane}}},
                        {"shirts",
                         {{scene_->shirt(0).r, scene_->shirt(0).g, scene_->shirt(0).b},
                          {scene_->shirt(1).r, scene_->shirt(1).g, scene_->shirt(1).b}}},
                        {"placed", placed}});
    } else {
        window_->Present();
        // Keep to real time: the frame's simulation time against the clock on the wall.
        const double due = wallStart_ + static_cast<double>(frames_) * options_.frameStep;
        const double now = static_cast<double>(SDL_GetTicks64()) / 1000.0;
        if (due > now) SDL_Delay(static_cast<Uint32>((due - now) * 1000.0));
    }
    if (!window_->PumpEvents() || (options_.frames > 0 && frames_ >= options_.frames)) {
        done_ = true;
        throw ViewerDone();
    }
}

void MatchViewer::OnState(const ME::cMatch& match, const ME::cState& state) {
    if (done_) throw ViewerDone();
    if (options_.stats && !stats_) stats_ = std::make_unique<StatsPanel>();
    if (stats_) stats_->OnState(match, state);
    Mark mark{state.time, state.clockTime, 0, 0, state.engineState};
    if (match.matchStats) {
        mark.home = match.matchStats->team(ME::TeamID::HOME).score;
        mark.away = match.matchStats->team(ME::TeamID::AWAY).score;
    }
    if (!previous_) {
        previous_ = mark;
        return;
    }
    // A state written again after a rollback starts earlier: the picture jumps back with it.
    if (mark.time <= previous_->time) {
        previous_ = mark;
        shown_ = std::min(shown_, mark.time);
        return;
    }
    next_ = mark;
    using es = ME::engineStates;
    const int e = previous_->engineState;
    if (sound_ && whistle_ &&
        (e == es::KICK_OFF || e == es::FIRST_HALF_END || e == es::SECOND_HALF_END || e == es::ET_FIRST_HALF_END ||
         e == es::ET_SECOND_HALF_END || e == es::MATCH_END))
        sound_->Play(whistle_);
    const float step = options_.frameStep;
    float t = shown_ < 0.0f ? previous_->time : std::max(previous_->time, shown_ + step);
    for (; t < mark.time; t += step) frame(match, t);
    previous_ = mark;
}

void MatchViewer::Finish() {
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
