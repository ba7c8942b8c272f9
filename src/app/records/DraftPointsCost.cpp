/*
 * Checks a tier table's JSON before ReadTierTable fills the record, so an absent tier cannot pass
 * as 0.
 */
#include "app/records/DraftPointsCost.h"

namespace GVX::DraftPointsTables {

void RequireTierKeys(const nlohmann::json& object) {
    if (!object.is_object()) throw Json::FormatError("expected an object, found " + Json::KindOf(object));
    for (const char* key : {"0", "1", "2", "3", "4"})
        if (!object.contains(key)) throw Json::FormatError(key, "required member is missing");
}

}  // namespace GVX::DraftPointsTables
