/*
 * Runs the rules attached to a record's properties and reports each outcome. Validator::Validate
 * collects the properties anew, passes each to its rules and stores the outcome before it calls
 * OnValid or OnInvalid, so a callback can already read it. The rules fetch the value through
 * readValue, which turns a failed read into an empty optional, and they count that as invalid.
 */
#include "app/util/ValidationAttributes.h"

namespace ValidationAttributes {

namespace {

// The property's value, or none when reading it failed.
std::optional<PropertyValue> readValue(const Property& property) {
    if (!property.read) return std::nullopt;
    try {
        return property.read();
    } catch (...) {
        return std::nullopt;
    }
}

}  // namespace

bool NotNull::Validate(const Property& property, const Validator&) const {
    const auto value = readValue(property);
    return value && !std::holds_alternative<std::monostate>(*value);
}

bool StringLength::Validate(const Property& property, const Validator&) const {
    const auto value = readValue(property);
    if (!value || !std::holds_alternative<std::string>(*value)) return false;
    // A negative Length counts as 0, since the cast alone would turn it into a huge limit; only an
    // empty text then passes.
    return std::get<std::string>(*value).size() <= static_cast<std::size_t>(Length < 0 ? 0 : Length);
}

bool ContainsAtLeast::Validate(const Property& property, const Validator&) const {
    error = "Object: " + property.name + "\nMust contain AT LEAST (" + std::to_string(Count) + ") item(s)";
    const auto value = readValue(property);
    std::optional<std::size_t> items;
    if (value) {
        if (const auto* sequence = std::get_if<SequenceValue>(&*value)) items = sequence->count;
        else if (const auto* text = std::get_if<std::string>(&*value)) items = text->size();
    }
    // A property declared as a sequence but without a countable value keeps the message about the
    // item count.
    if (!items) {
        if (!property.declaredSequence)
            error = "Item: " + property.name + "\nMust be Array, List, or String to use attribute properly";
        return false;
    }
    // The walk stops as soon as the count is reached, after at least one item.
    return *items >= 1 && static_cast<long long>(*items) >= static_cast<long long>(Count);
}

std::optional<bool> Validator::Validate() {
    properties = CollectProperties();
    for (const Property& property : properties) {
        for (const auto& attribute : property.attributes) {
            if (attribute->Validate(property, *this)) {
                isValid = true;
                if (OnValid) OnValid();
            } else {
                isValid = false;
                // The text is copied at once, because a ContainsAtLeast shared by several
                // properties rewrites its own on the next check.
                error = attribute->ErrorMessage();
                if (OnInvalid) OnInvalid(error);
            }
        }
    }
    return isValid;
}

}  // namespace ValidationAttributes
