/*
 * Builds the club, tactics and stadium from the account into one JSON object and posts it as text
 * in the field `userprofile`. Validate and SetupServerCall each call Profile(), so the account is
 * read once for the check and again for the text that is sent.
 */
#include "app/backend/requests/SaveUserProfile.h"

#include "app/account/CustomerDataController.h"
#include "app/account/GVXAccount.h"
#include "app/account/UserDataSchema.h"
#include "app/json/JsonFields.h"
#include "app/json/TacticsJson.h"

namespace GVX {

SaveUserProfile::SaveUserProfile(std::shared_ptr<EventBase> event) {
    dataTitle = AjaxRequest::DataTitles::gvx_SaveUser;
    PostCallbackEvent = std::move(event);
}

nlohmann::ordered_json SaveUserProfile::Profile() {
    GVXAccount account;
    nlohmann::ordered_json profile = nlohmann::ordered_json::object();
    profile["GVX_Club"] = Json::Write(account.Club());
    profile["GVX_Tactics"] = TacticsJson{}.WriteJson(account.Tactics());
    profile["GVX_Facility"] = Json::Write(account.Stadium());
    return profile;
}

void SaveUserProfile::Validate() {
    ServerCallEvent::Validate();
    const auto& holder = CustomerDataController::Instance().CustomerDataHolder;
    if (!holder) throw ServerCallException("no customer record to save from");
    // Dumping and parsing again turns ordered JSON into the plain `nlohmann::json` handed to the
    // schema check. Member order is lost in these copies but kept in the posted text.
    const auto userdata = nlohmann::json::parse(Json::Write(holder->Userdata).dump());
    if (const auto problem = UserDataSchema::CheckProfileSave(nlohmann::json::parse(Profile().dump()), userdata))
        throw ServerCallException(*problem);
}

void SaveUserProfile::SetupServerCall() {
    postData->Add("userprofile", Profile().dump(2));
    ServerCallBase::SetupServerCall();
}

}  // namespace GVX
