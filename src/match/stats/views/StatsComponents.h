#pragma once
// Joins the recorders, heatmaps and statistics views to the match event
// manager's life-cycle: at each match start the player recorder and the heat
// grids start afresh, touches are recorded and the recorder hears of
// substitutes; between batch-run matches the recorders are emptied; the
// forced clean-up releases them all; the manager asks the statistics view
// for its player filter and refreshes its toggles. Sprinting players are
// reported to the manager. A host (the match scene, the match window) calls
// Install once.
namespace stats {

struct StatsComponents {
    static void Install();
};

}  // namespace stats
