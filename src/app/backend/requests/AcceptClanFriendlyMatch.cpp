/*
 * Posts the ticket ID as friendlyMatchID and hands the reply to the callback unchanged.
 */
#include "app/backend/requests/AcceptClanFriendlyMatch.h"

#include "app/account/GVXAccount.h"

namespace GVX {

AcceptClanFriendlyMatch::AcceptClanFriendlyMatch(std::string ticketID, std::function<void(const std::any&)> callback) {
    dataTitle = AjaxRequest::DataTitles::AcceptFriendlyMatch;
    TicketID = std::move(ticketID);
    UpdateUICallback = std::move(callback);
}

void AcceptClanFriendlyMatch::Validate() {
    ServerCallBase::Validate();
    if (TicketID.empty()) throw ServerCallException("Ticket ID can't be empty");
}

void AcceptClanFriendlyMatch::SetupServerCall() {
    postData->Add("friendlyMatchID", TicketID);
    ServerCallBase::SetupServerCall();
}

std::any AcceptClanFriendlyMatch::ServerCallBack(const json& reply) {
    // The any holds a json, so it never counts as empty or as a failure, and the callback must
    // cast it to that type.
    return reply;
}

}  // namespace GVX
