#pragma once
// The match window's statistics (--stats): the statistics overview in the
// middle of the screen, showing the players' heatmaps as they build up, and a
// mini view of the home side's shots in the lower-right corner, on a canvas
// above the score panel. They are fed from the states the match writes:
// every player's positions go to the statistics' position recorder and
// heatmaps. Drawn with the overlay (its images look their pictures up in
// the statistics' textures).
#include "platform/scene/Handle.h"

namespace ME {
class cMatch;
class cState;
}  // namespace ME

namespace stats {
class MiniStatsView;
class StatsOverviewController;
}  // namespace stats

class GameObject;

namespace matchview {

class StatsPanel {
public:
    StatsPanel();
    ~StatsPanel();
    StatsPanel(const StatsPanel&) = delete;
    StatsPanel& operator=(const StatsPanel&) = delete;

    void OnState(const ME::cMatch& match, const ME::cState& state);
    // Before each frame is drawn: repaints what changed.
    void BeforeDraw();
    // Shows or hides both views (they go on recording while hidden).
    void SetShown(bool shown);
    bool shown() const { return shown_; }

private:
    GameObject* canvas_ = nullptr;
    stats::StatsOverviewController* overview_ = nullptr;
    stats::MiniStatsView* mini_ = nullptr;
    int states_ = 0;
    bool shown_ = true;
    float lastTime_ = -1.0f;
};

}  // namespace matchview
