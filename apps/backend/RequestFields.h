#pragma once
// Reading the members of a request body: each reader names the member it
// missed or found of the wrong kind, which the service answers with HTTP 400.
#include "Endpoint.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>

namespace backend {

inline const nlohmann::json& member(const nlohmann::json& body, const char* key) {
    if (!body.is_object() || !body.contains(key)) throw BadRequest(std::string("missing member \"") + key + "\"");
    return body.at(key);
}

// An integer, also written as decimal text (query values and some body members are texts).
inline std::int64_t intField(const nlohmann::json& body, const char* key) {
    const auto& value = member(body, key);
    if (value.is_number_integer()) return value.get<std::int64_t>();
    if (value.is_string()) {
        const std::string& text = value.get_ref<const std::string&>();
        std::size_t used = 0;
        try {
            const long long number = std::stoll(text, &used);
            if (used == text.size()) return number;
        } catch (const std::exception&) {
        }
    }
    throw BadRequest(std::string("member \"") + key + "\" is not an integer");
}

inline std::optional<std::int64_t> optionalInt(const nlohmann::json& body, const char* key) {
    if (!body.is_object() || !body.contains(key) || body.at(key).is_null()) return std::nullopt;
    if (body.at(key).is_string() && body.at(key).get_ref<const std::string&>().empty()) return std::nullopt;
    return intField(body, key);
}

inline std::string textField(const nlohmann::json& body, const char* key) {
    const auto& value = member(body, key);
    if (!value.is_string()) throw BadRequest(std::string("member \"") + key + "\" is not a text");
    return value.get<std::string>();
}

inline std::string optionalText(const nlohmann::json& body, const char* key) {
    if (!body.is_object() || !body.contains(key) || body.at(key).is_null()) return {};
    return textField(body, key);
}

// A boolean, also written as "true" or "false" (query values).
inline bool boolField(const nlohmann::json& body, const char* key) {
    const auto& value = member(body, key);
    if (value.is_boolean()) return value.get<bool>();
    if (value == "true") return true;
    if (value == "false") return false;
    throw BadRequest(std::string("member \"") + key + "\" is not a boolean");
}

inline bool optionalBool(const nlohmann::json& body, const char* key, bool otherwise) {
    if (!body.is_object() || !body.contains(key) || body.at(key).is_null()) return otherwise;
    return boolField(body, key);
}

} // namespace backend
