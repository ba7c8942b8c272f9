/*
 * Runs the clan search for one ID with members switched on, then packs the first clan's members
 * and the caller's MemberUID into a GetClanMembersOpts.
 */
#include "app/backend/requests/GetClanMembersByClanID.h"

namespace GVX {

GetClanMembersByClanID::GetClanMembersByClanID(std::int32_t clanID, std::string memberUID,
                                               std::function<void(const std::any&)> callback) {
    dataTitle = AjaxRequest::DataTitles::GetClans;
    ClanID = clanID;
    MemberUID = std::move(memberUID);
    OnPostServerCall = std::move(callback);
    showLoadingSpinner = false;
}

void GetClanMembersByClanID::Validate() {
    if (ClanID < 0) throw ServerCallException("Clan ID cannot be less than 0");
    ServerCallBase::Validate();
}

void GetClanMembersByClanID::SetupServerCall() {
    postData->Add("clanID", ClanID);
    // Sent as text rather than a JSON boolean, as GetClans does with the same key.
    postData->Add("getMembers", "true");
    ServerCallBase::SetupServerCall();
}

std::any GetClanMembersByClanID::ServerCallBack(const json& reply) {
    GetClanMembersOpts result;
    result.MemberUID = MemberUID;
    const auto& clans = reply.at("data");
    // An empty search, or a first clan without a "Members" array, still gives a result: MemberUID
    // is set and ClanMembers gets no entries.
    if (clans.is_array() && !clans.empty()) {
        if (auto members = clans.front().find("Members"); members != clans.front().end() && members->is_array())
            result.ClanMembers.assign(members->begin(), members->end());
    }
    return result;
}

}  // namespace GVX
