/*
 * Posts the clan ID, then logs an analytics event and stores the clan record from the reply's
 * `data` in the account. An ID of 0 passes the check; negative ones are refused.
 */
#include "app/backend/requests/TriggerClanEvent.h"

#include "app/account/GVXAccount.h"
#include "app/analytics/FirebaseEventLogger.h"
#include "app/json/JsonFields.h"
#include "platform/Debug.h"

namespace GVX {

TriggerClanEvent::TriggerClanEvent(std::int32_t clanID) {
    dataTitle = AjaxRequest::DataTitles::TriggerClanEvent;
    ClanID = clanID;
}

void TriggerClanEvent::Validate() {
    ServerCallBase::Validate();
    if (ClanID < 0) throw ServerCallException("Clan ID cannot be less than 0");
}

void TriggerClanEvent::SetupServerCall() {
    postData->Add("clanID", ClanID);
    ServerCallBase::SetupServerCall();
}

void TriggerClanEvent::ServerCallBack(const json& reply) {
    FirebaseEventLogger::LogEvent("clanEvent", "clanID", static_cast<int>(ClanID), false);
    const auto& data = reply.at("data");
    // The test for the member must come first, because reading a missing one from const JSON with
    // `[]` is undefined behaviour.
    if (data.is_object() && data.contains("error")) Debug::LogError("Clan event: " + data["error"].dump());
    UserClanData clan;
    Json::Read(data, clan);
    GVXAccount().SetUserClanData(clan);
}

}  // namespace GVX
