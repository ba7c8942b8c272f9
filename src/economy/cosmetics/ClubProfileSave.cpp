/*
 * Saves an edited club and stadium by laying them over the account's profile. Validation and
 * sending both build the document through `ProfileToSave`, so the same rule shapes what is checked
 * and what is posted.
 */
#include "economy/cosmetics/ClubProfileSave.h"

#include "app/account/CustomerDataController.h"
#include "app/account/UserDataSchema.h"
#include "app/json/JsonFields.h"

namespace GVX {

ClubProfileSave::ClubProfileSave(Club c, ClubStadium s, std::shared_ptr<EventBase> event)
    : SaveUserProfile(std::move(event)), club(std::move(c)), stadium(std::move(s)) {}

nlohmann::ordered_json ClubProfileSave::ProfileToSave() const {
    nlohmann::ordered_json profile = Profile();
    // Only these two entries are replaced; the rest is the account's profile as it stands at the
    // call.
    profile["GVX_Club"] = Json::Write(club);
    profile["GVX_Facility"] = Json::Write(stadium);
    return profile;
}

void ClubProfileSave::Validate() {
    ServerCallEvent::Validate();
    const auto& holder = CustomerDataController::Instance().CustomerDataHolder;
    if (!holder) throw ServerCallException("no customer record to save from");
    const auto userdata = nlohmann::json::parse(Json::Write(holder->Userdata).dump());
    // Dumping and parsing again turns the ordered json into the plain kind that `userdata` also
    // has.
    if (const auto problem = UserDataSchema::CheckProfileSave(nlohmann::json::parse(ProfileToSave().dump()), userdata))
        throw ServerCallException(*problem);
}

void ClubProfileSave::SetupServerCall() {
    postData->Add("userprofile", ProfileToSave().dump(2));
    // Names `ServerCallBase` directly, so no override in a class between is run.
    ServerCallBase::SetupServerCall();
}

}  // namespace GVX
