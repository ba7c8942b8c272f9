#pragma once
// Which connection holds which player session on a hosted match server, and
// how many accepted players are still in: a joining player's session is
// accepted by the hosting service (which names the user it was made for),
// and the removal of the last accepted player ends the game session. Kept by
// player session, never by club, so two users whose clubs share a name stay
// apart. A removal the service answers with a failure still counts the
// player out. On a local server no session is accepted or recorded.
#include "net/hosting/HostingService.h"
#include "net/hosting/ServerLog.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>

namespace net::hosting {

using ConnectionId = std::uint32_t;

class PlayerSessionBook {
public:
    // `service` is null on a local server.
    PlayerSessionBook(HostingService* service, ServerLog& log) : service_(service), log_(log) {}

    // The user the hosting service made the session for (an empty text on a
    // local server, where nothing is checked here), or nothing when refused.
    std::optional<std::string> ConnectPlayer(ConnectionId connection, const std::string& club,
                                             const std::string& playerSessionId);

    enum class Removal { Unknown, Removed, LastRemoved };
    Removal DisconnectPlayerByConnection(ConnectionId connection);
    Removal DisconnectPlayerBySession(const std::string& playerSessionId);

    int numConnectedPlayers() const { return numConnectedPlayers_; }
    std::optional<std::string> SessionOf(ConnectionId connection) const;

private:
    Removal remove(const std::string& playerSessionId);

    HostingService* service_;
    ServerLog& log_;
    std::map<ConnectionId, std::string> connectionSessions_;
    std::map<std::string, std::string> sessionUsers_;  // accepted sessions not yet removed -> user
    int numConnectedPlayers_ = 0;
};

}  // namespace net::hosting
