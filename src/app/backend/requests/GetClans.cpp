/*
 * Builds a clan search from whichever filters were set. Validate rejects bad values before the
 * common check, SetupServerCall writes the filters into the body, and ServerCallBack returns the
 * reply's "data", which must be present.
 */
#include "app/backend/requests/GetClans.h"

#include "app/account/GVXAccount.h"

namespace GVX {

GetClans::GetClans(std::function<void(const std::any&)> callback) {
    dataTitle = AjaxRequest::DataTitles::GetClans;
    OnPostServerCall = std::move(callback);
    showLoadingSpinner = ShowSpinner;
}

void GetClans::Validate() {
    // An unset filter passes: each test looks at the value only after finding one. Zero is
    // accepted, -1 throws.
    if (CountryID && *CountryID < 0) throw ServerCallException("Country ID cannot be less than 0");
    if (ClanID && *ClanID < 0) throw ServerCallException("Clan ID cannot be less than 0");
    if (ClanUID && ClanUID->empty()) throw ServerCallException("Clan UID cannot be less than 0");
    if (Limit && *Limit < 0) throw ServerCallException("Search Limit cannot be less than 0");
    if (LevelReq && *LevelReq < 0) throw ServerCallException("Level requirement cannot be less than 0");
    if (ClanName && ClanName->empty()) throw ServerCallException("Clan name not entered");
    ServerCallBase::Validate();
}

void GetClans::SetupServerCall() {
    // Turns an unset filter into JSON null, so its key is still sent; a ClanID of 7 goes out as 7,
    // an unset one as null.
    auto text = [](const auto& v) { return v ? nlohmann::json(*v) : nlohmann::json(nullptr); };
    postData->Add("clanID", text(ClanID));
    postData->Add("clanName", text(ClanName));
    postData->Add("clanUID", text(ClanUID));
    postData->Add("limit", text(Limit));
    postData->Add("country", text(CountryID));
    postData->Add("getMembers", GetMembers ? "true" : "false");
    postData->Add("isAvailable", IsAvailable ? "true" : "false");
    // Unlike the filters above, these two keys are left out altogether when unset.
    if (Level) postData->Add("level", *Level);
    if (LevelReq) postData->Add("levelReq", *LevelReq);
    ServerCallBase::SetupServerCall();
}

std::any GetClans::ServerCallBack(const json& reply) {
    return reply.at("data");
}

}  // namespace GVX
