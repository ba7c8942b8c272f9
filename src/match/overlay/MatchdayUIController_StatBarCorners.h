#pragma once
// The statistics panel's corners bar, from the corner events of the
// match-day UI bus.
#include "match/day/MatchdayEvents.h"
#include "match/overlay/MatchdayStatBarController.h"

namespace overlay {

class MatchdayUIController_StatBarCorners : public MatchdayStatBarController<ME::MatchdayCornerEvent> {
public:
    MatchdayStatsBar* cornersBar = nullptr;

    void SetVisuals() { OnGetTeamVisuals(); }

protected:
    std::vector<std::pair<MatchdayStatsBar*, const char*>> NamedBars() const override {
        return {{cornersBar, "attr-corners"}};
    }
    void OnEvent(const ME::MatchdayCornerEvent& e) override { Add(cornersBar, e.WasHome, 1.0f); }
};

}  // namespace overlay
