#include "app/backend/requests/SaveUserProfile.h"

#include "app/account/GVXAccount.h"
#include "app/json/JsonFields.h"
#include "app/json/TacticsJson.h"

namespace GVX {

SaveUserProfile::SaveUserProfile(std::shared_ptr<EventBase> event) {
    dataTitle = AjaxRequest::DataTitles::gvx_SaveUser;
    PostCallbackEvent = std::move(event);
}

void SaveUserProfile::SetupServerCall() {
    GVXAccount account;
    nlohmann::ordered_json profile = nlohmann::ordered_json::object();
    profile["GVX_Club"] = Json::Write(account.Club());
    profile["GVX_Tactics"] = TacticsJson{}.WriteJson(account.Tactics());
    profile["GVX_Facility"] = Json::Write(account.Stadium());
    postData->Add("userprofile", profile.dump(2));
    ServerCallBase::SetupServerCall();
}

}  // namespace GVX
