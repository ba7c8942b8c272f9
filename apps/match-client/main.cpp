// The headless match client: signs in to the backend (or goes on as the user
// it saved), finds an opponent through the backend's matchmaking, joins the
// match server it was given and plays the match through the online client
// (MatchClient): the join sequence, the state stream in order, the pauses
// answered. It writes every state message it applied, as it received it, to
// a file (each a 4-byte little-endian length and the bytes). Started again
// with the same identity and session files within the reconnection window,
// it rejoins the same match and adds to the same file. Its result file names
// how the match ended, the opponent the server announced, the two users of
// the fixture it took, the side it played and the rewards the server's
// end-of-match message brought (null when none came); for a match it lost
// before the end came (its server gone), how the backend decided it and the
// rewards of a result that counted. With --friendly it searches
// for an accepted clan friendly instead of a division match.
#include "app/json/JsonFields.h"
#include "me/interaction/MatchInputShoot.h"
#include "match/day/MatchdayContext.h"
#include "net/client/GameLiftClient.h"
#include "net/client/MatchClient.h"
#include "net/client/VexoPlayer.h"
#include "net/hosting/HttpPost.h"

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <limits>
#include <optional>
#include <sstream>
#include <thread>

#include <fcntl.h>
#include <unistd.h>

using nlohmann::json;
using namespace QuillonSpace;
using Clock = std::chrono::steady_clock;

namespace {

struct Options {
    std::string backend, caFile, identityFile, sessionFile, out, result;
    std::string club = "Headless FC";
    int searchSeconds = 60;
    bool hostile = false;
    bool tacticsPause = false;
    // The user's answer to each interaction pause of its side, this long
    // after reaching it; off: the pause waits out its window.
    double answerAfter = 0.5;
    bool noAnswers = false;
    bool voteSkips = false;
    // A clan friendly: the accepted friendly's ticket id, the clan, the wager tier.
    std::string friendly;
    int clan = -1;
    int wagerTier = 0;
};

json readJson(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return json::parse(text.str(), nullptr, false);
}

// Written whole or not at all; readable by its owner alone, since an
// identity file holds the user's tokens.
void writeJson(const std::filesystem::path& file, const json& value) {
    const auto temporary = file.string() + ".new";
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (fd < 0) return;
    const std::string text = value.dump(2);
    const bool written = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    ::close(fd);
    if (written) std::filesystem::rename(temporary, file);
}

int fail(const Options& o, const std::string& why, int code) {
    std::cerr << "match-client: " << why << std::endl;
    if (!o.result.empty()) writeJson(o.result, {{"end", "failed"}, {"reason", why}});
    return code;
}

// The remote match length, as the signed-in user's app reads it; "3.0" when
// the backend does not say.
std::string remoteMatchTime(const Options& o, const MatchClient::SignedInUser& user) {
    net::hosting::HttpRequest request;
    request.url = o.backend + "GetRemoteConfig";
    request.body = json{{"uid", user.uid}, {"token", user.idToken}, {"platform", "Android"},
                        {"version", "1.0.0"}, {"authtype", "Firebase"}}
                       .dump();
    request.caFile = o.caFile;
    request.timeoutMs = 10000;
    const json reply = json::parse(net::hosting::SendHttp(request).body, nullptr, false);
    const json* values = reply.is_object() && reply.contains("values") ? &reply["values"] : nullptr;
    if (values && values->is_object() && values->contains("MatchTime") && (*values)["MatchTime"].is_string())
        return (*values)["MatchTime"].get<std::string>();
    return "3.0";
}

// What a cheating client sends once the match runs; the server must take
// none of it: non-finite inputs and readiness under a pause that is not its
// own, tactics outside a pause with substitutions of its choosing.
void sendHostileCommands(VexoPlayer& player) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    for (float bad : {nan, std::numeric_limits<float>::infinity()}) {
        auto shot = ME::makeRef<ME::MatchInputShoot>();
        shot->target.vx = bad;
        shot->power = bad;
        shot->time = bad;
        shot->SetPauseID(1);
        player.SendInput(shot);
        player.SendMatchPauseReady(ME::MatchInteractions::MatchPauseReady(1, bad));
    }
    player.UserMsgTactics(ME::makeRef<ME::cTactics>(), std::vector<std::int32_t>{1, 2, 3});
    player.UserMsgTacticsCancel();
}

// The tactics of --tactics-pause: the first substitute on for the fifth player.
ME::Ref<ME::cTactics> substitution() {
    auto tactics = ME::makeRef<ME::cTactics>();
    tactics->lineUp = ME::makeRef<ME::cTactics::LineUp>();
    for (int slot = 0; slot < ME::cTactics::NUM_SLOTS; ++slot) tactics->lineUp->push_back(slot);
    std::swap((*tactics->lineUp)[4], (*tactics->lineUp)[11]);
    return tactics;
}

// Whether the server took the tactics sent.
struct TacticsWatch {
    bool taken = false;
    void OnResult(const ME::MatchdayEvent::TacticsResult& result) {
        std::cerr << "match-client: tactics " << (result.isValid() ? "taken" : "refused: " + result.message())
                  << std::endl;
        taken = taken || result.isValid();
    }
};

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"match-client: a headless player of one online match"};
    Options o;
    app.add_option("--backend", o.backend, "the backend's base address (https://localhost:PORT/)")->required();
    app.add_option("--ca", o.caFile, "the only CA to trust for the backend");
    app.add_option("--identity", o.identityFile, "file of the signed-in identity (made when missing)")->required();
    app.add_option("--session", o.sessionFile, "file of the match found (made when missing)")->required();
    app.add_option("--out", o.out, "file the received state messages go to")->required();
    app.add_option("--result", o.result, "file the outcome goes to (JSON)");
    app.add_option("--club", o.club, "the club name to join with");
    app.add_option("--search-seconds", o.searchSeconds, "give up matchmaking after this")->check(CLI::Range(1, 3600));
    app.add_flag("--hostile", o.hostile,
                 "once the match runs, also send what a cheating client would (non-finite inputs, another "
                 "player's pause key, tactics outside a pause); a test of the server");
    app.add_flag("--tactics-pause", o.tacticsPause,
                 "once the match runs, ask for a tactics pause and bring the first substitute on for the fifth "
                 "player");
    app.add_option("--answer-after", o.answerAfter, "seconds after reaching a pause of its side it answers it")
        ->check(CLI::Range(0.0, 5.0));
    app.add_flag("--no-answers", o.noAnswers, "answer no interaction pause: each waits out its window");
    app.add_flag("--vote-skips", o.voteSkips, "vote to skip every skippable stretch the server announces");
    app.add_option("--friendly", o.friendly, "play the accepted clan friendly of this ticket id");
    app.add_option("--clan", o.clan, "the user's clan (with --friendly)");
    app.add_option("--wager-tier", o.wagerTier, "the friendly's wager tier (with --friendly)")->check(CLI::Range(0, 3));
    CLI11_PARSE(app, argc, argv);
    if (!o.friendly.empty() && o.clan < 0) {
        std::cerr << "match-client: --friendly needs --clan" << std::endl;
        return 2;
    }
    if (!o.backend.empty() && o.backend.back() != '/') o.backend += '/';

    // The match: the one saved (a rejoin), or a new search.
    const json session = std::filesystem::exists(o.sessionFile) ? readJson(o.sessionFile) : json();
    const bool rejoining = session.is_object();

    MatchClient::Options options;
    options.recordPath = o.out;
    // A rejoining client receives every state again from the first, so its
    // recording starts anew too.
    options.appendRecord = false;
    options.clubName = o.club;
    if (!o.noAnswers) options.answerAfter = o.answerAfter;
    options.voteSkips = o.voteSkips;
    bool tacticsAnswered = false;
    if (o.tacticsPause)
        options.tacticsForPause = [&tacticsAnswered]() -> ME::Ref<ME::cTactics> {
            if (tacticsAnswered) return nullptr;  // one substitution; a later pause is cancelled
            tacticsAnswered = true;
            return substitution();
        };
    MatchClient client(options);

    // Identity: the one saved, or a new test account.
    const json saved = std::filesystem::exists(o.identityFile) ? readJson(o.identityFile) : json();
    MatchClient::SignedInUser user;
    if (saved.is_object() && saved.contains("uid") && saved["uid"].is_string()) {
        user = {saved["uid"].get<std::string>(), saved.value("idToken", ""), saved.value("refreshToken", "")};
        client.UseSignedInUser(o.backend, o.caFile, user);
    } else {
        const auto signedIn = client.SignIn(o.backend, o.caFile, "headless", true);
        if (!signedIn) return fail(o, "cannot sign in", 3);
        user = *signedIn;
        writeJson(o.identityFile, {{"uid", user.uid}, {"idToken", user.idToken}, {"refreshToken", user.refreshToken}});
    }
    client.plug().identity.matchTimeSetting = remoteMatchTime(o, user);

    const auto started = Clock::now();
    const auto seconds = [&] { return std::chrono::duration<double>(Clock::now() - started).count(); };
    if (rejoining) {
        client.Rejoin({session.value("ipAddress", "127.0.0.1"), std::to_string(session.value("port", 0)),
                       session.value("playerSessionId", ""), session.value("gameSessionId", "")});
    } else {
        if (o.friendly.empty()) {
            client.Matchmake();
        } else {
            // What the clan hub would know of the accepted friendly.
            GameLiftClient::friendlyMatch = [o] { return GameLiftClient::FriendlyMatch{o.friendly, o.clan, o.wagerTier}; };
            client.Matchmake(GVX::GVXConstants::MatchType::Friendly, o.friendly);
        }
        const auto deadline = started + std::chrono::seconds(o.searchSeconds);
        while (!client.connectionInfo() && !client.ended()) {
            if (Clock::now() > deadline) {
                // The cancel goes, and is acknowledged, before the client exits.
                const bool acknowledged = GameLiftClient::CancelAndWait(std::chrono::seconds(5));
                std::cout << "match-client: the search is cancelled"
                          << (acknowledged ? " (acknowledged)" : " (not acknowledged)") << std::endl;
                return fail(o, "no opponent found in time", 3);
            }
            client.Step(seconds());
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        if (!client.connectionInfo())
            return fail(o, "matchmaking failed: " + client.plug().failure.value_or("no reason given"), 3);
        const ConnectionInfoData& found = *client.connectionInfo();
        writeJson(o.sessionFile, {{"ipAddress", found.ipAdress},
                                  {"port", std::stoi(found.port)},
                                  {"playerSessionId", found.playerSessionId},
                                  {"gameSessionId", found.gameSessionId}});
    }

    TacticsWatch tactics;
    auto& md = ME::MatchdayContext::instance();
    md.events.AddListener(&tactics, &TacticsWatch::OnResult);
    std::optional<Clock::time_point> hostileAt, pauseAt;
    std::optional<bool> playedHome;  // the side the client played, once the match ran
    while (!client.ended()) {
        client.Step(seconds());
        if (md.multiplayerMatchReady()) {
            if (!playedHome) playedHome = md.isHomeTeam();
            if (o.hostile && !hostileAt) hostileAt = Clock::now() + std::chrono::seconds(2);
            if (o.tacticsPause && !pauseAt) pauseAt = Clock::now() + std::chrono::seconds(3);
        }
        if (VexoPlayer* player = client.plug().localPlayer) {
            if (pauseAt && Clock::now() >= *pauseAt) {
                pauseAt = Clock::time_point::max();
                player->UserMsgTacticsPause(client.userId(), false);
            }
            if (hostileAt && Clock::now() >= *hostileAt) {
                hostileAt = Clock::time_point::max();
                sendHostileCommands(*player);
            }
        }
        if (Clock::now() - started > std::chrono::minutes(30)) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    md.events.RemoveListener(&tactics, &TacticsWatch::OnResult);

    std::string end = "timed out";
    if (client.plug().failure == std::optional<std::string>("Reconnection timeout"))
        end = "EndMatchDueToReconnectTimeout";
    else if (client.plug().matchEnded)
        end = "MatchEnd";
    else if (client.plug().failure)
        end = "failed: " + *client.plug().failure;
    else if (client.lost())
        end = "disconnected";
    else if (client.unreachable())
        end = "unreachable";
    json fixture;
    if (const ME::EngineMatchRecord* record = client.fixture())
        fixture = {record->record->fixtureInfo->home->uid, record->record->fixtureInfo->away->uid};
    // How the backend decided a match the client lost before its end came.
    json decision;
    if (const auto& decided = client.plug().decision) {
        using Outcome = MatchDecision::Outcome;
        decision = {{"outcome", decided->outcome == Outcome::Played   ? "played"
                                : decided->outcome == Outcome::Failed ? "failed"
                                                                      : "undecided"},
                    {"reason", decided->reason}};
    }
    const auto& opponent = client.plug().opponentTeamData;
    const auto& rewards = client.plug().lastResult;
    if (!o.result.empty())
        writeJson(o.result, {{"end", end},
                             {"states", client.statesApplied()},
                             {"uid", client.userId()},
                             {"rejoined", rejoining},
                             {"opponent", opponent ? opponent->uid : ""},
                             {"home", playedHome ? json(*playedHome) : json()},
                             {"fixture", fixture},
                             {"tacticsTaken", tactics.taken},
                             {"decision", decision},
                             {"rewards", rewards ? json::parse(GVX::Json::Write(*rewards).dump()) : json()}});
    std::cout << "match-client: " << end << " after " << client.statesApplied() << " state messages" << std::endl;
    return end == "MatchEnd" || end == "EndMatchDueToReconnectTimeout" ? 0 : 5;
}
