#pragma once
// Finishes the training facility upgrade once its time has come.
#include "app/backend/ServerCallFlavours.h"

#include <cstdint>
#include <any>
#include <functional>
#include <memory>
#include <map>
#include <string>
#include <vector>

namespace GVX {

class CompleteTrainingUpgrade : public ServerCallEvent {
public:
    explicit CompleteTrainingUpgrade(std::shared_ptr<EventBase> event = nullptr);

    void Validate() override;
    void SetupServerCall() override;
    void ServerCallBack(const json& reply) override;
};

}  // namespace GVX
