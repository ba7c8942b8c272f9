#include "app/backend/requests/GetSpotlightPlayers.h"

#include "app/account/GVXAccount.h"
#include "app/analytics/FirebaseEventLogger.h"
#include "app/backend/ReplyApplication.h"
#include "app/backend/ServerCallServices.h"
#include "app/events/AppEvents.h"
#include "app/json/JsonFields.h"

namespace GVX {

GetSpotlightPlayers::GetSpotlightPlayers(std::shared_ptr<EventBase> event, std::int32_t refreshNumber, std::string refreshType) {
    dataTitle = AjaxRequest::DataTitles::GetSpotlightPlayers;
    PostCallbackEvent = std::move(event);
    this->refreshNumber = refreshNumber;
    this->refreshType = std::move(refreshType);
}

void GetSpotlightPlayers::SetupServerCall() {
    if (!refreshType.empty()) postData->Add("type", refreshType);
    ServerCallBase::SetupServerCall();
}

void GetSpotlightPlayers::ServerCallBack(const json& reply) {
    GVXAccount account;
    const auto& data = reply.at("data");
    if (auto error = data.find("error"); error != data.end()) {
        ServerCallServices::ShowToast(error->is_string() ? error->get<std::string>() : error->dump());
        return;
    }
    const auto offers = data.at("SpotlightPlayer");
    const auto timer = Json::ReadInteger<std::int64_t>(data.at("SpotlightRefreshTimer"));
    account.UpdatePremiumCurrency(Json::ReadInteger<std::int64_t>(data.at("Credits")));
    const auto count = Json::ReadInteger<std::int32_t>(data.at("SpotlightRefreshCount"));
    nlohmann::json records = nlohmann::json::array();
    for (const auto& offer : offers)
        if (offer.is_object() && offer.contains("PlayerData")) records.push_back(offer["PlayerData"]);
    ReplyApplication::RegisterPlayerData(records);
    account.SetPlayerSpotlightRefreshTimer(timer);
    account.SetSpotlightRefreshCount(count);
    account.SetSpotlightPlayer(offers);
    Events().Emit(CurrencyValueChanged());
    if (refreshNumber > 0) FirebaseEventLogger::LogEvent("refreshSpotlightCredits", "refreshNumber", static_cast<double>(refreshNumber), false);
}

}  // namespace GVX
