#pragma once
// The statistics panel's shot bars: total shots, shots on target and
// blocked shots per side, from the shot events of the match-day UI bus. A
// blocked shot counts as blocked only, never as on target.
#include "match/day/MatchdayEvents.h"
#include "match/overlay/MatchdayStatBarController.h"

namespace overlay {

class MatchdayUIController_StatBarShots : public MatchdayStatBarController<ME::MatchdayShotEvent> {
public:
    MatchdayStatsBar* TotalBar = nullptr;
    MatchdayStatsBar* OnTargetBar = nullptr;
    MatchdayStatsBar* BlockedBar = nullptr;

protected:
    std::vector<std::pair<MatchdayStatsBar*, const char*>> NamedBars() const override {
        return {{TotalBar, "shots"}, {OnTargetBar, "shots-on-target"}, {BlockedBar, "shots-blocked"}};
    }
    void OnEvent(const ME::MatchdayShotEvent& e) override {
        Add(TotalBar, e.WasHome, 1.0f);
        if (e.Blocked)
            Add(BlockedBar, e.WasHome, 1.0f);
        else if (e.OnTarget)
            Add(OnTargetBar, e.WasHome, 1.0f);
    }
};

}  // namespace overlay
