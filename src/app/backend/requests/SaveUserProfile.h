#pragma once
// Saves the club, tactics and stadium on the backend.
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

    void SetupServerCall() override;
};

}  // namespace GVX
