#pragma once
// Saves the club, tactics and stadium on the backend. A profile that breaks
// the stored document's rules (`UserDataSchema`: a name too long, a line-up
// naming a player twice or one not owned) is refused before it is sent.
#include "app/backend/ServerCallFlavours.h"

#include <cstdint>
#include <any>
#include <functional>
#include <memory>
#include <map>
#include <string>
#include <vector>

namespace GVX {

class SaveUserProfile : public ServerCallEvent {
public:
    explicit SaveUserProfile(std::shared_ptr<EventBase> event = nullptr);

    void Validate() override;
    void SetupServerCall() override;

    // The profile as it is sent: the club, tactics and stadium, in that order.
    static nlohmann::ordered_json Profile();
};

}  // namespace GVX
