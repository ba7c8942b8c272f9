#pragma once
// Starts the timer of a timed match-pack slot.
#include "app/backend/ServerCallFlavours.h"

#include <cstdint>
#include <any>
#include <functional>
#include <memory>
#include <map>
#include <string>
#include <vector>

namespace GVX {

class BeginTimedPackSlotTimer : public ServerCallEvent {
public:
    BeginTimedPackSlotTimer(std::int32_t slotID, std::shared_ptr<EventBase> event = nullptr);

    std::int32_t SlotID;

    void SetupServerCall() override;
    void ServerCallBack(const json& reply) override;
};

}  // namespace GVX
