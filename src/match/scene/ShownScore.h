#pragma once
// The goals as the display shows them: the score, and the goals the
// display has reached with their scorers. The engine plays ahead of the
// display, and its live update takes a goal in (the statistics, the UI
// bus's goal) only once generation has gone a minute past it: as
// generation runs ahead of the display or falls back toward it, anything
// read from them changes before the picture reaches the goal or long after
// it. Here each goal state is attributed as it is made, by the engine's
// own rule (`cMatch::goalAttribution`), and waits until the display
// reaches its time; the states of a future a rollback took back take their
// goals with them. Nothing goes back: a replay shows a goal again without
// counting or listing it again.
#include "me/flow/GoalAttribution.h"
#include "me/geometry/meConst.h"

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <utility>
#include <vector>

namespace ME {

class cMatch;

// A goal on display: its state's time, the engine clock of its moment and
// who it is credited to.
struct ShownGoal {
    float time = 0.0f;
    float clockTime = 0.0f;
    GoalAttribution goal;
};

class ShownScore {
public:
    // After generation: the goals of the states kept that the display has
    // not reached are those of the states as they now stand.
    void Note(const cMatch& match);
    // The display shows the state that starts at `time`: the goals up to it count.
    void Reach(float time);
    int home() const { return goals_[0]; }
    int away() const { return goals_[1]; }
    // The start of the latest state the display has reached (-1 before the
    // first); every goal up to it is counted.
    float reachedTime() const { return reachedTime_; }
    // The goals the display has reached, in the order it reached them.
    const std::vector<ShownGoal>& reached() const { return reached_; }
    // A new match.
    void Reset();

private:
    std::array<int, 2> goals_{};
    std::vector<ShownGoal> waiting_;  // in time order
    std::vector<ShownGoal> reached_;
    float reachedTime_ = -1.0f;
    // Each goal state's attribution as first made, by (timeline, count);
    // none for a state the rule refuses.
    std::map<std::pair<std::int32_t, std::int32_t>, std::optional<GoalAttribution>> attributed_;
};

}  // namespace ME
