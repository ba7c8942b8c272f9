#pragma once
// The match event list's listener on the match-day UI bus: every goal and
// card event becomes an event-list row, once per event time (a second
// event at the time of an earlier one adds nothing). Where the display
// keeps its own goals (a scene controller presenting its own match, not an
// online client) the list's goals are those the display has reached, taken
// each frame, and the bus's goals, which the engine's live update sends
// long after the picture showed them, add nothing.
#include <cstddef>
#include <set>

namespace ME {
class MatchdayCardEvent;
class MatchdayScoreEvent;
}  // namespace ME

namespace overlay {

class MatchdayUIController_MatchEvents {
public:
    MatchdayUIController_MatchEvents();
    ~MatchdayUIController_MatchEvents();
    MatchdayUIController_MatchEvents(const MatchdayUIController_MatchEvents&) = delete;
    MatchdayUIController_MatchEvents& operator=(const MatchdayUIController_MatchEvents&) = delete;

    void OnGoalScored(const ME::MatchdayScoreEvent& e);
    void OnCard(const ME::MatchdayCardEvent& e);
    // The list's frame: the goals the display reached since the last frame
    // become rows; false where the display keeps no goals of its own.
    bool FollowDisplay();

    std::set<float> eventsPassed;

private:
    std::size_t displayGoalsTaken_ = 0;
};

}  // namespace overlay
