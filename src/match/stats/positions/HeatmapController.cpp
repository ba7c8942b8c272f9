/*
 * Keeps a heat grid for the ball and one per player of each side, and adds the positions handed in
 * to them with the shared radius. The grids belong to the controller and are replaced at match
 * start, whereas the offset and weight tables are held outside it, worked out once per radius on
 * request and kept until Cleanup(). References and pointers to grids or tables must not be held
 * across those calls.
 */
#include "match/stats/positions/HeatmapController.h"

#include <algorithm>
#include <cmath>

namespace stats {

using namespace ME;

int HeatmapController::heatmapWidth = HeatmapData::DEFAULT_WIDTH;
int HeatmapController::heatmapHeight = HeatmapData::DEFAULT_HEIGHT;
int HeatmapController::radius = 20;
bool HeatmapController::SampleOncePerFrame = false;

namespace {
std::unique_ptr<HeatmapController> instance;
std::unique_ptr<std::map<int, std::vector<int>>> radiusCoordStores;
std::unique_ptr<std::map<int, std::vector<float>>> radiusValueStore;
// Returned by reference when a radius has no weights, so it has to outlive the call.
const std::vector<float> noWeights;
}  // namespace

HeatmapController& HeatmapController::Instance() {
    if (!instance) {
        instance = std::make_unique<HeatmapController>();
        // A controller used before the first match start still has grids to
        // add to, so that no point is lost.
        instance->OnMatchStart();
    }
    return *instance;
}

void HeatmapController::OnMatchStart() {
    ballPositionMap_ = std::make_unique<HeatmapData>(HeatmapData::Pitch());
    homePlayers_ = std::make_unique<std::map<int, HeatmapData>>();
    awayPlayers_ = std::make_unique<std::map<int, HeatmapData>>();
}

void HeatmapController::AddBallPositionToHeatmap(const v3d& position) {
    ballPositionMap_->AddDataPoint(position.vx, position.vy, 0.0f, radius);
}

void HeatmapController::AddPlayerPositionToHeatmap(TeamID team, int player, const v3d& position) {
    std::map<int, HeatmapData>* grids = GetHeatmapData(team);
    if (!grids) return;
    auto it = grids->find(player);
    // The grid is made at a player's first position, so a player without one has no entry in the
    // map.
    if (it == grids->end()) it = grids->emplace(player, HeatmapData::Pitch()).first;
    it->second.AddDataPoint(position.vx, position.vy, 0.0f, radius);
}

std::map<int, HeatmapData>* HeatmapController::GetHeatmapData(TeamID team) {
    // Any team other than the two sides gives null, and the caller above then drops the position.
    if (team == TeamID::HOME) return homePlayers_.get();
    if (team == TeamID::AWAY) return awayPlayers_.get();
    return nullptr;
}

// Covers a square of 2r by 2r cells with offsets from -r to r - 1. A radius of 20 gives 1600
// cells: 4800 integers, three per cell, and 1600 weights.
void HeatmapController::CalculateRadius(int r) {
    if (!radiusCoordStores) radiusCoordStores = std::make_unique<std::map<int, std::vector<int>>>();
    if (!radiusValueStore) radiusValueStore = std::make_unique<std::map<int, std::vector<float>>>();
    std::vector<int>& coords = (*radiusCoordStores)[r];
    std::vector<float>& weights = (*radiusValueStore)[r];
    coords.assign(static_cast<std::size_t>(12 * r * r), 0);
    weights.assign(static_cast<std::size_t>(4 * r * r), 0.0f);
    int j = 0;
    for (int dx = -r; dx < r; ++dx)
        for (int dy = -r; dy < r; ++dy, ++j) {
            coords[static_cast<std::size_t>(3 * j)] = dx;
            coords[static_cast<std::size_t>(3 * j + 1)] = dy;
            // The third number is the cell's index into the weights, which ties the two tables
            // together.
            coords[static_cast<std::size_t>(3 * j + 2)] = j;
            const float d = std::sqrt(static_cast<float>(dx * dx + dy * dy));
            // The weight falls evenly from 1 at the centre to 0 at distance r. With r = 20, offset
            // (3, 4) lies 5 away and gets 15 / 20 = 0.75; the corners lie beyond r and are held at
            // 0.
            weights[static_cast<std::size_t>(j)] = std::max(0.0f, static_cast<float>(r) - d) / static_cast<float>(r);
        }
}

const std::vector<int>& HeatmapController::GetRadiusCoords(int r) {
    if (!radiusCoordStores || !radiusCoordStores->contains(r)) CalculateRadius(r);
    return radiusCoordStores->at(r);
}

// Calculates nothing itself: the result is empty until GetRadiusCoords has been called for the
// same radius.
const std::vector<float>& HeatmapController::GetRadiusValues(int r) {
    if (!radiusValueStore) return noWeights;
    auto it = radiusValueStore->find(r);
    return it == radiusValueStore->end() ? noWeights : it->second;
}

void HeatmapController::Cleanup() {
    // The grids are cleaned up while the controller still owns them; the next Instance() call
    // builds a new one with empty maps.
    if (instance) {
        if (instance->ballPositionMap_) instance->ballPositionMap_->Cleanup();
        for (auto* grids : {instance->homePlayers_.get(), instance->awayPlayers_.get()})
            if (grids)
                for (auto& [n, g] : *grids) g.Cleanup();
    }
    radiusCoordStores.reset();
    radiusValueStore.reset();
    instance.reset();
}

}  // namespace stats
