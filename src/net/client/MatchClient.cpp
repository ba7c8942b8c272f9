/*
 * Runs one user's side of an online match, from sign-in and connection to the answers sent during
 * play. The connection goes through `manager_` and `plug_`; the plug calls back into
 * LoadMatchScene and LoadMatchdayData, and the latter builds the engine. Step has to be called
 * regularly, as it updates the connection, starts the match, feeds server states to the engine and
 * sends automatic votes and answers. The user's side is kept in the shared MatchdayContext, where
 * LoadMatchdayData sets it and the pause and skip code reads it. Messages sent through
 * `plug_.localPlayer` are silently dropped while there is no local player.
 */
#include "net/client/MatchClient.h"

#include "app/backend/BackendConfig.h"
#include "app/backend/FirebaseControllerAuthentication.h"
#include "app/backend/HttpExchange.h"
#include "match/day/MatchdayContext.h"
#include "me/flow/cMatch.h"
#include "me/interaction/InteractionChain.h"
#include "me/interaction/InteractionPause.h"
#include "me/interaction/MatchInputPass.h"
#include "me/interaction/MatchInputShoot.h"
#include "me/interaction/MatchInteractions.h"
#include "net/NetEngineHooks.h"
#include "net/TZLSkip.h"
#include "net/client/VexoPlayer.h"
#include "platform/Debug.h"

#include <nlohmann/json.hpp>

namespace QuillonSpace {

namespace {

using json = nlohmann::json;

// The HTTP status is not looked at. With exceptions switched off in the parser, an empty or
// unreadable body gives a discarded value, which is not an object, so callers must test
// is_object() before they read a key.
json PostJson(const std::string& url, const std::string& caFile, const json& body) {
    GVX::HttpRequest request;
    request.method = "POST";
    request.url = url;
    request.body = body.dump();
    request.headers = {{"Content-Type", "application/json"}};
    request.caFile = caFile;
    const GVX::HttpOutcome outcome = GVX::HttpExchange::Perform(request);
    return json::parse(outcome.body, nullptr, false);
}

}  // namespace

MatchClient::MatchClient(Options options) : options_(std::move(options)) {
    plug_.matchdayLoader = this;
    plug_.identity.matchTimeSetting = options_.matchTime;
    plug_.identity.clubName = options_.clubName;
    plug_.RegisterMatchdayListeners();
    ME::MatchdayContext::instance().events.AddListener(this, &MatchClient::OnTacticsOpen);
    if (!options_.recordPath.empty()) {
        // Append mode keeps the states already in the file; the other mode empties it. If opening
        // fails the client runs on without a recording.
        recording_ = std::fopen(options_.recordPath.c_str(), options_.appendRecord ? "ab" : "wb");
        if (!recording_) Debug::LogError("MatchClient: cannot write " + options_.recordPath);
    }
    plug_.onStateApplied = [this](std::int32_t, std::span<const std::uint8_t> received, const Bytes&) {
        ++statesApplied_;
        if (!recording_) return;
        // Each record is a four-byte length, lowest byte first, followed by the state as received.
        // A state of 300 bytes begins with 2C 01 00 00. The length is needed to find where the
        // next record starts.
        const auto n = static_cast<std::uint32_t>(received.size());
        const std::uint8_t length[4] = {static_cast<std::uint8_t>(n), static_cast<std::uint8_t>(n >> 8),
                                        static_cast<std::uint8_t>(n >> 16), static_cast<std::uint8_t>(n >> 24)};
        std::fwrite(length, 1, 4, recording_);
        std::fwrite(received.data(), 1, received.size(), recording_);
        // Flushed after each state, so that a process that ends abruptly leaves the earlier states
        // in the file.
        std::fflush(recording_);
    };
}

// Takes things down in order of dependence: `plug_.match` points into the engine and is cleared
// before the engine goes, and the recording is closed last, after the client that feeds it has
// stopped.
MatchClient::~MatchClient() {
    ME::MatchdayContext::instance().events.RemoveListener(this, &MatchClient::OnTacticsOpen);
    plug_.match = nullptr;
    plug_.Clear();
    manager_.StopClient();
    // The hook runs while the engine still exists, so its owner can let go of pointers into it.
    if (engine_ && options_.onEngineGoing) options_.onEngineGoing();
    engine_.reset();
    if (recording_) std::fclose(recording_);
}

std::optional<MatchClient::SignedInUser> MatchClient::SignIn(const std::string& baseAddress,
                                                             const std::string& caFile, const std::string& deviceId,
                                                             bool testAccount) {
    const json reply = PostJson(baseAddress + "SignInAnonymously", caFile, {{"deviceId", deviceId}, {"testAccount", testAccount}});
    // `success` must be true and `uid` a string. The tokens may be missing: an empty id token
    // makes the first token request go to the backend for a refresh.
    if (!reply.is_object() || !reply.value("success", false) || !reply.contains("uid") || !reply["uid"].is_string()) {
        Debug::LogError("MatchClient: the backend refused the sign-in");
        return std::nullopt;
    }
    SignedInUser user{reply["uid"].get<std::string>(), reply.value("idToken", ""), reply.value("refreshToken", "")};
    UseSignedInUser(baseAddress, caFile, user);
    return user;
}

void MatchClient::UseSignedInUser(const std::string& baseAddress, const std::string& caFile,
                                  const SignedInUser& user) {
    GVX::BackendConfig config;
    config.mainBaseAddress = baseAddress;
    config.datapackBaseAddress = baseAddress;
    config.caFile = caFile;
    GVX::BackendConfig::Set(config);
    userId_ = user.uid;
    const std::string uid = user.uid, refresh = user.refreshToken;
    // Held by shared pointer because the callback may be copied; all copies then share one token,
    // and it is handed out once.
    auto first = std::make_shared<std::optional<std::string>>(user.idToken);
    FirebaseControllerAuthentication::SignIn(
        {uid, "", "anonymous"}, [baseAddress, caFile, uid, refresh, first]() -> std::optional<std::string> {
            if (*first && !(*first)->empty()) {
                std::optional<std::string> token;
                // The swap leaves `*first` empty, so the second call goes past this branch and
                // asks for a refreshed token.
                token.swap(*first);
                return token;
            }
            const json answer = PostJson(baseAddress + "RefreshIdToken", caFile, {{"uid", uid}, {"refreshToken", refresh}});
            if (!answer.is_object() || !answer.contains("idToken") || !answer["idToken"].is_string()) return std::nullopt;
            return answer["idToken"].get<std::string>();
        });
    plug_.identity.userId = userId_;
    // The token is fetched at each call rather than stored here, so the plug does not hold on to
    // one that has since been replaced.
    plug_.identity.idToken = [] { return std::optional<std::string>(FirebaseControllerAuthentication::GetFirebaseToken()); };
}

// For a user the app has already signed in: the backend configuration and the authentication's
// sign-in are left as they are.
void MatchClient::UseAppSignIn(const std::string& uid) {
    userId_ = uid;
    plug_.identity.userId = uid;
    plug_.identity.idToken = [] { return std::optional<std::string>(FirebaseControllerAuthentication::GetFirebaseToken()); };
}

void MatchClient::SetOppTeamData(const GVX::TeamData& opponent) {
    // Told again at the end of the match, when the scene is long loaded.
    if (scene_ == "Match") return;
    // With the hook set the scene is not loaded here, so that its owner can choose the moment.
    if (options_.onOpponent) options_.onOpponent(opponent);
    else plug_.LoadMatchScene();
}

void MatchClient::Matchmake(GVX::GVXConstants::MatchType type, const std::string& clanTicketId) {
    plug_.StartGameLiftGame(type, clanTicketId);
}

void MatchClient::Join(const std::string& host, std::uint16_t port) {
    manager_.networkAddress = host;
    manager_.port = port;
    plug_.StartLANGame(false, false);
}

void MatchClient::Rejoin(const ConnectionInfoData& server) {
    manager_.connectionInfo = server;
    manager_.ConnectToServer(true);
    // Step watches this flag until the connection either stands or proves unreachable.
    rejoiningSaved_ = true;
    plug_.RejoiningSavedMatch();
}

void MatchClient::LoadMatchScene(ClientPlug& plug) {
    if (scene_ == "Match") return;
    // Set before the plug is told, so a repeated call made from within OnSceneLoaded returns at
    // once.
    scene_ = "Match";
    plug.OnSceneLoaded(scene_);
}

// Replaces any earlier match. The old parts go in reverse order of construction, because the
// engine was given a bare pointer to the controller, and the controller one into the record; the
// record must therefore be replaced last.
bool MatchClient::LoadMatchdayData(ClientPlug& plug, ME::EngineMatchRecord& record) {
    if (engine_ && options_.onEngineGoing) options_.onEngineGoing();
    plug.match = nullptr;
    engine_.reset();
    controller_.reset();
    record_ = std::move(record);
    // The user's side is the fixture's team of the user's id: away when the
    // away team is the user's, else home (a match against the computer, or
    // a fixture that names no users).
    const auto& info = record_->record->fixtureInfo;
    const std::string& uid = plug.identity.userId;
    // Away needs a non-empty user id that equals the away team's and not the home team's. User "b"
    // in a fixture of "a" against "b" is away; if both teams carry "b", the user is home.
    ME::MatchdayContext::instance().SetIsHomeTeam(!(info && info->away && !uid.empty() && info->away->uid == uid &&
                                                    !(info->home && info->home->uid == uid)));
    controller_ = std::make_unique<ME::SeController>(record_->record.get());
    ME::EngineHooks hooks;
    InstallNetEngineHooks(hooks);
    try {
        engine_ = std::make_unique<ME::cSoccerEngine>(record_->record->fixtureInfo->seed, controller_.get(),
                                                      ME::cSoccerEngine::OnlineClient{}, hooks);
    } catch (const std::exception& e) {
        Debug::LogError(std::string("MatchClient: the fixture builds no match: ") + e.what());
        // After a failed build neither engine nor controller remains and `plug.match` is still
        // null, so the client is left without a match.
        controller_.reset();
        return false;
    }
    engine_->match->statRecorder = &statRecorder_;
    plug.match = engine_->match.get();
    return true;
}

// Tries the answers in order: the hook takes over completely, then tactics from `tacticsForPause`
// are sent, and if that gives none, the cancel goes out when `answerPauses` is set. With none of
// these set nothing is sent.
void MatchClient::OnTacticsOpen(const ME::MatchdayEvent::TacticsOpen&) {
    if (!plug_.localPlayer) return;
    if (options_.onTacticsOpen) {
        options_.onTacticsOpen();
        return;
    }
    if (options_.tacticsForPause)
        if (const ME::Ref<ME::cTactics> tactics = options_.tacticsForPause()) {
            plug_.localPlayer->UserMsgTactics(tactics, std::nullopt);
            return;
        }
    // A headless user keeps the tactics as they are.
    if (options_.answerPauses) plug_.localPlayer->UserMsgTacticsCancel();
}

void MatchClient::Step(double now) {
    manager_.Update(now);
    // Stays true after a later disconnect, so the check below can tell a rejoin that never
    // connected from a connection that was lost afterwards.
    everConnected_ = everConnected_ || manager_.connected();
    if (rejoiningSaved_ && (everConnected_ || unreachable())) {
        rejoiningSaved_ = false;
        // The loss is reported only for a server with a game session id; without one the failed
        // attempt just ends.
        if (!everConnected_ && !manager_.connectionInfo.value_or(ConnectionInfoData{}).gameSessionId.empty())
            plug_.ConnectionLostForGood();
    }
    auto& md = ME::MatchdayContext::instance();
    if (engine_ && !started_ && md.multiplayerMatchReady()) {
        // The scene controller starts the match once the server says so.
        started_ = true;
        md.events.Emit(ME::MatchdayEvent::MatchStarted());
    }
    if (options_.voteSkips && connected())
        for (const auto& period : TZLSkip::Instance().periods)
            if (skipsVoted_.insert(period->ID).second) SendSkip(period->ID);
    ME::cMatch* m = match();
    if (!m) return;
    // The states go in before the pauses are looked at below, so the answers rest on what this
    // step brought.
    m->InjectServerStates(0.0f);
    if (options_.answerPauses && m->interactions && plug_.localPlayer) {
        if (const ME::InteractionPause* next = m->interactions->GetNextPause()) {
            // The same next pause may be returned on many steps; the set lets its ready message go
            // out once.
            if (answeredPauses_.insert(next->PauseID()).second)
                plug_.localPlayer->SendMatchPauseReady({next->PauseID(), m->serverNetworkTimestamp});
        }
    }
    // The local player is checked here because answerOwnPauses marks a pause as answered before
    // SendInput, which would drop the input without a player.
    if (options_.answerAfter && m->interactions && plug_.localPlayer) answerOwnPauses(*m, now);
}

// Answers the pending pauses of the user's own team, each after a delay of `answerAfter`, counted
// on the same clock as `now`.
void MatchClient::answerOwnPauses(ME::cMatch& match, double now) {
    const ME::TeamID own = ME::MatchdayContext::instance().isHomeTeam() ? ME::TeamID::HOME : ME::TeamID::AWAY;
    for (const auto& pause : match.interactions->pendingPauses) {
        if (!pause || pause->interacted || !pause->chain || pause->chain->team != own) continue;
        if (inputsSent_.count(pause->pauseID)) continue;
        // Reached once the server has told of it; answered a little later,
        // as a user would.
        const auto [reached, isNew] = awaitingInput_.emplace(pause->pauseID, now);
        (void)isNew;
        // The emplace above keeps the time of the first sighting. With a delay of 2, a pause first
        // seen at 10.0 is still waiting at 11.5 and is answered at 12.0.
        if (now - reached->second < *options_.answerAfter) continue;
        awaitingInput_.erase(reached);
        // The pause may stay in the pending list after the answer; this entry keeps it from being
        // timed and answered again.
        inputsSent_.insert(pause->pauseID);
        SendInput(AnswerTo(*pause));
    }
}

// Builds a shot for a planned shot or penalty and a pass for any other kind of kick. If the pause
// has neither an end nor a start position, the target keeps its default.
ME::Ref<ME::MatchInput> MatchClient::AnswerTo(const ME::InteractionPause& pause) {
    // Where the kick the engine planned was going, else where it starts.
    const ME::v3d* to = pause.endPosition ? pause.endPosition.get() : pause.position.get();
    ME::Ref<ME::MatchInput> answer;
    using Kick = ME::eInteractionType;
    if (pause.beforePauseInteractionType == Kick::Shot || pause.beforePauseInteractionType == Kick::Penalty) {
        auto shot = ME::makeRef<ME::MatchInputShoot>();
        if (to) shot->target = ME::v3d::SerialisableV3D(*to);
        answer = shot;
    } else {
        auto pass = ME::makeRef<ME::MatchInputPass>();
        if (to) {
            // A pass takes just these two coordinates, whereas a shot above takes the whole
            // vector.
            pass->target.vx = to->vx;
            pass->target.vy = to->vy;
        }
        answer = pass;
    }
    // The time and the pause id tie the answer to the pause it belongs to.
    answer->time = pause.stateTime;
    answer->SetPauseID(pause.pauseID);
    return answer;
}

void MatchClient::SendSkip(std::int32_t skipID) {
    const bool home = ME::MatchdayContext::instance().isHomeTeam();
    // The side travels as text, "True" for home and "False" for away, and not as a bool.
    TZLSkip::Instance().OnSkipInput(home ? "True" : "False", skipID, true);
}

void MatchClient::SendTactics(const ME::Ref<ME::cTactics>& tactics,
                              const std::optional<std::vector<std::int32_t>>& swapped) {
    if (plug_.localPlayer) plug_.localPlayer->UserMsgTactics(tactics, swapped);
}

void MatchClient::SendTacticsCancel() {
    if (plug_.localPlayer) plug_.localPlayer->UserMsgTacticsCancel();
}

void MatchClient::AskForTacticsPause() {
    if (plug_.localPlayer) plug_.localPlayer->UserMsgTacticsPause(userId_, false);
}

void MatchClient::SendInput(const ME::Ref<ME::MatchInput>& input) {
    if (plug_.localPlayer) plug_.localPlayer->SendInput(input);
}

// The caller supplies the network time here, whereas the automatic answer in Step takes it from
// the match.
void MatchClient::SendPauseReady(std::int32_t pauseID, float networkTime) {
    if (plug_.localPlayer) plug_.localPlayer->SendMatchPauseReady({pauseID, networkTime});
}

}  // namespace QuillonSpace
