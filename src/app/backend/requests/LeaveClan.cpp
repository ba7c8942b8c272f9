/*
 * Adds no fields to the request and returns the whole reply as its result; the held clan record is
 * not changed here.
 */
#include "app/backend/requests/LeaveClan.h"

#include "app/account/GVXAccount.h"

namespace GVX {

LeaveClan::LeaveClan(std::function<void(const std::any&)> callback) {
    dataTitle = AjaxRequest::DataTitles::LeaveClan;
    UpdateUICallback = std::move(callback);
}

void LeaveClan::SetupServerCall() {
    
    ServerCallBase::SetupServerCall();
}

std::any LeaveClan::ServerCallBack(const json& reply) {
    return reply;
}

}  // namespace GVX
