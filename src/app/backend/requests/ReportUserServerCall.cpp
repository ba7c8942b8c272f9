/*
 * Sends the reported member, the message and the clan ID, then shows a toast for the outcome. The
 * reply is used for nothing but its success flag, and no account data changes.
 */
#include "app/backend/requests/ReportUserServerCall.h"

#include "app/account/CustomerDataController.h"
#include "app/account/GVXAccount.h"
#include "app/backend/ServerCallServices.h"
#include "app/core/Translation.h"

namespace GVX {

ReportUserServerCall::ReportUserServerCall(std::string offenderUid, std::string messageContent, std::int32_t clanID) {
    dataTitle = AjaxRequest::DataTitles::ReportUser;
    OffenderUid = std::move(offenderUid);
    MessageContent = std::move(messageContent);
    ClanID = clanID;
    // The analytics event is set up with the clan ID alone; the member and the message text are
    // not put in it.
    SetFireBaseEventParams("clanReportMember", "clanID", ClanID);
}

void ReportUserServerCall::SetupServerCall() {
    postData->Add("offenderUid", OffenderUid);
    postData->Add("messageContent", MessageContent);
    postData->Add("clanId", ClanID);
    // The report type is fixed, so a caller cannot choose another reason.
    postData->Add("reportType", "profanity");
    ServerCallBase::SetupServerCall();
}

void ReportUserServerCall::ServerCallBack(const json& reply) {
    // The clan member's club name comes with the clan hub; the key's text is shown.
    ServerCallServices::ShowToast(Translation::GetText(CustomerDataController::JsonDataGetSuccess(reply) ? "gvx-reported" : "reporting-failed"));
}

}  // namespace GVX
