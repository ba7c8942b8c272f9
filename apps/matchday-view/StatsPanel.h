#pragma once
// The match window's statistics (--stats): the statistics overview in the
// middle of the screen, showing the players' heatmaps as they build up, and a
// mini view of the home side's shots in the lower-right corner, on a canvas
// above the score panel. They follow the display: each state's positions
// are taken as the match writes the state (the engine reuses its objects),
// and every player's positions go to the statistics' position recorder and
// heatmaps once the display reaches the state, never ahead of it. The
// state's events (goals, shots, passes, tackles and the others the
// statistics step makes) are recorded as it is written and counted, and
// drawn, once the display reaches them. A state written again after a
// rollback replaces the ones not yet reached from its time on, and the
// events not yet counted from its time on go. Drawn with the overlay (its images look their pictures up in the
// statistics' textures). The overview is also the overview panel's
// statistics tab: hidden here, it shows while that tab has it open. The
// overview's close button hides what the v key showed.
#include "match/stats/MatchStatisticsStep.h"
#include "match/stats/positions/StatePositions.h"
#include "platform/scene/Handle.h"

#include <deque>
#include <functional>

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

    // A state as the match writes it.
    void OnState(const ME::cMatch& match, const ME::cState& state);
    // Once a frame: the display stands at `displayTime` (simulation seconds);
    // the states it has reached go to the statistics.
    void Reach(const ME::cMatch& match, float displayTime);
    // The states taken in and not yet reached by the display; reached.
    std::size_t waiting() const { return waiting_.size(); }
    int reached() const { return states_; }
    // Before each frame is drawn: shows the overview while the overview
    // panel's statistics tab has it open, and repaints what changed.
    void BeforeDraw();
    // Whether the overview shows as the overview panel's statistics tab.
    bool openByTab() const;
    // Shows or hides both views (they go on recording while hidden); the
    // match day's current view becomes the overview, or the pitch view.
    void SetShown(bool shown);
    bool shown() const { return shown_; }

    // The display time the views draw the events to.
    float displayTime() const { return displayTime_; }

private:
    void attach(const ME::cMatch& match);

    GameObject* canvas_ = nullptr;
    stats::StatsOverviewController* overview_ = nullptr;
    stats::MiniStatsView* mini_ = nullptr;
    int states_ = 0;
    bool shown_ = true;
    float reachedTime_ = -1.0f;
    // The display time last reached, and the time of the last state written.
    float displayTime_ = 0.0f;
    float writtenTime_ = -1.0f;
    // How many events the display had reached when the mini view was last drawn.
    std::size_t miniEvents_ = 0;
    stats::MatchStatisticsStep step_;
    std::deque<stats::StatePositions> waiting_;
    // The overview's close action before the panel took it over.
    std::function<void()> savedClose_;
};

}  // namespace matchview
