/*
 * Sends the clan's ID as "clanID"; Validate runs the common check first, then throws for a
 * negative ID, so 0 passes this second test and -1 does not.
 */
#include "app/backend/requests/GetClanByClanID.h"

namespace GVX {

GetClanByClanID::GetClanByClanID(std::int32_t clanID, std::function<void(const std::any&)> callback) {
    ClanID = clanID;
    UpdateUICallback = std::move(callback);
}

void GetClanByClanID::Validate() {
    ServerCallBase::Validate();
    if (ClanID < 0) throw ServerCallException("Clan ID cannot be less than 0");
}

void GetClanByClanID::SetupServerCall() {
    postData->Add("clanID", ClanID);
    ServerCallBase::SetupServerCall();
}

}  // namespace GVX
