#include "platform/scene/ComponentTypes.h"

#include <map>

namespace {
std::map<std::string, ComponentTypes::Maker, std::less<>>& makers() {
    static std::map<std::string, ComponentTypes::Maker, std::less<>> m;
    return m;
}
}  // namespace

void ComponentTypes::RegisterMaker(std::string typeName, Maker make) { makers()[std::move(typeName)] = std::move(make); }

bool ComponentTypes::Has(std::string_view typeName) { return makers().count(typeName) > 0; }

Component* ComponentTypes::Add(GameObject& go, std::string_view typeName, const nlohmann::json& fields) {
    auto it = makers().find(typeName);
    return it == makers().end() ? nullptr : it->second(go, fields);
}
