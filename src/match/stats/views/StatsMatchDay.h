#pragma once
// Joins the statistics to a match day through the match-day buses: when the
// scene controller that announced itself has made its engine match (it
// tells the UI so), the statistics components are installed, the match and
// its shown clock are attached, the fixture's kit colours are taken and a
// fresh event record starts. A new controller detaches the previous match.
// A host listens once per thread before its first match; the record stays
// readable after the match until the next one starts.
#include "match/day/MatchdayEvents.h"

#include <memory>

namespace stats {

class StatsMatchDay {
public:
    static void Listen();
    static void StopListening();
    static bool Listening();

    void OnControllerInitialised(const ME::MatchdayEvent::ControllerInitialised& e);
    void OnControllerReadyForUI(const ME::MatchdayEvent::ControllerReadyForUI& e);

private:
    ME::MatchController* controller_ = nullptr;
    std::weak_ptr<const void> life_;
};

}  // namespace stats
