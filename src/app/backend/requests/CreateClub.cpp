/*
 * Sets up the user's club on the server from choices already held in the account, so name,
 * stadium, badge, kit and banner must be stored there before the request is built. A successful
 * reply supplies the squad and the confirmed club values, and a flow-step event then reports
 * completion.
 */
#include "app/backend/requests/CreateClub.h"

#include "app/account/CustomerDataController.h"
#include "app/account/GVXAccount.h"
#include "app/backend/ReplyApplication.h"
#include "app/events/AppEvents.h"
#include "app/json/JsonFields.h"
#include "platform/Debug.h"

namespace GVX {

CreateClub::CreateClub(bool isOver18, bool gDPRaccepted, std::int32_t captainPlayerID, std::function<void()> action) {
    dataTitle = AjaxRequest::DataTitles::gvx_InitialiseUserGvx;
    IsOver18 = isOver18;
    GDPRAccepted = gDPRaccepted;
    CaptainPlayerID = captainPlayerID;
    PostSerCallDel = std::move(action);
}

void CreateClub::SetupServerCall() {
    GVXAccount account;
    const auto club = account.Club();
    postData->Add("clubName", club.Name);
    postData->Add("stadiumName", account.Stadium().Name);
    postData->Add("badgeID", club.BadgeID);
    postData->Add("kitID", club.Kit.HomeID);
    postData->Add("bannerID", club.BannerID);
    postData->Add("gdprAccepted", GDPRAccepted);
    postData->Add("selectedPlayer", CaptainPlayerID);
    // The device's tracking data goes only with the user's consent; without
    // it the record says no more than the age answer.
    if (GDPRAccepted)
        postData->Add("trackingData", Json::Write(CustomerDataController::Instance().GenerateNewDeviceData(IsOver18)));
    else
        postData->Add("trackingData", nlohmann::json{{"IsOver18", IsOver18}});
    ServerCallBase::SetupServerCall();
}

void CreateClub::ServerCallBack(const json& reply) {
    // A reply that reports failure is just logged: the account keeps its values and the flow-step
    // event is not emitted, so the flow does not advance from here.
    if (!CustomerDataController::JsonDataGetSuccess(reply)) {
        Debug::LogError("Failure to create club.");
        return;
    }
    GVXAccount account;
    const auto& updated = reply.at("updatedData");
    std::map<std::int32_t, Player> players;
    Json::Read(updated.at("GVX_Players"), players);
    // The squad is set as a whole from the reply, not merged player by player.
    account.SetPlayers(players);
    auto stadium = account.Stadium();
    stadium.Name = updated.at("GVX_Facility").at("Name").get<std::string>();
    account.SetStadium(stadium);
    // Stadium and club start as copies of the stored ones, so the fields not read from the reply
    // keep their values when they are written back.
    auto club = account.Club();
    const auto& sent = updated.at("GVX_Club");
    Json::Read(sent.at("Name"), club.Name);
    Json::Read(sent.at("BadgeID"), club.BadgeID);
    Json::Read(sent.at("BannerID"), club.BannerID);
    Json::Read(sent.at("Kit").at("HomeID"), club.Kit.HomeID);
    account.SetClub(club);
    // Player records are optional here. Badly formed ones are logged and passed over, so they
    // cannot keep the event below from being emitted.
    try {
        if (auto it = reply.find("playerData"); it != reply.end()) ReplyApplication::RegisterPlayerData(*it);
    } catch (const Json::FormatError& e) {
        Debug::LogError(e.what());
    }
    // Emitted last, when squad, stadium and club are all stored for whoever handles the next step.
    Events().Emit(OnCompletedFlowStep(reply));
}

}  // namespace GVX
