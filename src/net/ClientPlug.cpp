/*
 * Runs the client's side of a networked match: it connects, sends the join data, turns server
 * calls into engine, loader and event changes, and feeds compressed match states to the engine in
 * strict number order. Server data enters through HandleCall and HandleTransmitterFrame, while
 * Update drives the timed work. A completed state goes through StateUpdateCompletelyReceived,
 * ApplyState and StateUpdate. They share stateId, the number due next, and waitingStates, which
 * holds those that came early, while watchStream asks again for gaps. A lost connection goes
 * through ConnectionLost to ConnectionLostForGood, and PollMatchDecision then has to be called for
 * the backend's answer to count.
 */
#include "net/ClientPlug.h"

#include "match/day/MatchdayContext.h"
#include "match/day/MatchdayEvents.h"
#include "me/flow/cMatch.h"
#include "me/setup/cMatchStats.h"
#include "me/setup/cTimescale.h"
#include "net/TZLSkip.h"
#include "app/data/StaticData.h"
#include "app/util/HostPort.h"
#include "net/client/ConnectionBanners.h"
#include "net/client/OpponentFoundEvent.h"
#include "net/client/VexoNetworkManager.h"
#include "net/client/VexoPlayer.h"
#include "net/wire/FixtureMessage.h"
#include "net/wire/MatchCalls.h"
#include "net/wire/StateSeal.h"
#include "platform/Debug.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <cmath>
#include <stdexcept>
#include <string>
#include <zlib.h>

namespace QuillonSpace {

// Both statics exist once per thread, so clients on different threads each see their own. Code on
// a thread that constructed no client finds null here.
thread_local ClientPlug* ClientPlug::instance = nullptr;
// Set by Synchronise and cleared when the match ends by MatchEnd or by a Played decision. Update
// shows the reconnecting banner only while it is true.
thread_local bool ClientPlug::WasConnectionAReconnect = false;

namespace {

ME::MatchdayContext& Matchday() { return ME::MatchdayContext::instance(); }

// The remote match-length setting as a number, read the same in every locale.
std::optional<float> ParseMatchTime(const std::string& text) {
    float value = 0.0f;
    const char* first = text.data();
    const char* last = first + text.size();
    const auto [end, ec] = std::from_chars(first, last, value);
    // The whole text has to be a number: "2.5" gives 2.5, while "2,5" stops at the comma, so end
    // differs from last and the result is nullopt. Empty text fails in from_chars itself. The
    // finite check is needed because from_chars also reads "inf" and "nan".
    if (ec != std::errc() || end != last || !std::isfinite(value)) return std::nullopt;
    return value;
}

}  // namespace

ClientPlug::ClientPlug() {
    // The first client on a thread stays its instance. A later one does not take its place, and
    // the destructor clears the pointer only if it is its own.
    if (!instance) instance = this;
    // Both callbacks capture this, so the client must stay at its address for as long as the
    // transmitters hold them.
    LNTState.OnDataCompletelyReceived.push_back(
        [this](std::int32_t id, const Bytes& data) { StateUpdateCompletelyReceived(id, data); });
    LNTFixture.OnDataCompletelyReceived.push_back(
        [this](std::int32_t id, const Bytes& data) { FixtureCompletelyReceived(id, data); });
}

ClientPlug::~ClientPlug() {
    // The listeners are registered with this object's pointer, so they have to go before it does;
    // an event emitted later would otherwise call into a destroyed client.
    RemoveMatchdayListeners();
    if (instance == this) instance = nullptr;
}

// ---- entry points -----------------------------------------------------------------------------

void ClientPlug::EnsureLoader() {
    // A loader already held is kept, so the listeners are not registered a second time. If the
    // factory returns null, nothing is registered and the next call tries again. After Clear has
    // dropped the loader and the listeners, the next call sets up both afresh.
    if (matchdayLoader || !makeLoader) return;
    matchdayLoader = makeLoader();
    if (matchdayLoader) RegisterMatchdayListeners();
}

void ClientPlug::StartGameLiftGame(GVX::GVXConstants::MatchType type, const std::string& clanUID) {
    EnsureLoader();
    // The type and the clan id are stored now because SetLocalPlayer needs them later, when it
    // chooses between the clan join message and the ordinary one.
    matchType = type;
    clanHomeUID = clanUID;
    forceBotMatch = false;
    // The forced LAN route keeps the match type and clan id stored above, so a Friendly still
    // joins with the clan message.
    if (forceLANGame) {
        StartLANGame(false, false);
        return;
    }
    currentGameType = GameType::Exhibition;
    if (vexoNetworkManager) vexoNetworkManager->ConnectToGamelift(type);
}

void ClientPlug::StartLANGame(bool forceBot, bool debugGameType) {
    EnsureLoader();
    forceBotMatch = forceBot;
    currentGameType = debugGameType ? GameType::Debug : GameType::Exhibition;
    if (vexoNetworkManager) vexoNetworkManager->ConnectToServer(false);
}

void ClientPlug::CancelFindingGame() {
    // With the Match scene active there is a running game and no longer a search, so a late cancel
    // does not disconnect it.
    if (matchdayLoader && matchdayLoader->ActiveSceneName() == "Match") return;
    if (vexoNetworkManager) vexoNetworkManager->DisconnectThisClient(false);
}

void ClientPlug::SetForceLANGame(bool value, const std::string& networkAddress) {
    if (!value) {
        forceLANGame = false;
        return;
    }
    // The address is typed by a person: only a checked host and port are
    // connected to.
    const std::optional<GVX::HostPort> address = GVX::HostPort::Parse(networkAddress);
    // An address that does not parse also switches off a forced mode set earlier. The next start
    // then takes the normal route instead of connecting to the address from before.
    if (!address) {
        Debug::LogError("ClientPlug.SetForceLANGame(): \"" + networkAddress + "\" is no host or host:port address");
        forceLANGame = false;
        return;
    }
    forceLANGame = true;
    if (vexoNetworkManager) {
        vexoNetworkManager->networkAddress = address->host;
        // A host given without a port leaves the manager's present port as it is.
        if (address->port) vexoNetworkManager->port = *address->port;
    }
}

void ClientPlug::SetLocalPlayer(VexoPlayer* player) {
    // The player is stored even when the join data is not sent. Null only detaches the old player.
    // Otherwise the token, the match length and the engine's duration are checked in that order,
    // and the first that fails ends the method before anything goes to the server.
    localPlayer = player;
    if (!player) return;
    // Back on a server: the match goes on there, whatever the backend was
    // being asked.
    decisionQuery_.Cancel();
    const std::optional<std::string> token = identity.idToken ? identity.idToken() : std::nullopt;
    if (!token || token->empty()) {
        Debug::LogError("ClientPlug.SetLocalPlayer(): no identity token; the join data is not sent");
        return;
    }
    const std::optional<float> matchTime = ParseMatchTime(identity.matchTimeSetting);
    if (!matchTime) {
        Debug::LogError("ClientPlug.SetLocalPlayer(): the match length \"" + identity.matchTimeSetting +
                        "\" is not a number; the join data is not sent");
        return;
    }
    // The length the client's engine plays; the server decides its own.
    if (!ME::cTimescale::SetMatchDuration(*matchTime)) return;
    // Empty when the manager holds no connection info; the join data goes out all the same.
    const std::string session =
        vexoNetworkManager && vexoNetworkManager->connectionInfo ? vexoNetworkManager->connectionInfo->playerSessionId : "";
    // The user id doubles as the key by which the server knows a returning player.
    if (matchType == GVX::GVXConstants::MatchType::Friendly)
        player->InitialClanPlayerData(identity.userId, *token, identity.clubName, 0, identity.userId, session,
                                      receiveServerLogs, *matchTime, clanHomeUID);
    else
        player->InitialPlayerData(identity.userId, *token, identity.clubName, 0, currentGameType, forceBotMatch,
                                  identity.userId, session, receiveServerLogs, *matchTime);
}

void ClientPlug::LoadMatchScene() {
    if (matchdayLoader) matchdayLoader->LoadMatchScene(*this);
}

void ClientPlug::SendEmote(std::int32_t id) {
    if (localPlayer) localPlayer->SendEmote(id);
}

void ClientPlug::PlayerLeavingTutorial() {
    if (localPlayer) localPlayer->OnPlayerQuitTutorial();
}

// Tells the caller whether to try a rejoin. The answer is false before there is an opponent or an
// engine, and after an end, a failure or a lost stream. It is also false once MAX_REJOINS attempts
// are used up, and then this method itself hands over to ConnectionLostForGood.
bool ClientPlug::ConnectionLost() {
    const bool inMatch = opponentTeamData.has_value() || match != nullptr;
    if (!inMatch || matchEnded || failure || streamLost) return false;
    if (rejoinsThisMatch_ >= MAX_REJOINS) {
        ConnectionLostForGood();
        return false;
    }
    // Counted before the attempt is made, so with a limit of 3 the fourth loss is the one that
    // ends the match. ResetPerMatchState sets the count back to 0.
    ++rejoinsThisMatch_;
    Debug::LogError("ClientPlug: the connection is lost; rejoining the match");
    ReconnectingUI::Display();
    // Alongside the rejoin the backend is asked whether the match has been
    // decided meanwhile (its server died and the fleet reported it), so
    // that a client whose server is gone hears so at once.
    lostForGood_ = false;
    // Without a session id there is nothing to ask the backend about, and the outcome rests on the
    // rejoin alone.
    if (const std::string session = gameSession(); !session.empty()) decisionQuery_.Start(session, decisionWait);
    return true;
}

// Empty text stands for "no session"; both places that start a query test for it first.
std::string ClientPlug::gameSession() const {
    return vexoNetworkManager && vexoNetworkManager->connectionInfo ? vexoNetworkManager->connectionInfo->gameSessionId
                                                                    : std::string();
}

void ClientPlug::ConnectionLostForGood() {
    if (matchEnded || failure) return;
    ReconnectingUI::Hide();
    // Set before the check for a running query: PollMatchDecision ignores an Undecided answer
    // while this is false, so a query that ConnectionLost had started could otherwise finish
    // without ending the match.
    lostForGood_ = true;
    if (decisionQuery_.Running()) return;  // its answer ends the match
    const std::string session = gameSession();
    if (session.empty()) {
        EndMatchAbrupt("The connection to the match server was lost.");
        return;
    }
    Debug::Log("ClientPlug: the match server is gone; asking the backend how the match was decided");
    decisionQuery_.Start(session, decisionWait);
}

// Takes the backend's answer once there is one. Update does not call this, so an answer has no
// effect until this method is called as well.
void ClientPlug::PollMatchDecision() {
    const std::optional<MatchDecision> decided = decisionQuery_.Poll();
    if (!decided) return;
    // Nothing decided yet while the rejoin goes on: the rejoin decides, and
    // asks again if it fails.
    if (decided->outcome == MatchDecision::Outcome::Undecided && !lostForGood_) return;
    // Decided while rejoining: the match is over, its server need not be
    // reached any more.
    if (!lostForGood_ && vexoNetworkManager) vexoNetworkManager->StopClient();
    ApplyMatchDecision(*decided);
}

// Ends the match the way the backend decided it. A server's MatchEnd or an earlier failure wins,
// because the first check then drops the decision. Played ends like the MatchEnd call, and the two
// other outcomes end as a failure.
void ClientPlug::ApplyMatchDecision(const MatchDecision& decided) {
    if (matchEnded || failure) return;
    ReconnectingUI::Hide();
    decision = decided;
    switch (decided.outcome) {
        case MatchDecision::Outcome::Played:
            // As the server's end would have: the match-over dialog with the
            // user's rewards.
            Debug::Log("ClientPlug: the backend counted the match");
            lastResult = decided.rewards;
            matchEnded = true;
            if (matchdayLoader) {
                matchdayLoader->OnShowMatchOver(lastResult);
                if (opponentTeamData) matchdayLoader->SetOppTeamData(*opponentTeamData);
            }
            // Keeps Update from displaying the reconnecting banner again for a match that is over.
            WasConnectionAReconnect = false;
            break;
        case MatchDecision::Outcome::Failed:
            // The reason is put in front of the fixed sentence: "Server stopped." becomes "Server
            // stopped. The match does not count." Without a reason the fixed sentence stands
            // alone.
            EndMatchAbrupt(decided.reason.empty() ? std::string("The match does not count.")
                                                  : decided.reason + " The match does not count.");
            break;
        case MatchDecision::Outcome::Undecided:
            EndMatchAbrupt("The connection to the match server was lost.");
            break;
    }
}

void ClientPlug::EndMatchAbrupt(const std::string& reason) {
    // Stored before the event goes out, so a listener that looks at the client finds the failure
    // already set. An empty reason, as the tutorial quit gives, still counts as a failure, because
    // the other methods test only whether one is set.
    failure = reason;
    Matchday().events.Emit(ME::MatchdayEvent::MatchFailed(reason));
}

bool ClientPlug::IsMatchScene() const {
    if (!matchdayLoader) return false;
    const std::string scene = matchdayLoader->ActiveSceneName();
    return scene == "Match" || scene == "MatchNight";
}

void ClientPlug::OnSceneLoaded(const std::string& sceneName) {
    if (resetStateOnSceneLoad) ResetPerMatchState();
    // The fixture itself comes in later through FixtureCompletelyReceived, which has the loader
    // build the match from it.
    if (sceneName == "Match" && localPlayer) localPlayer->RequestFixtureInfo();
    // Set by RejoinMatch when no match scene was up at that time. It is cleared before Synchronise
    // runs, so one rejoin leads to one catch-up here.
    if (syncOnSceneLoad_) {
        syncOnSceneLoad_ = false;
        if (sceneName == "Match" || sceneName == "MatchNight") Synchronise();
    }
}

// This list and the one in RemoveMatchdayListeners have to agree entry for entry. A handler added
// only here would stay registered after the client is gone. OnUIInitialised listens on uiEvents,
// the others on events.
void ClientPlug::RegisterMatchdayListeners() {
    auto& md = Matchday();
    md.events.AddListener(this, &ClientPlug::OnMatchStarted);
    md.events.AddListener(this, &ClientPlug::OnMatchCompleted);
    md.events.AddListener(this, &ClientPlug::OnMatchInput);
    md.events.AddListener(this, &ClientPlug::OnMatchPauseReady);
    md.events.AddListener(this, &ClientPlug::OnSkipInput);
    md.uiEvents.AddListener(this, &ClientPlug::OnUIInitialised);
}

void ClientPlug::RemoveMatchdayListeners() {
    auto& md = Matchday();
    md.events.RemoveListener(this, &ClientPlug::OnMatchStarted);
    md.events.RemoveListener(this, &ClientPlug::OnMatchCompleted);
    md.events.RemoveListener(this, &ClientPlug::OnMatchInput);
    md.events.RemoveListener(this, &ClientPlug::OnMatchPauseReady);
    md.events.RemoveListener(this, &ClientPlug::OnSkipInput);
    md.uiEvents.RemoveListener(this, &ClientPlug::OnUIInitialised);
}

bool ClientPlug::connected() const { return localPlayer && localPlayer->connected(); }

void ClientPlug::OnMatchStarted(const ME::MatchdayEvent::MatchStarted&) {
    // Lets Update report the setup as complete and, from then on, judge the connection by the
    // keep-alives.
    MatchReadyToStart = true;
    if (localPlayer) localPlayer->SendTutorialInfo(0);
}
void ClientPlug::OnMatchCompleted(const ME::MatchdayEvent::MatchCompleted&) { ResetPerMatchState(); }
// Input given while there is no connection is dropped, not queued. connected() also covers a null
// player, which is why the pointer is used without a further check here and in the next two
// handlers.
void ClientPlug::OnMatchInput(const ME::MatchdayEvent::MatchInputEvent& e) {
    if (connected()) localPlayer->SendInput(e.matchInput());
}
void ClientPlug::OnMatchPauseReady(const ME::MatchdayEvent::MatchPauseReadyEvent& e) {
    if (connected()) localPlayer->SendMatchPauseReady(e.matchPauseReady());
}
void ClientPlug::OnSkipInput(const TZLSkipInputEvent& e) {
    if (connected()) localPlayer->SendSkippableReplayInput(e.skipID, e.playerID);
}
// Pause timer calls are passed on to the DisconnectionUI only after this flag is set.
void ClientPlug::OnUIInitialised(const ME::MatchdayEvent::UIInitialised&) { MatchUIInitialised = true; }

// Lets go of the player, the loader and the engine but does not touch the stream's numbers or
// flags; ResetPerMatchState does that.
void ClientPlug::Clear() {
    RemoveMatchdayListeners();
    localPlayer = nullptr;
    matchdayLoader = nullptr;
    match = nullptr;
}

// Takes the stream back to its beginning, where the first state has the number 1. Waiting states
// and asks have to go with it: a state 5 left from the last match would otherwise be applied as
// the fifth of the next one. matchEnded, failure and lastResult stay, so the outcome can still be
// read afterwards.
void ClientPlug::ResetPerMatchState() {
    rejoinsThisMatch_ = 0;
    rejoiningSaved_ = false;
    waitingStates.clear();
    pauseCallsAfterRejoin_.clear();
    stateId = 1;
    askedFor_.clear();
    // The largest number means that no open-ended ask is out, since in stillMissing the ids in use
    // then lie below it.
    openEndedFrom_ = std::numeric_limits<std::int32_t>::max();
    highestSeen_ = 0;
    gapSince_.reset();
    answeredSinceAsk_ = false;
    streamLost = false;
    MatchReadyToStart = false;
    spectating = false;
    rejoining = false;
    setupCompleteSent = false;
    matchType = GVX::GVXConstants::MatchType::Division;
    clanHomeUID.clear();
    syncedHomeScore = syncedAwayScore = 0;
    if (matchdayLoader) matchdayLoader->ResetData();
}

// Lifts the engine's score to the server's where the engine is behind, without counting a goal
// twice. scoreSyncAdded_ holds the part that was added here. With own 0 and synced 2, the score
// becomes 2 and added 2. If the engine then scores, it reads 3, own is 3 - 2 = 1, the score is set
// back to 2 and added drops to 1.
void ClientPlug::ApplySyncedScore() {
    if (!match || !match->matchStats) return;
    // Another engine match has its own score, from which nothing added to the previous one may be
    // subtracted.
    if (scoreSyncMatch_ != match) {
        scoreSyncMatch_ = match;
        scoreSyncAdded_[0] = scoreSyncAdded_[1] = 0;
    }
    const std::int32_t synced[2] = {syncedHomeScore, syncedAwayScore};
    const ME::TeamID sides[2] = {ME::TeamID::HOME, ME::TeamID::AWAY};
    for (int side = 0; side < 2; ++side) {
        std::uint8_t& score = match->matchStats->team(sides[side]).score;
        // If the engine has set its score below the amount added here, own counts as 0 and not as
        // a negative number.
        const std::int32_t own = std::max(0, static_cast<std::int32_t>(score) - scoreSyncAdded_[side]);
        // The score is stored in one byte, so it is held to 255 before the cast, which would
        // otherwise wrap 256 to 0.
        const std::int32_t shown = std::clamp(std::max(own, synced[side]), 0, 255);
        score = static_cast<std::uint8_t>(shown);
        scoreSyncAdded_[side] = shown - own;
    }
}

// ---- rejoining --------------------------------------------------------------------------------

void ClientPlug::RejoinMatch(GameType gameType, bool isSpectating) {
    currentGameType = gameType;
    spectating = isSpectating;
    // From here until it is cleared, incoming states are dropped. Those still to be applied are
    // not lost, as Synchronise asks for everything from stateId on.
    rejoining = true;
    DisconnectionUI::disconnectionState = DisconnectionUI::CurrentDisconnectionState::SyncingWithMatch;
    DisconnectionUI::SetPlayerReconnected();
    // With a match scene up the catch-up starts at once; otherwise OnSceneLoaded starts it.
    if (matchdayLoader && IsMatchScene()) {
        Synchronise();
        return;
    }
    // Set before the load begins, so that a scene which finishes loading within the call still
    // finds the flag.
    syncOnSceneLoad_ = true;
    LoadMatchScene();
}

void ClientPlug::Synchronise() {
    // Without a rejoin or a spectator there is nothing to catch up on, and the ask for the whole
    // stream is not sent.
    if (!spectating && !rejoining) return;
    // Has to be false before the answers arrive: StateUpdateCompletelyReceived, StateUpdate and
    // CheckWaitingStates take no state while it is set.
    rejoining = false;
    // The two flags end at the same first state but do different work. justRejoinedStates holds
    // back time and pause calls until ApplyState has succeeded once, and justRejoined makes
    // StateUpdate set loadAllStates on the engine.
    justRejoinedStates = true;
    justRejoined = true;
    WasConnectionAReconnect = true;
    DisconnectionUI::disconnectionState = DisconnectionUI::CurrentDisconnectionState::SyncingWithMatch;
    // The client asks for every state it lacks, from the one after its last
    // applied on (the first, for a client that starts again), not only the
    // stream's tail; what the server sends from now on waits behind them.
    waitingStates.erase(waitingStates.begin(), waitingStates.lower_bound(stateId));
    // With stateId 41 this asks for 41 and everything after it. The largest number stands for an
    // open end.
    askAgain(stateId, std::numeric_limits<std::int32_t>::max(), "a rejoin from state " + std::to_string(stateId));
    // Only while the engine stands in a pause is the server also given the id of the next one; if
    // there is no next pause, nothing more is sent.
    if (match && match->interactions && match->interactions->liveData.pause) {
        if (const ME::InteractionPause* next = match->interactions->GetNextPause())
            if (localPlayer) localPlayer->AskServerForLatestStates(true, next->PauseID());
    }
}

// ---- the calls --------------------------------------------------------------------------------

bool ClientPlug::keepUntilRejoined(std::uint16_t call, std::span<const std::uint8_t> payload) {
    // Bounds the list in case the first state is long in coming. A dropped call still returns
    // true, because the result says that the call was known and readable, not that it took effect.
    if (pauseCallsAfterRejoin_.size() >= MAX_PAUSE_CALLS_AFTER_REJOIN) {
        Debug::LogError("ClientPlug: too many pause calls wait for the rejoin's first state; one is dropped");
        return true;
    }
    // The payload is only a view of the caller's buffer, so the bytes are copied to outlive this
    // call.
    pauseCallsAfterRejoin_.emplace_back(call, Bytes(payload.begin(), payload.end()));
    return true;
}

// Decodes one server call by its id and carries it out. True means the id is known and its
// arguments read, even if the call then had nothing to act on. False means an unknown id or an
// exception on the way, and both are logged. ApplyState also calls this to replay the pause calls
// it kept.
bool ClientPlug::HandleCall(std::uint16_t id, std::span<const std::uint8_t> payload) {
    using S = ServerCall;
    namespace C = Calls;
    auto& md = Matchday();
    // The calls that reach the engine do nothing without one. While a
    // rejoin waits for its first state the time calls do nothing and the
    // pause calls wait for that state.
    const bool engine = match != nullptr;
    try {
        switch (static_cast<S>(id)) {
            case S::FoundOpp: {
                auto [team] = C::FoundOpp::Decode(payload);
                // Stored even when empty, since ConnectionLost and the end of the match look at it
                // to know whether there is an opponent.
                opponentTeamData = team;
                if (!team) return true;
                if (matchdayLoader) matchdayLoader->SetOppTeamData(*team);
                // The opponent's players can be looked up by id from now on.
                if (team->PlayerData)
                    for (const auto& p : *team->PlayerData)
                        if (p) GVX::StaticData::AddPlayerData(*p);
                // Emitted after the players are added, so that a listener can already look them up
                // by id.
                md.events.Emit(GVX::OpponentFoundEvent(*team));
                return true;
            }
            case S::ClearSkipsOnNewMatch:
                TZLSkip::Instance().OnNewMatch();
                return true;
            case S::RejoinMatch: {
                auto [type, spect] = C::RejoinMatch::Decode(payload);
                RejoinMatch(type, spect);
                return true;
            }
            case S::StartMatch:
                md.SetMultiplayerMatchReady(true);
                DisconnectionUI::disconnectionState = DisconnectionUI::CurrentDisconnectionState::None;
                return true;
            case S::SendLog:
                // The result is not used here, as with several calls below. Decoding still makes
                // arguments that do not read show up in the log and return false.
                C::SendLog::Decode(payload);
                return true;
            case S::CancelAccepted:
                if (vexoNetworkManager) vexoNetworkManager->StopClient();
                return true;
            case S::KeepAlive:
                // Stamped with the time of the last Update, the same clock that Update compares it
                // with.
                lastKeepAliveReceived = now_;
                return true;
            case S::ScoreSync: {
                auto [home, away] = C::ScoreSync::Decode(payload);
                // Only parked here. Update merges it once the match scene and the engine's
                // statistics exist, which on a rejoin may be later than this call.
                rejoinHomeScore = home;
                rejoinAwayScore = away;
                md.uiEvents.Emit(ME::MatchDayReconnectScoreSyncEvent(home, away));
                return true;
            }
            case S::ReceiveEmote: {
                auto [team, emote] = C::ReceiveEmote::Decode(payload);
                md.uiEvents.Emit(ME::MatchDayEmoteRecievedEvent(emote, static_cast<int>(team)));
                return true;
            }
            case S::TacticsPauseFlag:
                md.events.Emit(ME::MatchdayEvent::TacticsOpen());
                return true;
            case S::TacticsChangeCount: {
                auto [count] = C::TacticsChangeCount::Decode(payload);
                md.events.Emit(ME::MatchdayEvent::TacticsChangeCount(count));
                return true;
            }
            case S::TacticsResult: {
                auto [valid, reason] = C::TacticsResult::Decode(payload);
                const ME::MatchdayEvent::TacticsResult result(valid, reason);
                md.uiEvents.Emit(result);
                md.events.Emit(result);
                if (valid && matchdayLoader) matchdayLoader->UpdatePlayerVisuals();
                if (!valid) Debug::Log("Tactics invalid - " + reason);
                return true;
            }
            case S::PauseTimerUpdated: {
                auto [current, total] = C::PauseTimerUpdated::Decode(payload);
                if (MatchUIInitialised)
                    DisconnectionUI::SetTime(static_cast<float>(current), static_cast<float>(total),
                                             match ? static_cast<int>(match->stateHistory.size()) : 0);
                return true;
            }
            case S::UserMsgTacticsUnpause:
                C::UserMsgTacticsUnpause::Decode(payload);
                md.events.Emit(ME::MatchdayEvent::OnServerPauseDone());
                if (matchdayLoader) matchdayLoader->UnPauseGame();
                return true;
            case S::OpponentLeft:
                DisconnectionUI::disconnectionState = DisconnectionUI::CurrentDisconnectionState::WaitingForReconnection;
                // The states received so far: only one that comes later ends
                // the wait, not a count left from before.
                DisconnectionUI::prevFrameStateCount = match ? static_cast<int>(match->stateHistory.size()) : 0;
                return true;
            case S::OpponentReconnected:
                DisconnectionUI::SetPlayerReconnected();
                return true;
            case S::MatchResumePostDisconnect:
                ++matchResumes;
                DisconnectionUI::OnMatchResumed();
                return true;
            case S::MatchEnd: {
                auto [result] = C::MatchEnd::Decode(payload);
                // This only logs; the end is accepted with states missing. stillMissing keeps
                // quiet about an open-ended ask that has already brought all the states known to
                // exist.
                if (!waitingStates.empty() || (!askedFor_.empty() && stillMissing(askedFor_.begin()->first)))
                    Debug::LogError("ClientPlug: the match ended with state " + std::to_string(stateId) +
                                    " still missing");
                lastResult = result;
                matchEnded = true;
                if (matchdayLoader) {
                    matchdayLoader->OnShowMatchOver(result);
                    if (opponentTeamData) matchdayLoader->SetOppTeamData(*opponentTeamData);
                }
                WasConnectionAReconnect = false;
                // Comes after matchEnded is set, so that a ConnectionLost caused by this
                // disconnect returns false instead of starting a rejoin.
                if (vexoNetworkManager) vexoNetworkManager->DisconnectThisClient(true);
                return true;
            }
            case S::EndMatchDueToReconnectTimeout:
                EndMatchAbrupt("Reconnection timeout");
                return true;
            case S::EndMatchDueToTutorialQuit:
                EndMatchAbrupt("");
                return true;
            case S::MatchErrorReported: {
                auto [basic, details] = C::MatchErrorReported::Decode(payload);
                Debug::LogError("ClientPlug: MatchErrorReported() - errorBasic: " + basic + " - errorDetails: " + details);
                if (vexoNetworkManager) vexoNetworkManager->DisconnectThisClient(false);
                EndMatchAbrupt(basic);
                return true;
            }
            case S::OnMatchReplaySkipEvent: {
                auto [e] = C::OnMatchReplaySkipEvent::Decode(payload);
                if (e) TZLSkip::Instance().AddSkipFromServer(e->ID, e->StartTime, e->EndTime);
                return true;
            }
            case S::OnOtherPlayerWantsToSkip: {
                auto [e] = C::OnOtherPlayerWantsToSkip::Decode(payload);
                if (e) TZLSkip::Instance().OnSkipInput(e->playerID.value_or(""), e->skipID, false);
                return true;
            }
            case S::OpponentFound:
            case S::SpectatorReady:
                LoadMatchScene();
                return true;
            case S::SetMatchAsTutorial:
                md.SetIsTutorialMatch(true);
                return true;
            case S::SetTutorial:
                C::SetTutorial::Decode(payload);
                return true;
            case S::SetTutorialDribbleState: {
                auto [value] = C::SetTutorialDribbleState::Decode(payload);
                if (engine) match->tutDribbled = value;
                return true;
            }
            case S::RejoinedMatch: {
                auto [type] = C::RejoinedMatch::Decode(payload);
                // Ignored unless a rejoin is under way. With the Match scene active, clearing the
                // flag lets states through again; otherwise the scene is loaded first and the flag
                // stays set.
                if (!rejoining) return true;
                if (matchdayLoader && matchdayLoader->ActiveSceneName() == "Match")
                    rejoining = false;
                else
                    LoadMatchScene();
                currentGameType = type;
                return true;
            }
            case S::DisallowJoin: {
                // Every refusal ends the attempt with its message, whatever
                // game type the server names (servers name Exhibition), so a
                // refused user is never left waiting.
                C::DisallowJoin::Decode(payload);
                // A rejoin after a lost connection that the server at the
                // match's address refuses (the match is over for this
                // user, or another server holds the port now): the match
                // is lost for good. So is a refused start on a saved match:
                // the port its server had may be another server's by now.
                if ((rejoinsThisMatch_ > 0 || rejoiningSaved_) && vexoNetworkManager && vexoNetworkManager->connectionInfo &&
                    !vexoNetworkManager->connectionInfo->gameSessionId.empty()) {
                    vexoNetworkManager->DisconnectThisClient(true);
                    ConnectionLostForGood();
                    return true;
                }
                EndMatchAbrupt("Your not allowed to join his match.");
                return true;
            }
            case S::SpectatorLimit:
                EndMatchAbrupt("Spectactor limit has been reached for this match.");
                return true;
            case S::UpdateMatchTime: {
                auto [time, stamp, timeline] = C::UpdateMatchTime::Decode(payload);
                // The two times and the timeline are taken together or not at all, so one value
                // that is not finite leaves the engine's clock as it was. Until the first state
                // after a rejoin is applied, the call has no effect and is not kept for later.
                if (engine && !justRejoinedStates && std::isfinite(time) && std::isfinite(stamp)) {
                    match->serverTime = time;
                    match->serverNetworkTimestamp = stamp;
                    match->serverTimelineID = timeline;
                }
                return true;
            }
            case S::SetPausesCompleted:
            case S::SetPausesCompleted_Target: {
                auto [pauses] = C::SetPausesCompleted::Decode(payload);
                // Kept only after decoding, so arguments that do not read fail now and not during
                // the replay. The call's own id is kept too, which brings the replay back to this
                // case, by then with justRejoinedStates false.
                if (engine && justRejoinedStates) return keepUntilRejoined(id, payload);
                if (engine && !justRejoinedStates && pauses && match->interactions)
                    match->interactions->SetPausesInteracted(*pauses);
                return true;
            }
            case S::SetPauseCompleted: {
                auto [pauseID] = C::SetPauseCompleted::Decode(payload);
                if (engine && justRejoinedStates) return keepUntilRejoined(id, payload);
                // The call names just one pause, so it is wrapped in a list with a single entry of
                // type Unknown and takes the same way as the list call above.
                if (engine && !justRejoinedStates && match->interactions)
                    match->interactions->SetPausesInteracted(
                        {ME::MatchInteractions::InteractionUnpause(pauseID, ME::MatchInteractions::eType::Unknown)});
                return true;
            }
            case S::SetPausesActivated: {
                auto [activations] = C::SetPausesActivated::Decode(payload);
                if (engine && justRejoinedStates) return keepUntilRejoined(id, payload);
                if (engine && !justRejoinedStates && activations && match->interactions)
                    match->interactions->SetPausesActivated(*activations);
                return true;
            }
            case S::MinorityReport:
            case S::InteractionChain:
            case S::InteractionChain_Target:
            case S::InteractionPhase:
            case S::InteractionPhase_Target:
            case S::InteractionPause:
            case S::InteractionPause_Target:
            case S::InteractionPauseResult:
            case S::InteractionPauseResult_Target:
            case S::PlayerAnimations:
            case S::ServerDebugPoints:
            case S::ServerDebugLines:
            case S::ServerDebugLogs: {
                // These calls carry the same single argument, an optional block of bytes, so one
                // decoder serves them all and the inner switch picks the engine method for the
                // block.
                auto [data] = C::ByteArrayCall<S::MinorityReport>::Decode(payload);
                // Without an engine or a block there is nothing to unpack, but the call was
                // readable and counts as handled.
                if (!engine || !data) return true;
                const Bytes& block = *data;
                switch (static_cast<S>(id)) {
                    case S::MinorityReport: match->UnsquishMinorityReport(match, block); break;
                    case S::InteractionChain:
                    case S::InteractionChain_Target: match->UnsquishInteractionChains(match->interactions.get(), block); break;
                    case S::InteractionPhase:
                    case S::InteractionPhase_Target: match->UnsquishInteractionPhases(match->interactions.get(), block); break;
                    case S::InteractionPause:
                    case S::InteractionPause_Target: match->UnsquishInteractionPauses(match->interactions.get(), block); break;
                    case S::InteractionPauseResult:
                    case S::InteractionPauseResult_Target:
                        match->UnsquishInteractionPauseResult(match->interactions.get(), block);
                        break;
                    case S::PlayerAnimations: match->UnsquishAnimations(block); break;
                    case S::ServerDebugPoints: match->UnsquishDebugPoints(block); break;
                    case S::ServerDebugLines: match->UnsquishDebugLines(block); break;
                    // Only ServerDebugLogs can get here, as the outer labels let no other id
                    // through. An id added to the outer list needs its own case in this switch, or
                    // it would be read as debug logs.
                    default: match->UnsquishDebugLogs(block); break;
                }
                return true;
            }
            case S::UserMsgTacticsOpened: {
                auto [opened] = C::UserMsgTacticsOpened::Decode(payload);
                if (matchdayLoader) matchdayLoader->TacticsOpened(opened);
                return true;
            }
            case S::SpectatorUpdate:
                C::UserMsgTacticsOpened::Decode(payload);
                return true;
            case S::ServerLiveTime:
                C::ServerLiveTime::Decode(payload);
                return true;
            case S::ShowTaunt:
                return true;
            case S::GoalScoredData:
            case S::GoalScoredData_Target:
                C::ByteArrayCall<S::GoalScoredData>::Decode(payload);
                return true;
            case S::PingAllTest:
            case S::PingTest:
                C::PingTest::Decode(payload);
                return true;
        }
        // Reached only by an id that matches no case, since each case returns.
        Debug::LogError("ClientPlug: no call has the id " + std::to_string(id));
    } catch (const std::exception& e) {
        Debug::LogError("ClientPlug: the arguments of " + std::string(MessageName(ServerCallEntries(), id)) +
                        " do not read: " + e.what());
    }
    return false;
}

// States and fixtures have separate transmitters, so equal numbers in the two do not mix.
// Completed data comes back through the callbacks set in the constructor. Frames for other objects
// are ignored.
void ClientPlug::HandleTransmitterFrame(NetObject object, std::uint16_t id, std::span<const std::uint8_t> payload) {
    if (object == NetObject::StateTransmitter)
        LNTState.HandleFrame(id, payload, now_);
    else if (object == NetObject::FixtureTransmitter)
        LNTFixture.HandleFrame(id, payload, now_);
}

// ---- the state stream -------------------------------------------------------------------------

void ClientPlug::StateUpdateCompletelyReceived(std::int32_t transmissionID, const Bytes& compressed) {
    // Dropped and not kept, because Synchronise will ask for all states from stateId on once the
    // rejoin gets that far.
    if (rejoining) return;
    // One that is behind its turn is never applied.
    if (transmissionID < stateId) return;
    // Too early, or no engine yet, so it is kept under its number. With stateId 5, state 7 waits
    // here until 5 and 6 are applied. A second copy of the same number replaces the first.
    if (transmissionID != stateId || !match) {
        waitingStates[transmissionID] = compressed;
        if (waitingStates.size() > MAX_WAITING_STATES) {
            Debug::LogError("ClientPlug: too many states wait for state " + std::to_string(stateId) +
                            "; the farthest ahead is dropped");
            // The map is ordered by number, so its last entry is the one needed latest, and the
            // states next in turn stay.
            waitingStates.erase(std::prev(waitingStates.end()));
        }
        return;
    }
    // A waiting state can have come due only if stateId moved on, which takes a state that was
    // applied.
    if (ApplyState(transmissionID, compressed)) CheckWaitingStates();
}

bool ClientPlug::ApplyState(std::int32_t id, const Bytes& compressed) {
    // A state goes on only on top of the one before it: one that is refused
    // is asked for again, and those after it wait for it.
    if (!StateUpdate(compressed, id)) {
        // StateUpdate also returns false, without looking at the bytes, when there is no engine or
        // a rejoin is running. The state may be good, so it is kept and not asked for again.
        if (!match || rejoining) {
            waitingStates[id] = compressed;
            return false;
        }
        // StateUpdate has left the reason for the refusal in refusedWhy_. stateId stays where it
        // is, so later states go on waiting.
        askAgain(id, id, refusedWhy_);
        return false;
    }
    // The state was an answer to an ask. answeredSinceAsk_ lets watchStream request the next
    // window after the short wait instead of the long one.
    if (const auto asked = askedFor_.find(id); asked != askedFor_.end()) {
        answeredSinceAsk_ = true;
        recoveredFrom.push_back("state " + std::to_string(id) + " after: " + asked->second);
        Debug::Log("ClientPlug: state " + std::to_string(id) + " recovered (" + asked->second + ")");
        askedFor_.erase(asked);
    }
    // An applied state means that those before it are in as well, so older asks are settled.
    askedFor_.erase(askedFor_.begin(), askedFor_.lower_bound(id));
    // Counts up by one and does not look at id, so callers may pass only the state whose number
    // equals stateId.
    ++stateId;
    // Has to be false before the kept calls are replayed below, or HandleCall would put them
    // straight back into the list.
    justRejoinedStates = false;
    if (!pauseCallsAfterRejoin_.empty()) {
        std::vector<std::pair<std::uint16_t, Bytes>> calls;
        // The calls are moved out first, so the list being walked cannot change while HandleCall
        // runs.
        calls.swap(pauseCallsAfterRejoin_);
        for (const auto& [call, payload] : calls) HandleCall(call, payload);
    }
    return true;
}

// Opens one message, inflates it and hands it to the engine. If either step fails, the engine is
// left untouched, the reason is kept in refusedWhy_ and the result is false.
bool ClientPlug::StateUpdate(std::span<const std::uint8_t> compressed, int transmissionID) {
    if (rejoining || !match) return false;
    std::vector<std::uint8_t> message;
    try {
        const auto body = OpenStateMessage(compressed, refusedWhy_);
        // Throwing sends a message that does not open down the same path as one that does not
        // inflate.
        if (!body) throw std::runtime_error(refusedWhy_);
        message = Inflate(*body, MAX_STATE_MESSAGE_BYTES);
    } catch (const std::runtime_error& e) {
        refusedWhy_ = e.what();
        Debug::LogError("ClientPlug::StateUpdate: state " + std::to_string(transmissionID) + " refused: " + e.what());
        return false;
    }
    // Used up only by a state that opened and inflated. A refused one leaves the flag set for the
    // copy that is asked for again.
    if (justRejoined) {
        match->loadAllStates = true;
        justRejoined = false;
    }
    // Called before the insert, because the message is moved into the engine there and its content
    // can no longer be relied on afterwards.
    if (onStateApplied) onStateApplied(transmissionID, compressed, message);
    match->InsertNewlyReceivedState(std::move(message));
    return true;
}

void ClientPlug::CheckWaitingStates() {
    // Applies waiting states for as long as the one due is there. With stateId 5 and the states 5,
    // 6 and 8 waiting, 5 and 6 are applied, stateId becomes 7 and the loop ends at 8.
    for (auto it = waitingStates.begin(); it != waitingStates.end();) {
        if (it->first < stateId) {
            it = waitingStates.erase(it);
            continue;
        }
        if (it->first != stateId || !match || rejoining) break;
        // Taken out of the map and erased before it is applied, since ApplyState may put the same
        // number back in and run calls of its own.
        const Bytes block = std::move(it->second);
        const std::int32_t id = it->first;
        it = waitingStates.erase(it);
        if (!ApplyState(id, block)) break;
        // Starts again from the front, as the map may have changed while the state was applied.
        it = waitingStates.begin();
    }
}

// Tells whether an answer to an ask is coming in right now. Transfers behind stateId do not count,
// as their states are no longer needed.
bool ClientPlug::askedUnderWay() const {
    for (const auto& entry : LNTState.clientTransmissionData)
        if (entry.first >= stateId && askedFor_.count(entry.first)) return true;
    return false;
}

// A number is missing if it was asked for and is known to exist. An ask up to "the newest" also
// covers numbers that may not exist yet, so from openEndedFrom_ on only those up to highestSeen_
// count. With an open ask from 41 and highestSeen_ at 45, state 45 is missing and 46 is not.
bool ClientPlug::stillMissing(std::int32_t id) const {
    return askedFor_.count(id) != 0 && (id < openEndedFrom_ || id <= highestSeen_);
}

void ClientPlug::askAgain(std::int32_t first, std::int32_t last, const std::string& why) {
    // At most 4096 numbers are noted: an open ask from 41 notes 41 to 4136, while the request
    // itself still names the whole range. emplace keeps the first reason for a number already
    // noted.
    for (std::int32_t n = first; n <= last && n - first < 4096; ++n) askedFor_.emplace(n, why);
    // The lowest start of the open-ended asks is kept, so a later one further on does not narrow
    // the range.
    if (last == std::numeric_limits<std::int32_t>::max()) openEndedFrom_ = std::min(openEndedFrom_, first);
    // Restarts the wait that watchStream measures, whatever state this ask is for.
    lastAsk_ = now_;
    answeredSinceAsk_ = false;
    Debug::LogError("ClientPlug: asked the server again for state" +
                    (first == last ? " " + std::to_string(first)
                                   : "s " + std::to_string(first) + " to " +
                                         (last == std::numeric_limits<std::int32_t>::max() ? std::string("the newest")
                                                                                           : std::to_string(last))) +
                    ": " + why);
    // When the requestStates callback is set it takes the place of the player's own request.
    if (requestStates)
        requestStates(first, last);
    else if (localPlayer)
        localPlayer->RequestStates(first, last);
}

// Decides on each Update whether the state due is missing, and if so when and how far to ask for
// it. It first updates what is known to exist, then looks at the gap at stateId, and gives the
// stream up once that gap has lasted too long.
void ClientPlug::watchStream(double now) {
    if (streamLost || rejoining || !match || matchEnded) {
        // Time in which no state could be applied does not count towards a gap.
        gapSince_.reset();
        return;
    }
    // The newest state known to exist: one applied, waiting or under way.
    highestSeen_ = std::max(highestSeen_, stateId - 1);
    // Both maps are ordered by number, so the last key is the highest.
    if (!waitingStates.empty()) highestSeen_ = std::max(highestSeen_, waitingStates.rbegin()->first);
    if (!LNTState.clientTransmissionData.empty())
        highestSeen_ = std::max(highestSeen_, LNTState.clientTransmissionData.rbegin()->first);
    // A transfer that stalled, and chunks of transfers never announced,
    // show what is missing as well as states waiting behind a gap.
    for (auto& [number, transfer] : LNTState.clientTransmissionData)
        if (number >= stateId && LNTState.Stalled(number, now, STATE_REASK_SECONDS)) {
            // Only noted here. That makes stillMissing true for the number, and the ask goes out
            // further down once the state is the one due.
            askedFor_.emplace(number, "its transfer stalled");
            break;
        }
    // A chunk of a transfer not announced (or dropped): asked for again,
    // unless it has been announced since or was just asked for.
    for (const std::int32_t number : LNTState.TakeUnannounced()) {
        // Already applied, waiting or coming in, and therefore not missing.
        if (number < stateId || waitingStates.count(number) || LNTState.clientTransmissionData.count(number)) continue;
        highestSeen_ = std::max(highestSeen_, number);
        if (askedFor_.count(number) && now - lastAsk_ < STATE_REASK_SECONDS) continue;
        askAgain(number, number, "a chunk came without its announcement");
    }
    // The state due still coming in, chunk by chunk, is not missing, also
    // when it is the answer to an ask: asked for again while it is on its
    // way, it would come twice.
    if (LNTState.clientTransmissionData.count(stateId) && !LNTState.Stalled(stateId, now, STATE_REASK_SECONDS)) {
        // A gap without a start counts as a new one, so the count of asks starts at 0 again as
        // well.
        gapSince_.reset();
        return;
    }
    // Once a catch-up has brought every state there is, the next one asked
    // for is not missing: a match that stands still is no gap.
    const bool missing = (!waitingStates.empty() && waitingStates.begin()->first > stateId) || stillMissing(stateId);
    // A state is missing if a later one is waiting, such as 7 while 5 is due, or if it was asked
    // for and is known to exist.
    if (!missing) {
        gapSince_.reset();
        return;
    }
    // The clock belongs to one state number. When stateId moves on, the next missing state gets
    // its full time and a fresh count.
    if (!gapSince_ || gapAt_ != stateId) {
        gapSince_ = now;
        gapAt_ = stateId;
        asksForGap_ = 0;
    }
    const double gap = now - *gapSince_;
    if (gap >= STATE_GIVE_UP_SECONDS) {
        // Stops further asks here and makes ConnectionLost refuse a rejoin, until
        // ResetPerMatchState clears it.
        streamLost = true;
        failure = "The match stream could not be recovered.";
        Debug::LogError("ClientPlug: state " + std::to_string(stateId) + " has been missing for " +
                        std::to_string(static_cast<int>(gap)) + " s; the stream is lost");
        return;
    }
    // The server answers an ask with a window of states: once all of it has
    // come and nothing asked for is on its way, the next is asked for at
    // once, within the server's quota of asks.
    // Otherwise each ask for the same missing state waits twice as long as
    // the one before: on a slow link the answer may be on its way still,
    // and every copy asked for again takes its share of the link.
    const bool answerIn = answeredSinceAsk_ && !askedUnderWay();
    // The shift is capped at 3, so the factor is 1, 2, 4 or 8 and stays at 8 however large
    // asksForGap_ grows.
    const double wait = answerIn ? STATE_NEXT_WINDOW_SECONDS : STATE_REASK_SECONDS * (1 << std::min(asksForGap_, 3));
    if (now - lastAsk_ < wait) return;
    ++asksForGap_;
    // A gap this old is no longer closed range by range: everything from the state due is asked
    // for, as after a rejoin.
    if (gap >= STATE_CATCH_UP_SECONDS) {
        askAgain(stateId, std::numeric_limits<std::int32_t>::max(), "a catch-up from state " + std::to_string(stateId));
        return;
    }
    // A young gap may close by itself when states arrive late or out of order. A state already
    // known to be missing does not get this grace time.
    if (gap < STATE_REASK_SECONDS && !stillMissing(stateId)) return;
    // Up to the first state there or on its way, else as far as was asked
    // (a catch-up).
    std::int32_t last = !waitingStates.empty() ? waitingStates.begin()->first - 1
                        : !askedFor_.empty()   ? askedFor_.rbegin()->first
                                               : stateId;
    // Stops short of a transfer already coming in, so it is not sent twice. With 5 due and 9
    // waiting, last is 8; if 7 is under way, last becomes 6 and the ask covers 5 and 6.
    if (const auto underWay = LNTState.clientTransmissionData.upper_bound(stateId);
        underWay != LNTState.clientTransmissionData.end())
        last = std::min(last, underWay->first - 1);
    const auto known = askedFor_.find(stateId);
    const std::string why = known != askedFor_.end() ? known->second : "it did not arrive";
    LNTState.Forget(stateId);
    // The state due is part of the ask even if the limits worked out above lie below it.
    askAgain(stateId, std::max(stateId, last), why);
}

// Reads the fixture and has the loader build the match. A message that does not read is logged and
// dropped, and one without a record, or one that finds no loader, ends quietly. Only a fixture
// that was read but builds no match ends the join.
void ClientPlug::FixtureCompletelyReceived(std::int32_t /*transmissionID*/, const Bytes& data) {
    std::optional<ME::EngineMatchRecord> record;
    try {
        record = ReadFixtureMessage(data);
    } catch (const std::exception& e) {
        Debug::LogError(std::string("ClientPlug.FixtureCompletelyReceived(): ") + e.what());
        return;
    }
    if (!record) return;
    if (!matchdayLoader) return;
    if (!matchdayLoader->LoadMatchdayData(*this, *record)) {
        // A fixture that builds no match ends the join, with the reason, and
        // lets the server go on without this client.
        Debug::LogError("ClientPlug.FixtureCompletelyReceived(): the fixture builds no match; the join ends");
        if (vexoNetworkManager) vexoNetworkManager->DisconnectThisClient(false);
        EndMatchAbrupt("The match could not be built.");
        return;
    }
    // Sent only after the loader has built the match, so the server does not hear of an accepted
    // fixture from a client without one.
    if (localPlayer) localPlayer->FixtureAccepted();
}

// ---- the frame --------------------------------------------------------------------------------

void ClientPlug::Update(double now) {
    // Set first, because frames, calls and asks handled until the next Update are stamped with
    // this time.
    now_ = now;
    LNTState.ExpireStale(now);
    LNTFixture.ExpireStale(now);
    // Needed here as well as on arrival: states that came before there was an engine wait until
    // match is set. It runs before watchStream, which then judges only what is still missing.
    CheckWaitingStates();
    watchStream(now);
    if (match) {
        DisconnectionUI::Update(static_cast<int>(match->stateHistory.size()));
        // The rejoined client's banner shows while its view catches up.
        const float caughtUp = matchdayLoader ? matchdayLoader->CatchUpPercent() : 100.0f;
        // Without a loader the view counts as fully caught up, so no banner appears.
        if (WasConnectionAReconnect && caughtUp < 100.0f) ReconnectingUI::Display();
        ReconnectingUI::Update(caughtUp < 100.0f, caughtUp);
    }
    // The steps below need the scene, the player and a started controller. Until then a synced
    // score stays parked and the setup message is not sent.
    if (!IsMatchScene() || !localPlayer || !matchdayLoader || !matchdayLoader->SceneControllerStarted()) return;
    // The larger value is kept, so a synced 2 is not lowered by a later 1. The parked values are
    // then set to 0 and each score is merged once.
    if ((rejoinHomeScore > 0 || rejoinAwayScore > 0) && match && match->matchStats) {
        syncedHomeScore = std::max(syncedHomeScore, rejoinHomeScore);
        syncedAwayScore = std::max(syncedAwayScore, rejoinAwayScore);
        rejoinHomeScore = rejoinAwayScore = 0;
    }
    // Repeated on each pass, because the engine may have changed its own score since the last one.
    ApplySyncedScore();
    // Sent once until ResetPerMatchState clears the flag. A rejoining client sends it without
    // waiting for the match-started event.
    if (!setupCompleteSent && (rejoining || MatchReadyToStart)) {
        localPlayer->UserMsgSetupComplete();
        setupCompleteSent = true;
        // The keep-alive clock starts here, so time spent loading does not count as silence.
        lastKeepAliveReceived = now;
    }
    // More than 4 seconds without a keep-alive mark the connection as bad, and the next one that
    // arrives clears the mark. Before the setup message is sent, the flag is left alone.
    if (setupCompleteSent)
        badConnection = MatchReadyToStart && !matchEnded && now - lastKeepAliveReceived > 4.0;
}

// Unpacks one compressed message chunk by chunk and returns at most maxBytes bytes. A message that
// is corrupt, cut short or too large throws, and each of these throws frees the zlib state first.
std::vector<std::uint8_t> ClientPlug::Inflate(std::span<const std::uint8_t> compressed, std::size_t maxBytes) {
    z_stream zs{};
    // The match protocol sends raw DEFLATE: no zlib header, no checksum.
    if (inflateInit2(&zs, -15) != Z_OK) throw std::runtime_error("state message: inflate could not start");
    std::vector<std::uint8_t> out;
    std::uint8_t chunk[16384];
    // zlib declares the input pointer without const, but inflate only reads from it.
    zs.next_in = const_cast<Bytef*>(compressed.data());
    zs.avail_in = static_cast<uInt>(compressed.size());
    int rc = Z_OK;
    while (rc != Z_STREAM_END) {
        zs.next_out = chunk;
        zs.avail_out = sizeof(chunk);
        rc = inflate(&zs, Z_NO_FLUSH);
        // Input that runs out lands here too: zlib reports a buffer error once it can make no
        // progress. An empty message therefore throws as well.
        if (rc != Z_OK && rc != Z_STREAM_END) {
            inflateEnd(&zs);
            throw std::runtime_error("state message: the compressed bytes are corrupt or incomplete");
        }
        const std::size_t got = sizeof(chunk) - zs.avail_out;
        // Checked before the append, so a small message that expands enormously is stopped early.
        // With a limit of 20000 the first 16384 bytes fit, and a second chunk of 4000 would make
        // 20384 and throws.
        if (out.size() + got > maxBytes) {
            inflateEnd(&zs);
            throw std::runtime_error("state message: inflates beyond " + std::to_string(maxBytes) + " bytes");
        }
        out.insert(out.end(), chunk, chunk + got);
        if (rc == Z_OK && got == 0 && zs.avail_in == 0) {
            inflateEnd(&zs);
            throw std::runtime_error("state message: the compressed bytes end early");
        }
    }
    inflateEnd(&zs);
    return out;
}

}  // namespace QuillonSpace
