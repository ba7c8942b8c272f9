#pragma once
// Hands the match-day events the minimap follows over to it: the match's
// start (its markers and the ball's are made), every live time update (they
// move) and each tactics change taking effect (who is on the pitch). Made
// on first use and kept; the match loader adds its events once when the
// match day has the minimap feature.
#include "match/day/MatchdayEvents.h"

namespace overlay {

class MinimapLoader {
public:
    static MinimapLoader& Instance();

    void AddEvents();
    void RemoveEvents();

    void LoadMinimap(const ME::MatchdayEvent::MatchStarted& e);
    void OnLiveUpdate(const ME::MatchdayEvent::LiveUpdateTime& e);
    void OnTacticsImplemented(const ME::MatchdayEvent::TacticsImplemented& e);

private:
    bool added_ = false;
};

}  // namespace overlay
