#pragma once
// The JSON form of the engine tactics record as the account document keeps
// it ("GVX_Tactics"): every member under its own name, the instruction set
// ("inst") likewise, each tactics option and role as {"value", "modded",
// "unmoddedValue"}, each formation place as {"pos", "defaultInstructions"}.
//
// In the account the line-up holds owned player IDs in line-up order, -1
// for an empty place. A new record, and one read without a line-up, has 16
// empty places and a fresh default instruction set. Instructions that fail
// the engine's checks refuse the record (Json::FormatError).
#include "app/json/JsonFields.h"
#include "me/geometry/Ref.h"
#include "me/setup/cTactics.h"

namespace GVX {

struct TacticsJson {
    static ME::Ref<ME::cTactics> NewRecord();
    ME::Ref<ME::cTactics> ReadJson(const nlohmann::json& value) const;
    Json::OrderedJson WriteJson(const ME::Ref<ME::cTactics>& tactics) const;
};

}  // namespace GVX
