#pragma once
// A request body (or GET query): text keys to JSON values, kept in the order
// they were added, which is the order of the members in the sent text.
// Adding a key that is already present is refused, so a caller's entries can
// never stand in for the identity fields the client appends.
#include <nlohmann/json.hpp>

#include <stdexcept>
#include <string>

class PostData {
public:
    using Json = nlohmann::ordered_json;

    PostData() : entries_(Json::object()) {}

    template <class V>
    PostData& Add(const std::string& key, V&& value) {
        if (entries_.contains(key)) throw std::invalid_argument("request body already holds \"" + key + "\"");
        entries_[key] = std::forward<V>(value);
        return *this;
    }
    bool Contains(const std::string& key) const { return entries_.contains(key); }
    const Json& Entries() const { return entries_; }
    bool Empty() const { return entries_.empty(); }

private:
    Json entries_;
};
