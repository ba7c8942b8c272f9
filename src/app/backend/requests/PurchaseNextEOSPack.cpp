/*
 * Requests the next reward pack, stores the new season record and balances, and logs the club
 * value before and after. The new values are taken from the reply and not computed here.
 */
#include "app/backend/requests/PurchaseNextEOSPack.h"

#include "app/account/GVXAccount.h"
#include "app/analytics/FirebaseEventLogger.h"
#include "app/data/StaticData.h"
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
    // Must be read before UpdateClubValue below, or the event would report the new value as the
    // prior one.
    const auto prior = account.Club_Value();
    const auto& data = reply.at("data");
    // The record and both balances are parsed before the account is touched, so a reply lacking
    // one of them throws and changes nothing.
    EndOfSeasonData record;
    Json::Read(data.at("updatedEndOfSeason"), record);
    const auto credits = Json::ReadInteger<std::int64_t>(data.at("updatedCredits"));
    const auto clubValue = Json::ReadInteger<std::int64_t>(data.at("updatedClubValue"));
    account.SetendOfSeasonData(record);
    account.UpdatePremiumCurrency(credits);
    account.UpdateClubValue(clubValue);
    // Picks without player data are skipped; the others are added to the static player data.
    for (const auto& pick : record.PlayerPicks)
        if (!pick.PlayerData.empty()) StaticData::AddPlayerData(pick.PlayerData);
    std::vector<FirebaseEventLogger::Parameter> params{{"clubValuePointsPrior", prior},
                                                      {"upgradedPackType", record.packAchieved},
                                                      {"clubValuePointsPost", account.Club_Value()}};
    FirebaseEventLogger::LogEvent("upgradedEndOfSeasonPack", params, false);
}

}  // namespace GVX
