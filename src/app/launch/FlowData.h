#pragma once
// The launch flow's state data between steps. While the app runs it is
// whatever a finisher handed over (a reply, a player dictionary, a
// post-match record, the empty marker); the saved stage holds its JSON
// form, which a step after a restart reads back. FlowData::ToJson gives
// that form: none is null, the empty marker the empty object.
#include <nlohmann/json.hpp>

#include <any>

namespace GVX::FlowData {

// The JSON form of state data; a kind the flow does not know is null, with
// an error line.
nlohmann::json ToJson(const std::any& data);

}  // namespace GVX::FlowData
