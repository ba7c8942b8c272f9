/*
 * Fetches a chat token, writes it into the held clan record and also returns it as the call's
 * result.
 */
#include "app/backend/requests/GrantPubNubClanToken.h"

#include "app/account/CustomerDataController.h"
#include "app/account/GVXAccount.h"

namespace GVX {

GrantPubNubClanToken::GrantPubNubClanToken(std::function<void(const std::any&)> callback) {
    dataTitle = AjaxRequest::DataTitles::GrantPubNubToken;
    UpdateUICallback = std::move(callback);
}

void GrantPubNubClanToken::SetupServerCall() {
    
    ServerCallBase::SetupServerCall();
}

std::any GrantPubNubClanToken::ServerCallBack(const json& reply) {
    // A missing or non-string token throws here, so the clan record keeps its old one.
    const std::string token = reply.at("data").get<std::string>();
    auto& clan = CustomerDataController::Instance().ClanData;
    // With no clan record held, the token is just returned.
    if (clan && clan->is_object()) (*clan)["PubnubToken"] = token;
    return token;
}

}  // namespace GVX
