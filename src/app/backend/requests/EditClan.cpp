/*
 * Sends a clan's full set of editable values and returns the data part of the reply; the stored
 * account is not changed here.
 */
#include "app/backend/requests/EditClan.h"

#include "app/account/GVXAccount.h"

#include <utility>

namespace GVX {

EditClan::EditClan(std::int32_t clanID, nlohmann::json editData, std::function<void(const std::any&)> callback) {
    dataTitle = AjaxRequest::DataTitles::EditClan;
    ClanID = clanID;
    ClanData = std::move(editData);
    UpdateUICallback = std::move(callback);
}

void EditClan::SetupServerCall() {
    postData->Add("clanID", ClanID);
    postData->Add("clanName", ClanData.value("ClanName", std::string()));
    postData->Add("clanDescription", ClanData.value("Description", std::string()));
    // Member names are mapped to request keys. An absent member goes out as 0, and an absent name
    // or description as empty text, so the caller should supply every value and not just the
    // changed ones.
    for (const auto& [key, member] : {std::pair{"badgeID", "BadgeID"}, {"nameplateID", "NameplateID"}, {"kitID", "KitID"},
                                      {"levelReq", "LevelReq"}, {"country", "Country"}, {"type", "Type"}})
        postData->Add(key, ClanData.value(member, 0));
    ServerCallBase::SetupServerCall();
}

std::any EditClan::ServerCallBack(const json& reply) {
    return reply.at("data");
}

}  // namespace GVX
