/*
 * Asks for account deletion or withdraws that request, with CancelRequest choosing which. Validate
 * checks the address before SetupServerCall puts both fields into the body, and ServerCallBack
 * separates a reported error from a plain reply.
 */
#include "app/backend/requests/GDPRRequestAccountDeletion.h"

#include "app/account/GVXAccount.h"
#include "app/core/Helpers.h"

namespace GVX {

bool GDPRRequestAccountDeletion::EmailValidation(const std::string& address) { return Helpers::EmailValidation(address); }

GDPRRequestAccountDeletion::GDPRRequestAccountDeletion(std::string emailAddress, bool cancelRequest, std::function<void(const std::any&)> callback) {
    dataTitle = AjaxRequest::DataTitles::GDPRAccountDeletionRequest;
    EmailAddress = std::move(emailAddress);
    CancelRequest = cancelRequest;
    UpdateUICallback = std::move(callback);
}

void GDPRRequestAccountDeletion::Validate() {
    // Cancelling skips the address check, so a cancel with an empty address gets past this line,
    // while a deletion with one throws.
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
        // A text error is used as it stands; anything else becomes its JSON text, so the number 12
        // gives "12".
        return ServerFailObject{error.is_string() ? error.get<std::string>() : error.dump()};
    }
    return reply;
}

}  // namespace GVX
