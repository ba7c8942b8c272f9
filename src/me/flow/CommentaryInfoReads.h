#pragma once
// The reads the commentary makes of the engine states' information maps.
// The commentary only ever describes a state, so a map that is absent, a key
// that is missing or a value of another kind is answered with none rather
// than the engine's throwing reads: the line then takes its default.
#include "me/flow/cPlayerID.h"
#include "me/flow/cStateInfo.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace ME::commentaryinfo {

inline bool has(const cStateInfo* info, const std::string& key) { return info && info->has(key); }

// A whole number, stored as a number or as an enumeration value.
inline std::optional<std::int32_t> intOf(const cStateInfo* info, const std::string& key) {
    if (!info) return std::nullopt;
    if (std::optional<std::int32_t> i = info->tryInt(key)) return i;
    const InfoValue* v = info->find(key);
    const InfoEnum* e = v ? std::get_if<InfoEnum>(v) : nullptr;
    return e ? std::optional<std::int32_t>(e->value) : std::nullopt;
}

// The value equals want.
inline bool intIs(const cStateInfo* info, const std::string& key, std::int32_t want) {
    const std::optional<std::int32_t> v = intOf(info, key);
    return v && *v == want;
}

inline std::optional<TeamID> teamOf(const cStateInfo* info, const std::string& key) {
    return info ? info->tryTeam(key) : std::nullopt;
}

inline bool textIs(const cStateInfo* info, const std::string& key, const std::string& want) {
    const InfoValue* v = info ? info->find(key) : nullptr;
    const std::string* s = v ? std::get_if<std::string>(v) : nullptr;
    return s && *s == want;
}

// An integer array or list; none for any other value.
inline std::optional<std::vector<std::int32_t>> intsOf(const cStateInfo* info, const std::string& key) {
    const InfoValue* v = info ? info->find(key) : nullptr;
    if (!v) return std::nullopt;
    if (const auto* a = std::get_if<std::vector<std::int32_t>>(v)) return *a;
    if (const auto* l = std::get_if<InfoIntList>(v)) return l->items;
    return std::nullopt;
}

inline const std::vector<cPlayerID>* playersOf(const cStateInfo* info, const std::string& key) {
    const InfoValue* v = info ? info->find(key) : nullptr;
    return v ? std::get_if<std::vector<cPlayerID>>(v) : nullptr;
}

}  // namespace ME::commentaryinfo
