/*
 * Sends the consent choice as "reinstate", true to restore consent and false to withdraw it, added
 * before the base setup runs; the reply goes back unchanged as the result.
 */
#include "app/backend/requests/GDPRRemoveTrackingConsent.h"

#include "app/account/GVXAccount.h"

namespace GVX {

GDPRRemoveTrackingConsent::GDPRRemoveTrackingConsent(bool reinstate, std::function<void(const std::any&)> callback) {
    dataTitle = AjaxRequest::DataTitles::GDPRRemoveTrackingConsent;
    Reinstate = reinstate;
    UpdateUICallback = std::move(callback);
}

void GDPRRemoveTrackingConsent::SetupServerCall() {
    postData->Add("reinstate", Reinstate);
    ServerCallBase::SetupServerCall();
}

std::any GDPRRemoveTrackingConsent::ServerCallBack(const json& reply) {
    return reply;
}

}  // namespace GVX
