#pragma once
// The hosting service as the project's local fleet (apps/fleet) offers it,
// over its REST interface on loopback: POST /ready and /health from the
// server, GET /gameserver for the session placed on it, POST /player/connect
// and /player/disconnect, GET /players, POST /shutdown. A thread of its own
// polls for the game session and sends the health beat every second while
// the health callback answers true; a server that stops beating is ended by
// the fleet.
#include "net/hosting/HostingService.h"

#include <atomic>
#include <thread>

namespace net::hosting {

class FleetHosting final : public HostingService {
public:
    FleetHosting(std::string fleetAddress, std::string serverId);
    ~FleetHosting() override;

    bool InitSdk(std::string& error) override;
    bool ProcessReady(int port, const std::string& logPath, HostingCallbacks callbacks, std::string& error) override;
    bool ActivateGameSession(std::string& error) override;
    std::optional<std::string> AcceptPlayerSession(const std::string& playerSessionId, std::string& error) override;
    bool RemovePlayerSession(const std::string& playerSessionId, std::string& error) override;
    std::vector<PlayerSessionStatus> DescribePlayerSessions(std::string& error) override;
    bool TerminateGameSession(std::string& error) override;
    bool ProcessEnding(std::string& error) override;

private:
    bool call(const std::string& method, const std::string& path, const std::string& body, std::string& replyBody,
              std::string& error) const;
    void watch();

    std::string address_, serverId_;
    HostingCallbacks callbacks_;
    std::atomic<bool> stop_{false};
    std::thread watcher_;
};

}  // namespace net::hosting
