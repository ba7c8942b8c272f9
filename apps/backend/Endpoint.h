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
    // The body's members that carry a JSON text (kJsonTextMembers), parsed
    // before the service's lock is taken, so that no large text is parsed
    // while every other request waits; a text that is not JSON is absent.
    std::map<std::string, nlohmann::json> jsonTexts;

    // The parsed JSON text of a body member, or none.
    const nlohmann::json* jsonText(const std::string& key) const {
        const auto found = jsonTexts.find(key);
        return found == jsonTexts.end() ? nullptr : &found->second;
    }
};

// The body members whose text is JSON: the profile save's and the game stage's.
inline constexpr const char* kJsonTextMembers[] = {"userprofile", "stageObject"};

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
void addAdEndpoints(EndpointTable& table);
void addPackEndpoints(EndpointTable& table);
void addShopEndpoints(EndpointTable& table);
void addFacilityEndpoints(EndpointTable& table);
void addClanEndpoints(EndpointTable& table);
void addMatchmakingEndpoints(EndpointTable& table);
void addMatchServerEndpoints(EndpointTable& table);
void addTestClockEndpoints(EndpointTable& table);

} // namespace backend
