/*
 * Reads the reached pack as text from either JSON form.
 */
#include "app/records/EndOfSeasonData.h"

namespace GVX {

std::string PackAchievedConverter::ReadJson(const nlohmann::json& j) const {
    // Null means no pack and gives an empty text; 12 gives "12".
    if (j.is_null()) return {};
    if (j.is_string()) return j.get<std::string>();
    if (j.is_number()) return std::to_string(Json::ReadInteger<std::int64_t>(j));
    throw Json::FormatError("expected a pack ID, found " + Json::KindOf(j));
}

}  // namespace GVX
