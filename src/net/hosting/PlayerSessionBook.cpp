/*
 * Ties two maps and a counter together: connectionSessions_ leads from a connection to its
 * session, and sessionUsers_ from a session to its user. Both ways of disconnecting end in remove,
 * which treats sessionUsers_ as the authority on who is still in. An entry in connectionSessions_
 * outlives the removal, so finding one there does not mean that the player is present.
 */
#include "net/hosting/PlayerSessionBook.h"

namespace net::hosting {

std::optional<std::string> PlayerSessionBook::ConnectPlayer(ConnectionId connection, const std::string& club,
                                                            const std::string& playerSessionId) {
    if (!service_) {
        log_.Info("ConnectPlayer() Local Server");
        ++numConnectedPlayers_;
        return std::string();
    }
    // A session already held by this connection (a rejoin) is not accepted twice.
    if (auto held = connectionSessions_.find(connection);
        held != connectionSessions_.end() && held->second == playerSessionId && sessionUsers_.count(playerSessionId))
        return sessionUsers_[playerSessionId];
    std::string error;
    auto uid = service_->AcceptPlayerSession(playerSessionId, error);
    if (!uid) {
        log_.Info(" PLAYER SESSION REJECTED. AcceptPlayerSession() returned " + error);
        return std::nullopt;
    }
    log_.Redact(playerSessionId);
    log_.Info(" PLAYER SESSION VALIDATED");
    connectionSessions_[connection] = playerSessionId;
    // Tested before the insertion below, since afterwards the session would always be found. A
    // session accepted again over another connection is not counted twice.
    if (!sessionUsers_.count(playerSessionId)) ++numConnectedPlayers_;
    sessionUsers_[playerSessionId] = *uid;
    log_.Info("ConnectPlayer() GameLift Server - Club: " + club);
    return uid;
}

PlayerSessionBook::Removal PlayerSessionBook::remove(const std::string& playerSessionId) {
    // A second disconnect of the same connection ends here, because the first one erased the
    // session, so the counter falls once per session.
    if (!sessionUsers_.count(playerSessionId)) return Removal::Unknown;
    std::string error;
    if (service_->RemovePlayerSession(playerSessionId, error)) log_.Info(" PLAYER SESSION REMOVED");
    else log_.Error(" PLAYER SESSION REMOVE FAILED. RemovePlayerSession() returned " + error);
    sessionUsers_.erase(playerSessionId);
    // Read before the decrement: with two players in, the first removal sees 2 and gives Removed,
    // the second sees 1 and gives LastRemoved.
    const bool last = numConnectedPlayers_ == 1;
    --numConnectedPlayers_;
    return last ? Removal::LastRemoved : Removal::Removed;
}

PlayerSessionBook::Removal PlayerSessionBook::DisconnectPlayerByConnection(ConnectionId connection) {
    log_.Info("DisconnectPlayerByConnection() connectionId: " + std::to_string(connection));
    if (!service_) return Removal::Unknown;
    const auto found = connectionSessions_.find(connection);
    if (found == connectionSessions_.end()) return Removal::Unknown;
    return remove(found->second);
}

PlayerSessionBook::Removal PlayerSessionBook::DisconnectPlayerBySession(const std::string& playerSessionId) {
    if (!service_) return Removal::Unknown;
    if (!sessionUsers_.count(playerSessionId)) {
        log_.Info("No player session " + playerSessionId);
        return Removal::Unknown;
    }
    return remove(playerSessionId);
}

std::optional<std::string> PlayerSessionBook::SessionOf(ConnectionId connection) const {
    const auto found = connectionSessions_.find(connection);
    if (found == connectionSessions_.end()) return std::nullopt;
    return found->second;
}

}  // namespace net::hosting
