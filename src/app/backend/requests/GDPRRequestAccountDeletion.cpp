#include "app/backend/requests/GDPRRequestAccountDeletion.h"

#include "app/account/GVXAccount.h"

#include <cctype>

namespace GVX {

bool GDPRRequestAccountDeletion::EmailValidation(const std::string& address) {
    const auto first = address.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return false;
    const std::string text = address.substr(first, address.find_last_not_of(" \t\r\n") - first + 1);
    if (text.back() == '.') return false;
    const auto at = text.rfind('@');
    if (at == std::string::npos || at == 0 || at + 1 >= text.size()) return false;
    const std::string local = text.substr(0, at), domain = text.substr(at + 1);
    static const std::string localChars = "!#$%&'*+-/=?^_`{|}~.";
    for (unsigned char c : local)
        if (!std::isalnum(c) && localChars.find(static_cast<char>(c)) == std::string::npos) return false;
    if (local.front() == '.' || local.back() == '.' || local.find("..") != std::string::npos) return false;
    if (domain.front() == '.' || domain.find("..") != std::string::npos) return false;
    for (unsigned char c : domain)
        if (!std::isalnum(c) && c != '-' && c != '.') return false;
    return true;
}

GDPRRequestAccountDeletion::GDPRRequestAccountDeletion(std::string emailAddress, bool cancelRequest, std::function<void(const std::any&)> callback) {
    dataTitle = AjaxRequest::DataTitles::GDPRAccountDeletionRequest;
    EmailAddress = std::move(emailAddress);
    CancelRequest = cancelRequest;
    UpdateUICallback = std::move(callback);
}

void GDPRRequestAccountDeletion::Validate() {
    if (!CancelRequest && !EmailValidation(EmailAddress)) throw ServerCallException("The email entered is invalid");
    ServerCallBase::Validate();
}

void GDPRRequestAccountDeletion::SetupServerCall() {
    postData->Add("emailAddress", EmailAddress);
    postData->Add("cancelRequest", CancelRequest);
    ServerCallBase::SetupServerCall();
}

std::any GDPRRequestAccountDeletion::ServerCallBack(const json& reply) {
    if (auto data = reply.find("data"); data != reply.end() && data->is_object() && data->contains("error")) {
        const auto& error = (*data)["error"];
        return ServerFailObject{error.is_string() ? error.get<std::string>() : error.dump()};
    }
    return reply;
}

}  // namespace GVX
