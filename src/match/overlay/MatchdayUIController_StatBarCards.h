#pragma once
// The statistics panel's yellow and red card bars, from the card events of
// the match-day UI bus (which nothing sends yet, so they stay at zero).
#include "match/day/MatchdayEvents.h"
#include "match/overlay/MatchdayStatBarController.h"

namespace overlay {

class MatchdayUIController_StatBarCards : public MatchdayStatBarController<ME::MatchdayCardEvent> {
public:
    MatchdayStatsBar* YellowCards = nullptr;
    MatchdayStatsBar* RedCards = nullptr;

protected:
    std::vector<std::pair<MatchdayStatsBar*, const char*>> NamedBars() const override {
        return {{YellowCards, "yellow-cards"}, {RedCards, "red-cards"}};
    }
    void OnEvent(const ME::MatchdayCardEvent& e) override { Add(e.RedCard ? RedCards : YellowCards, e.WasHome, 1.0f); }
};

}  // namespace overlay
