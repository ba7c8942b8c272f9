#pragma once
// The client's network manager driven as the game's frames drive it, for the
// tests of the online client: updates (and a server transport's service)
// every 2 ms until a condition holds or the time is up, and the
// match-failed events it raises, kept in order.
#include "match/day/MatchdayEvents.h"
#include "net/client/VexoNetworkManager.h"
#include "net/transport/Transport.h"

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace testsupport {

inline bool Pump(QuillonSpace::VexoNetworkManager& manager, const std::function<bool()>& done, std::chrono::seconds limit,
                 QuillonSpace::Transport* server = nullptr) {
    const auto stop = std::chrono::steady_clock::now() + limit;
    double now = 0;
    while (std::chrono::steady_clock::now() < stop) {
        if (server) server->Service(0);
        manager.Update(now);
        now += 0.01;
        if (done()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return false;
}

struct Failures {
    std::vector<std::string> reasons;
    void on(const ME::MatchdayEvent::MatchFailed& e) { reasons.push_back(e.reason()); }
};

}  // namespace testsupport
