/*
 * Runs the HTTPS server and takes each request from its path to its reply. The constructor
 * prepares the shared state, the endpoint table and the routes; bind() must then succeed before
 * serve() blocks in the listening loop. Worker threads enter handle(), which finds the endpoint,
 * reads and checks the body and proves the caller's identity without the lock. It then takes
 * state_.lock and runs the endpoint inside one store transaction, with the caller's record loaded
 * before and saved after it. Exceptions thrown on the way are turned into replies at the end of
 * handle().
 */
#include "BackendService.h"
#include "ImageEndpoint.h"

#include "CustomerRecord.h"
#include "SeasonEnd.h"
#include "DivisionTable.h"
#include "IdentityTokens.h"
#include "JsonText.h"
#include "MatchDecisions.h"
#include "MatchServerTokens.h"
#include "PostgresAccountStore.h"
#include "SeasonPassLadder.h"
#include "SqliteAccountStore.h"
#include "TestClock.h"

#include "app/account/UserDataSchema.h"

#include <httplib.h>

#include <iostream>
#include <optional>
#include <stdexcept>

namespace backend {
namespace {

// Bytes that are not valid UTF-8 are replaced while dumping. The default handler would throw, and
// some replies are written from catch blocks, where nothing in handle() would catch it.
void reply(httplib::Response& response, int status, const nlohmann::json& body) {
    response.status = status;
    response.set_content(body.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace), "application/json");
}

void fail(httplib::Response& response, int status, const std::string& message) {
    reply(response, status, {{"success", false}, {"error", message}});
}

constexpr std::size_t kLargestBody = 1024 * 1024;

// The first text of the body longer than a profile save may be, or nothing.
std::optional<std::string> overlongText(const nlohmann::json& value, const std::string& where) {
    // Searches depth first and counts bytes, not characters. The path is built on the way down,
    // with array positions as keys: an overlong second item of {"a": {"b": [..]}} is reported as
    // "a.b.1".
    if (value.is_string() && value.get_ref<const std::string&>().size() > GVX::UserDataSchema::MaxProfileBytes)
        return where;
    if (value.is_structured())
        for (const auto& [key, item] : value.items())
            if (auto found = overlongText(item, where.empty() ? key : where + "." + key)) return found;
    return std::nullopt;
}

// Carries the HTTP status with the message, so the access checks in handle() can stop at any depth
// and share one catch.
struct Unauthorised : std::runtime_error {
    Unauthorised(int statusCode, const std::string& message) : std::runtime_error(message), status(statusCode) {}
    int status;
};

// The prefix must match exactly, capital B and one space included. Any other header, or none,
// gives an empty token, which is then left to the token check.
std::string bearerToken(const httplib::Request& request) {
    const std::string header = request.get_header_value("Authorization");
    const std::string prefix = "Bearer ";
    if (header.compare(0, prefix.size(), prefix) != 0) return {};
    return header.substr(prefix.size());
}

// The decoded query as an object of texts (the first value of a repeated key).
nlohmann::json queryObject(const httplib::Request& request) {
    // Values stay texts: "?id=5" arrives as "5", not as the number 5.
    nlohmann::json object = nlohmann::json::object();
    for (const auto& [key, value] : request.params)
        if (!object.contains(key)) object[key] = value;
    return object;
}

// A season window the configuration does not name is made at the first
// start and kept: every later start serves the same dates.
void keepSeasonWindow(AccountStore& store, BackendConfig& config) {
    // The dates are read back after being offered to the store, so the configuration follows what
    // the store holds. A missing fact or member leaves the dates just made, and so does an
    // unreadable text.
    const nlohmann::json made = {{"finish", config.seasonFinishTime}, {"end", config.seasonEndTime}};
    store.keepFact("season-window", made.dump());
    const auto kept = nlohmann::json::parse(store.fact("season-window").value_or("{}"), nullptr, false);
    if (!kept.is_object()) return;
    config.seasonFinishTime = kept.value("finish", config.seasonFinishTime);
    config.seasonEndTime = kept.value("end", config.seasonEndTime);
}

} // namespace

BackendService::BackendService(BackendConfig config) {
    // Must be read before completeDefaults fills the zeros, or each configuration would look as if
    // it named its season. One time given is enough to leave the stored window aside.
    const bool seasonConfigured = config.seasonFinishTime != 0 || config.seasonEndTime != 0;
    config.completeDefaults(nowMilliseconds());
    state_.config = std::move(config);
    // A reference into the shared state, so later changes such as the kept season window reach the
    // endpoints.
    auto& cfg = state_.config;
    // The folder has to exist before the SQLite file, the keys and the chat server's data are
    // opened in it.
    std::filesystem::create_directories(cfg.dataFolder);
    if (cfg.postgres.empty()) state_.store = std::make_unique<SqliteAccountStore>(cfg.dataFolder / "backend.sqlite");
    else state_.store = std::make_unique<PostgresAccountStore>(cfg.postgres);
    if (!seasonConfigured) keepSeasonWindow(*state_.store, cfg);
    state_.identityKey = RsaKeyPair::loadOrCreate(cfg.dataFolder / "keys", "identity");
    loadSeasonPassLadder(cfg.seasonPassTable.empty()
                             ? std::filesystem::path(MATCHDAY_DATA_FOLDER) / "addressables" / "BattlePassJson.json"
                             : cfg.seasonPassTable);
    loadDivisionTable(std::filesystem::path(MATCHDAY_DATA_FOLDER) / "DivisionData.json");
    if (!cfg.matchServerPublicKey.empty()) state_.matchServerPublicKey = readTextFile(cfg.matchServerPublicKey);
    if (!cfg.storePublicKey.empty()) state_.storePublicKey = readTextFile(cfg.storePublicKey);
    if (!cfg.recordRequests.empty()) recorder_ = std::make_unique<RequestRecorder>(cfg.recordRequests);
    if (cfg.chatPort > 0) {
        state_.chat = std::make_unique<ClanChat>(cfg.dataFolder, cfg.host, cfg.chatPort, cfg.chatCredentialSeconds,
                                                 nowMilliseconds() / 1000);
        // The game finds the chat server through the remote configuration.
        if (!state_.config.remoteConfig.contains("ChatServerAddress"))
            state_.config.remoteConfig["ChatServerAddress"] = state_.chat->address();
    }

    addAccountEndpoints(endpoints_);
    addCatalogueEndpoints(endpoints_);
    addObjectiveEndpoints(endpoints_);
    addMarketEndpoints(endpoints_);
    addPackEndpoints(endpoints_);
    addShopEndpoints(endpoints_);
    addFacilityEndpoints(endpoints_);
    addClanEndpoints(endpoints_);
    addMatchmakingEndpoints(endpoints_);
    addMatchServerEndpoints(endpoints_);
    addMatchDecisionEndpoints(endpoints_);
    addTestClockEndpoints(endpoints_);

    // Tested before the server is made so that a missing file gets a message saying how to create
    // it; is_valid() below catches files that exist but cannot be used.
    if (!std::filesystem::exists(cfg.certificate) || !std::filesystem::exists(cfg.privateKey))
        throw std::runtime_error("no TLS certificate at " + cfg.certificate.string() + " (make one with "
                                 "apps/backend/make-dev-certs.sh, or ./dev backend)");
    server_ = std::make_unique<httplib::SSLServer>(cfg.certificate.c_str(), cfg.privateKey.c_str());
    if (!server_->is_valid()) throw std::runtime_error("cannot use the TLS certificate " + cfg.certificate.string());
    const int threads = cfg.threads;
    // httplib calls this factory when it starts listening and owns the pool it returns. The count
    // is captured by value, so the lambda needs nothing of the constructor's scope.
    server_->new_task_queue = [threads] { return new httplib::ThreadPool(static_cast<std::size_t>(threads)); };
    server_->set_tcp_nodelay(true);
    server_->set_keep_alive_max_count(1000);
    // A request's work is bounded: its body (413 above this), each text in
    // it (below) and every stored record (`UserDataSchema`).
    server_->set_payload_max_length(kLargestBody);
    auto route = [this](const httplib::Request& request, httplib::Response& response) { handle(request, response); };
    // httplib tries the patterns of a method in the order they were added, so images must come
    // before the catch-all GET. They go straight to serveImage and pass neither the recorder nor
    // the lock in handle().
    server_->Get(R"(/images/.*)", serveImage);
    server_->Post(R"(/.*)", route);
    server_->Get(R"(/.*)", route);
    // No endpoint takes PUT or DELETE; they are routed so that handle() answers them with its own
    // JSON 404 or 405.
    server_->Put(R"(/.*)", route);
    server_->Delete(R"(/.*)", route);
}

// Defined here because the header only declares SSLServer, and unique_ptr needs the complete type
// to delete it.
BackendService::~BackendService() = default;

int BackendService::bind() {
    const auto& cfg = state_.config;
    // Port 0 lets the system choose. The number is returned, not written to the configuration, so
    // config().port stays 0.
    if (cfg.port == 0) {
        const int port = server_->bind_to_any_port(cfg.host);
        if (port <= 0) throw std::runtime_error("cannot listen on " + cfg.host);
        return port;
    }
    if (!server_->bind_to_port(cfg.host, cfg.port))
        throw std::runtime_error("cannot listen on " + cfg.host + ":" + std::to_string(cfg.port));
    return cfg.port;
}

void BackendService::serve() { server_->listen_after_bind(); }

void BackendService::stop() { server_->stop(); }

void BackendService::handle(const httplib::Request& request, httplib::Response& response) {
    // Comes before every check, so refused and malformed requests are recorded too. Several
    // workers can be here at once, as the lock is not yet held.
    if (recorder_) recorder_->record(request);
    // "/Name" becomes "Name", and a bare "/" becomes an empty name.
    const std::string name = request.path.size() > 1 ? request.path.substr(1) : std::string();
    const auto found = endpoints_.find(name);
    if (found == endpoints_.end()) return fail(response, 404, "unknown endpoint \"" + name + "\"");
    const Endpoint& endpoint = found->second;
    if (request.method != (endpoint.get ? "GET" : "POST"))
        return fail(response, 405, name + " takes " + (endpoint.get ? "GET" : "POST"));

    // Two clocks are kept apart: identity and match server tokens are checked against the real
    // time in `now`, while endpoints see call.nowMs, shifted by the test clock. Moving the test
    // clock therefore does not expire a token.
    const std::int64_t now = nowMilliseconds();
    CallContext call(state_);
    call.nowMs = now + testClockOffsetMs();
    if (endpoint.get) {
        call.body = queryObject(request);
    } else {
        auto body = parseJsonText(request.body);
        if (!body) return fail(response, 400, "malformed JSON in the request body");
        call.body = std::move(*body);
        if (!call.body.is_object()) return fail(response, 400, "the request body is not a JSON object");
    }
    if (const auto where = overlongText(call.body, ""))
        return fail(response, 400, "\"" + *where + "\" is longer than " +
                                       std::to_string(GVX::UserDataSchema::MaxProfileBytes) + " bytes");

    try {
        switch (endpoint.access) {
        case Access::Public:
            break;
        case Access::User:
        case Access::TestUser: {
            std::string token;
            // A GET brings its token in the header and takes its user from it. A POST names the
            // user in the body, and the token has to confirm that name.
            if (endpoint.get) {
                token = bearerToken(request);
            } else {
                if (!call.body.contains("uid") || !call.body["uid"].is_string())
                    throw Unauthorised(401, "no \"uid\" in the request");
                call.uid = call.body["uid"].get<std::string>();
                if (call.body.contains("token") && call.body["token"].is_string())
                    token = call.body["token"].get<std::string>();
            }
            std::string why;
            const auto subject = identitySubject(state_.identityKey.publicPem, token, now / 1000, why);
            if (!subject) throw Unauthorised(401, "identity token refused: " + why);
            if (endpoint.get) {
                // On a GET "uid" is optional, but when it is given it must be the token's own
                // subject.
                if (call.body.contains("uid") && call.body["uid"] != *subject)
                    throw Unauthorised(401, "identity token refused: it names another user");
                call.uid = *subject;
            } else if (*subject != call.uid) {
                throw Unauthorised(401, "identity token refused: it names another user");
            }
            break;
        }
        case Access::MatchServer: {
            // 403 says that this backend takes no server-role calls at all; 401 below says that
            // this one token was refused.
            if (state_.matchServerPublicKey.empty())
                throw Unauthorised(403, "server-role calls are not configured (no match server key)");
            std::string why;
            auto claims = matchServerClaims(state_.matchServerPublicKey, bearerToken(request), now / 1000, why);
            if (!claims) throw Unauthorised(401, "match server token refused: " + why);
            call.claims = std::move(*claims);
            break;
        }
        }
    } catch (const Unauthorised& e) {
        return fail(response, e.status, e.what());
    }

    // Some members hold JSON written as text. They are parsed here, before the lock, to keep the
    // locked part short. A text that does not parse gets no entry in jsonTexts, and the body keeps
    // the original text either way.
    for (const char* key : kJsonTextMembers)
        if (const auto it = call.body.find(key); it != call.body.end() && it->is_string())
            if (auto parsed = parseJsonText(it->get_ref<const std::string&>())) call.jsonTexts[key] = std::move(*parsed);

    // From here to the reply requests run one at a time. moveSeasonWindow is given the shared
    // configuration, so it has to stay below this line.
    std::lock_guard<std::mutex> guard(state_.lock);
    // The season's dates are the backend's: past the end, the next season's.
    moveSeasonWindow(state_.config, call.nowMs);
    try {
        // The record is read inside the request's transaction, so a store
        // shared by several services holds it until the change is kept.
        nlohmann::json answer;
        // The lambda only notes a refusal and returns; the error reply is written once the
        // transaction is over.
        int refusedStatus = 0;
        state_.store->inTransaction([&] {
            if (endpoint.access == Access::User || endpoint.access == Access::TestUser) {
                const auto account = endpoint.changesRecord ? state_.store->accountForUpdate(call.uid)
                                                            : state_.store->account(call.uid);
                if (!account) {
                    refusedStatus = 401;
                    return;
                }
                if (endpoint.access == Access::TestUser && !account->testAccount) {
                    refusedStatus = 403;
                    return;
                }
                call.testAccount = account->testAccount;
                call.record = nlohmann::json::parse(account->customerRecord);
                // What a record needs on load (an old division id, the
                // season's end) is kept even by a request that changes
                // nothing else: read again under the account's lock first.
                if (mendOnLoad(call.record, state_.config, call.nowMs, call.uid) && !endpoint.changesRecord) {
                    if (auto locked = state_.loadRecordForUpdate(call.uid)) {
                        call.record = std::move(*locked);
                        mendOnLoad(call.record, state_.config, call.nowMs, call.uid);
                        state_.saveRecord(call.uid, call.record);
                    }
                }
            }
            answer = endpoint.handle(call);
            // A dropped account must not be written back, and a call without a user has no record
            // to save. If the endpoint throws, this save is not reached.
            if (endpoint.changesRecord && !call.dropAccount && !call.uid.empty())
                state_.saveRecord(call.uid, call.record);
        });
        if (refusedStatus == 401) return fail(response, 401, "no account for this user");
        if (refusedStatus == 403) return fail(response, 403, name + " answers only for test accounts");
        // Only filled in when absent, so an endpoint can set its own "success" or "timerData".
        if (!answer.contains("success")) answer["success"] = true;
        if (!answer.contains("timerData")) answer["timerData"] = timerData(state_, call.nowMs);
        reply(response, 200, answer);
    } catch (const Refusal& e) {
        // A refusal is a normal answer of the game's rules, hence status 200 with success false.
        // Members of e.extra are laid over the two given here.
        nlohmann::json answer = {{"success", false}, {"error", e.what()}};
        answer.update(e.extra);
        reply(response, 200, answer);
    } catch (const BadRequest& e) {
        fail(response, 400, e.what());
    } catch (const nlohmann::json::exception& e) {
        // This catch must stand before the std::exception one, its base class, or a member of the
        // wrong type in a request would be answered with 500.
        fail(response, 400, std::string("request not understood: ") + e.what());
    } catch (const std::exception& e) {
        // The cause goes to the log only; the client learns no details.
        std::cerr << "matchday-backend: " << name << " failed: " << e.what() << std::endl;
        fail(response, 500, "internal error");
    }
}

} // namespace backend
