/*
 * Applies the after-match reply to the account part by part. Each part is optional, and an absent
 * one leaves the account's current value as it is. Rewards go to static fields instead, where they
 * outlive the request and are shared by every instance.
 */
#include "app/backend/requests/GetMatchReadyData.h"

#include "app/account/GVXAccount.h"
#include "app/backend/ReplyApplication.h"
#include "app/json/JsonFields.h"

namespace GVX {

GetMatchReadyData::GetMatchReadyData(std::function<void()> action) {
    dataTitle = AjaxRequest::DataTitles::gvx_GetMatchReadyData;
    PostSerCallDel = std::move(action);
    showLoadingSpinner = false;
    allowedInMaintenanceMode = true;
}

void GetMatchReadyData::SetupServerCall() {
    postData->Add("callLoc", 0);
    ServerCallBase::SetupServerCall();
}

void GetMatchReadyData::ServerCallBack(const json& reply) {
    GVXAccount account;
    // Overwritten only when the reply brings new data, so an earlier value survives a reply
    // without it.
    if (auto it = reply.find("updatedData"); it != reply.end() && !it->is_null()) AfterMatchBattlePassData = *it;
    // Cleared first, in contrast to the field above: a reply without "matchRewards" must not leave
    // an earlier match's rewards to be shown again.
    MatchRewards.reset();
    if (auto it = reply.find("matchRewards"); it != reply.end() && it->is_object()) MatchRewards = Json::ReadAs<ResultData>(*it);
    if (auto it = reply.find("newPlayerData"); it != reply.end() && !it->is_null()) ReplyApplication::RegisterPlayerData(*it);
    auto related = reply.find("updateMatchedRelatedData");
    // Looked up once and used twice: here for club, division, fixtures, season and players, and
    // further down for the objectives.
    if (related != reply.end() && related->is_object()) {
        const auto& r = *related;
        if (auto it = r.find("updatedClub"); it != r.end()) account.SetClub(Json::ReadAs<Club>(*it));
        if (auto it = r.find("updateDivision"); it != r.end()) account.SetDivision(Json::ReadAs<UsersDivision>(*it));
        if (auto it = r.find("updatedFixtures"); it != r.end())
            account.SetLastFixtures(Json::ReadAs<std::vector<PastFixture>>(*it));
        if (auto it = r.find("updatedSeasonalData"); it != r.end())
            account.SetSeasonalData(Json::ReadAs<SeasonalData>(*it));
        if (auto it = r.find("updatedTacticsPlayers"); it != r.end()) {
            std::vector<Player> players;
            Json::Read(*it, players);
            account.AddPlayers(players);
        }
    }
    if (auto it = reply.find("GVX_Clan"); it != reply.end() && !it->is_null()) {
        UserClanData clan;
        Json::Read(*it, clan);
        account.SetUserClanData(clan);
    }
    // The objectives come in a second pass, once the club, division, players and clan data of the
    // same reply are in the account.
    if (related != reply.end() && related->is_object()) {
        const auto& r = *related;
        if (auto it = r.find("updatedAccountObjectiveData"); it != r.end()) account.UpdateAccountObjectives(GVXAccount::ReadObjectives(*it));
        if (auto it = r.find("updatedSeasonObjectiveData"); it != r.end()) account.UpdateSeasonalObjectives(GVXAccount::ReadObjectives(*it));
        if (auto it = r.find("updatedDailyObjectiveData"); it != r.end()) account.UpdateDailyObjectives(GVXAccount::ReadObjectives(*it));
    }
}

}  // namespace GVX
