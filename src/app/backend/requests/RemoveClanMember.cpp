/*
 * Sends the clan ID and the member's plain ID, and returns the reply unchanged.
 */
#include "app/backend/requests/RemoveClanMember.h"

#include "app/account/GVXAccount.h"

namespace GVX {

// Cuts at the first underscore, so later ones stay part of the ID: "12_ab_c" gives "ab_c". An ID
// without an underscore is returned as it is.
std::string RemoveClanMember::PlainMemberID(const std::string& memberUID) {
    const auto at = memberUID.find('_');
    return at == std::string::npos ? memberUID : memberUID.substr(at + 1);
}

RemoveClanMember::RemoveClanMember(std::int32_t clanID, std::string memberUID, std::function<void(const std::any&)> callback) {
    dataTitle = AjaxRequest::DataTitles::RemoveClanMember;
    ClanID = clanID;
    MemberUID = std::move(memberUID);
    UpdateUICallback = std::move(callback);
}

void RemoveClanMember::Validate() {
    ServerCallBase::Validate();
    // Zero is accepted; only negative IDs are refused.
    if (ClanID < 0) throw ServerCallException("CLan id cannot be less than 0");
}

void RemoveClanMember::SetupServerCall() {
    postData->Add("clanID", ClanID);
    // MemberUID keeps the form the caller gave; the prefix is dropped just for the request.
    postData->Add("memberID", PlainMemberID(MemberUID));
    ServerCallBase::SetupServerCall();
}

std::any RemoveClanMember::ServerCallBack(const json& reply) {
    return reply;
}

}  // namespace GVX
