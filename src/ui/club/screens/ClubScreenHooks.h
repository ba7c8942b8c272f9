#pragma once
// What the club screens ask of parts of the program that stand above the UI
// library or beside it: entering a match through the match-day entry, the
// club map's camera flight to a facility, the user's clan membership (the
// map's clans building), and the backend requests the
// screens send. The game installs them; the defaults log the request and do
// nothing more (a headless test reads what was asked).
#include "app/core/GVXConstants.h"

#include <any>
#include <functional>
#include <memory>
#include <string>

namespace GVX {

class ServerCallBase;

struct ClubScreenHooks {
    // Enters a match of the type through the match-day entry (which checks
    // the line-up, saves changed tactics and starts the match).
    std::function<void(GVXConstants::MatchType)> startMatchFlow;
    // Flies the club map's camera to a facility area (its number).
    std::function<void(int area)> moveCameraToArea;
    // Starts the tutorial match (after the captain choice).
    std::function<void()> startTutorialMatch;
    // Whether the launch flow is taking a new user through onboarding.
    std::function<bool()> isNewUser;
    // Whether the user is a member of a clan (the clans stand above this
    // library; none installed: not a member).
    std::function<bool()> isInClan;
    // Sends a backend request through the server-call framework.
    std::function<void(std::shared_ptr<ServerCallBase>)> requestServerCall;

    static ClubScreenHooks& Current();
    static void Reset();

    void StartMatchFlow(GVXConstants::MatchType type) const;
    void MoveCameraToArea(int area) const;
    bool IsNewUser() const { return isNewUser && isNewUser(); }
    bool IsInClan() const { return isInClan && isInClan(); }
    void Request(std::shared_ptr<ServerCallBase> call) const;
};

}  // namespace GVX
