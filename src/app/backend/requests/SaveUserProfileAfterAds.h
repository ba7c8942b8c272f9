#pragma once
// Saves the part of the profile a rewarded video shortened: the stadium, the
// timed packs or the training facility's upgrade time, or else the club.
#include "app/backend/ServerCallFlavours.h"
#include "app/records/RewardVideoType.h"

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace GVX {

class SaveUserProfileAfterAds : public ServerCallEvent {
public:
    explicit SaveUserProfileAfterAds(RewardVideoType videoType, std::shared_ptr<EventBase> event = nullptr);
    RewardVideoType VideoType;
    void SetupServerCall() override;
};

}  // namespace GVX
