/*
 * Looks an entry up by its key and returns it only when the stored kind fits, so null info, a
 * missing key and a wrong kind all come out as the same empty result. A caller cannot tell these
 * cases apart.
 */
#include "match/scene/SceneInfoReading.h"

#include <variant>

namespace ME::sceneinfo {

std::optional<TeamID> Team(const cStateInfo* info, const std::string& key) {
    if (!info) return std::nullopt;
    // The side form is tried first, and a number is converted only when that finds nothing.
    if (std::optional<TeamID> t = info->tryTeam(key)) return t;
    if (std::optional<std::int32_t> n = info->tryInt(key)) return static_cast<TeamID>(*n);
    return std::nullopt;
}

std::optional<std::int32_t> Int(const cStateInfo* info, const std::string& key) {
    return info ? info->tryInt(key) : std::nullopt;
}

std::vector<std::int32_t> IntList(const cStateInfo* info, const std::string& key) {
    const InfoValue* v = info ? info->find(key) : nullptr;
    if (!v) return {};
    if (const auto* a = std::get_if<std::vector<std::int32_t>>(v)) return *a;
    if (const auto* l = std::get_if<InfoIntList>(v)) return l->items;
    // The braces make a list of one element: a stored 7 gives {7}, not seven zeros.
    if (const auto* n = std::get_if<std::int32_t>(v)) return {*n};
    return {};
}

std::optional<cPlayerID> FirstPlayer(const cStateInfo* info, const std::string& key) {
    const InfoValue* v = info ? info->find(key) : nullptr;
    if (!v) return std::nullopt;
    // The emptiness test guards front(); an empty list falls through to the single-player form,
    // which does not match either, and reads as none.
    if (const auto* list = std::get_if<std::vector<cPlayerID>>(v); list && !list->empty()) return list->front();
    if (const auto* one = std::get_if<cPlayerID>(v)) return *one;
    return std::nullopt;
}

std::optional<std::string> String(const cStateInfo* info, const std::string& key) {
    const InfoValue* v = info ? info->find(key) : nullptr;
    if (const auto* s = v ? std::get_if<std::string>(v) : nullptr) return *s;
    return std::nullopt;
}

Ref<v3d> Position(const cStateInfo* info, const std::string& key) { return info ? info->tryV3d(key) : Ref<v3d>(); }

}  // namespace ME::sceneinfo
