/*
 * Creates a clan from a JSON description. Validate checks the balance, SetupServerCall translates
 * the description's member names into request keys, and ServerCallBack returns the new clan with
 * its messaging token added.
 */
#include "app/backend/requests/CreateClan.h"

#include "app/account/GVXAccount.h"
#include "app/backend/RequestModalOptions.h"

#include <utility>

namespace GVX {

CreateClan::CreateClan(nlohmann::json clanData, std::function<void(const std::any&)> callback) {
    dataTitle = AjaxRequest::DataTitles::CreateClan;
    ClanData = std::move(clanData);
    UpdateUICallback = std::move(callback);
}

void CreateClan::Validate() {
    // A balance of 200 passes and 199 fails. The modal needs a controller to emit through, but the
    // exception is thrown either way.
    if (GVXAccount().PremiumCurrency() - 200 < 0) {
        if (Controller()) Events().Emit(InsufficentFundsModalOpts(InsufficentFundsModalOpts::Currency::Coins));
        throw ServerCallException("Not enough credits");
    }
    ServerCallBase::Validate();
}

void CreateClan::SetupServerCall() {
    postData->Add("clanName", ClanData.value("ClanName", std::string()));
    postData->Add("clanDescription", ClanData.value("Description", std::string()));
    // Each pair maps a request key to its member in ClanData. A member that is absent is posted as
    // 0, so no key is ever dropped.
    for (const auto& [key, member] : {std::pair{"badgeID", "BadgeID"}, {"nameplateID", "NameplateID"}, {"kitID", "KitID"},
                                      {"country", "Country"}, {"levelReq", "LevelReq"}, {"type", "Type"}})
        postData->Add(key, ClanData.value(member, 0));
    ServerCallBase::SetupServerCall();
}

std::any CreateClan::ServerCallBack(const json& reply) {
    const auto& data = reply.at("data");
    // The reply is read-only, so the clan is copied before the token is added. Without a token in
    // the reply, PubnubToken becomes null.
    nlohmann::json clan = data.at("clan");
    clan["PubnubToken"] = data.value("pubnubToken", nlohmann::json());
    SetFireBaseEventParams("clanCreate", std::map<std::string, std::string>{
        {"clanID", clan.value("ClanID", nlohmann::json(0)).dump()}, {"clanName", ClanData.value("ClanName", std::string())},
        {"levelRequirement", std::to_string(ClanData.value("LevelReq", 0))}, {"country", std::to_string(ClanData.value("Country", 0))},
        {"description", ClanData.value("Description", std::string())}});
    return clan;
}

}  // namespace GVX
