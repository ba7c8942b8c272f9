#include "app/backend/requests/GetClanInfo.h"

namespace GVX {

GetClanInfo::GetClanInfo(std::int32_t clanID) { ClanID = clanID; }

void GetClanInfo::Validate() {
    ServerCallBase::Validate();
    if (ClanID < 0) throw ServerCallException("Clan ID cannot be less than 0");
}

void GetClanInfo::SetupServerCall() {
    // The clan's ID travels under the country's key.
    postData->Add("countryID", ClanID);
    ServerCallBase::SetupServerCall();
}

}  // namespace GVX
