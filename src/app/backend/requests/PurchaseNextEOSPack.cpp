#include "app/backend/requests/PurchaseNextEOSPack.h"

#include "app/account/GVXAccount.h"
#include "app/analytics/FirebaseEventLogger.h"
#include "app/backend/ReplyApplication.h"
#include "app/json/JsonFields.h"

namespace GVX {

PurchaseNextEOSPack::PurchaseNextEOSPack(std::shared_ptr<EventBase> event) {
    dataTitle = AjaxRequest::DataTitles::PurchaseNextEOSPack;
    PostCallbackEvent = std::move(event);
}

void PurchaseNextEOSPack::SetupServerCall() {
    
    ServerCallBase::SetupServerCall();
}

void PurchaseNextEOSPack::ServerCallBack(const json& reply) {
    GVXAccount account;
    const auto prior = account.Club_Value();
    const auto& data = reply.at("data");
    account.SetendOfSeasonData(data.at("updatedEndOfSeason"));
    account.UpdatePremiumCurrency(Json::ReadInteger<std::int64_t>(data.at("updatedCredits")));
    account.UpdateClubValue(Json::ReadInteger<std::int64_t>(data.at("updatedClubValue")));
    const auto& record = data.at("updatedEndOfSeason");
    if (auto picks = record.find("playerPicks"); picks != record.end() && picks->is_array())
        for (const auto& pick : *picks)
            if (pick.is_object() && pick.contains("PlayerData")) ReplyApplication::RegisterPlayerData(pick["PlayerData"]);
    std::vector<FirebaseEventLogger::Parameter> params{{"clubValuePointsPrior", prior},
                                                      {"upgradedPackType", record.value("packAchieved", nlohmann::json()).dump()},
                                                      {"clubValuePointsPost", account.Club_Value()}};
    FirebaseEventLogger::LogEvent("upgradedEndOfSeasonPack", params, false);
}

}  // namespace GVX
