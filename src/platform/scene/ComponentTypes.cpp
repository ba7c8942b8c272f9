/*
 * Keeps a table from type names to makers and a stack of work lists, one per template read in
 * progress. BeginTemplate pushes a list, AfterTemplate adds to the top one, and EndTemplate or
 * DropTemplate pops it, so each BeginTemplate needs exactly one of the two.
 */
#include "platform/scene/ComponentTypes.h"

#include <map>
#include <vector>

namespace {
std::map<std::string, ComponentTypes::Maker, std::less<>>& makers() {
    static std::map<std::string, ComponentTypes::Maker, std::less<>> m;
    return m;
}
// One list of left work per template being read (reads may nest).
std::vector<std::vector<std::function<void()>>>& pending() {
    static std::vector<std::vector<std::function<void()>>> p;
    return p;
}
}  // namespace

void ComponentTypes::RegisterMaker(std::string typeName, Maker make) { makers()[std::move(typeName)] = std::move(make); }

bool ComponentTypes::Has(std::string_view typeName) { return makers().count(typeName) > 0; }

Component* ComponentTypes::Add(GameObject& go, std::string_view typeName, const nlohmann::json& fields) {
    auto it = makers().find(typeName);
    return it == makers().end() ? nullptr : it->second(go, fields);
}

void ComponentTypes::AfterTemplate(std::function<void()> work) {
    if (pending().empty()) work();
    else pending().back().push_back(std::move(work));
}

void ComponentTypes::BeginTemplate() { pending().emplace_back(); }

void ComponentTypes::EndTemplate() {
    if (pending().empty()) return;
    // The list leaves the stack before its work runs, so an AfterTemplate call made by that work
    // joins the enclosing read, or runs at once, instead of growing the vector being walked.
    std::vector<std::function<void()>> work = std::move(pending().back());
    pending().pop_back();
    for (const auto& w : work) w();
}

void ComponentTypes::DropTemplate() {
    if (!pending().empty()) pending().pop_back();
}
