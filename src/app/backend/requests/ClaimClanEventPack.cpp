/*
 * Claims a clan event's pack by clan and event ID, both of which must be 0 or more. The reply's
 * data object then feeds the account in turn: reward pack, clan record if one was sent, and pack
 * result.
 */
#include "app/backend/requests/ClaimClanEventPack.h"

#include "app/account/GVXAccount.h"
#include "app/backend/ReplyApplication.h"
#include "app/json/JsonFields.h"

namespace GVX {

ClaimClanEventPack::ClaimClanEventPack(std::int32_t clanID, std::int32_t eventID, std::function<void(const std::any&, const std::string&)> callback) {
    dataTitle = AjaxRequest::DataTitles::ClaimClanEvent;
    ClanID = clanID;
    EventID = eventID;
    UpdateUICallback = std::move(callback);
}

void ClaimClanEventPack::Validate() {
    ServerCallBase::Validate();
    if (ClanID < 0) throw ServerCallException("Clan ID cannot be less than 0");
    if (EventID < 0) throw ServerCallException("Event ID cannot be less than 0");
}

void ClaimClanEventPack::SetupServerCall() {
    postData->Add("clanID", ClanID);
    postData->Add("eventID", EventID);
    ServerCallBase::SetupServerCall();
}

std::any ClaimClanEventPack::ServerCallBack(const json& reply) {
    const auto& data = reply.at("data");
    ReplyApplication::UpdateAccountRewardPack(data);
    // The clan record is optional. Each test guards the next, so GVX_Clan is read only from an
    // updatedData that exists and is an object; otherwise the stored clan stays as it was.
    if (auto u = data.find("updatedData"); u != data.end() && u->is_object() && u->contains("GVX_Clan")) {
        UserClanData clan;
        Json::Read((*u)["GVX_Clan"], clan);
        GVXAccount().SetUserClanData(clan);
    }
    ReplyApplication::ApplyPackResult(data);
    return data;
}

}  // namespace GVX
