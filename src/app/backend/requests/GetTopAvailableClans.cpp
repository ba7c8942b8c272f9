/*
 * Sends the country as "countryID", after the common check and a test that throws for a negative
 * ID; 0 passes that test.
 */
#include "app/backend/requests/GetTopAvailableClans.h"

namespace GVX {

GetTopAvailableClans::GetTopAvailableClans(std::int32_t countryID) { CountryID = countryID; }

void GetTopAvailableClans::Validate() {
    ServerCallBase::Validate();
    if (CountryID < 0) throw ServerCallException("Country ID cannot be less than 0");
}

void GetTopAvailableClans::SetupServerCall() {
    postData->Add("countryID", CountryID);
    ServerCallBase::SetupServerCall();
}

}  // namespace GVX
