#pragma once
// The client's network manager: connects to a match server, at the address
// matchmaking returned or at a fixed address, with at most three attempts
// back to back; creates the local player object once connected and routes
// every frame that arrives to the match behaviour (ClientPlug) or its
// transmitters; and stops the connection at the end of a match or when the
// user cancels. Everything runs in Update, once per frame, on the thread
// that owns the manager; only matchmaking works on a thread of its own and
// hands its result over through connectionInfo.
#include "app/core/GVXConstants.h"
#include "net/client/ConnectionInfoData.h"
#include "net/client/VexoPlayer.h"
#include "net/transport/Transport.h"

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

namespace QuillonSpace {

class ClientPlug;

class VexoNetworkManager {
public:
    static constexpr int CONNECT_ATTEMPTS = 3;

    static thread_local VexoNetworkManager* instance;

    std::string networkAddress = "127.0.0.1";
    std::int32_t port = 1600;
    // Where a spectator connects (ConnectAsSpectator).
    std::string spectatorIp = "127.0.0.1";
    std::int32_t spectatorPort = 1600;
    bool use_gamelift = true;
    ClientPlug* clientPlug = nullptr;  // not owned
    std::unique_ptr<VexoPlayer> localPlayer;
    // Where the client connects next; none while matchmaking runs.
    std::optional<ConnectionInfoData> connectionInfo;
    // 8 characters of upper-case letters and digits, drawn at start.
    std::string randomId;
    Transport::Options transportOptions;
    // The app bus's connection notices (none installed: nobody listens).
    std::function<void()> onInternetConnectionFound;
    std::function<void()> onInternetConnectionLost;

    explicit VexoNetworkManager(ClientPlug* plug);
    ~VexoNetworkManager();
    VexoNetworkManager(const VexoNetworkManager&) = delete;
    VexoNetworkManager& operator=(const VexoNetworkManager&) = delete;

    // True: connect where connectionInfo points (its port parsed as a
    // decimal number; a port outside 0 to 65535 is refused); false: the
    // manager's own address and port.
    void ConnectToServer(bool useGamelift);
    void ConnectToServer() { ConnectToServer(use_gamelift); }
    void ConnectClient() { ConnectToServer(false); }
    // Connects to spectatorIp (white space around it removed) and
    // spectatorPort with a single attempt, no retries.
    void ConnectAsSpectator();
    // Starts matchmaking; the next frames connect once it succeeds, or end
    // in the match-failed event with its message.
    void ConnectToGamelift(GVX::GVXConstants::MatchType matchType);
    // Unless the match is over, tells the app bus the connection is lost;
    // then stops the client.
    void DisconnectThisClient(bool isMatchOver);
    void StopClient();
    // The matchmaking failure reaches the user: the match-failed event.
    void GameLiftFailed(const std::string& message);

    // One frame: services the connection, retries a failed attempt, polls
    // matchmaking, sends the keep-alive and steps the match behaviour.
    void Update(double now);

    bool connecting() const { return transport_ && !connected_ && attemptsLeft_ > 0; }
    bool connected() const { return connected_; }
    // Connection attempts started since the manager was made.
    int attemptsStarted() const { return attemptsStarted_; }
    // Rejoins started because the connection was lost mid-match.
    int rejoinsAfterLoss() const { return rejoinsAfterLoss_; }

    // Thread-safe hand-over from the matchmaking worker.
    void SetConnectionInfo(ConnectionInfoData info);

private:
    void StartAttempt();
    bool rejoiningAfterLoss_ = false;
    int rejoinsAfterLoss_ = 0;

    std::unique_ptr<Transport> transport_;
    bool connected_ = false;
    int attemptsLeft_ = 0;
    int attemptsStarted_ = 0;
    std::string connectHost_;
    std::uint16_t connectPort_ = 0;
    bool matchmaking_ = false;
    std::mutex handover_;
    std::optional<ConnectionInfoData> pendingInfo_;
};

}  // namespace QuillonSpace
