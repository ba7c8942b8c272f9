#pragma once
// The score as the display shows it: the goals of the goal states the
// display has reached. The engine plays ahead of the display, and the
// match statistics take a goal in at the engine's live update, which in the
// scene's engine follows generation (a state is taken in once generation
// has gone a minute past it): as generation runs ahead of the display or
// falls back toward it, a score read from them changes before the picture
// reaches the goal or long after it. Here each goal state is credited as
// it is made (to the side whose attacking end holds the ball, as the live
// update credits it) and waits until the display reaches its time; the
// states of a future a rollback took back take their goals with them. The
// score never goes back: a replay shows a goal again without counting it
// again.
#include "me/geometry/meConst.h"

#include <array>
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

namespace ME {

class cMatch;
class cState;

class ShownScore {
public:
    // After generation: the goals of the states kept that the display has
    // not reached are those of the states as they now stand.
    void Note(const cMatch& match);
    // The display shows the state that starts at `time`: the goals up to it count.
    void Reach(float time);
    int home() const { return goals_[0]; }
    int away() const { return goals_[1]; }
    // A new match.
    void Reset();

    // The side a goal state counts for: once the engine's live update has
    // credited it, its own credit; else the side whose attacking end holds
    // the ball at the state's time (`ballX`), as the live update decides it.
    static TeamID CreditedSide(const cState& goal, float ballX);

private:
    struct Goal {
        float time = 0.0f;
        TeamID side = TeamID::HOME;
    };
    std::array<int, 2> goals_{};
    std::vector<Goal> waiting_;  // in time order
    float reached_ = -1.0f;
    // Each goal state's side as first credited, by (timeline, count).
    std::map<std::pair<std::int32_t, std::int32_t>, TeamID> credited_;
};

}  // namespace ME
