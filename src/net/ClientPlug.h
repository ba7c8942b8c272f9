#pragma once
// The online client's match behaviour: the receiving end of every call the
// match server makes (see net/wire/MatchCalls.h), the client's per-match
// state, the join and rejoin sequences, and the ordered application of the
// state stream. States arrive numbered through the state transmitter and go
// into the engine strictly in number order, each exactly once; a state
// ahead of its turn waits, one behind it is never applied. The fixture
// arrives through the fixture transmitter and becomes the match-day data.
//
// The match scene, its controller and the match-day data are the loader's
// (ClientPlug::Loader, installed by the host: the headless match client or
// the app's match day); the engine match that states go to is `match`,
// which the loader sets once it has built the engine from the fixture.
// Everything runs on one thread, the one that services the connection.
#include "app/core/GVXConstants.h"
#include "match/day/MatchdayEvents.h"
#include "net/TZLSkipEvents.h"
#include "match/record/EngineMatchRecord.h"
#include "net/client/LargeNetworkTransmitter.h"
#include "net/client/MatchDecision.h"
#include "net/wire/GameType.h"
#include "net/wire/ResultData.h"
#include "net/wire/TeamData.h"

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace ME {
class cMatch;
}

namespace QuillonSpace {

class VexoPlayer;
class VexoNetworkManager;

class ClientPlug {
public:
    // What the client needs of the match scene and its loader.
    class Loader {
    public:
        virtual ~Loader() = default;
        // Loads the scene "Match" unless a match scene is active; the host
        // calls OnSceneLoaded when it has.
        virtual void LoadMatchScene(ClientPlug& plug) = 0;
        virtual std::string ActiveSceneName() const = 0;
        // Builds the match-day data and the client engine from the record;
        // sets plug.match. False when it cannot (the fixture is refused).
        virtual bool LoadMatchdayData(ClientPlug& plug, ME::EngineMatchRecord& record) = 0;
        // The scene controller exists and has started.
        virtual bool SceneControllerStarted() const = 0;
        virtual void SetOppTeamData(const GVX::TeamData&) {}
        virtual void OnShowMatchOver(const std::optional<GVX::ResultData>&) {}
        virtual void UpdatePlayerVisuals() {}
        virtual void UnPauseGame() {}
        // The server opened a tactics pause (the scene controller marks the
        // engine's pending change request as the server's).
        virtual void TacticsOpened(int /*opened*/) {}
        virtual void ResetData() {}
        // The engine's share of the catch-up after a reconnection, 0 to 100.
        virtual float CatchUpPercent() const { return 100.0f; }
    };

    // Who joins: the signed-in user, a source of a fresh identity token
    // (sent once, in the join data, for the server's check), the club name
    // and the remote match-length setting (a number as text).
    struct Identity {
        std::string userId;
        std::function<std::optional<std::string>()> idToken;
        std::string clubName;
        std::string matchTimeSetting = "3.0";
    };

    // Inflated state messages larger than this are refused: a message holds
    // one engine state, a few kilobytes, so this only stops a corrupt or
    // hostile transmission from exhausting memory.
    static constexpr std::size_t MAX_STATE_MESSAGE_BYTES = 1u << 20;
    // States ahead of their turn that are kept at most; past that the
    // farthest ahead is dropped.
    static constexpr std::size_t MAX_WAITING_STATES = 4096;

    // The connection of the calling thread, or none.
    static thread_local ClientPlug* instance;
    // The current match connection was resumed after a reconnection; per
    // thread, like the connection itself.
    static thread_local bool WasConnectionAReconnect;

    VexoNetworkManager* vexoNetworkManager = nullptr;
    VexoPlayer* localPlayer = nullptr;
    Loader* matchdayLoader = nullptr;  // not owned
    // Gives a fresh loader when a match starts and none is there (after
    // Clear, which the offline and tutorial runners call); not owned.
    std::function<Loader*()> makeLoader;
    // The match received states go to, set by the loader; not owned, and
    // cleared before that match goes.
    ME::cMatch* match = nullptr;
    Identity identity;

    bool forceBotMatch = false;
    bool forceLANGame = false;
    bool receiveServerLogs = false;
    GVX::GVXConstants::MatchType matchType = GVX::GVXConstants::MatchType::Division;
    std::string clanHomeUID;
    GameType currentGameType = GameType::Exhibition;
    bool spectating = false;
    bool rejoining = false;
    bool setupCompleteSent = false;
    std::int32_t rejoinHomeScore = 0, rejoinAwayScore = 0;
    // The score the server last said the match stands at. It is the least
    // each side's score shows, not an amount to add: the server may say it
    // more than once, and a rejoined client's engine also counts the goals
    // of the states sent to it again.
    std::int32_t syncedHomeScore = 0, syncedAwayScore = 0;
    bool MatchReadyToStart = false;
    bool MatchUIInitialised = false;
    // How often the match went on again after a player's return
    // (`MatchResumePostDisconnect`): a host that plays the match back
    // catches up from there.
    int matchResumes = 0;
    std::optional<GVX::TeamData> opponentTeamData;
    bool justRejoinedStates = false;  // the next state sets the expected number
    bool justRejoined = false;        // the next state handed on makes the engine load every state
    bool resetStateOnSceneLoad = false;
    LargeNetworkTransmitter LNTState{NetObject::StateTransmitter};
    LargeNetworkTransmitter LNTFixture{NetObject::FixtureTransmitter};
    std::int32_t stateId = 1;
    std::map<std::int32_t, Bytes> waitingStates;
    double lastKeepAliveReceived = -1.0;  // seconds on the plug's clock
    bool badConnection = false;
    // The last result and abrupt end, for the host to show.
    std::optional<GVX::ResultData> lastResult;
    std::optional<std::string> failure;
    bool matchEnded = false;
    // How the backend decided a match this client lost before its end
    // reached it (see ConnectionLostForGood); none when it was not asked.
    std::optional<MatchDecision> decision;
    // How long the backend is asked for it.
    std::chrono::milliseconds decisionWait = MatchDecisionQuery::WAIT_AT_MOST;

    // The recovery of the state stream. A state is applied only on top of
    // the one before it: one that is refused (its CRC does not check, it
    // does not inflate) is asked for again at once and everything after it
    // waits. A state missing behind ones that came after it, a transfer
    // that stalls, or a chunk of a transfer whose announcement never came,
    // is asked for again after STATE_REASK_SECONDS; once the gap has lasted
    // STATE_CATCH_UP_SECONDS the client asks for a catch-up, every state
    // from its last applied one on. A gap that lasts STATE_GIVE_UP_SECONDS
    // ends the match for this client (`streamLost`, an error line).
    static constexpr double STATE_REASK_SECONDS = 1.0;
    static constexpr double STATE_CATCH_UP_SECONDS = 8.0;
    static constexpr double STATE_GIVE_UP_SECONDS = 45.0;
    // A state under way (its transfer announced and not stalled) is never
    // asked for again, and each further ask for the same missing state
    // waits twice as long as the one before (at most 8 x
    // STATE_REASK_SECONDS). The server answers an ask with a window of
    // states; once the whole answer has come, the rest is asked for after
    // STATE_NEXT_WINDOW_SECONDS (the server takes four asks a second).
    static constexpr double STATE_NEXT_WINDOW_SECONDS = 0.3;
    // How the client asks the server for the states `first` to `last`
    // again; unset: through the local player object.
    std::function<void(std::int32_t first, std::int32_t last)> requestStates;
    // What the stream recovered from: one line per state that was asked for
    // again and then applied ("state 41 after: its CRC does not check").
    std::vector<std::string> recoveredFrom;
    bool streamLost = false;
    // The time of the frame being handled: chunks are stamped with it as
    // they arrive. The network manager sets it before it routes a frame's
    // arrivals; Update sets it too.
    void SetFrameTime(double now) { now_ = now; }

    // Each state as it is handed to the engine: its number, the bytes as
    // they were received (sealed) and the inflated state.
    std::function<void(std::int32_t id, std::span<const std::uint8_t> received, const Bytes& state)> onStateApplied;

    ClientPlug();
    ~ClientPlug();
    ClientPlug(const ClientPlug&) = delete;
    ClientPlug& operator=(const ClientPlug&) = delete;

    // ---- entry points ----
    void StartGameLiftGame(GVX::GVXConstants::MatchType type, const std::string& clanUID);
    void StartLANGame(bool forceBot, bool debugGameType);
    void CancelFindingGame();
    // On: connect straight to networkAddress ("host" or "host:port", the
    // manager's port when none is given) instead of matchmaking; text that
    // is no such address leaves the direct connection off, with an error.
    void SetForceLANGame(bool value, const std::string& networkAddress);
    // The local player object has started: sends the join data (nothing,
    // with an error line, when the token or the match length cannot be had).
    void SetLocalPlayer(VexoPlayer* player);
    void LoadMatchScene();
    void SendEmote(std::int32_t id);
    void PlayerLeavingTutorial();
    void EndMatchAbrupt(const std::string& reason);
    // The network manager lost the connection: true when the client is to
    // rejoin the match it is in (it has one, not ended), at most
    // MAX_REJOINS times a match; the banner shows the reconnection.
    bool ConnectionLost();
    // The rejoin after a lost connection reached no server, or a server
    // that would not take the client back: the match is over for this
    // client. When matchmaking named the match's game session the client
    // first asks the backend how the match was decided (it has asked since
    // the connection was lost, alongside the rejoin, and a decision that
    // comes while the rejoin goes on ends the match at once) and ends with
    // that (PollMatchDecision): a result that counted shows as the match's
    // end with the user's rewards, a failure with its reason; a match the
    // backend does not decide within the wait ends with the lost
    // connection's reason, as one without a game session does at once.
    void ConnectionLostForGood();
    // The client starts again on a match it saved (its game session is in
    // the connection info): a refusal by the server at the saved address
    // means the match is over for this client, as after a lost connection.
    void RejoiningSavedMatch() { rejoiningSaved_ = true; }
    // The backend's decision is being asked for: the match has not ended
    // for the host yet.
    bool AwaitingMatchDecision() const { return decisionQuery_.Running(); }
    // Once a frame, whether or not a connection is up.
    void PollMatchDecision();
    void ApplyMatchDecision(const MatchDecision& decided);
    static constexpr int MAX_REJOINS = 5;
    // The match scene (or any other) has loaded.
    void OnSceneLoaded(const std::string& sceneName);
    // The match-day listeners on the calling thread's match-day buses: the
    // match started or completed, the UI is up, and the local user's inputs,
    // pause readiness and skip votes, which go to the server while connected.
    void RegisterMatchdayListeners();
    void RemoveMatchdayListeners();
    // Drops the local player and the loader, and removes the listeners.
    void Clear();
    void ResetPerMatchState();

    // ---- the calls of the server ----
    // Runs the body of one call; false, with an error line naming the call,
    // for an unknown id or arguments that do not read.
    bool HandleCall(std::uint16_t id, std::span<const std::uint8_t> payload);
    // A frame for one of the transmitters.
    void HandleTransmitterFrame(NetObject object, std::uint16_t id, std::span<const std::uint8_t> payload);

    // ---- the state stream ----
    void StateUpdateCompletelyReceived(std::int32_t transmissionID, const Bytes& compressed);
    // Checks a received state message's CRC, inflates its DEFLATE (raw)
    // bytes and hands the state to the plug's match. Nothing happens while
    // rejoining or without a match. A message whose CRC does not check, that
    // does not inflate, or inflates beyond the limit, is refused with an
    // error line and changes nothing. Returns whether it was handed on.
    bool StateUpdate(std::span<const std::uint8_t> compressed, int transmissionID);
    // The end-of-frame application of waiting states, in number order.
    void CheckWaitingStates();
    void FixtureCompletelyReceived(std::int32_t transmissionID, const Bytes& data);

    // ---- the frame ----
    // The per-frame step: the rejoin score, set-up complete, the keep-alive
    // watch, stalled transfers, waiting states, the banners.
    void Update(double now);

    // The inflated bytes; throws std::runtime_error for bad or oversized data.
    static std::vector<std::uint8_t> Inflate(std::span<const std::uint8_t> compressed, std::size_t maxBytes);

private:
    void OnMatchStarted(const ME::MatchdayEvent::MatchStarted&);
    void OnMatchCompleted(const ME::MatchdayEvent::MatchCompleted&);
    void OnMatchInput(const ME::MatchdayEvent::MatchInputEvent& e);
    void OnMatchPauseReady(const ME::MatchdayEvent::MatchPauseReadyEvent& e);
    void OnSkipInput(const TZLSkipInputEvent& e);
    void OnUIInitialised(const ME::MatchdayEvent::UIInitialised&);
    bool connected() const;
    void RejoinMatch(GameType gameType, bool isSpectating);
    void Synchronise();
    // Raises each side's score to the synced one, above what the engine
    // counted itself; the engine's own later goals replace the raise.
    void ApplySyncedScore();
    ME::cMatch* scoreSyncMatch_ = nullptr;
    std::int32_t scoreSyncAdded_[2] = {0, 0};
    bool IsMatchScene() const;
    void EnsureLoader();
    // Applies the state due; false (it is asked for again) when refused.
    bool ApplyState(std::int32_t id, const Bytes& compressed);
    void askAgain(std::int32_t first, std::int32_t last, const std::string& why);
    void watchStream(double now);
    std::map<std::int32_t, std::string> askedFor_;  // states asked for again, and why
    // An ask "to the newest" (a rejoin, a catch-up) names states that may
    // not exist yet: from `openEndedFrom_` on, a state asked for counts as
    // missing only once a later one has been seen (`highestSeen_`).
    std::int32_t openEndedFrom_ = std::numeric_limits<std::int32_t>::max();
    std::int32_t highestSeen_ = 0;
    bool stillMissing(std::int32_t id) const;
    std::optional<double> gapSince_;                 // since when state `gapAt_` is missing
    std::int32_t gapAt_ = 0;
    int asksForGap_ = 0;  // asks made while state `gapAt_` has been missing
    double lastAsk_ = -1.0e9;
    bool answeredSinceAsk_ = false;  // a state asked for has been applied since the last ask
    // Whether a transfer of a state asked for is on its way.
    bool askedUnderWay() const;
    std::string refusedWhy_;
    // Pause calls that came while a rejoin waited for its first state: the
    // server may settle the pause the display stands at in that time (the
    // user answered it at once), and a settlement dropped would hold the
    // display there for good. They reach the engine once that state is on.
    std::vector<std::pair<std::uint16_t, Bytes>> pauseCallsAfterRejoin_;
    static constexpr std::size_t MAX_PAUSE_CALLS_AFTER_REJOIN = 64;
    bool keepUntilRejoined(std::uint16_t call, std::span<const std::uint8_t> payload);

    bool syncOnSceneLoad_ = false;
    double now_ = 0.0;
    int rejoinsThisMatch_ = 0;
    bool rejoiningSaved_ = false;
    // The match's game session, as matchmaking named it; empty when none.
    std::string gameSession() const;
    MatchDecisionQuery decisionQuery_;
    bool lostForGood_ = false;
};

}  // namespace QuillonSpace
