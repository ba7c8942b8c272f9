#pragma once
// Saves the launch flow's progress on the backend: the state, the step
// within it and the flow data. The callback gets true once the saved stage
// is the account's game stage.
#include "app/backend/ServerCallFlavours.h"

#include <cstdint>
#include <optional>
#include <any>
#include <functional>
#include <memory>
#include <map>
#include <string>
#include <vector>

namespace GVX {

class SaveGameStateClient : public ServerCallDelegate {
public:
    SaveGameStateClient(std::int32_t stage, std::int32_t stageStage, std::optional<nlohmann::json> dataOBJ, std::function<void(const std::any&)> callback);

    std::int32_t Stage;
    std::int32_t StageStage;
    std::optional<nlohmann::json> DataOBJ;

    void SetupServerCall() override;
    std::any ServerCallBack(const json& reply) override;
    // The flow data with members whose value is null left out, at any depth.
    static nlohmann::ordered_json WithoutNulls(const nlohmann::json& value);
};

}  // namespace GVX
