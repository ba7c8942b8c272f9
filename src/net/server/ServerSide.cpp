#include "net/server/ServerSide.h"

#include "app/json/JsonFields.h"
#include "net/server/LineupStats.h"
#include "net/server/MatchSeed.h"
#include "net/server/ServerToken.h"
#include "net/server/StateCompression.h"
#include "net/wire/FixtureMessage.h"
#include "net/wire/StateSeal.h"

#include <algorithm>
#include <cmath>
#include "net/wire/MatchCalls.h"

namespace net::server {

using namespace QuillonSpace;
using nlohmann::json;

ServerSide::ServerSide(Transport& transport, ServerSideConfig config, hosting::PlayerSessionBook& sessions,
                       const ServerBackendCalls* backend, MatchResultOutbox* outbox, hosting::ServerLog& log,
                       ServerMatchPlay& play)
    : transport_(transport), config_(std::move(config)), sessions_(sessions), backend_(backend), outbox_(outbox),
      log_(log), play_(play) {
    users_.againstComputer = config_.againstComputer;
    // The state stream goes only to connections that hold a player.
    states_.recipients = [this](ConnectionId conn) { return byConnection(conn) != nullptr; };
    if (!config_.recordFile.empty()) {
        std::filesystem::create_directories(config_.recordFile.parent_path());
        record_.open(config_.recordFile, std::ios::binary | std::ios::trunc);
    }
    // The log's lines go to the players who asked for them, on a local
    // (developer) server only: a hosted server's log is not its players'.
    if (config_.isLocal)
        log_.SetLineWatcher([this](const std::string& line) {
            std::lock_guard lock(logLinesLock_);
            if (logLines_.size() < MAX_QUEUED_LOG_LINES) logLines_.push_back(line);
        });
}

ServerSide::~ServerSide() {
    if (config_.isLocal) log_.SetLineWatcher(nullptr);
}

void ServerSide::sendLogLines() {
    std::vector<std::string> lines;
    {
        std::lock_guard lock(logLinesLock_);
        lines.swap(logLines_);
    }
    if (lines.empty()) return;
    const double seconds = std::chrono::duration<double>(Clock::now() - startedAt_).count();
    for (const std::string& line : lines) {
        Bytes payload;
        try {
            payload = Calls::SendLog::Encode(line + " - - " + std::to_string(seconds));
        } catch (const WireFormatError&) {
            continue;  // a line the wire cannot carry (too long, not UTF-8)
        }
        for (auto& [uid, player] : players_)
            if (player.connected && player.receiveServerLogs) send(player.conn, Calls::SendLog::id, payload);
    }
}

ServerSide::Player* ServerSide::byConnection(ConnectionId conn) {
    for (auto& [uid, player] : players_)
        if (player.connected && player.conn == conn) return &player;
    return nullptr;
}

ServerSide::Player* ServerSide::bySide(int side) {
    for (auto& [uid, player] : players_)
        if (player.homeAway == side) return &player;
    return nullptr;
}

void ServerSide::send(ConnectionId conn, std::uint16_t id, const std::vector<std::uint8_t>& payload) {
    transport_.Send(conn, NetObject::Match, id, payload);
}

void ServerSide::sendToPlayers(std::uint16_t id, const std::vector<std::uint8_t>& payload) {
    for (auto& [uid, player] : players_)
        if (player.connected) send(player.conn, id, payload);
}

void ServerSide::logFrom(ConnectionId conn, const std::string& line) {
    // A connection writes a bounded number of lines, however much it sends.
    if (loggedLines_.size() >= MAX_LOGGED_CONNECTIONS && !loggedLines_.count(conn)) return;
    int& written = loggedLines_[conn];
    if (written > LOG_LINES_PER_CONNECTION) return;
    if (++written > LOG_LINES_PER_CONNECTION)
        log_.Info("connection " + std::to_string(conn) + " writes no more lines to the log");
    else
        log_.Info(line);
}

void ServerSide::reportError(const std::string& basic, const std::string& details, bool failing) {
    log_.Error(basic + " " + details);
    sendToPlayers(Calls::MatchErrorReported::id, Calls::MatchErrorReported::Encode(basic, details));
    if (failing && outbox_ && !matchEnded_) {
        matchEnded_ = true;
        outbox_->Post({users_,
                       json{{"isBot", config_.againstComputer}, {"homesubs", subsMade_[0]}, {"awaysubs", subsMade_[1]}},
                       basic});
    }
}

void ServerSide::Handle(const TransportEvent& event, Clock::time_point now) {
    lastNow_ = now;
    if (event.kind == TransportEvent::Kind::Connected) {
        // However many connections wait to join, the players' places stay
        // free: past the limit the one waiting longest is let go.
        if (unjoined_.size() >= MAX_UNJOINED) {
            auto oldest = std::min_element(unjoined_.begin(), unjoined_.end(),
                                           [](const auto& a, const auto& b) { return a.second < b.second; });
            logFrom(oldest->first, "connection " + std::to_string(oldest->first) +
                                       " closed: too many connections wait to join");
            transport_.Disconnect(oldest->first);
            unjoined_.erase(oldest);
        }
        unjoined_[event.connection] = now;
        return;
    }
    if (event.kind == TransportEvent::Kind::Disconnected) {
        unjoined_.erase(event.connection);
        loggedLines_.erase(event.connection);
        onLost(event.connection, now);
        return;
    }
    if (event.kind != TransportEvent::Kind::Message || event.object != NetObject::Match) return;
    try {
        const auto id = static_cast<ClientCommand>(event.message);
        if (id == ClientCommand::InitialPlayerData) {
            const auto [uid, token, club, points, type, forceBot, randomId, session, logs, matchTime] =
                Calls::InitialPlayerData::Decode(event.payload);
            // The game type, the computer opponent and the match length the
            // client names are the server's to decide.
            (void)points, (void)type, (void)forceBot, (void)matchTime;
            join(event.connection, uid, token, club, randomId, session, now, false, logs);
            return;
        }
        if (id == ClientCommand::InitialClanPlayerData) {
            const auto [uid, token, club, points, randomId, session, logs, matchTime, ticket] =
                Calls::InitialClanPlayerData::Decode(event.payload);
            (void)points, (void)matchTime, (void)ticket;
            join(event.connection, uid, token, club, randomId, session, now, true, logs);
            return;
        }
        Player* player = byConnection(event.connection);
        if (!player) {
            logFrom(event.connection, "a command from connection " + std::to_string(event.connection) +
                                          ", which holds no player, is ignored");
            return;
        }
        switch (id) {
        case ClientCommand::FixtureAccepted:
            fixtureAccepted_.insert(player->uid);
            // Against the computer every acceptance starts the match.
            if (fixtureAccepted_.size() == 2 || config_.againstComputer)
                sendToPlayers(Calls::StartMatch::id, Calls::StartMatch::Encode());
            break;
        case ClientCommand::UserMsgSetupComplete:
            if (!fixtureReady_) break;
            setupComplete_.insert(player->uid);
            if (setupComplete_.size() == 2 || config_.againstComputer) {
                allClientsReady_ = true;
                waitingForSecondClient_ = false;
            } else if (setupComplete_.size() == 1 && !allClientsReady_) {
                waitingForSecondClient_ = true;
                waitStarted_ = now;
            }
            if (score_[0] > 0 || score_[1] > 0)
                send(player->conn, Calls::ScoreSync::id, Calls::ScoreSync::Encode(score_[0], score_[1]));
            break;
        case ClientCommand::RequestFixtureInfo:
            fixtureWanted_.insert(player->conn);
            answerFixtureRequests();
            break;
        case ClientCommand::UserMsgTacticsPause: {
            // The player is the sender's own record, whatever key it names,
            // and only the server forces a pause.
            const auto [key, forced] = Calls::UserMsgTacticsPause::Decode(event.payload);
            (void)key, (void)forced;
            requestTacticsPause(*player, now);
            break;
        }
        case ClientCommand::UserMsgTactics: {
            const auto [tactics, swapped] = Calls::UserMsgTactics::Decode(event.payload);
            (void)swapped;  // the substitutions are the line-up change's
            confirmTactics(*player, tactics, now);
            break;
        }
        case ClientCommand::UserMsgTacticsCancel:
            if (pauseGame_ == PAUSE_TACTICS || tacticsInterrupted_) {
                editing_[static_cast<std::size_t>(player->homeAway)] = false;
                checkTeamsFinishedTactics(now);
            }
            break;
        case ClientCommand::SendMatchInput:
            recordMatchInput(*player, std::get<0>(Calls::SendMatchInput::Decode(event.payload)), now);
            break;
        case ClientCommand::SendMatchInputShoot:
            recordMatchInput(*player, std::get<0>(Calls::SendMatchInputShoot::Decode(event.payload)), now);
            break;
        case ClientCommand::SendMatchInputPass:
            recordMatchInput(*player, std::get<0>(Calls::SendMatchInputPass::Decode(event.payload)), now);
            break;
        case ClientCommand::SendMatchInputLongPass:
            recordMatchInput(*player, std::get<0>(Calls::SendMatchInputLongPass::Decode(event.payload)), now);
            break;
        case ClientCommand::SendMatchInputDribble:
            recordMatchInput(*player, std::get<0>(Calls::SendMatchInputDribble::Decode(event.payload)), now);
            break;
        case ClientCommand::SendMatchPauseReady: {
            const auto [ready] = Calls::SendMatchPauseReady::Decode(event.payload);
            if (!ready || !std::isfinite(ready->networkTime) || !matchRunning_ || matchEnded_ ||
                !withinRate(*player, now))
                break;
            play_.RegisterPauseReady(player->homeAway, ready->pauseID, ready->networkTime);
            noteReady(*player, ready->pauseID, now);
            break;
        }
        case ClientCommand::RequestStates: {
            const auto [first, last] = Calls::RequestStates::Decode(event.payload);
            resendStates(*player, first, last, now);
            break;
        }
        case ClientCommand::UserMsgCancel:
            if (transport_.ConnectionCount() <= 1) send(player->conn, Calls::CancelAccepted::id, {});
            break;
        case ClientCommand::SendSkippableReplayInput: {
            // The vote is the sender's own, under the key its side's clients
            // vote with ("True" home, "False" away), whatever key it names.
            const auto [skipID, key] = Calls::SendSkippableReplayInput::Decode(event.payload);
            (void)key;
            if (skipID < 0 || !matchRunning_ || matchEnded_ || !withinRate(*player, now)) break;
            const std::string own = player->homeAway == 0 ? "True" : "False";
            skips_.OnSkipInput(own, skipID, false);
            sendToPlayers(Calls::OnOtherPlayerWantsToSkip::id,
                          Calls::OnOtherPlayerWantsToSkip::Encode(TZLSkipUpdateEvent(skipID, own)));
            break;
        }
        case ClientCommand::SendTutorialInfo: {
            // The stages are the sender's own tutorial's: six bits.
            const auto [stages] = Calls::SendTutorialInfo::Decode(event.payload);
            if (stages >= 0 && stages <= 63) tutorialState_ = stages;
            break;
        }
        case ClientCommand::OnPlayerQuitTutorial:
            // Only the one user of a match against the computer may end it
            // so; in a match between two users it would end the other's.
            if (!config_.againstComputer) {
                log_.Info("ServerSide.PlayerLeavingTutorial(): not a match against the computer; ignored.");
                break;
            }
            if (matchRunning_ && !matchEnded_) endMatch(EndCause::TutorialQuit);
            break;
        case ClientCommand::SendEmote: {
            const auto [emote] = Calls::SendEmote::Decode(event.payload);
            if (emote < 0 || emote > 255 || !withinRate(*player, now)) break;
            const auto side = player->homeAway == 0 ? ME::TeamID::HOME : ME::TeamID::AWAY;
            sendToPlayers(Calls::ReceiveEmote::id, Calls::ReceiveEmote::Encode(side, emote));
            break;
        }
        default:
            break;  // keep-alive, fixture requests and the rest change nothing here
        }
    } catch (const std::exception& e) {
        logFrom(event.connection, "a command that does not read is ignored: " + std::string(e.what()));
    }
}

std::optional<std::string> ServerSide::verify(ConnectionId conn, const std::string& uid, const std::string& token,
                                              const std::string& club, const std::string& playerSessionId) {
    if (!config_.identityPublicKeyPem.empty() || !config_.isLocal) {
        std::string why;
        const auto claims = VerifyRs256Token(token, config_.identityPublicKeyPem, UnixSecondsNow(), why);
        if (!claims) {
            logFrom(conn, "ServerSide.InitialPlayerData(): identity not verified: " + why);
            return std::nullopt;
        }
        if (claims->value("sub", std::string()) != uid) {
            logFrom(conn, "ServerSide.InitialPlayerData(): the token names another user");
            return std::nullopt;
        }
    }
    if (config_.isLocal) return uid;
    if (playerSessionId.empty()) {
        logFrom(conn, "ServerSide.InitialPlayerData(): Player not verified. Must be a spectator.");
        return std::nullopt;
    }
    const auto sessionUser = sessions_.ConnectPlayer(conn, club, playerSessionId);
    if (!sessionUser || *sessionUser != uid) {
        logFrom(conn, "ServerSide.InitialPlayerData(): the player session is not this user's");
        return std::nullopt;
    }
    return uid;
}

void ServerSide::join(ConnectionId conn, const std::string& uid, const std::string& token, const std::string& club,
                      const std::string& randomId, const std::string& playerSessionId, Clock::time_point now,
                      bool friendly, bool receiveServerLogs) {
    logFrom(conn, "ServerSide.InitialPlayerData(): GameLiftServerConnect.instance.isLocal = " +
                      std::string(config_.isLocal ? "True" : "False"));
    log_.Redact(uid);
    log_.Redact(randomId);
    if (withoutUsers_) {
        logFrom(conn, "ServerSide.InitialPlayerData(): this match is played without users; nobody may join.");
        send(conn, Calls::DisallowJoin::id, Calls::DisallowJoin::Encode(GameType::Exhibition));
        return;
    }
    const bool known = players_.count(uid) != 0;
    // A local server admits its first two users; a rejoin of one of them is no new user.
    if (config_.isLocal && !known && actorNrCount_ >= 2) {
        logFrom(conn, "ServerSide.InitialPlayerData(): " + club +
                          " rejoined the match as a spectator, which isn't currently supported.");
        return;
    }
    const auto verified = verify(conn, uid, token, club, playerSessionId);
    if (!verified) {
        send(conn, Calls::DisallowJoin::id, Calls::DisallowJoin::Encode(GameType::Exhibition));
        return;
    }
    if (Player* holder = byConnection(conn); holder && holder->uid != uid) {
        logFrom(conn, "ServerSide.InitialPlayerData(): the connection already holds another player");
        return;
    }
    if (known) {
        Player& player = players_[uid];
        logFrom(conn, "ServerSide.InitialPlayerData(): Player exists already, so must be a reconnect.");
        // A second connection with a seated player's credentials takes the
        // seat only once the first has been told and let go.
        if (player.connected && player.conn != conn) {
            log_.Info("ServerSide.InitialPlayerData(): the player joined again from another connection; the first is closed");
            send(player.conn, Calls::MatchErrorReported::id,
                 Calls::MatchErrorReported::Encode("You joined this match from another connection.", ""));
            const ConnectionId first = player.conn;
            player.connected = false;
            transport_.Disconnect(first);
        }
        unjoined_.erase(conn);
        const bool wasLost = player.disconnected;
        player.conn = conn;
        player.connected = true;
        player.receiveServerLogs = receiveServerLogs && config_.isLocal;
        player.disconnected = false;
        if (opponentFound_) {
            sendOpponentTeam(player.homeAway);
            send(conn, Calls::ClearSkipsOnNewMatch::id, {});
            // The stretches made so far, which the cleared client no longer knows.
            for (const auto& period : skips_.periods)
                send(conn, Calls::OnMatchReplaySkipEvent::id, Calls::OnMatchReplaySkipEvent::Encode(period->ToSkipEvent()));
            send(conn, Calls::RejoinMatch::id, Calls::RejoinMatch::Encode(GameType::Exhibition, false));
        }
        if (wasLost) onRejoin(player, now);
        return;
    }
    if (players_.size() >= (config_.againstComputer ? 1u : 2u)) {
        logFrom(conn, "ServerSide.InitialPlayerData(): the match has its players");
        send(conn, Calls::SpectatorLimit::id, {});
        return;
    }
    // The first verified player's join says whether the match is a clan
    // friendly, which always waits for its away user, whatever the
    // matchmaker said.
    if (players_.empty()) matchType_ = friendly ? MATCH_TYPE_FRIENDLY : MATCH_TYPE_DIVISION;
    if (friendly && players_.empty()) {
        config_.againstComputer = false;
        users_.againstComputer = false;
    }
    Player player;
    player.uid = uid;
    player.clubID = club;
    player.randomID = randomId;
    player.homeAway = currentPlayerIsHome_ ? 0 : 1;
    player.actorNr = actorNrCount_;
    player.numChanges = PLAYER_NUM_CHANGES;
    player.conn = conn;
    player.connected = true;
    player.receiveServerLogs = receiveServerLogs && config_.isLocal;
    log_.Info("ServerSide.InitialPlayerData(): Connect new player - clubID: " + club +
              " homeAway: " + std::to_string(player.homeAway) + " ActorNrCount: " + std::to_string(actorNrCount_) +
              " currentPlayerIsHome: " + (currentPlayerIsHome_ ? "True" : "False"));
    players_[uid] = player;
    unjoined_.erase(conn);
    ++actorNrCount_;
    currentPlayerIsHome_ = !currentPlayerIsHome_;
    send(conn, Calls::ClearSkipsOnNewMatch::id, {});
    if (player.homeAway == 0) {
        users_.home = uid;
        log_.Info("ServerSide.InitialPlayerData(): Home user joined! " + club);
        if (config_.againstComputer) {
            log_.Info("ServerSide.CreateGame() - GameType.Exhibition, isBotMatch=True");
            opponentFound_ = true;
            initializeMatch();
        }
    } else {
        users_.away = uid;
        log_.Info("ServerSide.InitialPlayerData(): Away user joined! " + club);
        opponentFound_ = true;
        initializeMatch();
    }
}

void ServerSide::RunMatchWithFakeUser(const std::string& uid) {
    log_.Redact(uid);
    log_.Info("Run without users, as uid: " + uid);
    withoutUsers_ = true;
    config_.againstComputer = true;
    users_.againstComputer = true;
    Player player;
    player.uid = player.clubID = player.randomID = uid;
    player.homeAway = 0;
    player.actorNr = actorNrCount_;
    player.numChanges = PLAYER_NUM_CHANGES;
    players_[uid] = player;
    currentPlayerIsHome_ = true;
    ++actorNrCount_;
    users_.home = uid;
    allClientsReady_ = true;
    opponentFound_ = true;
    initializeMatch();
}

void ServerSide::initializeMatch() {
    users_.matchId = config_.matchId;
    log_.Info("InitializeMatch() CALLED!");
    teams_.home.uid = users_.home;
    teams_.away.uid = users_.away;
    if (backend_) {
        const auto reply = backend_->PreMatch(users_, config_.againstComputer);
        if (!reply.ok) {
            // The record never becomes ready, so the match never starts.
            reportError("Server error setting up match", reply.error, false);
            return;
        }
        try {
            teams_ = ReadPreMatchTeams(reply.reply);
        } catch (const UnreadableTeams& e) {
            auto text = [&](const char* member) {
                return reply.reply.is_object() && reply.reply.contains(member) ? reply.reply[member].dump() : "";
            };
            reportError("Server error when processing match setup response.",
                        std::string(e.what()) + "|" + text("homeData") + "|" + text("awayData"), true);
            return;
        }
    }
    // Every match its own: the record's seed is drawn for this match.
    matchSeed_ = MatchSeedOf(config_.matchSeed);
    log_.Info("match seed " + std::to_string(matchSeed_));
    fixture_ = BuildMatchFixture(teams_, matchSeed_, config_.againstComputer);
    fixture_->Pack();
    fixtureMessage_ = WriteFixtureMessage(fixture_.get());
    fixtureReady_ = true;
    sendOpponentTeam(0);
    sendOpponentTeam(1);
    answerFixtureRequests();
}

void ServerSide::sendOpponentTeam(int side) {
    Player* player = bySide(side);
    if (!player || !player->connected || !fixtureReady_) return;
    send(player->conn, Calls::FoundOpp::id, Calls::FoundOpp::Encode(side == 0 ? teams_.away : teams_.home));
}

void ServerSide::answerFixtureRequests() {
    if (!fixtureReady_) return;
    for (const auto conn : fixtureWanted_)
        if (Player* player = byConnection(conn)) sendFixture(*player);
    fixtureWanted_.clear();
}

void ServerSide::sendFixture(Player& player) {
    // Each copy is the whole fixture: a few per match, one at a time.
    if (player.fixtureSends >= MAX_FIXTURE_SENDS || fixtures_.SendingTo(player.conn) > 0) {
        logFrom(player.conn, "a request for the fixture is over the connection's quota; ignored");
        return;
    }
    ++player.fixtureSends;
    fixtures_.SendBytesToClient(transport_, player.conn, fixtureMessage_);
}

void ServerSide::closeUnjoined(Clock::time_point now) {
    // A connection that holds no player is let go after the join time-out,
    // so that idle connections never take the players' places.
    for (auto it = unjoined_.begin(); it != unjoined_.end();) {
        if (byConnection(it->first)) {
            it = unjoined_.erase(it);
        } else if (now - it->second >= JOIN_TIMEOUT) {
            logFrom(it->first, "connection " + std::to_string(it->first) + " did not join in time; closed");
            transport_.Disconnect(it->first);
            it = unjoined_.erase(it);
        } else {
            ++it;
        }
    }
}

void ServerSide::onLost(ConnectionId conn, Clock::time_point now) {
    Player* player = byConnection(conn);
    if (!player) return;
    player->connected = false;
    if (matchEnded_) return;
    player->disconnected = true;
    player->lostAt = now;
    log_.Info("player of side " + std::to_string(player->homeAway) + " lost its connection");
    sendToPlayers(Calls::OpponentLeft::id, {});
    resumeAt_.reset();  // whoever came back waits for this player too
    if (!matchRunning_) return;
    // A replay under way is over: the returned client starts again from the last state.
    if (pauseGame_ == PAUSE_REPLAY) endReplay();
    if (pauseGame_ == PAUSE_TACTICS) {
        // The tactics pause's countdown stands still while the player is away.
        tacticsInterrupted_ = true;
        tacticsFrozenAt_ = now;
    }
    pauseGame_ = PAUSE_DISCONNECT;
}

void ServerSide::onRejoin(Player& player, Clock::time_point now) {
    // Once nobody is missing the match resumes, after the returned client
    // has had the time to load it again.
    if (pauseGame_ != PAUSE_DISCONNECT) return;
    returned_.insert(player.uid);
    bool anyMissing = false;
    for (auto& [uid, p] : players_) anyMissing |= p.disconnected;
    if (anyMissing) return;
    sendToPlayers(Calls::OpponentReconnected::id, {});
    resumeAt_ = now + config_.resumeDelay;
}

void ServerSide::resume() {
    resumeAt_.reset();
    // The last state again, to every client under the next number: the
    // returned client continues the stream from it.
    if (!lastSent_.empty()) sendState(std::vector<std::uint8_t>(lastSent_));
    for (const auto& uid : returned_)
        if (const auto found = players_.find(uid); found != players_.end() && found->second.connected) {
            if (score_[0] > 0 || score_[1] > 0)
                send(found->second.conn, Calls::ScoreSync::id, Calls::ScoreSync::Encode(score_[0], score_[1]));
            // The pause the match stands at, which the returned client has
            // to stop at too.
            if (answerWait_) sendPauseNotice(heldNotice_, found->second.conn);
        }
    returned_.clear();
    if (matchRunning_)
        for (auto& [uid, p] : players_)
            if (p.connected) {
                send(p.conn, Calls::StartMatch::id, {});
                send(p.conn, Calls::MatchResumePostDisconnect::id, {});
            }
    pauseGame_ = 0;
    // A tactics pause a lost connection interrupted ends with the rejoin;
    // the half-time pause instead goes on where its countdown stood.
    if (tacticsInterrupted_ && halfTimePause_) {
        pauseGame_ = PAUSE_TACTICS;
        pauseStarted_ += lastNow_ - tacticsFrozenAt_;
        tacticsInterrupted_ = false;
        sendToPlayers(Calls::TacticsPauseFlag::id, {});
    } else if (tacticsInterrupted_) {
        unpauseTactics();
    }
    log_.Info("match resumed after a lost connection");
}

void ServerSide::sendState(const std::vector<std::uint8_t>& state) {
    lastSent_ = state;
    auto compressed = SealStateMessage(DeflateRaw(state));
    if (record_.is_open()) {
        const std::uint32_t size = static_cast<std::uint32_t>(compressed.size());
        record_.write(reinterpret_cast<const char*>(&size), sizeof size);
        record_.write(reinterpret_cast<const char*>(compressed.data()), static_cast<std::streamsize>(compressed.size()));
        record_.flush();
    }
    states_.SendBytesToClients(transport_, compressed);
    sent_.push_back(std::move(compressed));
}

void ServerSide::Frame() {
    states_.Step(transport_);
    fixtures_.Step(transport_);
}

void ServerSide::Tick(Clock::time_point now) {
    ++ticks_;
    lastNow_ = now;
    closeUnjoined(now);
    sendLogLines();
    // The clients play the match back as their displays go while the
    // runner holds no pause (a stall counts as little).
    const auto sinceLast = lastTick_ ? std::chrono::duration<double>(now - *lastTick_).count() : 0.0;
    const auto stepped = lastTick_ ? now - *lastTick_ : Clock::duration::zero();
    lastTick_ = now;
    if (matchRunning_ && !matchEnded_ && pauseGame_ == 0 && !(answerWait_ && answerWait_->readyAt))
        playback_.Advance(sinceLast > 0.5 ? 0.01 : sinceLast);
    // A user's time to answer stands still while the runner holds a pause of its own.
    if (pauseGame_ != 0 && answerWait_ && answerWait_->readyAt) *answerWait_->readyAt += stepped;
    if (waitingForSecondClient_ && now - waitStarted_ > config_.secondClientWait) {
        allClientsReady_ = true;
        waitingForSecondClient_ = false;
    }
    if (!matchRunning_ && !matchEnded_ && fixtureReady_ && allClientsReady_) {
        matchRunning_ = true;
        playback_.Reset();
        // Against the computer one vote skips a stretch.
        skips_.OnNewMatch();
        skips_.awayIsComputerManaged = config_.againstComputer;
        // A side a user plays waits for that user at its pauses.
        // Without users nobody could answer a pause: the computer manages both sides.
        play_.Start(config_.seed, config_.matchTime, fixture_ ? fixture_->record : nullptr,
                    {bySide(0) != nullptr && !withoutUsers_, bySide(1) != nullptr && !withoutUsers_});
        for (auto& [uid, player] : players_)
            if (player.connected)
                send(player.conn, Calls::TacticsChangeCount::id, Calls::TacticsChangeCount::Encode(player.numChanges));
        log_.Info("match started");
    }
    if (ticks_ % 2 == 0)
        if (Player* home = bySide(0); home && home->connected) sendToPlayers(Calls::KeepAlive::id, {});
    if (!matchRunning_ || matchEnded_) {
        if (matchEnded_ && !over_ && !states_.IsSending()) over_ = true;
        return;
    }
    if (pauseGame_ == PAUSE_DISCONNECT) {
        if (resumeAt_) {
            if (now >= *resumeAt_) resume();
            return;
        }
        // The disconnect pause always ends: the player comes back within the
        // window, or the match ends for the player who stayed.
        Clock::time_point earliest = now;
        for (auto& [uid, player] : players_)
            if (player.disconnected) earliest = std::min(earliest, player.lostAt);
        const auto left = std::chrono::duration_cast<std::chrono::seconds>(config_.reconnectWindow - (now - earliest));
        sendToPlayers(Calls::PauseTimerUpdated::id,
                      Calls::PauseTimerUpdated::Encode(std::max<std::int64_t>(0, left.count()), RECONNECT_SECONDS));
        if (now - earliest >= config_.reconnectWindow && !states_.IsSending()) endMatch(EndCause::Disconnect);
        return;
    }
    if (pauseGame_ == PAUSE_TACTICS) {
        const auto shown = std::chrono::duration_cast<std::chrono::milliseconds>(now - pauseStarted_);
        const auto length = halfTimePause_ ? PAUSE_TIME_HALF_TIME : PAUSE_TIME_TACTICS;
        sendToPlayers(Calls::PauseTimerUpdated::id, Calls::PauseTimerUpdated::Encode(
                                                        shown.count(), static_cast<std::int32_t>(length.count())));
        tickTacticsPause(now);
        if (pauseGame_ == PAUSE_TACTICS) {
            performVotedSkip();
            return;
        }
    }
    checkReplay(now);
    if (pauseGame_ == PAUSE_REPLAY) {
        // The clients show the goal again; nothing new is played meanwhile.
        const auto shown = std::chrono::duration_cast<std::chrono::milliseconds>(now - replayStarted_);
        sendToPlayers(Calls::PauseTimerUpdated::id,
                      Calls::PauseTimerUpdated::Encode(shown.count(), static_cast<std::int32_t>(REPLAY_PAUSE.count())));
        if (shown <= REPLAY_PAUSE) {
            switchHighlight();
            performVotedSkip();
            if (pauseGame_ == PAUSE_REPLAY) return;
        } else {
            endReplay();
        }
    }
    // Half time: the match stands in a tactics pause (once a match); a later
    // break (extra time) is left at once.
    if (play_.HeldAtBreak()) {
        if (!halfTimePaused_) {
            startHalfTimePause(now);
            return;
        }
        play_.ReleaseBreak();
    }
    if (!settleUserPause(now)) {
        performVotedSkip();
        return;
    }
    // Outside highlights the engine runs ahead of the clients' playback; in
    // one it goes no further than the highlight's real time allows.
    bool advance = true;
    if (highlightState_ != 0) {
        highlightClock_ += sinceLast > 0.5 ? 0.01 : sinceLast;
        advance = highlightClock_ >= play_.Highlight().time;
    }
    if (advance) {
        for (const auto& state : play_.Advance()) sendState(state);
        takeSkipStretches();
        takePlaybackMarks();
    }
    switchHighlight();
    performVotedSkip();
    const auto score = play_.Score();
    if (score[0] > score_[0] || score[1] > score_[1]) score_ = score;
    // The end goes out only after the last state has reached the clients,
    // and END_DRAIN later, so that a client still missing a state can ask
    // for it again before the match ends for it.
    if (play_.Finished() && !states_.IsSending()) {
        if (!drainUntil_) drainUntil_ = now + END_DRAIN;
        if (now >= *drainUntil_) endMatch(EndCause::Engine);
    }
}

void ServerSide::checkReplay(Clock::time_point now) {
    // The newest goal the clients have seen is replayed once, after its celebration.
    if (!replayRequested_ && replayPhase_ == 0) {
        std::optional<float> goal;
        for (const float time : play_.GoalTimes())
            if (time <= playback_.Seconds()) goal = time;
        if (goal && goal != lastReplayedGoal_ && playback_.Seconds() > *goal + REPLAY_CELEBRATION) {
            lastReplayedGoal_ = goal;
            replayRequested_ = true;
            replayBeginTime_ = playback_.Seconds() + REPLAY_REQUEST_DELAY;
        }
    }
    // It starts once no other pause runs.
    if (replayRequested_ && pauseGame_ == 0 && playback_.Seconds() > replayBeginTime_) {
        replayRequested_ = false;
        replayResetTime_ = playback_.Seconds() + REPLAY_RESET;
        playback_.SetReplayResume(replayResetTime_);
        replayPhase_ = 1;
        pauseGame_ = PAUSE_REPLAY;
        replayStarted_ = now;
        ++replays_;
        log_.Info("goal replay");
    }
}

void ServerSide::switchHighlight() {
    // Multiplayer: a minority report is no highlight of its own; the
    // interactions are.
    const ServerMatchPlay::HighlightFacts facts = play_.Highlight();
    const bool inReplay = replayPhase_ != 0;
    if (facts.realtimeState || facts.inInteraction || inReplay) {
        if (highlightState_ != 1 && highlightState_ != 2) {
            highlightState_ = 1;
            highlightType_ = inReplay ? HIGHLIGHT_REPLAY : facts.inInteraction ? HIGHLIGHT_INTERACTIVE : HIGHLIGHT_REALTIME;
            highlightClock_ = facts.time;
            play_.SetHighlight(highlightState_, highlightType_);
        }
    } else if (highlightState_ == 1) {
        // The match time stays where generation reached: a state's making
        // never depends on how far one frame went.
        highlightState_ = 0;
        play_.SetHighlight(highlightState_, highlightType_);
    }
}

void ServerSide::takePlaybackMarks() {
    ServerMatchPlay::PlaybackMarks marks = play_.TakePlaybackMarks();
    for (const auto& state : marks.states) playback_.AddState(state);
    playback_.SetPhases(std::move(marks.phases));
}

void ServerSide::takeSkipStretches() {
    for (const auto& stretch : play_.TakeSkipStretches()) {
        const SkipPeriod* period = skips_.AddSkip(stretch.start, stretch.end);
        sendToPlayers(Calls::OnMatchReplaySkipEvent::id, Calls::OnMatchReplaySkipEvent::Encode(period->ToSkipEvent()));
    }
}

void ServerSide::performVotedSkip() {
    // The stretch the clients' playback is in, once the votes have passed.
    SkipPeriod* period = skips_.GetCurrentSkip(static_cast<float>(playback_.Seconds()) - 0.1f, false);
    if (!period || !period->HasBeenSkipped() || period->PerformedOnServer) return;
    period->PerformedOnServer = true;
    if (replayPhase_ != 0)
        endReplay();
    else
        playback_.JumpTo(static_cast<double>(period->endTime));
    // The pause the match stands in ends; a goal in the stretch is not replayed later.
    if (pauseGame_ == PAUSE_TACTICS) {
        sendToPlayers(Calls::UserMsgTacticsUnpause::id, Calls::UserMsgTacticsUnpause::Encode(play_.Time()));
        unpauseTactics();
    }
    replayRequested_ = false;
    for (const float goal : play_.GoalTimes())
        if (goal >= period->startTime && goal <= period->endTime) lastReplayedGoal_ = goal;
    ++skipsPerformed_;
    log_.Info("skip performed: " + period->ToString());
}

void ServerSide::endReplay() {
    replayPhase_ = 0;
    if (pauseGame_ == PAUSE_REPLAY) pauseGame_ = 0;
    // The clients go on from a little after where the replay began.
    playback_.JumpTo(replayResetTime_);
}

void ServerSide::endMatch(EndCause cause) {
    if (matchEnded_) return;
    matchEnded_ = true;
    const bool dueToDisconnect = cause == EndCause::Disconnect;
    score_ = play_.Score();
    log_.Info("match ended " + std::to_string(score_[0]) + "-" + std::to_string(score_[1]) +
              (dueToDisconnect ? " (a player did not come back)" : "") +
              (cause == EndCause::TutorialQuit ? " (the player quit the tutorial)" : ""));
    // Nobody is coming back now.
    if (cause != EndCause::Engine)
        for (auto& [uid, player] : players_) player.disconnectedPermanently = true;
    auto side = [&](int s) {
        const Player* player = bySide(s);
        return json{{"uid", player ? player->uid : std::string()},
                    {"name", player ? player->clubID : std::string()},
                    {"goals", score_[static_cast<std::size_t>(s)]},
                    {"players", LineupPlayerStats(s == 0 ? teams_.home : teams_.away, play_.PlayerStats(s),
                                                  play_.PlayerOfTheMatchId())},
                    {"disconnected", player && player->disconnected}};
    };
    // Against the computer the away side is only its score and its name.
    const json away = config_.againstComputer
                          ? json{{"goals", score_[1]}, {"name", teams_.away.Name}, {"disconnected", false}}
                          : side(1);
    const json body = {{"homeData", side(0)},  {"awayData", away},  {"isBot", config_.againstComputer},
                       {"seed", matchSeed_},   {"matchType", matchType_},    {"homeGoals", score_[0]},
                       {"awayGoals", score_[1]}};
    resultBody_ = body;
    // The result is kept and posted before anyone is let go; one the backend
    // would not take stays kept for a later run, and the clients are told.
    const bool posted = !outbox_ || outbox_->Post({users_, body, ""});
    if (!posted) reportError("Server error when recording match.", "the result is kept and will be posted later", false);
    // An abrupt end is announced once the result has gone (or is kept); the
    // end itself, with each user's rewards, only once the backend has answered.
    if (dueToDisconnect) sendToPlayers(Calls::EndMatchDueToReconnectTimeout::id, {});
    if (cause == EndCause::TutorialQuit) sendToPlayers(Calls::EndMatchDueToTutorialQuit::id, {});
    if (posted) {
        std::array<std::optional<GVX::ResultData>, 2> rewards;
        bool readable = true;
        try {
            if (outbox_) rewards = rewardsOf(outbox_->acceptedReply());
        } catch (const std::exception& e) {
            readable = false;
            reportError("Error handling server end of match response.", e.what(), false);
        }
        if (readable)
            for (int s : {0, 1}) {
                Player* player = bySide(s);
                if (!player || !player->connected || (s == 1 && config_.againstComputer)) continue;
                send(player->conn, Calls::MatchEnd::id, Calls::MatchEnd::Encode(rewards[static_cast<std::size_t>(s)]));
            }
    }
    // The players are let go whatever the backend said, so that the game
    // session ends and the process with it.
    for (auto& [uid, player] : players_)
        if (player.connected) sessions_.DisconnectPlayerByConnection(player.conn);
    for (auto& [uid, player] : players_)
        if (!player.connected) {
            if (auto session = sessions_.SessionOf(player.conn)) sessions_.DisconnectPlayerBySession(*session);
        }
}

std::array<std::optional<GVX::ResultData>, 2> ServerSide::rewardsOf(const json& reply) const {
    std::array<std::optional<GVX::ResultData>, 2> rewards;
    const json* data = reply.is_object() ? GVX::Json::FindMember(reply, "resultData") : nullptr;
    if (!data || data->is_null()) return rewards;
    if (!data->is_object()) throw std::runtime_error("resultData is no object");
    const std::int32_t best = play_.PlayerOfTheMatchId();
    for (int s : {0, 1}) {
        if (s == 1 && config_.againstComputer) continue;
        const char* key = s == 0 ? "homeRewards" : "awayRewards";
        const json* found = GVX::Json::FindMember(*data, key);
        if (!found || found->is_null()) continue;
        GVX::ResultData result;
        try {
            GVX::Json::Read(*found, result);
        } catch (const std::exception& e) {
            throw std::runtime_error(std::string(key) + ": " + e.what());
        }
        // The player of the match, from the home team's players, else the away team's.
        result.momPlayerID = best;
        for (const GVX::TeamData* team : {&teams_.home, &teams_.away}) {
            if (result.momPlayerData || !team->PlayerData) continue;
            for (const auto& p : *team->PlayerData)
                if (p && p->PlayerID == best) {
                    result.momPlayerData = *p;
                    break;
                }
        }
        rewards[static_cast<std::size_t>(s)] = std::move(result);
    }
    return rewards;
}

// ---- the state stream asked for again --------------------------------------------------------

void ServerSide::resendStates(Player& player, std::int32_t first, std::int32_t last, Clock::time_point now) {
    // Bounded: a few requests a second, a window of states each, and no
    // more while many resent transfers to this connection are under way.
    if (now - player.resendWindow >= std::chrono::seconds(1)) {
        player.resendWindow = now;
        player.resendsInWindow = 0;
    }
    const auto newest = static_cast<std::int32_t>(sent_.size());
    if (first < 1 || first > newest || last < first) {
        logFrom(player.conn, "a request for states " + std::to_string(first) + " to " + std::to_string(last) +
                         " names none that was sent; ignored");
        return;
    }
    if (++player.resendsInWindow > RESEND_REQUESTS_PER_SECOND ||
        states_.SendingTo(player.conn) >= MAX_RESENDS_UNDER_WAY) {
        logFrom(player.conn, "a request for states again is over the connection's quota; ignored");
        return;
    }
    last = std::min({last, newest, first + MAX_STATES_PER_RESEND - 1});
    for (std::int32_t n = first; n <= last; ++n)
        states_.ResendToClient(transport_, player.conn, n, sent_[static_cast<std::size_t>(n - 1)]);
    log_.Info("states " + std::to_string(first) + " to " + std::to_string(last) + " sent again to side " +
              std::to_string(player.homeAway));
}

// ---- inputs ----------------------------------------------------------------------------------

bool ServerSide::withinRate(Player& player, Clock::time_point now) {
    if (now - player.rateWindow >= std::chrono::seconds(1)) {
        player.rateWindow = now;
        player.inWindow = 0;
    }
    return ++player.inWindow <= INPUTS_PER_SECOND;
}

// ---- user pauses -----------------------------------------------------------------------------

void ServerSide::noteReady(const Player& player, std::int32_t pauseId, Clock::time_point now) {
    // Only the pausing side's own client reaching the pause counts.
    const auto held = play_.HeldUserPause();
    if (!held || held->pauseId != pauseId || held->side != player.homeAway) return;
    if (!answerWait_ || answerWait_->pauseId != pauseId) beginAnswerWait(*held, now);
    if (!answerWait_->readyAt) answerWait_->readyAt = now;
}

void ServerSide::beginAnswerWait(const ServerMatchPlay::HeldPause& held, Clock::time_point now) {
    answerWait_ = AnswerWait{held.pauseId, held.side, now, {}};
    heldNotice_ = play_.NoticeOfPause(held.pauseId).value_or(ServerMatchPlay::PauseNotice{});
    sendPauseNotice(heldNotice_, std::nullopt);
}

void ServerSide::sendPauseNotice(const ServerMatchPlay::PauseNotice& notice, std::optional<ConnectionId> to) {
    using S = ServerCall;
    auto call = [&](S all, S one, const std::vector<std::uint8_t>& block) {
        if (block.empty()) return;
        const auto payload = Calls::ByteArrayCall<S::InteractionChain>::Encode(std::optional<Bytes>(block));
        if (to) send(*to, static_cast<std::uint16_t>(one), payload);
        else sendToPlayers(static_cast<std::uint16_t>(all), payload);
    };
    // The chain first: a pause of a chain the client does not know waits.
    call(S::InteractionChain, S::InteractionChain_Target, notice.chains);
    call(S::InteractionPause, S::InteractionPause_Target, notice.pauses);
}

void ServerSide::sendPauseCompleted(std::int32_t pauseId, ME::eInteractionType type) {
    sendToPlayers(Calls::SetPausesCompleted::id,
                  Calls::SetPausesCompleted::Encode(std::vector<ME::MatchInteractions::InteractionUnpause>{{pauseId, type}}));
}

bool ServerSide::settleUserPause(Clock::time_point now) {
    const auto held = play_.HeldUserPause();
    if (!held) {
        answerWait_.reset();
        return true;
    }
    if (!answerWait_ || answerWait_->pauseId != held->pauseId) beginAnswerWait(*held, now);
    const bool answerTimeUp =
        answerWait_->readyAt &&
        now - *answerWait_->readyAt >= std::chrono::duration<double>(std::max(0.0f, held->duration));
    const bool neverReached =
        !answerWait_->readyAt &&
        playback_.Seconds() > held->pauseTime + std::chrono::duration<double>(PAUSE_REACH_GRACE).count();
    if (!answerTimeUp && !neverReached) return false;
    log_.Info("interaction pause " + std::to_string(held->pauseId) + " of side " + std::to_string(held->side) +
              (answerTimeUp ? " timed out without an input" : " timed out: the client never reached it"));
    play_.TimeOutPause(held->pauseId);
    sendPauseCompleted(held->pauseId, ME::MatchInteractions::eType::Unknown);
    ++pausesTimedOut_;
    answerWait_.reset();
    return true;
}

void ServerSide::recordMatchInput(Player& player, const ME::Ref<ME::MatchInput>& input, Clock::time_point now) {
    if (!input || !matchRunning_ || matchEnded_ || player.homeAway < 0) return;
    if (!withinRate(player, now)) {
        log_.Info("ServerSide.RecordMatchInput() - too many inputs; ignored.");
        return;
    }
    if (player.matchInputs.size() >= MAX_MATCH_INPUTS) {
        log_.Info("ServerSide.RecordMatchInput() - the player's inputs are full; ignored.");
        return;
    }
    // Only finite values in range reach the list and the engine, and only
    // for a pending pause of the sender's own side.
    std::string why;
    if (!input->Validate(&why)) {
        log_.Info("ServerSide.RecordMatchInput() - refused: " + why);
        return;
    }
    if (!play_.AddInput(player.homeAway, input)) {
        log_.Info("ServerSide.RecordMatchInput() - no pending pause of the player's side takes it.");
        return;
    }
    player.matchInputs.push_back(input);
    ++inputsTaken_;
    // The kick tutorial's stages come with the inputs of a match against the computer.
    tutorialState_ = config_.againstComputer ? input->TutorialStates() : 63;
    sendPauseCompleted(input->pauseID, input->type == ME::MatchInput::Type::Shoot ? ME::MatchInteractions::eType::Shot
                                                                                : ME::MatchInteractions::eType::Pass);
    log_.Info("ServerSide.RecordMatchInput() - Added to inputs.");
}

// ---- tactics pauses --------------------------------------------------------------------------

void ServerSide::requestTacticsPause(Player& player, Clock::time_point now) {
    if (!matchRunning_ || matchEnded_ || player.homeAway < 0) return;
    if (player.numChanges < 1) {
        log_.Info("PauseForTactics(): CANNOT PAUSE - Player has reached his tactics pause limit!");
        return;
    }
    if (pauseGame_ != 0 && pauseGame_ != PAUSE_TACTICS) return;  // another pause runs: the request is dropped
    if (pauseGame_ == 0) beginTacticsPause(now);
    // The request is booked: both sides may edit, and it costs the sender a pause.
    editing_ = {true, true};
    unpauseAt_.reset();
    --player.numChanges;
    send(player.conn, Calls::TacticsChangeCount::id, Calls::TacticsChangeCount::Encode(player.numChanges));
}

std::vector<std::int32_t> ServerSide::substitutions(int side, const ME::cTactics& tactics) {
    // The players brought on: slots that leave the bench for the pitch.
    std::vector<std::int32_t> on;
    const auto current = play_.LineUp(side);
    if (!current || !tactics.lineUp || !fixture_) return on;
    const auto* team = ME::GetTeamData(*fixture_->record, side);
    const std::size_t slots = std::min(current->size(), tactics.lineUp->size());
    for (std::size_t slot = 0; slot < slots; ++slot) {
        const bool wasOff = (*current)[slot] >= ME::cTactics::LINEUP_SIZE;
        const bool nowOn = (*tactics.lineUp)[slot] >= 0 && (*tactics.lineUp)[slot] < ME::cTactics::LINEUP_SIZE;
        const std::size_t entry = slot + 1;
        if (wasOff && nowOn && team && entry < team->players.size() && team->players[entry])
            on.push_back(team->players[entry]->id);
    }
    return on;
}

void ServerSide::confirmTactics(Player& player, const ME::Ref<ME::cTactics>& tactics, Clock::time_point now) {
    const auto side = static_cast<std::size_t>(player.homeAway);
    if ((pauseGame_ != PAUSE_TACTICS && !tacticsInterrupted_) || player.homeAway < 0 ||
        (!editing_[side] && !halfTimePause_)) {
        log_.Info("UserMsgTactics(): No tactics pause is running for this player; refused.");
        send(player.conn, Calls::TacticsResult::id, Calls::TacticsResult::Encode(false, "No tactics pause is running."));
        return;
    }
    if (!tactics || !tactics->lineUp || tactics->lineUp->size() != ME::cTactics::NUM_SLOTS) {
        send(player.conn, Calls::TacticsResult::id, Calls::TacticsResult::Encode(false, "The tactics have no line-up."));
        return;
    }
    const auto subs = substitutions(player.homeAway, *tactics);
    if (subs.empty())
        send(player.conn, Calls::TacticsResult::id, Calls::TacticsResult::Encode(false, "No subs made."));
    if (const auto reason = play_.TestTactics(player.homeAway, tactics); !reason.empty()) {
        send(player.conn, Calls::TacticsResult::id, Calls::TacticsResult::Encode(false, reason));
        return;
    }
    if (backend_) {
        const auto reply = backend_->Substitute(users_, player.uid, subs);
        if (!reply.reached || reply.reply.is_null()) {
            // No answer the server can read: the match fails.
            reportError("Server error when validating subs.", reply.error, true);
            return;
        }
        if (!reply.ok) {
            // The backend did not take the substitution: the tactics are not stored.
            log_.Info("the backend refused a substitution: " + reply.error);
            send(player.conn, Calls::TacticsResult::id,
                 Calls::TacticsResult::Encode(false, "The substitution was refused."));
            return;
        }
    }
    tactics->ready = true;
    confirmed_[side] = tactics;
    editing_[side] = false;
    subsMade_[side].insert(subsMade_[side].end(), subs.begin(), subs.end());
    send(player.conn, Calls::TacticsResult::id, Calls::TacticsResult::Encode(true, ""));
    checkTeamsFinishedTactics(now);
}

void ServerSide::startHalfTimePause(Clock::time_point now) {
    // Nobody is marked as editing and no pause is used up: the first user
    // who confirms or cancels ends it three seconds later.
    halfTimePaused_ = true;
    halfTimePause_ = true;
    beginTacticsPause(now);
    log_.Info("half-time tactics pause");
}

void ServerSide::beginTacticsPause(Clock::time_point now) {
    // Fresh slots: nobody editing, nothing confirmed yet.
    pauseGame_ = PAUSE_TACTICS;
    pauseStarted_ = now;
    unpauseAt_.reset();
    confirmed_ = {};
    editing_ = {false, false};
    sendToPlayers(Calls::TacticsPauseFlag::id, {});
}

void ServerSide::checkTeamsFinishedTactics(Clock::time_point now) {
    if (editing_[0] || editing_[1] || unpauseAt_) return;
    sendToPlayers(Calls::UserMsgTacticsUnpause::id, Calls::UserMsgTacticsUnpause::Encode(play_.Time()));
    unpauseAt_ = now + UNPAUSE_WAIT;
}

void ServerSide::tickTacticsPause(Clock::time_point now) {
    const auto unpause = Calls::UserMsgTacticsUnpause::Encode(play_.Time());
    if (unpauseAt_ && now >= *unpauseAt_) {
        sendToPlayers(Calls::UserMsgTacticsUnpause::id, unpause);
        unpauseTactics();
        return;
    }
    const auto shown = now - pauseStarted_;
    const auto length = halfTimePause_ ? PAUSE_TIME_HALF_TIME : PAUSE_TIME_TACTICS;
    if (shown > length - TACTICS_CLOSE_OFFSET) sendToPlayers(Calls::UserMsgTacticsUnpause::id, unpause);
    if (shown > length) {
        sendToPlayers(Calls::UserMsgTacticsUnpause::id, unpause);
        unpauseTactics();
    }
}

void ServerSide::unpauseTactics() {
    for (int side : {0, 1})
        if (auto& tactics = confirmed_[static_cast<std::size_t>(side)]; tactics && tactics->ready)
            play_.ApplyTactics(side, tactics);
    confirmed_ = {};
    editing_ = {false, false};
    unpauseAt_.reset();
    tacticsInterrupted_ = false;
    if (pauseGame_ == PAUSE_TACTICS) pauseGame_ = 0;
    // The engine leaves the half-time break once its pause is over.
    if (halfTimePause_) play_.ReleaseBreak();
    halfTimePause_ = false;
    log_.Info("tactics pause over");
}

}  // namespace net::server
