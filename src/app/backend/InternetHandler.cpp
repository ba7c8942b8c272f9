/*
 * Repeats a status round that pings an address on a network thread, then turns the result into app
 * events back on the main thread. The network-state hook is asked first, and no ping goes out when
 * it denies a connection. Answered times enter a short sliding window whose average picks the
 * connection level, while pingSentResult carries the yes-or-no result into the availability flag.
 * A change of that flag emits a found or lost event, which the handler also listens to itself for
 * the connection display and the match-scene modal.
 */
#include "app/backend/InternetHandler.h"

#include "app/backend/HttpExchange.h"
#include "app/backend/MainLoop.h"
#include "app/core/AppControllerServices.h"
#include "app/core/GVXController.h"
#include "app/core/Translation.h"
#include "platform/scene/SceneManager.h"
#include "app/events/AppEvents.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>

namespace GVX {

InternetHandler::InternetHandler(EventManager& events) : events_(events) {
    // The index is the ConnectionType value, so the order matters. The thresholds are copied once;
    // changing the ping value fields later does not alter this list.
    connectionTypeList = {0, veryBadPingValue, moderatePingValue, decentPingValue, goodPingValue};
    Ping = &InternetHandler::TcpPing;
    assignEvents();
    InternetIsNotAvailable();
    sceneListener_ = SceneManager::AddSceneLoadedListener([this](Scene&, LoadSceneMode) { assignEvents(); });
}

void InternetHandler::assignEvents() {
    // The bus ignores a listener registered already.
    events_.AddListener(this, &InternetHandler::ConnectionFound);
    events_.AddListener(this, &InternetHandler::ConnectionLost);
}

// Queued work shares the alive_ flag, so it can still read it after the handler is gone and return
// before using any member. The flag is a plain bool read in main-thread work, so destroy the
// handler on that thread.
InternetHandler::~InternetHandler() {
    SceneManager::RemoveSceneLoadedListener(sceneListener_);
    *alive_ = false;
    events_.RemoveListener(this, &InternetHandler::ConnectionFound);
    events_.RemoveListener(this, &InternetHandler::ConnectionLost);
}

bool InternetHandler::IsInternetReachable() const {
    switch (NetworkReachability()) {
        case Reachability::ViaLocalAreaNetwork: return true;
        case Reachability::ViaCarrierDataNetwork: return allowMobileDataNetwork;
        case Reachability::NotReachable: return false;
    }
    return false;
}

void InternetHandler::SetInternetStatus(bool internetAvailable) {
    if (internetAvailable)
        InternetAvailable();
    else
        InternetIsNotAvailable();
}

// Emits only when the state changes, so equal results in a row stay quiet. The flag is set first,
// so a listener that reads it sees the new state.
void InternetHandler::InternetAvailable() {
    if (isInternetAvailable) return;
    isInternetAvailable = true;
    events_.Emit(InternetConnectionFound());
}

void InternetHandler::InternetIsNotAvailable() {
    if (!isInternetAvailable) return;
    isInternetAvailable = false;
    events_.Emit(WifiConnectionStatusChanged(ConnectionType::NoConnection));
    events_.Emit(InternetConnectionLost());
}

void InternetHandler::ConnectionLost(const InternetConnectionLost&) {
    events_.Emit(WifiConnectionStatusChanged(ConnectionType::NoConnection));
    if (GVXController::IsMatchScene())
        events_.Emit(DisconnectedWarningOpts(Translation::GetText("settings-disconnected") + "\n" +
                                             Translation::GetText("attempting-match-reconnect")));
}

void InternetHandler::ConnectionFound(const InternetConnectionFound&) {
    // A fixed starting level, not a measured one; later answered pings set the level from the
    // average.
    events_.Emit(WifiConnectionStatusChanged(ConnectionType::ModerateConnection));
    if (GVXController::IsMatchScene()) AppControllerServices::CloseModal(UIConstants::Modal::Generic);
}

// Slides the window by one: with three kept, {40, 50, 60} and a new 80 become {50, 60, 80}. The
// empty check covers a pingsToAverageFrom of 0 or less.
void InternetHandler::UpdatePing(std::int32_t pingTime) {
    latestPingValue = pingTime;
    if (static_cast<std::int32_t>(latestPingTimes.size()) >= pingsToAverageFrom && !latestPingTimes.empty())
        latestPingTimes.erase(latestPingTimes.begin());
    latestPingTimes.push_back(pingTime);
}

// Integer division drops the fraction: {50, 60, 80} gives 190 / 3 = 63. The 64-bit sum cannot
// overflow on a few 32-bit times.
std::int32_t InternetHandler::GetAveragePing() const {
    if (latestPingTimes.empty()) return 0;
    std::int64_t sum = 0;
    for (auto t : latestPingTimes) sum += t;
    return static_cast<std::int32_t>(sum / static_cast<std::int64_t>(latestPingTimes.size()));
}

// The last threshold that still covers the ping wins, which relies on the list falling from index
// 1 on. With the defaults 120, 90, 60, 30, a ping of 63 gives level 2 and 50 gives level 3; above
// 120 no level matches and no event goes out.
void InternetHandler::SetWifiImageBasedOnPing(std::int32_t pingValue) {
    int level = 0;
    for (int i = 0; i < static_cast<int>(connectionTypeList.size()); ++i)
        if (connectionTypeList[i] >= pingValue) level = i;
    if (level == 0) return;
    events_.Emit(WifiConnectionStatusChanged(static_cast<ConnectionType>(level)));
}

void InternetHandler::recordPing(std::int32_t pingTime) {
    if (pingTime < 0) {
        // No answer: no connection, and no time enters the average.
        pingSentResult = false;
        events_.Emit(WifiConnectionStatusChanged(ConnectionType::NoConnection));
        return;
    }
    UpdatePing(pingTime);
    SetWifiImageBasedOnPing(GetAveragePing());
    pingSentResult = true;
}

// Blocks the caller for as long as the ping takes. The result is left in pingSentResult, cleared
// first so that an unreachable network reads as a failure; the availability flag is not touched.
void InternetHandler::SyncPing() {
    pingSentResult = false;
    if (!IsInternetReachable()) return;
    const auto wait = std::chrono::milliseconds(static_cast<int>(waitingTime * 1000));
    recordPing(Ping(pingAddress, wait));
}

void InternetHandler::Start() {
    if (running_) return;
    running_ = true;
    statusRound();
}

// Takes effect at the next statusRound; a ping already under way still reports its result.
void InternetHandler::Stop() { running_ = false; }

// The next round is queued only once this one has its result, so the interval is the pause plus
// the ping time. Both branches must queue it, or the checks would end.
void InternetHandler::statusRound() {
    if (!running_) return;
    auto alive = alive_;
    const auto pause = std::chrono::milliseconds(static_cast<int>(timeBetweenChecks * 1000));
    if (!IsInternetReachable()) {
        SetInternetStatus(false);
        MainLoop::Instance().PostAfter(pause, [this, alive] {
            if (*alive) statusRound();
        });
        return;
    }
    pingSentResult = false;
    const auto wait = std::chrono::milliseconds(static_cast<int>(waitingTime * 1000));
    // The worker uses copies of the hook and address, not the members, so it can finish even if
    // the handler is destroyed meanwhile.
    HttpExchange::RunInBackground([this, alive, pause, wait, ping = Ping, address = pingAddress] {
        const std::int32_t time = ping(address, wait);
        MainLoop::Instance().Post([this, alive, pause, time] {
            if (!*alive) return;
            recordPing(time);
            // recordPing has just set pingSentResult, so this must follow it.
            SetInternetStatus(pingSentResult);
            MainLoop::Instance().PostAfter(pause, [this, alive] {
                if (*alive) statusRound();
            });
        });
    });
}

std::int32_t InternetHandler::TcpPing(const std::string& address, std::chrono::milliseconds wait) {
    std::string host = address, port = "53";
    if (auto colon = address.rfind(':'); colon != std::string::npos && address.find(':') == colon) {
        host = address.substr(0, colon);
        port = address.substr(colon + 1);
    }
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    // Numeric addresses only: a host name fails here and yields -1, so no DNS lookup can block the
    // ping outside the wait.
    hints.ai_flags = AI_NUMERICHOST | AI_NUMERICSERV;
    addrinfo* found = nullptr;
    if (getaddrinfo(host.c_str(), port.c_str(), &hints, &found) != 0 || !found) return -1;
    const auto start = std::chrono::steady_clock::now();
    std::int32_t result = -1;
    // Non-blocking, so connect returns at once and poll limits the wait.
    int fd = socket(found->ai_family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd >= 0) {
        int rc = connect(fd, found->ai_addr, found->ai_addrlen);
        bool connected = rc == 0;
        if (!connected && errno == EINPROGRESS) {
            pollfd p{fd, POLLOUT, 0};
            if (poll(&p, 1, static_cast<int>(wait.count())) == 1) {
                // A refused connection also wakes poll, so SO_ERROR has to tell success from
                // failure.
                int err = 0;
                socklen_t len = sizeof(err);
                connected = getsockopt(fd, SOL_SOCKET, SO_ERROR, &err, &len) == 0 && err == 0;
            }
        }
        // A connection made within a millisecond gives 0, which still counts as an answer; only
        // negative values mean none.
        if (connected)
            result = static_cast<std::int32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                                   std::chrono::steady_clock::now() - start)
                                                   .count());
        close(fd);
    }
    freeaddrinfo(found);
    return result;
}

}  // namespace GVX
