/*
 * Posts the stored ticket ID under the key friendlyMatchID and returns the reply unchanged, so the
 * result holds the full JSON and nothing in the account is touched here.
 */
#include "app/backend/requests/CancelClanFriendlyMatch.h"

#include "app/account/GVXAccount.h"

namespace GVX {

CancelClanFriendlyMatch::CancelClanFriendlyMatch(std::string ticketID, std::function<void(const std::any&)> callback) {
    dataTitle = AjaxRequest::DataTitles::CancelFriendlyMatch;
    TicketID = std::move(ticketID);
    UpdateUICallback = std::move(callback);
}

void CancelClanFriendlyMatch::SetupServerCall() {
    postData->Add("friendlyMatchID", TicketID);
    ServerCallBase::SetupServerCall();
}

std::any CancelClanFriendlyMatch::ServerCallBack(const json& reply) {
    return reply;
}

}  // namespace GVX
