#include "HeatmapExport.h"

#include "match/stats/positions/HeatmapController.h"
#include "match/stats/positions/PlayerPositionRecorder.h"
#include "me/flow/cState.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <system_error>

namespace matchrun {

namespace {

constexpr float CELL = 0.25f;  // metres a pixel of the heat grids

// Whether a pitch point lies on one of the pitch's lines (0.12 m wide).
bool onLine(float x, float y) {
    const float w = 0.12f + CELL * 0.5f;
    auto near = [&](float v, float at) { return std::fabs(v - at) <= w; };
    const float ax = std::fabs(x), ay = std::fabs(y);
    if ((near(ax, 52.0f) && ay <= 39.0f) || (near(ay, 39.0f) && ax <= 52.0f)) return true;
    if (near(x, 0.0f) && ay <= 39.0f) return true;
    if (near(std::sqrt(x * x + y * y), 9.15f)) return true;
    // Penalty and goal areas at both ends.
    if ((near(ax, 52.0f - 16.5f) && ay <= 20.16f) || (near(ay, 20.16f) && ax >= 52.0f - 16.5f && ax <= 52.0f)) return true;
    if ((near(ax, 52.0f - 5.5f) && ay <= 9.16f) || (near(ay, 9.16f) && ax >= 52.0f - 5.5f && ax <= 52.0f)) return true;
    return false;
}

// The heat grid's picture over a drawn pitch of the same size.
render::Texture overPitch(const render::Texture& heat) {
    render::Texture out(heat.width(), heat.height());
    for (int py = 0; py < heat.height(); ++py)
        for (int px = 0; px < heat.width(); ++px) {
            const float x = -52.0f + (static_cast<float>(px) + 0.5f) * CELL;
            const float y = -39.0f + (static_cast<float>(py) + 0.5f) * CELL;
            const bool stripe = static_cast<int>(std::floor((x + 52.0f) / 8.0f)) % 2 == 0;
            Color c = onLine(x, y) ? Color{0.92f, 0.95f, 0.92f, 1} : stripe ? Color{0.16f, 0.45f, 0.18f, 1}
                                                                             : Color{0.19f, 0.50f, 0.21f, 1};
            const Color h = heat.GetPixel(px, py);
            c = {h.r * h.a + c.r * (1 - h.a), h.g * h.a + c.g * (1 - h.a), h.b * h.a + c.b * (1 - h.a), 1};
            out.SetPixel(px, py, c);
        }
    return out;
}

}  // namespace

void HeatmapExport::StateWritten(const ME::cState& state) {
    std::erase_if(states_, [&](const stats::StatePositions& s) { return s.time >= state.time; });
    states_.push_back(stats::StatePositions::Of(state));
}

bool HeatmapExport::Write(std::string& error) {
    using ME::TeamID;
    std::error_code ec;
    std::filesystem::create_directories(folder_, ec);
    if (ec || !std::filesystem::is_directory(folder_)) {
        error = "cannot make the folder " + folder_;
        return false;
    }
    stats::HeatmapController& heat = stats::HeatmapController::Instance();
    heat.OnMatchStart();
    stats::PlayerPositionRecorder* recorder = stats::PlayerPositionRecorder::Instance();
    recorder->OnMatchStart();
    for (const stats::StatePositions& s : states_) recorder->AddPositions(s);

    const stats::HeatmapVisual ramp = stats::HeatmapVisual::Default();
    auto write = [&](stats::HeatmapData& grid, const std::string& name) {
        const std::string path = (std::filesystem::path(folder_) / name).string();
        if (!overPitch(*grid.RenderHeatmap(ramp)).WritePNG(path)) {
            error = "cannot write " + path;
            return false;
        }
        written_.push_back(path);
        return true;
    };
    bool ok = true;
    for (TeamID side : {TeamID::HOME, TeamID::AWAY}) {
        const std::string sideName = side == TeamID::HOME ? "home" : "away";
        stats::HeatmapData all = stats::HeatmapData::Pitch();
        if (const auto* stores = stats::PlayerPositionRecorder::Stores(side))
            for (const auto& [number, store] : *stores)
                for (const stats::RecordedPlayerPosition& p : store.Samples()) {
                    const stats::StatsVector at = p.Position();
                    all.AddDataPoint(at.x, at.y, 0.0f, stats::HeatmapController::radius);
                }
        if (auto* grids = heat.GetHeatmapData(side))
            for (auto& [number, grid] : *grids) ok = ok && write(grid, sideName + "_" + std::to_string(number) + ".png");
        ok = ok && write(all, sideName + ".png");
    }
    stats::PlayerPositionRecorder::Cleanup();
    stats::HeatmapController::Cleanup();
    return ok;
}

}  // namespace matchrun
