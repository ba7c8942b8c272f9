/*
 * Holds the parts of record reading that do not depend on the record's type: finding a member,
 * naming a value's kind and building error paths.
 */
#include "app/json/JsonFields.h"

#include <algorithm>

namespace GVX::Json {

namespace {
// Folds ASCII letters only, independent of the locale.
char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
}  // namespace

// The result points into the object, so it must not outlive it. If several keys differ only in
// case, the first in the object's order wins.
const json* FindMember(const json& object, std::string_view key) {
    if (!object.is_object()) return nullptr;
    auto exact = object.find(key);
    if (exact != object.end()) return &*exact;
    for (auto it = object.begin(); it != object.end(); ++it) {
        const std::string& name = it.key();
        if (name.size() == key.size() &&
            std::equal(name.begin(), name.end(), key.begin(), [](char a, char b) { return lower(a) == lower(b); }))
            return &*it;
    }
    return nullptr;
}

// Called once per nesting level, innermost first, so "PlayerID" grows to "12.PlayerID". It passes
// on message() because what() already contains the path.
void Rethrow(std::string_view key, const std::exception& e) {
    if (const auto* format = dynamic_cast<const FormatError*>(&e))
        throw FormatError(std::string(key) + (format->path().empty() ? "" : "." + format->path()), format->message());
    throw FormatError(std::string(key), e.what());
}

std::string KindOf(const json& value) {
    switch (value.type()) {
        case json::value_t::null: return "null";
        case json::value_t::object: return "an object";
        case json::value_t::array: return "a list";
        case json::value_t::string: return "a text";
        case json::value_t::boolean: return "true or false";
        case json::value_t::number_integer:
        case json::value_t::number_unsigned: return "a whole number";
        case json::value_t::number_float: return "a number";
        default: return "an unknown value";
    }
}

}  // namespace GVX::Json
