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
//
// A side a user plays waits at its interaction pauses for that user: the
// engine holds generation at the pause until the user's client has reached
// it (told by its pause readiness) and then for the pause's duration, and
// takes the user's input when it comes in that time. A pause whose user
// does not answer is timed out, as is one whose client never says it has
// reached it once the client's playback must be past it. At half time the
// match stands in a tactics pause before the engine leaves the break, and
// after a goal the clients have seen it stands still while they replay it.
//
// The end waits for the backend: the result is posted first, and each user
// is sent the end with the rewards the backend answered. A match may also
// be played without any client (the user named on the command line against
// the computer), and a clan friendly always waits for its second user.
#include "net/TZLSkip.h"
#include "net/client/LargeNetworkTransmitter.h"
#include "net/hosting/PlayerSessionBook.h"
#include "net/hosting/ServerLog.h"
#include "net/server/ClientPlaybackClock.h"
#include "net/server/MatchFixture.h"
#include "net/server/MatchResultOutbox.h"
#include "net/server/ServerMatchPlay.h"
#include "net/transport/Transport.h"
#include "net/wire/ResultData.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace net::server {

struct ServerSideConfig {
    bool isLocal = false;
    std::string identityPublicKeyPem;  // empty: tokens are not checked (a local developer server only)
    double matchTime = 3.0;            // minutes, already clamped
    // The runner's own seed, given to the engine's constructor; each match
    // record holds a seed of its own, drawn when the match is built unless
    // `matchSeed` fixes it.
    int seed = 8170;
    std::optional<int> matchSeed;
    std::chrono::milliseconds reconnectWindow{45000};
    std::chrono::milliseconds secondClientWait{5000};
    // How long the match stays held once a lost player is back (its client
    // loads the match again meanwhile).
    std::chrono::milliseconds resumeDelay{10000};
    std::string matchId;
    std::filesystem::path recordFile;  // every state message sent, length-prefixed; empty: none
    // The matchmaker found no opponent: the one user plays the computer,
    // which manages the away side.
    bool againstComputer = false;
};

class ServerSide {
public:
    using Clock = std::chrono::steady_clock;
    static constexpr int PAUSE_TACTICS = 1;
    static constexpr int PAUSE_REPLAY = 2;
    static constexpr int PAUSE_DISCONNECT = 3;
    // A goal's replay: requested once the clients' playback is this far past
    // the goal (its celebration seen), started a second later, and held for
    // the replay's 9 s shown at 0.7 of real time; the playback then goes on
    // 8 s of the match after the start.
    static constexpr double REPLAY_CELEBRATION = 4.0;
    static constexpr double REPLAY_REQUEST_DELAY = 1.0;
    static constexpr std::chrono::milliseconds REPLAY_PAUSE{12857};
    static constexpr double REPLAY_RESET = 8.0;
    static constexpr std::chrono::milliseconds PAUSE_TIME_TACTICS{15300};
    static constexpr std::chrono::milliseconds TACTICS_CLOSE_OFFSET{3000};
    static constexpr std::chrono::milliseconds UNPAUSE_WAIT{3000};
    static constexpr int PLAYER_NUM_CHANGES = 2;
    static constexpr int RECONNECT_SECONDS = 45;
    static constexpr std::chrono::milliseconds PAUSE_TIME_HALF_TIME{15300};
    // How far past a pause's time the playback of a client that has not
    // said it reached the pause may be before the pause is timed out.
    static constexpr std::chrono::seconds PAUSE_REACH_GRACE{6};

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
        std::vector<ME::Ref<ME::MatchInput>> matchInputs;  // every input taken from this player
        // The rate limit of inputs and pause readiness: messages in the current second.
        Clock::time_point rateWindow;
        int inWindow = 0;
        // The requests for states again in the current second.
        Clock::time_point resendWindow;
        int resendsInWindow = 0;
        int fixtureSends = 0;
        // Asked for the server's log lines (granted on a local server only).
        bool receiveServerLogs = false;
    };
    // A client that asks for states again gets at most this many requests a
    // second answered, this many states a request, and no more while this
    // many resent transfers to it are under way.
    static constexpr int RESEND_REQUESTS_PER_SECOND = 4;
    static constexpr std::int32_t MAX_STATES_PER_RESEND = 64;
    static constexpr std::size_t MAX_RESENDS_UNDER_WAY = 128;
    // At most this many inputs and readiness messages a second per player,
    // and this many inputs kept per player for a match.
    static constexpr int INPUTS_PER_SECOND = 20;
    static constexpr std::size_t MAX_MATCH_INPUTS = 512;
    // Admission: a connection that has not joined within JOIN_TIMEOUT is
    // closed; one gets the fixture at most MAX_FIXTURE_SENDS times a match
    // (and not while a copy is still on its way), and its emotes count
    // against the rate of its inputs.
    // At most MAX_UNJOINED connections wait to join at once, so that the
    // transport's 100 places always hold room for the players.
    static constexpr std::chrono::seconds JOIN_TIMEOUT{10};
    static constexpr int MAX_FIXTURE_SENDS = 3;
    static constexpr std::size_t MAX_UNJOINED = 16;
    // The time between the last state sent and the match's end.
    static constexpr std::chrono::milliseconds END_DRAIN{2500};

    ServerSide(QuillonSpace::Transport& transport, ServerSideConfig config, hosting::PlayerSessionBook& sessions,
               const ServerBackendCalls* backend, MatchResultOutbox* outbox, hosting::ServerLog& log,
               ServerMatchPlay& play);

    ~ServerSide();
    ServerSide(const ServerSide&) = delete;
    ServerSide& operator=(const ServerSide&) = delete;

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
    // The match built from the pre-match reply; none until then.
    const ME::EngineMatchRecord* fixture() const { return fixture_.get(); }
    // The seed of the match built, 0 until then.
    int matchSeed() const { return matchSeed_; }
    int pauseGame() const { return pauseGame_; }
    bool inHalfTimePause() const { return halfTimePause_; }
    // User inputs the engine took, and user pauses timed out, this match.
    int inputsTaken() const { return inputsTaken_; }
    int pausesTimedOut() const { return pausesTimedOut_; }
    // Goal replays the match has stood still for.
    int replays() const { return replays_; }
    // Skips both users voted for (one user against the computer) that the
    // match has performed.
    int skipsPerformed() const { return skipsPerformed_; }
    // The highlight switch: whether the match is in a highlight, which the
    // clients are shown in real time (and which the engine then generates
    // at real time too), and its type.
    static constexpr int HIGHLIGHT_MINORITY_REPORT = 0;
    static constexpr int HIGHLIGHT_INTERACTIVE = 1;
    static constexpr int HIGHLIGHT_REALTIME = 2;
    static constexpr int HIGHLIGHT_REPLAY = 3;
    int highlightState() const { return highlightState_; }
    int highlightType() const { return highlightType_; }
    double playbackSeconds() const { return playback_.Seconds(); }
    // The players each side brought on, as the backend confirmed them.
    const std::array<std::vector<std::int32_t>, 2>& subsMade() const { return subsMade_; }
    bool againstComputer() const { return config_.againstComputer; }
    // The end-of-match body, once the match has ended.
    const nlohmann::json& resultBody() const { return resultBody_; }
    // The guided tutorial's kick stages done (six bits; 63: all).
    std::int32_t TutorialState() const { return tutorialState_; }

    // A match without any client: the user `uid` plays the computer, both
    // sides managed by the computer, and the result is posted for that user.
    // Nobody may join it.
    void RunMatchWithFakeUser(const std::string& uid);

private:
    Player* byConnection(QuillonSpace::ConnectionId conn);
    Player* bySide(int side);
    void send(QuillonSpace::ConnectionId conn, std::uint16_t id, const std::vector<std::uint8_t>& payload);
    void sendToPlayers(std::uint16_t id, const std::vector<std::uint8_t>& payload);
    void join(QuillonSpace::ConnectionId conn, const std::string& uid, const std::string& token,
              const std::string& club, const std::string& randomId, const std::string& playerSessionId,
              Clock::time_point now, bool friendly, bool receiveServerLogs);
    // The log's lines for the players who asked for them: kept as the log
    // writes them (from any thread) and sent on the next tick, each with
    // " - - " and the server's seconds since it started; at most
    // MAX_QUEUED_LOG_LINES wait.
    void sendLogLines();
    static constexpr std::size_t MAX_QUEUED_LOG_LINES = 256;
    std::mutex logLinesLock_;
    std::vector<std::string> logLines_;
    Clock::time_point startedAt_ = Clock::now();
    std::optional<std::string> verify(QuillonSpace::ConnectionId conn, const std::string& uid,
                                      const std::string& token, const std::string& club,
                                      const std::string& playerSessionId);
    void initializeMatch();
    void onLost(QuillonSpace::ConnectionId conn, Clock::time_point now);
    void onRejoin(Player& player, Clock::time_point now);
    void sendState(const std::vector<std::uint8_t>& state);
    // A line caused by what a connection sent: at most
    // LOG_LINES_PER_CONNECTION of them per connection.
    void logFrom(QuillonSpace::ConnectionId conn, const std::string& line);
    static constexpr int LOG_LINES_PER_CONNECTION = 20;
    static constexpr std::size_t MAX_LOGGED_CONNECTIONS = 4096;
    std::map<QuillonSpace::ConnectionId, int> loggedLines_;
    // Connections not yet joined, and since when they are connected.
    std::map<QuillonSpace::ConnectionId, Clock::time_point> unjoined_;
    void closeUnjoined(Clock::time_point now);
    // Sends the fixture to a player's connection within its quota.
    void sendFixture(Player& player);
    void resendStates(Player& player, std::int32_t first, std::int32_t last, Clock::time_point now);
    // Why a match ends: the engine reached its end, a player did not come
    // back in time, or the player quit the tutorial.
    enum class EndCause { Engine, Disconnect, TutorialQuit };
    void endMatch(EndCause cause);
    // The rewards of each side from the end-of-match reply, with the player
    // of the match; none where the reply names none. Throws when a side's
    // rewards do not read.
    std::array<std::optional<GVX::ResultData>, 2> rewardsOf(const nlohmann::json& reply) const;
    void reportError(const std::string& basic, const std::string& details, bool failing);

    QuillonSpace::Transport& transport_;
    ServerSideConfig config_;
    hosting::PlayerSessionBook& sessions_;
    const ServerBackendCalls* backend_;
    MatchResultOutbox* outbox_;
    hosting::ServerLog& log_;
    ServerMatchPlay& play_;
    QuillonSpace::LargeNetworkTransmitter states_{QuillonSpace::NetObject::StateTransmitter};
    QuillonSpace::LargeNetworkTransmitter fixtures_{QuillonSpace::NetObject::FixtureTransmitter};
    PreMatchTeams teams_;
    std::shared_ptr<ME::EngineMatchRecord> fixture_;
    int matchSeed_ = 0;
    QuillonSpace::Bytes fixtureMessage_;                // packed once, as every client receives it
    std::set<QuillonSpace::ConnectionId> fixtureWanted_;  // asked before the record was ready
    void sendOpponentTeam(int side);
    bool withinRate(Player& player, Clock::time_point now);
    void recordMatchInput(Player& player, const ME::Ref<ME::MatchInput>& input, Clock::time_point now);
    // Tactics pauses.
    void requestTacticsPause(Player& player, Clock::time_point now);
    void confirmTactics(Player& player, const ME::Ref<ME::cTactics>& tactics, Clock::time_point now);
    void checkTeamsFinishedTactics(Clock::time_point now);
    void unpauseTactics();
    void tickTacticsPause(Clock::time_point now);
    std::vector<std::int32_t> substitutions(int side, const ME::cTactics& tactics);
    Clock::time_point pauseStarted_;
    std::optional<Clock::time_point> unpauseAt_;
    bool tacticsInterrupted_ = false;  // a lost connection holds the tactics pause
    std::array<bool, 2> editing_{false, false};
    std::array<ME::Ref<ME::cTactics>, 2> confirmed_;
    std::array<std::vector<std::int32_t>, 2> subsMade_;
    void answerFixtureRequests();
    std::ofstream record_;
    // Half time.
    void startHalfTimePause(Clock::time_point now);
    void beginTacticsPause(Clock::time_point now);
    bool halfTimePause_ = false;   // the tactics pause running is the half-time one
    bool halfTimePaused_ = false;  // once a match
    Clock::time_point tacticsFrozenAt_;
    // The user pause holding generation: since when, and since when its
    // user's client stands at it.
    struct AnswerWait {
        std::int32_t pauseId = 0;
        int side = 0;
        Clock::time_point since;
        std::optional<Clock::time_point> readyAt;
    };
    std::optional<AnswerWait> answerWait_;
    // Starts the wait for a newly held pause: both clients are told of it.
    void beginAnswerWait(const ServerMatchPlay::HeldPause& held, Clock::time_point now);
    void sendPauseNotice(const ServerMatchPlay::PauseNotice& notice, std::optional<QuillonSpace::ConnectionId> to);
    void sendPauseCompleted(std::int32_t pauseId, ME::eInteractionType type);
    ServerMatchPlay::PauseNotice heldNotice_;  // what told the clients of the held pause
    // Whether generation may go on this tick (the held user pause, if any,
    // answered or timed out).
    bool settleUserPause(Clock::time_point now);
    void noteReady(const Player& player, std::int32_t pauseId, Clock::time_point now);
    // The match time a client has had time to play back, counted as its
    // display goes while the runner holds no pause and no user pause
    // already reached holds it.
    ClientPlaybackClock playback_;
    void takePlaybackMarks();
    std::optional<Clock::time_point> lastTick_;
    Clock::time_point lastNow_;
    nlohmann::json resultBody_;
    // Goal replays.
    void checkReplay(Clock::time_point now);
    void endReplay();
    bool replayRequested_ = false;
    int replayPhase_ = 0;  // 0 none, 1 while the replay pause runs
    double replayBeginTime_ = 0.0, replayResetTime_ = 0.0;
    std::optional<float> lastReplayedGoal_;
    Clock::time_point replayStarted_;
    int replays_ = 0;
    // Highlights: in one the engine goes no further than the real time the
    // highlight has run allows.
    void switchHighlight();
    int highlightState_ = 0;
    int highlightType_ = HIGHLIGHT_REALTIME;
    double highlightClock_ = 0.0;  // the match time real time allows in the highlight
    // Skips: the stretches the engine marked, each sent to both clients;
    // the votes are counted here, and a stretch both users voted for is
    // skipped once the clients' playback is in it.
    void takeSkipStretches();
    void performVotedSkip();
    TZLSkip skips_;
    int skipsPerformed_ = 0;
    // The match type the result reports.
    static constexpr int MATCH_TYPE_DIVISION = 0;
    static constexpr int MATCH_TYPE_FRIENDLY = 1;
    int matchType_ = MATCH_TYPE_DIVISION;
    std::int32_t tutorialState_ = 63;
    bool withoutUsers_ = false;
    int inputsTaken_ = 0;
    int pausesTimedOut_ = 0;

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
    // The resume after a lost connection: when it is due and who came back.
    // A returned client catches up on the last state, which every client
    // receives again as the next one of the stream.
    std::optional<Clock::time_point> resumeAt_;
    std::optional<Clock::time_point> drainUntil_;
    std::set<std::string> returned_;
    void resume();
};

}  // namespace net::server
