#pragma once
// The match's heat grids: one for the ball and one for every player of each
// side, fed by the ball and player position recorders, and the kernel of
// offsets and weights each point adds (computed once per radius and kept
// until the forced clean-up). One process-wide instance.
#include "match/stats/positions/HeatmapData.h"
#include "me/geometry/meConst.h"
#include "me/geometry/v3d.h"

#include <map>
#include <memory>
#include <vector>

namespace stats {

using ME::TeamID;

class HeatmapController {
public:
    static int heatmapWidth;
    static int heatmapHeight;
    static int radius;
    // When set, the player recorder feeds only the first sampled state of a frame.
    static bool SampleOncePerFrame;

    static HeatmapController& Instance();

    // Fresh grids for a new match; the kernel caches stay.
    void OnMatchStart();
    void AddBallPositionToHeatmap(const ME::v3d& position);
    // HOME and AWAY only; a player's grid is made on his first point.
    void AddPlayerPositionToHeatmap(TeamID team, int player, const ME::v3d& position);
    // The side's player grids; none for sides other than HOME and AWAY.
    std::map<int, HeatmapData>* GetHeatmapData(TeamID team);
    HeatmapData* GetBallData() { return ballPositionMap_.get(); }

    // Triples (dx, dy, j) over the square from -r to r - 1 on both axes.
    static const std::vector<int>& GetRadiusCoords(int r);
    // weight[j] = max(0, r - distance) / r; valid once the offsets were asked for.
    static const std::vector<float>& GetRadiusValues(int r);

    // Cleans every grid, drops the kernels and the instance.
    static void Cleanup();

private:
    static void CalculateRadius(int r);

    std::unique_ptr<HeatmapData> ballPositionMap_;
    std::unique_ptr<std::map<int, HeatmapData>> homePlayers_;
    std::unique_ptr<std::map<int, HeatmapData>> awayPlayers_;
};

}  // namespace stats
