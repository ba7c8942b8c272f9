/*
 * Fetches the shop metadata without a spinner, keeps the reply's "data" in StaticData and
 * announces it with an event.
 */
#include "app/backend/requests/GetShopMetaData.h"

#include "app/account/GVXAccount.h"
#include "app/data/StaticData.h"
#include "app/events/AppEvents.h"

namespace GVX {

GetShopMetaData::GetShopMetaData() {
    dataTitle = AjaxRequest::DataTitles::gvx_GetShopMetaData;
    showLoadingSpinner = false;
}

void GetShopMetaData::SetupServerCall() {
    
    ServerCallBase::SetupServerCall();
}

std::any GetShopMetaData::ServerCallBack(const json& reply) {
    StaticData::ShopMetaData = reply.at("data");
    // Emitted after the store, so a listener that reads ShopMetaData finds the new values.
    Events().Emit(UpdateShopNotifications());
    return true;
}

}  // namespace GVX
