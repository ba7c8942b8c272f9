#pragma once
// Starts a training drill for a player in a training slot.
#include "app/backend/ServerCallFlavours.h"

#include <cstdint>
#include <any>
#include <functional>
#include <memory>
#include <map>
#include <string>
#include <vector>

namespace GVX {

class StartTrainingDrill : public ServerCallEvent {
public:
    StartTrainingDrill(std::int32_t playerID, std::int32_t trainingSlotID, std::int32_t drillType, std::shared_ptr<EventBase> event = nullptr);

    std::int32_t playerID;
    std::int32_t trainingSlotID;
    std::int32_t drillType;

    void SetupServerCall() override;
    void ServerCallBack(const json& reply) override;
};

}  // namespace GVX
