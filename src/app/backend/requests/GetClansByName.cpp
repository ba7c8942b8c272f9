/*
 * Sends the name as "clanName", refusing an empty one after the common check, and returns the
 * reply's "data"."clan" array as a vector of JSON values.
 */
#include "app/backend/requests/GetClansByName.h"

namespace GVX {

GetClansByName::GetClansByName(std::string clanName, std::function<void(const std::any&)> callback) {
    ClanName = std::move(clanName);
    UpdateUICallback = std::move(callback);
}

void GetClansByName::Validate() {
    ServerCallBase::Validate();
    if (ClanName.empty()) throw ServerCallException("Name entry is empty");
}

void GetClansByName::SetupServerCall() {
    postData->Add("clanName", ClanName);
    ServerCallBase::SetupServerCall();
}

std::any GetClansByName::ServerCallBack(const json& reply) {
    // The clans stay raw JSON; a missing key or a value that is not an array throws.
    return reply.at("data").at("clan").get<std::vector<nlohmann::json>>();
}

}  // namespace GVX
