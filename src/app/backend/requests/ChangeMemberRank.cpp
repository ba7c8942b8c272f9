/*
 * Posts a rank change for one clan member and turns the role number in the reply into the matching
 * entry of the cached role list. Promotion and demotion share one request title; the demote flag
 * alone tells them apart.
 */
#include "app/backend/requests/ChangeMemberRank.h"

#include "app/account/CustomerDataController.h"
#include "app/account/GVXAccount.h"
#include "app/backend/requests/RemoveClanMember.h"
#include "app/json/JsonFields.h"

namespace GVX {

ChangeMemberRank::ChangeMemberRank(std::int32_t clanID, std::string memberUID, bool demote, std::function<void(const std::any&)> callback) {
    dataTitle = AjaxRequest::DataTitles::PromoteClanMember;
    ClanID = clanID;
    MemberUID = std::move(memberUID);
    Demote = demote;
    UpdateUICallback = std::move(callback);
}

void ChangeMemberRank::Validate() {
    ServerCallBase::Validate();
    if (ClanID < 0) throw ServerCallException("CLan id cannot be less than 0");
}

void ChangeMemberRank::SetupServerCall() {
    postData->Add("clanID", ClanID);
    postData->Add("memberID", RemoveClanMember::PlainMemberID(MemberUID));
    postData->Add("demote", Demote);
    ServerCallBase::SetupServerCall();
}

std::any ChangeMemberRank::ServerCallBack(const json& reply) {
    const auto role = Json::ReadInteger<std::int32_t>(reply.at("data").at("Role"));
    const auto& roles = CustomerDataController::Instance().ClanMemberRoles;
    // The result is a JSON value on both paths: the whole role entry on a match, or JSON null when
    // the list is absent or has no such role. An entry without RoleID counts as -1.
    if (roles && roles->is_array())
        for (const auto& entry : *roles)
            if (entry.is_object() && entry.value("RoleID", -1) == role) return entry;
    return nlohmann::json(nullptr);
}

}  // namespace GVX
