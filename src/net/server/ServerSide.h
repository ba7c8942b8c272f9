#pragma once
// The authoritative match runner of a dedicated match server: it admits the
// two users of a match as they join over the match connection, asks the
// backend for the match, counts the clients ready, drives the engine one
// frame per 50 ms tick and streams every new state, DEFLATE-compressed, to
// both clients in chunks; it holds the match while a player's connection is
// lost (45 s to come back, or the match ends), and at the end keeps and
// posts the result before it lets the players go.
//
// Nothing a client sends is taken on trust: a joining client's identity
// token is checked with the backend's public identity key, the user is the
// token's subject, and on a hosted server that user must be the one the
// player session was made for; the player table is keyed by that user, so
// a rejoin rebinds only the same verified user. Every command acts on the
// sending connection's own record; a connection without one changes
// nothing. Readiness counts distinct players, not messages. The match
// length, the game type and the computer opponent are the server's to
// decide.
#include "net/client/LargeNetworkTransmitter.h"
#include "net/hosting/PlayerSessionBook.h"
#include "net/hosting/ServerLog.h"
#include "net/server/MatchResultOutbox.h"
#include "net/server/ServerMatchPlay.h"
#include "net/transport/Transport.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace net::server {

struct ServerSideConfig {
    bool isLocal = false;
    std::string identityPublicKeyPem;  // empty: tokens are not checked (a local developer server only)
    double matchTime = 3.0;            // minutes, already clamped
    int seed = 8170;
    std::chrono::milliseconds reconnectWindow{45000};
    std::chrono::milliseconds secondClientWait{5000};
    std::string matchId;
    std::filesystem::path recordFile;  // every state message sent, length-prefixed; empty: none
};

class ServerSide {
public:
    using Clock = std::chrono::steady_clock;
    static constexpr int PAUSE_DISCONNECT = 3;
    static constexpr int RECONNECT_SECONDS = 45;

    struct Player {
        std::string uid;        // the verified user; the table's key
        std::string clubID;
        std::string randomID;   // as the client sent it (logged, never used as a key)
        int homeAway = -1;
        int actorNr = 0;
        int numChanges = 0;
        QuillonSpace::ConnectionId conn = 0;
        bool connected = false;
        bool disconnected = false;
        bool disconnectedPermanently = false;
        Clock::time_point lostAt;
    };

    ServerSide(QuillonSpace::Transport& transport, ServerSideConfig config, hosting::PlayerSessionBook& sessions,
               const ServerBackendCalls* backend, MatchResultOutbox* outbox, hosting::ServerLog& log,
               ServerMatchPlay& play);

    void Handle(const QuillonSpace::TransportEvent& event, Clock::time_point now);
    // Every pass of the main loop: the chunked transfers move on by one chunk.
    void Frame();
    // Every 50 ms.
    void Tick(Clock::time_point now);

    // The match is over, its result handled and its players let go.
    bool Over() const { return over_; }
    bool MatchRunning() const { return matchRunning_; }
    const std::map<std::string, Player>& players() const { return players_; }
    std::size_t statesSent() const { return sent_.size(); }

private:
    Player* byConnection(QuillonSpace::ConnectionId conn);
    Player* bySide(int side);
    void send(QuillonSpace::ConnectionId conn, std::uint16_t id, const std::vector<std::uint8_t>& payload);
    void sendToPlayers(std::uint16_t id, const std::vector<std::uint8_t>& payload);
    void join(QuillonSpace::ConnectionId conn, const std::string& uid, const std::string& token,
              const std::string& club, const std::string& randomId, const std::string& playerSessionId,
              Clock::time_point now);
    std::optional<std::string> verify(QuillonSpace::ConnectionId conn, const std::string& uid,
                                      const std::string& token, const std::string& club,
                                      const std::string& playerSessionId);
    void initializeMatch();
    void onLost(QuillonSpace::ConnectionId conn, Clock::time_point now);
    void onRejoin(Player& player);
    void sendState(const std::vector<std::uint8_t>& state);
    void endMatch(bool dueToDisconnect);
    void reportError(const std::string& basic, const std::string& details, bool failing);

    QuillonSpace::Transport& transport_;
    ServerSideConfig config_;
    hosting::PlayerSessionBook& sessions_;
    const ServerBackendCalls* backend_;
    MatchResultOutbox* outbox_;
    hosting::ServerLog& log_;
    ServerMatchPlay& play_;
    QuillonSpace::LargeNetworkTransmitter states_{QuillonSpace::NetObject::StateTransmitter};
    std::ofstream record_;

    std::map<std::string, Player> players_;
    int actorNrCount_ = 0;
    bool currentPlayerIsHome_ = true;
    bool opponentFound_ = false;
    bool fixtureReady_ = false;
    std::set<std::string> fixtureAccepted_, setupComplete_;
    bool allClientsReady_ = false;
    bool waitingForSecondClient_ = false;
    Clock::time_point waitStarted_;
    bool matchRunning_ = false;
    bool matchEnded_ = false;
    bool over_ = false;
    int pauseGame_ = 0;
    int ticks_ = 0;
    std::array<int, 2> score_{0, 0};
    std::vector<std::vector<std::uint8_t>> sent_;  // every compressed state message, in order
    std::vector<std::uint8_t> lastSent_;
    MatchUsers users_;
    // A rejoined client's catch-up: every state sent so far, one transfer at
    // a time (transfers to one connection carry no number of their own).
    struct CatchUp {
        std::string uid;
        std::size_t next = 0;
        std::int32_t inFlight = -1;
    };
    std::vector<CatchUp> catchUps_;
    void resumeIfComplete();
};

}  // namespace net::server
