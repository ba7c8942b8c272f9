/*
 * Posts a friendly's score and completion flag under its ticket ID, which must not be empty. The
 * goals are sent as given, without a range check in this class.
 */
#include "app/backend/requests/UpdateClanFriendlyMatch.h"

#include "app/account/GVXAccount.h"

namespace GVX {

UpdateClanFriendlyMatch::UpdateClanFriendlyMatch(std::string ticketID, std::int32_t homeGoals, std::int32_t awayGoals, bool matchComplete, std::function<void(const std::any&)> callback) {
    dataTitle = AjaxRequest::DataTitles::UpdateFriendlyMatch;
    TicketID = std::move(ticketID);
    UpdateUICallback = std::move(callback);
    HomeGoals = homeGoals;
    AwayGoals = awayGoals;
    MatchComplete = matchComplete;
}

void UpdateClanFriendlyMatch::Validate() {
    ServerCallBase::Validate();
    if (TicketID.empty()) throw ServerCallException("Ticket ID can't be empty");
}

void UpdateClanFriendlyMatch::SetupServerCall() {
    postData->Add("friendlyMatchID", TicketID);
    postData->Add("homeGoals", HomeGoals);
    postData->Add("awayGoals", AwayGoals);
    postData->Add("matchComplete", MatchComplete);
    ServerCallBase::SetupServerCall();
}

std::any UpdateClanFriendlyMatch::ServerCallBack(const json& reply) {
    // The reply is handed on whole, as a copy inside the result; the account is not changed here.
    return reply;
}

}  // namespace GVX
