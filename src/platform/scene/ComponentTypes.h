#pragma once
// Component types by name, for templates read from data files: each type
// that a template may name is registered once (at start-up, by the code
// that owns it). A type with a member `void ReadFields(const nlohmann::json&)`
// takes its fields from the template's component object. A field that
// names another object of the same template (by its path of names) is
// found once the whole template stands: the reader runs the type's
// `AfterTemplate` work then.
#include "platform/scene/GameObject.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <string>
#include <string_view>

class ComponentTypes {
public:
    using Maker = std::function<Component*(GameObject&, const nlohmann::json& fields)>;

    template <class T>
    static void Register(std::string typeName) {
        RegisterMaker(std::move(typeName), [](GameObject& go, const nlohmann::json& fields) -> Component* {
            T* c = go.AddComponent<T>();
            if constexpr (requires(T& t, const nlohmann::json& j) { t.ReadFields(j); }) c->ReadFields(fields);
            return c;
        });
    }
    // Registers the type unless its name is registered already (a type set
    // that several scenes install).
    template <class T>
    static void RegisterOnce(std::string typeName) {
        if (!Has(typeName)) Register<T>(std::move(typeName));
    }
    static void RegisterMaker(std::string typeName, Maker make);
    static bool Has(std::string_view typeName);
    // Adds the named component to the object; null when the type is not
    // registered. Exceptions of the type's field reader pass through.
    static Component* Add(GameObject& go, std::string_view typeName, const nlohmann::json& fields);

    // Work a field reader leaves for when the template being read is
    // complete (references between its objects). Outside a template read it
    // runs at once.
    static void AfterTemplate(std::function<void()> work);
    // The template reader brackets a read with these: work left meanwhile
    // runs, in the order it was left, at `EndTemplate` (or is dropped with
    // `DropTemplate` when the read failed).
    static void BeginTemplate();
    static void EndTemplate();
    static void DropTemplate();
};
