#pragma once
// The club profile's save: the profile save of the club and stadium the
// user has just edited, sent as they are to be, while the account keeps the
// club and stadium the backend has until the backend has saved them. A
// retry from the failure modal sends the same profile again. The profile is
// checked against the stored document's rules before it is sent, so a
// cosmetic the account does not own is refused here as it would be there.
#include "app/backend/requests/SaveUserProfile.h"
#include "app/records/ClubRecords.h"
#include "app/records/ClubStadium.h"

namespace GVX {

class ClubProfileSave : public SaveUserProfile {
public:
    ClubProfileSave(Club club, ClubStadium stadium, std::shared_ptr<EventBase> event);

    const Club club;
    const ClubStadium stadium;

    void Validate() override;
    void SetupServerCall() override;
    // The account's profile with this club and stadium in it.
    nlohmann::ordered_json ProfileToSave() const;
};

}  // namespace GVX
