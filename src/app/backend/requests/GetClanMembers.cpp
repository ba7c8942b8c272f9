/*
 * Sends the clan's ID and turns the reply's "data"."clan" array into a vector of strings for the
 * callback.
 */
#include "app/backend/requests/GetClanMembers.h"

namespace GVX {

GetClanMembers::GetClanMembers(std::int32_t clanID, std::function<void(const std::any&)> callback) {
    ClanID = clanID;
    UpdateUICallback = std::move(callback);
}

void GetClanMembers::Validate() {
    ServerCallBase::Validate();
    if (ClanID == 0) throw ServerCallException("Clan ID cannot be less than 0");
}

void GetClanMembers::SetupServerCall() {
    postData->Add("clanID", ClanID);
    ServerCallBase::SetupServerCall();
}

std::any GetClanMembers::ServerCallBack(const json& reply) {
    // Both keys are required, and each entry must be a string; otherwise the JSON library throws.
    return reply.at("data").at("clan").get<std::vector<std::string>>();
}

}  // namespace GVX
