#pragma once
// Reading a record's members by name without regard to letter case, as the
// shop's product loads are read.
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <string>

namespace Shop {

inline bool SameName(const std::string& a, const std::string& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](unsigned char x, unsigned char y) {
               return std::tolower(x) == std::tolower(y);
           });
}

// The member of that name in any letter case, or null.
inline const nlohmann::json* FindMember(const nlohmann::json& object, const std::string& name) {
    if (!object.is_object()) return nullptr;
    if (auto exact = object.find(name); exact != object.end()) return &*exact;
    for (auto it = object.begin(); it != object.end(); ++it)
        if (SameName(it.key(), name)) return &*it;
    return nullptr;
}

template <class T>
T MemberOr(const nlohmann::json& object, const std::string& name, T otherwise) {
    const auto* found = FindMember(object, name);
    if (!found || found->is_null()) return otherwise;
    try {
        return found->get<T>();
    } catch (const nlohmann::json::exception&) {
        return otherwise;
    }
}

}  // namespace Shop
