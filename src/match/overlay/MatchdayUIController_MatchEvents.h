#pragma once
// The match event list's listener on the match-day UI bus: every goal and
// card event becomes an event-list row, once per event time (a second
// event at the time of an earlier one adds nothing).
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

    std::set<float> eventsPassed;
};

}  // namespace overlay
