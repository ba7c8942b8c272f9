#pragma once
// The statistics panel's possession bar: the length of every possession
// spell of the match-day UI bus added to the side that had the ball.
#include "match/day/MatchdayEvents.h"
#include "match/overlay/MatchdayStatBarController.h"

namespace overlay {

class MatchdayUIController_StatBarPossession : public MatchdayStatBarController<ME::MatchdayPossessionEvent> {
public:
    MatchdayStatsBar* bar = nullptr;

protected:
    std::vector<std::pair<MatchdayStatsBar*, const char*>> NamedBars() const override {
        return {{bar, "possession"}};
    }
    void OnEvent(const ME::MatchdayPossessionEvent& e) override {
        Add(bar, e.TeamInPos == TeamID::HOME, e.StateLength);
    }
};

}  // namespace overlay
