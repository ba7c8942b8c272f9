#pragma once
// The hosting lifecycle of a match server process, behind one interface:
// the process reports itself ready on its port, the service places one game
// session on it (with the matched players), the server accepts and removes
// the players' sessions, answers health checks, and ends the session and the
// process. FleetHosting speaks to the project's local fleet service; the
// same calls map onto an orchestrator's game-server SDK (docs/hosting.md).
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace net::hosting {

struct MatchedPlayer {
    std::string uid;
    std::string playerSessionId;
};

struct GameSession {
    std::string gameSessionId;
    std::string ipAddress;
    std::string gameSessionData;
    std::string matchmakerData;  // JSON: {"teams": [{"players": [...]}, ...]}
    std::vector<MatchedPlayer> players;
    double matchTime = 0;  // the match length the matchmaker chose; 0: the server's own
};

enum class PlayerSessionStatus { Reserved, Active, Completed, TimedOut };

struct HostingCallbacks {
    std::function<void(const GameSession&)> onStartGameSession;  // may run on a thread of the service
    std::function<void()> onProcessTerminate;
    std::function<bool()> onHealthCheck;
};

class HostingService {
public:
    virtual ~HostingService() = default;
    virtual bool InitSdk(std::string& error) = 0;
    virtual bool ProcessReady(int port, const std::string& logPath, HostingCallbacks callbacks,
                              std::string& error) = 0;
    virtual bool ActivateGameSession(std::string& error) = 0;
    // The user the session was made for, or nothing when the service refuses it.
    virtual std::optional<std::string> AcceptPlayerSession(const std::string& playerSessionId,
                                                           std::string& error) = 0;
    virtual bool RemovePlayerSession(const std::string& playerSessionId, std::string& error) = 0;
    virtual std::vector<PlayerSessionStatus> DescribePlayerSessions(std::string& error) = 0;
    virtual bool TerminateGameSession(std::string& error) = 0;
    virtual bool ProcessEnding(std::string& error) = 0;
};

// The number of matched players: the sum over "teams" of each "players"
// array's length. Throws std::runtime_error for data that is no such object.
int CountMatchmakingPlayers(const std::string& matchmakerData);

}  // namespace net::hosting
