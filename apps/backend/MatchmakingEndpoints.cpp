// The matchmaking family: a user's ticket is made, polled, cancelled and
// accepted only by that user (every call carries the identity token, the
// status poll too). With a fleet configured, a new ticket is paired with the
// oldest searching ticket of another user that asked for the same kind of
// match: the fleet is asked for a match server for the two users, and both
// tickets complete with the server's address, its port and each user's own
// player session (a user never sees the other's). A fleet that cannot give
// a server fails both tickets with the reason, so the clients search again
// or tell their users.
//
// A ticket that has searched for "computerOpponentAfterSeconds" without an
// opponent is matched against the computer when its user next polls it: the
// fleet is asked for a server for that user alone, which plays the user
// against the computer. Only the matchmaker decides this, and only for the
// polling user's own ticket; nothing a client sends asks for it. A backend
// configured with "computerOpponents" does the same at once for every new
// ticket.
//
// A clan friendly's ticket ("matchType" 1 with the friendly's id as
// "creatorUID" and the clan as "clanId") is taken only from one of the two
// players of an accepted friendly of the caller's own clan, is paired only
// with the other player's ticket for the same friendly, and never falls
// back to the computer. The friendly notes the game session it is played
// on, whose result settles its wager.
//
// Replies carry the ticket in the flat form ("ticketId", "status") and,
// under "data", in the ticket-list form the game client reads.
#include "Endpoint.h"
#include "FriendlyMatches.h"
#include "RequestFields.h"

#include <httplib.h>

#include <vector>

namespace backend {
namespace {

using nlohmann::json;

constexpr std::int64_t kTicketLifetimeMs = 10LL * 60 * 1000;
// A searching ticket whose user has not polled it for this long is given up
// (its client went away without a cancel): nobody is paired with it.
constexpr std::int64_t kAbandonedTicketMs = 10LL * 1000;

// Forgets tickets older than their lifetime, and times out searching ones
// their users stopped polling.
void expireTickets(CallContext& call) {
    auto& tickets = call.state.tickets;
    for (auto it = tickets.begin(); it != tickets.end();) {
        MatchmakingTicket& ticket = it->second;
        const std::int64_t polled = ticket.polledMs ? ticket.polledMs : ticket.createdMs;
        if (ticket.status == "SEARCHING" && call.nowMs - polled > kAbandonedTicketMs) ticket.status = "TIMED_OUT";
        it = call.nowMs - ticket.createdMs > kTicketLifetimeMs ? tickets.erase(it) : std::next(it);
    }
}

// The ticket id, under either spelling clients send.
std::string ticketIdOf(const json& body) {
    return body.contains("ticketid") && !body.contains("ticketId") ? textField(body, "ticketid")
                                                                    : textField(body, "ticketId");
}

MatchmakingTicket& ownTicket(CallContext& call) {
    const auto found = call.state.tickets.find(ticketIdOf(call.body));
    // Another user's ticket is answered like a missing one.
    if (found == call.state.tickets.end() || found->second.uid != call.uid) throw Refusal("no such matchmaking ticket");
    return found->second;
}

std::string noticeOf(const std::string& status) {
    if (status == "SEARCHING") return "MatchmakingSearching";
    if (status == "REQUIRES_ACCEPTANCE") return "PotentialMatchCreated";
    if (status == "COMPLETED") return "MatchmakingSucceeded";
    if (status == "CANCELLED") return "MatchmakingCancelled";
    if (status == "FAILED") return "MatchmakingFailed";
    if (status == "TIMED_OUT") return "MatchmakingTimedOut";
    return status;
}

json ticketReply(const std::string& id, const MatchmakingTicket& ticket) {
    json player = {{"PlayerId", ticket.uid}};
    json described = {{"TicketId", id}, {"Status", noticeOf(ticket.status)}};
    if (ticket.match.contains("playerSessionId")) {
        player["PlayerSessionId"] = ticket.match["playerSessionId"];
        described["GameSessionConnectionInfo"] = {
            {"IpAddress", ticket.match["ipAddress"]},
            {"Port", ticket.match["port"]},
            {"MatchedPlayerSessions",
             json::array({{{"playerId", ticket.uid}, {"playerSessionId", ticket.match["playerSessionId"]}}})}};
    }
    described["Players"] = json::array({player});
    json reply = {{"ticketId", id},
                  {"status", ticket.status},
                  {"data", {{"MatchmakingTicket", described}, {"TicketList", json::array({described})}}}};
    if (ticket.match.contains("error")) reply["reason"] = ticket.match["error"];
    if (ticket.match.contains("playerSessionId")) reply["match"] = ticket.match;
    return reply;
}

constexpr std::int64_t kFriendlyMatchType = 1;

// The friendly a ticket plays; empty for any other ticket.
std::string friendlyOf(const MatchmakingTicket& ticket) {
    return ticket.request.value("friendly", json::object()).value("id", std::string());
}

// Asks the fleet for a server for the tickets' users (one user: a match
// against the computer); fills every ticket.
void pair(CallContext& call, const std::vector<MatchmakingTicket*>& matched) {
    const std::string address = call.state.config.fleetAddress;
    httplib::Client fleet(address);
    fleet.set_connection_timeout(5);
    fleet.set_read_timeout(30);
    json players = json::array();
    for (const auto* ticket : matched) players.push_back(ticket->uid);
    json request = {{"players", players}};
    const json matchTime = call.state.config.remoteConfig.value("MatchTime", json("3.0"));
    if (matchTime.is_string()) request["matchTime"] = std::strtod(matchTime.get<std::string>().c_str(), nullptr);
    else if (matchTime.is_number()) request["matchTime"] = matchTime;
    const auto answer = fleet.Post("/allocate", request.dump(), "application/json");
    json allocated = answer ? json::parse(answer->body, nullptr, false) : json();
    std::string why;
    if (!answer) why = "the match-server fleet cannot be reached";
    else if (answer->status != 200 || !allocated.is_object())
        why = allocated.is_object() ? allocated.value("error", std::string("the fleet refused"))
                                    : "the fleet answered " + std::to_string(answer->status);
    if (why.empty()) {
        for (auto* ticket : matched) {
            for (const auto& session : allocated.value("playerSessions", json::array()))
                if (session.value("uid", std::string()) == ticket->uid)
                    ticket->match = {{"ipAddress", allocated.value("ipAddress", std::string())},
                                     {"port", allocated.value("port", 0)},
                                     {"gameSessionId", allocated.value("gameSessionId", std::string())},
                                     {"playerSessionId", session.value("playerSessionId", std::string())}};
            if (!ticket->match.contains("playerSessionId")) why = "the fleet gave no player session for a user";
        }
    }
    // A friendly's wager is settled by the result of the server it is played on.
    const std::string friendly = friendlyOf(*matched.front());
    if (why.empty() && !friendly.empty())
        noteFriendlyGameSession(call, intField(matched.front()->request, "clanId"), friendly,
                                allocated.value("gameSessionId", std::string()));
    for (auto* ticket : matched) {
        if (why.empty()) {
            ticket->status = "COMPLETED";
        } else {
            ticket->status = "FAILED";
            ticket->match = {{"error", why}};
        }
    }
}


// A friendly's ticket request names the friendly (its "creatorUID") and the
// clan; the caller must play in that friendly. Any other request is left as
// it is.
void checkFriendly(CallContext& call, json& request) {
    if (!request.contains("matchType") || request["matchType"] != kFriendlyMatchType) return;
    const std::string friendlyId = optionalText(request, "creatorUID");
    if (friendlyId.empty()) return;
    const std::string opponent = friendlyOpponent(call, intField(request, "clanId"), friendlyId);
    request["friendly"] = {{"id", friendlyId}, {"opponent", opponent}};
}

json start(CallContext& call) {
    expireTickets(call);
    json request = call.body;
    for (const char* identity : {"uid", "token", "platform", "version", "authtype", "applicationidentifier"})
        request.erase(identity);
    request.erase("friendly");
    checkFriendly(call, request);
    for (auto& [id, ticket] : call.state.tickets)
        if (ticket.uid == call.uid && ticket.status == "SEARCHING") ticket.status = "CANCELLED";
    const std::string id = randomHex(12);
    auto& ticket = call.state.tickets[id];
    ticket = {call.uid, "SEARCHING", call.nowMs, request, json::object(), call.nowMs};
    if (call.state.config.fleetAddress.empty()) return ticketReply(id, ticket);
    const std::string friendly = friendlyOf(ticket);
    if (!friendly.empty()) {
        const std::string opponent = request["friendly"]["opponent"];
        for (auto& [otherId, other] : call.state.tickets)
            if (otherId != id && other.status == "SEARCHING" && other.uid == opponent && friendlyOf(other) == friendly) {
                pair(call, {&other, &ticket});
                break;
            }
    } else if (call.state.config.computerOpponents) {
        pair(call, {&ticket});
    } else {
        MatchmakingTicket* waiting = nullptr;
        for (auto& [otherId, other] : call.state.tickets)
            if (otherId != id && other.status == "SEARCHING" && other.uid != call.uid && friendlyOf(other).empty() &&
                other.request.value("matchType", json()) == request.value("matchType", json()) &&
                (!waiting || other.createdMs < waiting->createdMs))
                waiting = &other;
        if (waiting) pair(call, {waiting, &ticket});
    }
    return ticketReply(id, ticket);
}

json status(CallContext& call) {
    expireTickets(call);
    auto& ticket = ownTicket(call);
    ticket.polledMs = call.nowMs;
    const std::int64_t after = call.state.config.computerOpponentAfterSeconds;
    // No opponent in time: the matchmaker gives the user the computer.
    if (ticket.status == "SEARCHING" && !call.state.config.fleetAddress.empty() && after > 0 &&
        friendlyOf(ticket).empty() && call.nowMs - ticket.createdMs >= after * 1000)
        pair(call, {&ticket});
    return ticketReply(ticketIdOf(call.body), ticket);
}

json cancel(CallContext& call) {
    auto& ticket = ownTicket(call);
    if (ticket.status == "SEARCHING") ticket.status = "CANCELLED";
    return ticketReply(ticketIdOf(call.body), ticket);
}

json accept(CallContext& call) {
    auto& ticket = ownTicket(call);
    if (ticket.status != "REQUIRES_ACCEPTANCE") throw Refusal("no match has been found for this ticket yet");
    ticket.status = optionalText(call.body, "acceptance") == "REJECT" ? "CANCELLED" : "ACCEPTED";
    return ticketReply(ticketIdOf(call.body), ticket);
}

} // namespace

void addMatchmakingEndpoints(EndpointTable& table) {
    table["StartMatchmaking"] = {false, Access::User, false, start};
    table["GetMatchmakingStatus"] = {false, Access::User, false, status};
    table["CancelMatchmaking"] = {false, Access::User, false, cancel};
    table["AcceptMatch"] = {false, Access::User, false, accept};
}

} // namespace backend
