#pragma once
// Reading a restart's progress from the state information: each prepare
// state hands the next one its keys, and a key that is missing (the first
// state of the restart) or holds another kind of value reads as the default.
#include "me/flow/cStateInfo.h"

#include <cstdint>
#include <variant>
#include <vector>

namespace ME::setpiece {

inline bool boolOr(const cStateInfo* info, const char* key, bool otherwise) {
    const InfoValue* v = info ? info->find(key) : nullptr;
    const bool* b = v ? std::get_if<bool>(v) : nullptr;
    return b ? *b : otherwise;
}

inline float floatOr(const cStateInfo* info, const char* key, float otherwise) {
    const InfoValue* v = info ? info->find(key) : nullptr;
    if (!v) return otherwise;
    if (const float* f = std::get_if<float>(v)) return *f;
    if (const std::int32_t* i = std::get_if<std::int32_t>(v)) return static_cast<float>(*i);
    return otherwise;
}

inline std::int32_t intOr(const cStateInfo* info, const char* key, std::int32_t otherwise) {
    const InfoValue* v = info ? info->find(key) : nullptr;
    if (!v) return otherwise;
    if (const std::int32_t* i = std::get_if<std::int32_t>(v)) return *i;
    if (const InfoEnum* e = std::get_if<InfoEnum>(v)) return e->value;
    return otherwise;
}

// An integer list (either list kind); none when absent or null.
inline bool intListOf(const cStateInfo* info, const char* key, std::vector<int>& out) {
    const InfoValue* v = info ? info->find(key) : nullptr;
    if (!v) return false;
    if (const InfoIntList* l = std::get_if<InfoIntList>(v)) {
        out.assign(l->items.begin(), l->items.end());
        return true;
    }
    if (const auto* a = std::get_if<std::vector<std::int32_t>>(v)) {
        out.assign(a->begin(), a->end());
        return true;
    }
    return false;
}

}  // namespace ME::setpiece
