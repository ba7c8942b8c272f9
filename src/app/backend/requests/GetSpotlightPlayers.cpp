/*
 * Loads the spotlight offers, or refreshes them when a type is given, and applies the reply to the
 * account. An error in "data" ends in a toast with nothing changed. Otherwise the credits, the
 * player records, the timer and counters, and the sorted offers are stored in turn, and then the
 * currency event goes out.
 */
#include "app/backend/requests/GetSpotlightPlayers.h"

#include "app/account/GVXAccount.h"
#include "app/analytics/FirebaseEventLogger.h"
#include "app/backend/ServerCallServices.h"
#include "app/data/StaticData.h"
#include "app/events/AppEvents.h"
#include "app/json/JsonFields.h"

namespace GVX {

GetSpotlightPlayers::GetSpotlightPlayers(std::shared_ptr<EventBase> event, std::int32_t refreshNumber, std::string refreshType) {
    dataTitle = AjaxRequest::DataTitles::GetSpotlightPlayers;
    PostCallbackEvent = std::move(event);
    // The parameters hide the fields of the same name, hence this->.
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
    std::vector<SpotlightPlayer> offers;
    Json::Read(data.at("SpotlightPlayer"), offers);
    const auto timer = Json::ReadInteger<std::int64_t>(data.at("SpotlightRefreshTimer"));
    account.UpdatePremiumCurrency(Json::ReadInteger<std::int64_t>(data.at("Credits")));
    const auto count = Json::ReadInteger<std::int32_t>(data.at("SpotlightRefreshCount"));
    std::vector<PlayerData> records;
    // An offer without a record of its own adds nothing to the static data but stays in the list
    // of offers.
    for (const auto& offer : offers)
        if (offer.PlayerData) records.push_back(*offer.PlayerData);
    StaticData::AddPlayerData(records);
    account.SetPlayerSpotlightRefreshTimer(timer);
    account.SetSpotlightRefreshCount(count);
    // The price of the next refresh for coins, as the backend charges it.
    if (auto cost = data.find("SpotlightRefreshCost"); cost != data.end())
        account.SetSpotlightRefreshCost(Json::ReadInteger<std::int32_t>(*cost));
    // Moves the offers away, so it has to follow the loop that copies their records.
    account.SetSpotlightPlayer(SpotlightPlayer::SortByRating(std::move(offers)));
    Events().Emit(CurrencyValueChanged());
    // Logged for numbered refreshes alone; the default of 0 marks a plain fetch and leaves no
    // analytics event.
    if (refreshNumber > 0) FirebaseEventLogger::LogEvent("refreshSpotlightCredits", "refreshNumber", static_cast<double>(refreshNumber), false);
}

}  // namespace GVX
