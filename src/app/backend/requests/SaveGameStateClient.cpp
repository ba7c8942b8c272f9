/*
 * Saves the player's progress through the stages. SetupServerCall sends the stage, the sub-stage
 * and an optional object stripped of nulls; ServerCallBack stores the game stage the backend
 * returns, not the numbers sent.
 */
#include "app/backend/requests/SaveGameStateClient.h"

#include "app/account/GVXAccount.h"
#include "app/json/JsonFields.h"

namespace GVX {

// Recursively drops null members from objects but keeps null array items, so that positions do not
// shift: {"a": null, "b": [null, 1]} becomes {"b": [null, 1]}. An object left without members
// stays as {}.
nlohmann::ordered_json SaveGameStateClient::WithoutNulls(const nlohmann::json& value) {
    if (value.is_object()) {
        nlohmann::ordered_json out = nlohmann::ordered_json::object();
        for (const auto& [key, member] : value.items())
            if (!member.is_null()) out[key] = WithoutNulls(member);
        return out;
    }
    if (value.is_array()) {
        nlohmann::ordered_json out = nlohmann::ordered_json::array();
        for (const auto& item : value) out.push_back(WithoutNulls(item));
        return out;
    }
    return nlohmann::ordered_json(value);
}

SaveGameStateClient::SaveGameStateClient(std::int32_t stage, std::int32_t stageStage, std::optional<nlohmann::json> dataOBJ, std::function<void(const std::any&)> callback) {
    dataTitle = AjaxRequest::DataTitles::saveGameStageClient;
    Stage = stage;
    StageStage = stageStage;
    DataOBJ = std::move(dataOBJ);
    UpdateUICallback = std::move(callback);
}

void SaveGameStateClient::SetupServerCall() {
    postData->Add("stageNumber", Stage);
    postData->Add("subStageNumber", StageStage);
    // The object is sent as JSON text in a string; an absent or null one is sent as a plain null.
    if (DataOBJ && !DataOBJ->is_null())
        postData->Add("stageObject", WithoutNulls(*DataOBJ).dump(2));
    else
        postData->Add("stageObject", nullptr);
    ServerCallBase::SetupServerCall();
}

std::any SaveGameStateClient::ServerCallBack(const json& reply) {
    GameStage stage;
    Json::Read(reply.at("updatedData"), stage);
    GVXAccount().SetGameStage(stage);
    return true;
}

}  // namespace GVX
