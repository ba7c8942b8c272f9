/*
 * Sends the clan ID and turns the reply into either a ServerFailObject or the clan record with its
 * chat token merged in.
 */
#include "app/backend/requests/JoinClan.h"

#include "app/account/GVXAccount.h"

namespace GVX {

JoinClan::JoinClan(std::int32_t clanID, std::function<void(const std::any&)> callback) {
    dataTitle = AjaxRequest::DataTitles::JoinClan;
    ClanID = clanID;
    UpdateUICallback = std::move(callback);
}

void JoinClan::Validate() {
    ServerCallBase::Validate();
    // Zero passes; -1 is refused.
    if (ClanID < 0) throw ServerCallException("Clan ID cannot be less than 0");
}

void JoinClan::SetupServerCall() {
    postData->Add("clanID", ClanID);
    ServerCallBase::SetupServerCall();
}

std::any JoinClan::ServerCallBack(const json& reply) {
    if (auto data = reply.find("data"); data != reply.end() && data->is_object() && data->contains("error")) {
        const auto& error = (*data)["error"];
        // An error that is not a string is shown as its JSON text.
        return ServerFailObject{error.is_string() ? error.get<std::string>() : error.dump()};
    }
    const auto& data = reply.at("data");
    nlohmann::json clan = data.at("clan");
    // Without a "pubnubToken" the key is still written, as null, so "PubnubToken" is present in
    // the returned clan.
    clan["PubnubToken"] = data.value("pubnubToken", nlohmann::json());
    return clan;
}

}  // namespace GVX
