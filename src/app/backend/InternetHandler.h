#pragma once
// Watches the connection for the whole run: a status loop that tells the app
// (through app events) whether the backend is reachable and how good the
// connection is, and the synchronous ping the request framework runs before
// every request. A ping that gets no answer counts as no connection. In a
// match scene a lost connection opens the disconnected warning (the generic
// modal with `DisconnectedWarningOpts`) and a found one closes it; the two
// listeners are registered again after every scene load, since a match
// scene clears the app bus. The
// ping and the network state are platform facilities, installed as hooks;
// the headless ping times a TCP connection to the ping address.
#include "app/events/EventManager.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace GVX {

class InternetConnectionLost;
class InternetConnectionFound;

class InternetHandler {
public:
    enum class ConnectionType : std::int32_t {
        NoConnection = 0, BadConnection = 1, ModerateConnection = 2, DecentConnection = 3, GoodConnection = 4,
    };
    enum class Reachability { NotReachable, ViaCarrierDataNetwork, ViaLocalAreaNetwork };
    // Round-trip time in ms of one ping to the address, or a negative value
    // when no answer came within the wait.
    using PingFacility = std::function<std::int32_t(const std::string& address, std::chrono::milliseconds wait)>;

    explicit InternetHandler(EventManager& events);
    ~InternetHandler();
    InternetHandler(const InternetHandler&) = delete;
    InternetHandler& operator=(const InternetHandler&) = delete;

    bool allowMobileDataNetwork = true;
    float timeBetweenChecks = 3;
    std::int32_t veryBadPingValue = 120;
    std::int32_t moderatePingValue = 90;
    std::int32_t decentPingValue = 60;
    std::int32_t goodPingValue = 30;
    std::int32_t latestPingValue = 0;
    std::int32_t pingsToAverageFrom = 3;
    std::vector<std::int32_t> latestPingTimes;
    // "host" or "host:port" (port 53 when none is given).
    std::string pingAddress = "8.8.8.8";
    static constexpr float waitingTime = 2.0f;
    bool isInternetAvailable = false;
    bool pingSentResult = false;
    std::vector<std::int32_t> connectionTypeList;

    PingFacility Ping;
    std::function<Reachability()> NetworkReachability = [] { return Reachability::ViaLocalAreaNetwork; };

    // Starts the status loop on the main-thread queue.
    void Start();
    void Stop();

    void SyncPing();
    bool IsInternetReachable() const;
    void SetInternetStatus(bool internetAvailable);
    void InternetAvailable();
    void InternetIsNotAvailable();
    void UpdatePing(std::int32_t pingTime);
    std::int32_t GetAveragePing() const;
    void SetWifiImageBasedOnPing(std::int32_t pingValue);
    void ConnectionLost(const InternetConnectionLost&);
    void ConnectionFound(const InternetConnectionFound&);

    // The headless ping: the time to open a TCP connection.
    static std::int32_t TcpPing(const std::string& address, std::chrono::milliseconds wait);

private:
    // Records an answered ping, or reports no connection for an unanswered one.
    void recordPing(std::int32_t pingTime);
    void statusRound();

    void assignEvents();

    EventManager& events_;
    int sceneListener_ = -1;
    bool running_ = false;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace GVX
