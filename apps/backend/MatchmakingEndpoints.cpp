// The matchmaking family: a user's ticket is made, polled, cancelled and
// accepted only by that user (every call carries the identity token, the
// status poll too). Pairing two tickets into a match comes with the match
// server; until then a ticket stays "SEARCHING" until it is cancelled.
#include "Endpoint.h"
#include "RequestFields.h"

namespace backend {
namespace {

using nlohmann::json;

constexpr std::int64_t kTicketLifetimeMs = 10LL * 60 * 1000;

// Forgets tickets older than their lifetime.
void expireTickets(CallContext& call) {
    auto& tickets = call.state.tickets;
    for (auto it = tickets.begin(); it != tickets.end();)
        it = call.nowMs - it->second.createdMs > kTicketLifetimeMs ? tickets.erase(it) : std::next(it);
}

MatchmakingTicket& ownTicket(CallContext& call) {
    const std::string id = textField(call.body, "ticketId");
    const auto found = call.state.tickets.find(id);
    // Another user's ticket is answered like a missing one.
    if (found == call.state.tickets.end() || found->second.uid != call.uid) throw Refusal("no such matchmaking ticket");
    return found->second;
}

json ticketReply(const std::string& id, const MatchmakingTicket& ticket) {
    return {{"ticketId", id}, {"status", ticket.status}};
}

json start(CallContext& call) {
    expireTickets(call);
    for (auto& [id, ticket] : call.state.tickets)
        if (ticket.uid == call.uid && ticket.status == "SEARCHING") ticket.status = "CANCELLED";
    json request = call.body;
    for (const char* identity : {"uid", "token", "platform", "version", "authtype", "applicationidentifier"})
        request.erase(identity);
    const std::string id = randomHex(12);
    auto& ticket = call.state.tickets[id];
    ticket = {call.uid, "SEARCHING", call.nowMs, request};
    return ticketReply(id, ticket);
}

json status(CallContext& call) {
    expireTickets(call);
    return ticketReply(textField(call.body, "ticketId"), ownTicket(call));
}

json cancel(CallContext& call) {
    auto& ticket = ownTicket(call);
    if (ticket.status == "SEARCHING") ticket.status = "CANCELLED";
    return ticketReply(textField(call.body, "ticketId"), ticket);
}

json accept(CallContext& call) {
    auto& ticket = ownTicket(call);
    if (ticket.status != "REQUIRES_ACCEPTANCE") throw Refusal("no match has been found for this ticket yet");
    ticket.status = "ACCEPTED";
    return ticketReply(textField(call.body, "ticketId"), ticket);
}

} // namespace

void addMatchmakingEndpoints(EndpointTable& table) {
    table["StartMatchmaking"] = {false, Access::User, false, start};
    table["GetMatchmakingStatus"] = {false, Access::User, false, status};
    table["CancelMatchmaking"] = {false, Access::User, false, cancel};
    table["AcceptMatch"] = {false, Access::User, false, accept};
}

} // namespace backend
