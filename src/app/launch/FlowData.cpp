/*
 * Turns the flow's state data into JSON by testing for each known type in turn; a type that
 * matches none is logged and becomes null.
 */
#include "app/launch/FlowData.h"

#include "app/events/AppEvents.h"
#include "app/json/JsonFields.h"
#include "app/launch/FlowRecords.h"
#include "app/players/Player.h"
#include "platform/Debug.h"

#include <map>
#include <optional>
#include <string>

namespace GVX::FlowData {

nlohmann::json ToJson(const std::any& data) {
    if (!data.has_value()) return nullptr;
    if (const auto* j = std::any_cast<nlohmann::json>(&data)) return *j;
    // An ordered_json is a type of its own, so it goes through text to become the plain json
    // returned here, which sorts its object keys.
    if (const auto* j = std::any_cast<nlohmann::ordered_json>(&data)) return nlohmann::json::parse(j->dump());
    if (std::any_cast<FlowStepCompletedDebug>(&data)) return nlohmann::json::object();
    // The text becomes a JSON string and is not parsed, even when it holds JSON itself.
    if (const auto* s = std::any_cast<std::string>(&data)) return *s;
    if (const auto* r = std::any_cast<PostMatchReturnState>(&data)) return nlohmann::json::parse(Json::Write(*r).dump());
    if (const auto* r = std::any_cast<MatchEndedData>(&data)) return nlohmann::json::parse(Json::Write(*r).dump());
    if (const auto* players = std::any_cast<std::map<std::int32_t, Player>>(&data))
        return nlohmann::json::parse(Json::Write(*players).dump());
    if (const auto* players = std::any_cast<std::map<std::int32_t, std::optional<Player>>>(&data))
        return nlohmann::json::parse(Json::Write(*players).dump());
    Debug::LogError(std::string("The launch flow cannot save state data of the kind ") + data.type().name());
    return nullptr;
}

}  // namespace GVX::FlowData
