/*
 * Sends the address under "emailAddress" and turns the reply into a result: a ServerFailObject
 * when the backend reports an error, otherwise the reply itself.
 */
#include "app/backend/requests/GDPRRequestAccountData.h"

#include "app/account/GVXAccount.h"

namespace GVX {

GDPRRequestAccountData::GDPRRequestAccountData(std::string emailAddress, std::function<void(const std::any&)> callback) {
    dataTitle = AjaxRequest::DataTitles::GDPRUserDataRequest;
    EmailAddress = std::move(emailAddress);
    UpdateUICallback = std::move(callback);
}

void GDPRRequestAccountData::SetupServerCall() {
    postData->Add("emailAddress", EmailAddress);
    ServerCallBase::SetupServerCall();
}

std::any GDPRRequestAccountData::ServerCallBack(const json& reply) {
    // The checks run left to right, so a reply with no "data", or one that is not an object,
    // passes as a success.
    if (auto data = reply.find("data"); data != reply.end() && data->is_object() && data->contains("error")) {
        const auto& error = (*data)["error"];
        return ServerFailObject{error.is_string() ? error.get<std::string>() : error.dump()};
    }
    return reply;
}

}  // namespace GVX
