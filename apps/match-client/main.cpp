// The headless match client: signs in to the backend (or reuses an identity
// it saved), finds an opponent through the backend's matchmaking, joins the
// match server it was given, answers the join sequence, applies the state
// stream in order and writes every state message it received, as it
// received it, to a file (each a 4-byte little-endian length and the bytes).
// Started again with the same identity and session files within the
// reconnection window, it rejoins the same match. Its result file names the
// opponent the server announced and the two users of the fixture it took.
#include "net/client/LargeNetworkTransmitter.h"
#include "net/hosting/HttpPost.h"
#include "net/transport/Transport.h"
#include "me/interaction/MatchInputShoot.h"
#include "net/wire/FixtureMessage.h"
#include "net/wire/MatchCalls.h"

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include <chrono>
#include <deque>
#include <map>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <limits>
#include <optional>
#include <sstream>
#include <thread>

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
};

json readJson(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return json::parse(text.str(), nullptr, false);
}

void writeJson(const std::filesystem::path& file, const json& value) {
    const auto temporary = file.string() + ".new";
    std::ofstream(temporary, std::ios::trunc) << value.dump(2);
    std::filesystem::rename(temporary, file);
}

json post(const Options& o, const std::string& endpoint, json body, const json& identity) {
    if (identity.is_object()) {
        body["uid"] = identity["uid"];
        body["token"] = identity["idToken"];
        body["platform"] = "Android";
        body["version"] = "1.0.0";
        body["authtype"] = "Firebase";
    }
    net::hosting::HttpRequest request;
    request.url = o.backend + endpoint;
    request.body = body.dump();
    request.caFile = o.caFile;
    request.timeoutMs = 40000;
    const auto reply = net::hosting::SendHttp(request);
    return json::parse(reply.body, nullptr, false);
}

int fail(const Options& o, const std::string& why, int code) {
    std::cerr << "match-client: " << why << std::endl;
    if (!o.result.empty()) writeJson(o.result, {{"end", "failed"}, {"reason", why}});
    return code;
}

// What a cheating client sends once the match runs; the server must take
// none of it.
void sendHostileCommands(Transport& transport) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    for (float bad : {nan, std::numeric_limits<float>::infinity()}) {
        auto shot = ME::makeRef<ME::MatchInputShoot>();
        shot->target.vx = bad;
        shot->power = bad;
        shot->time = bad;
        shot->SetPauseID(1);
        transport.Send(1, NetObject::Match, Calls::SendMatchInputShoot::id, Calls::SendMatchInputShoot::Encode(shot));
        transport.Send(1, NetObject::Match, Calls::SendMatchPauseReady::id,
                       Calls::SendMatchPauseReady::Encode(ME::MatchInteractions::MatchPauseReady(1, bad)));
    }
    auto tactics = ME::makeRef<ME::cTactics>();
    transport.Send(1, NetObject::Match, Calls::UserMsgTactics::id,
                   Calls::UserMsgTactics::Encode(tactics, std::vector<std::int32_t>{1, 2, 3}));
    transport.Send(1, NetObject::Match, Calls::UserMsgTacticsCancel::id, {});
}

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
    CLI11_PARSE(app, argc, argv);
    if (!o.backend.empty() && o.backend.back() != '/') o.backend += '/';

    // Identity: the one saved, or a new test account.
    json identity = std::filesystem::exists(o.identityFile) ? readJson(o.identityFile) : json();
    if (!identity.is_object()) {
        identity = post(o, "SignInAnonymously", {{"deviceId", "headless"}, {"testAccount", true}}, json());
        if (!identity.is_object() || !identity.value("success", false))
            return fail(o, "cannot sign in: " + identity.dump(), 3);
        writeJson(o.identityFile, identity);
    }
    // The match: the one saved, or a new search.
    json session = std::filesystem::exists(o.sessionFile) ? readJson(o.sessionFile) : json();
    const bool rejoining = session.is_object();
    if (!rejoining) {
        int tickets = 0;
        const auto deadline = Clock::now() + std::chrono::seconds(o.searchSeconds);
        json ticket;
        while (!session.is_object()) {
            if (Clock::now() > deadline) return fail(o, "no opponent found in time", 3);
            if (!ticket.is_object()) {
                if (++tickets > 4) return fail(o, "matchmaking failed: " + ticket.dump(), 3);
                ticket = post(o, "StartMatchmaking", {{"divid", 1}}, identity);
                if (!ticket.is_object() || !ticket.value("success", false))
                    return fail(o, "matchmaking refused: " + ticket.dump(), 3);
            } else {
                std::this_thread::sleep_for(std::chrono::milliseconds(200));
                ticket = post(o, "GetMatchmakingStatus", {{"ticketId", ticket["ticketId"]}}, identity);
            }
            const std::string status = ticket.is_object() ? ticket.value("status", "") : "";
            if (status == "COMPLETED") session = ticket["match"];
            else if (status == "FAILED" || status == "CANCELLED") {
                std::cerr << "match-client: ticket ended: " << ticket.value("reason", status) << std::endl;
                ticket = json();
            }
        }
        writeJson(o.sessionFile, session);
    }

    auto transport = Transport::Connect(session.value("ipAddress", "127.0.0.1"),
                                        static_cast<std::uint16_t>(session.value("port", 0)));
    if (!transport) return fail(o, "cannot reach the match server", 4);
    LargeNetworkTransmitter states(NetObject::StateTransmitter);
    std::ofstream out(o.out, std::ios::binary | std::ios::trunc);
    std::size_t received = 0;
    // Transfers run side by side and may complete out of turn; each state is
    // taken strictly in the order the server announced it (a transfer to
    // this client alone is filed under 0).
    std::deque<std::int32_t> announced;
    std::map<std::int32_t, std::deque<Bytes>> completed;
    states.OnDataCompletelyReceived.push_back([&](std::int32_t number, const Bytes& message) {
        completed[number].push_back(message);
        while (!announced.empty() && !completed[announced.front()].empty()) {
            const Bytes& next = completed[announced.front()].front();
            const std::uint32_t size = static_cast<std::uint32_t>(next.size());
            out.write(reinterpret_cast<const char*>(&size), sizeof size);
            out.write(reinterpret_cast<const char*>(next.data()), static_cast<std::streamsize>(next.size()));
            completed[announced.front()].pop_front();
            announced.pop_front();
            ++received;
        }
        out.flush();
    });
    // The join sequence: the opponent's team, then the match itself, which
    // is accepted once it reads as one the engine can play.
    LargeNetworkTransmitter fixtures(NetObject::FixtureTransmitter);
    std::string opponent;
    json fixture;
    bool tacticsTaken = false;
    fixtures.OnDataCompletelyReceived.push_back([&](std::int32_t, const Bytes& message) {
        try {
            const auto record = ReadFixtureMessage(message);
            if (!record) return;
            fixture = {record->record->fixtureInfo->home->uid, record->record->fixtureInfo->away->uid};
            transport->Send(1, NetObject::Match, Calls::FixtureAccepted::id, {});
        } catch (const std::exception& e) {
            std::cerr << "match-client: the fixture does not read: " << e.what() << std::endl;
        }
    });
    const std::string uid = identity["uid"], token = identity["idToken"];
    const auto started = Clock::now();
    auto lastKeepAlive = started;
    std::string end;
    bool connected = false;
    std::optional<Clock::time_point> hostileAt, pauseAt;
    while (end.empty()) {
        const double now = std::chrono::duration<double>(Clock::now() - started).count();
        for (const auto& event : transport->Service(5)) {
            if (event.kind == TransportEvent::Kind::Connected) {
                connected = true;
                transport->Send(event.connection, NetObject::Match, Calls::InitialPlayerData::id,
                                Calls::InitialPlayerData::Encode(uid, token, o.club, 0, GameType::Exhibition, false,
                                                                 uid, session.value("playerSessionId", ""), false,
                                                                 3.0f));
            } else if (event.kind == TransportEvent::Kind::Disconnected) {
                if (end.empty()) end = connected ? "disconnected" : "unreachable";
            } else if (event.object == NetObject::FixtureTransmitter) {
                fixtures.HandleFrame(event.message, event.payload, now);
            } else if (event.object == NetObject::StateTransmitter) {
                if (event.message == Calls::RpcPrepareToReceiveBytes::id) {
                    try {
                        announced.push_back(std::get<0>(Calls::RpcPrepareToReceiveBytes::Decode(event.payload)));
                    } catch (const std::exception&) {
                    }
                } else if (event.message == Calls::RpcPrepareToReceiveBytes_Target::id) {
                    announced.push_back(0);
                }
                states.HandleFrame(event.message, event.payload, now);
            } else {
                const auto call = static_cast<ServerCall>(event.message);
                if (call == ServerCall::FoundOpp) {
                    try {
                        const auto [team] = Calls::FoundOpp::Decode(event.payload);
                        if (team) opponent = team->uid;
                    } catch (const std::exception& e) {
                        std::cerr << "match-client: the opponent's team does not read: " << e.what() << std::endl;
                    }
                    transport->Send(event.connection, NetObject::Match, Calls::RequestFixtureInfo::id, {});
                }
                else if (call == ServerCall::StartMatch) {
                    transport->Send(event.connection, NetObject::Match, Calls::UserMsgSetupComplete::id, {});
                    if (o.hostile && !hostileAt) hostileAt = Clock::now() + std::chrono::seconds(2);
                    if (o.tacticsPause && !pauseAt) pauseAt = Clock::now() + std::chrono::seconds(3);
                }
                else if (call == ServerCall::TacticsPauseFlag && o.tacticsPause) {
                    auto tactics = ME::makeRef<ME::cTactics>();
                    tactics->lineUp = ME::makeRef<ME::cTactics::LineUp>();
                    for (int slot = 0; slot < ME::cTactics::NUM_SLOTS; ++slot) tactics->lineUp->push_back(slot);
                    std::swap((*tactics->lineUp)[4], (*tactics->lineUp)[11]);
                    transport->Send(event.connection, NetObject::Match, Calls::UserMsgTactics::id,
                                    Calls::UserMsgTactics::Encode(tactics, std::nullopt));
                } else if (call == ServerCall::TacticsResult) {
                    const auto [valid, reason] = Calls::TacticsResult::Decode(event.payload);
                    std::cerr << "match-client: tactics " << (valid ? "taken" : "refused: " + reason) << std::endl;
                    if (valid) tacticsTaken = true;
                } else if (call == ServerCall::MatchEnd) end = "MatchEnd";
                else if (call == ServerCall::EndMatchDueToReconnectTimeout) end = "EndMatchDueToReconnectTimeout";
                else if (call == ServerCall::DisallowJoin) end = "DisallowJoin";
                else if (call == ServerCall::MatchErrorReported) {
                    const auto [basic, details] = Calls::MatchErrorReported::Decode(event.payload);
                    std::cerr << "match-client: server error: " << basic << " " << details << std::endl;
                }
            }
        }
        if (pauseAt && Clock::now() >= *pauseAt) {
            pauseAt = Clock::time_point::max();
            transport->Send(1, NetObject::Match, Calls::UserMsgTacticsPause::id,
                            Calls::UserMsgTacticsPause::Encode(uid, false));
        }
        if (hostileAt && Clock::now() >= *hostileAt) {
            hostileAt = Clock::time_point::max();
            sendHostileCommands(*transport);
        }
        states.ExpireStale(now);
        fixtures.ExpireStale(now);
        if (connected && Clock::now() - lastKeepAlive > std::chrono::seconds(5)) {
            lastKeepAlive = Clock::now();
            transport->Send(1, NetObject::Match, Calls::UserMsgKeepAlive::id, {});
        }
        if (Clock::now() - started > std::chrono::minutes(30)) end = "timed out";
    }
    // Whatever else the server still sends after the end (the reconnect-timeout call) is taken too.
    const auto grace = Clock::now() + std::chrono::milliseconds(300);
    while (Clock::now() < grace)
        for (const auto& event : transport->Service(10))
            if (event.kind == TransportEvent::Kind::Message && event.object == NetObject::Match &&
                static_cast<ServerCall>(event.message) == ServerCall::EndMatchDueToReconnectTimeout)
                end = "EndMatchDueToReconnectTimeout";
    transport->Close(500);
    if (!o.result.empty())
        writeJson(o.result, {{"end", end},
                             {"states", received},
                             {"uid", uid},
                             {"rejoined", rejoining},
                             {"opponent", opponent},
                             {"fixture", fixture},
                             {"tacticsTaken", tacticsTaken}});
    std::cout << "match-client: " << end << " after " << received << " state messages" << std::endl;
    return end == "MatchEnd" || end == "EndMatchDueToReconnectTimeout" ? 0 : 5;
}
