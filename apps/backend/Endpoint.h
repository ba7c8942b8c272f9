#pragma once
// One backend endpoint: who may call it, whether it changes the caller's
// customer record, and the handler that turns a checked request into its
// reply. The endpoint families (account, objectives, market, packs,
// facilities, clans, matchmaking, match server) each add theirs to the table
// the service routes by path.
#include "BackendState.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <map>
#include <stdexcept>
#include <string>

namespace backend {

enum class Access {
    Public,      // no identity (the sign-in itself)
    User,        // a valid identity token whose subject is the body's "uid"
    TestUser,    // as User, and the account is a test account
    MatchServer, // an "Authorization: Bearer" token signed by the match server's key
};

struct CallContext {
    explicit CallContext(BackendState& s) : state(s) {}
    BackendState& state;
    nlohmann::json body;       // the POST body, or the decoded query of a GET (texts)
    std::string uid;           // the caller (User, TestUser)
    bool testAccount = false;
    nlohmann::json record;     // the caller's customer record; kept when the handler returns
    nlohmann::json claims;     // the match server's token claims (MatchServer)
    std::int64_t nowMs = 0;
    bool dropAccount = false;  // the handler deleted the account: nothing is kept
};

// A request refused on its merits (a right missing, a balance short): the
// reply is "success": false with the message in "error", the members of
// `extra` (for example the balances) beside it, and nothing is kept.
struct Refusal : std::runtime_error {
    Refusal(const std::string& message, nlohmann::json extraMembers = nlohmann::json::object())
        : std::runtime_error(message), extra(std::move(extraMembers)) {}
    nlohmann::json extra;
};

// A request whose body lacks a member or holds one of the wrong kind: HTTP 400.
struct BadRequest : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct Endpoint {
    bool get = false;           // GET with a query; otherwise POST with a JSON body
    Access access = Access::User;
    bool changesRecord = false; // the caller's record is saved after the handler
    std::function<nlohmann::json(CallContext&)> handle;
};

using EndpointTable = std::map<std::string, Endpoint>;

void addAccountEndpoints(EndpointTable& table);
void addCatalogueEndpoints(EndpointTable& table);
void addObjectiveEndpoints(EndpointTable& table);
void addMarketEndpoints(EndpointTable& table);
void addPackEndpoints(EndpointTable& table);
void addFacilityEndpoints(EndpointTable& table);
void addClanEndpoints(EndpointTable& table);
void addMatchmakingEndpoints(EndpointTable& table);
void addMatchServerEndpoints(EndpointTable& table);
void addTestClockEndpoints(EndpointTable& table);

} // namespace backend
