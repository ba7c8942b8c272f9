#pragma once
// Converter for a family of record kinds with base T whose concrete kind the
// JSON object's content decides: the subclass's Create picks and makes the
// empty object, which then reads its members from the same JSON object.
// Only members declared as exactly T are converted; writing is not
// supported.
//
// T must offer `virtual void ReadJson(const nlohmann::json& object)` that
// fills the concrete object's members.
#include <nlohmann/json.hpp>

#include <memory>
#include <stdexcept>
#include <typeindex>

template <class T>
class JsonCreationConverter {
public:
    virtual ~JsonCreationConverter() = default;

    [[noreturn]] virtual nlohmann::json WriteJson(const std::shared_ptr<T>&) const {
        throw std::logic_error("JsonCreationConverter: writing is not implemented");
    }

    // The concrete object filled from the JSON object; none when the value is
    // not an object or Create makes nothing for it.
    virtual std::shared_ptr<T> ReadJson(const nlohmann::json& value) const {
        if (!value.is_object()) return nullptr;
        std::shared_ptr<T> target = Create(typeid(T), value);
        if (target) target->ReadJson(value);
        return target;
    }

    virtual bool CanConvert(std::type_index type) const { return type == std::type_index(typeid(T)); }

protected:
    virtual std::shared_ptr<T> Create(std::type_index type, const nlohmann::json& object) const = 0;
};
