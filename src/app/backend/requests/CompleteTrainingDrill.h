#pragma once
// Collects a finished training drill, or pays to finish a running one.
#include "app/backend/ServerCallFlavours.h"

#include <cstdint>
#include <any>
#include <functional>
#include <memory>
#include <map>
#include <string>
#include <vector>

namespace GVX {

class CompleteTrainingDrill : public ServerCallEvent {
public:
    CompleteTrainingDrill(std::int32_t trainingSlotID, bool payToFinish, std::shared_ptr<EventBase> event = nullptr);

    std::int32_t trainingSlotID;
    bool payToFinish;
    std::string playerName;

    void SetupServerCall() override;
    void ServerCallBack(const json& reply) override;
};

}  // namespace GVX
