#pragma once
// A small declarative validation kit. A record derives from Validator and
// lists its checked properties in order, each with the rules attached to it
// (NotNull, StringLength, Range, ContainsAtLeast); Validate runs every rule
// of every property and keeps the result and error text of the last check,
// calling back on each valid or invalid check.
//
// A record lists its own properties first and then those of its base, so a
// derived record's properties are checked before the ones it inherits.
// Each property is read through a function at check time; a read that
// throws counts as a failed read.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace ValidationAttributes {

// What a property holds at check time: nothing, a plain value (a number, a
// flag, an enumeration: never "nothing"), a text, or a sequence of items.
struct PlainValue {};
struct SequenceValue {
    std::size_t count = 0;
};
using PropertyValue = std::variant<std::monostate, PlainValue, std::string, SequenceValue>;

class ValidationAttribute;

struct Property {
    std::string name;
    // Whether the property's declared type is a sequence (a list, array or
    // text), whatever it holds at the moment.
    bool declaredSequence = false;
    std::function<PropertyValue()> read;
    std::vector<std::shared_ptr<const ValidationAttribute>> attributes;
};

class Validator;

class SingleAttribute {
public:
    virtual ~SingleAttribute() = default;
};

class ValidationAttribute : public SingleAttribute {
public:
    virtual bool Validate(const Property& property, const Validator& instance) const = 0;
    virtual std::string ErrorMessage() const = 0;
};

// Valid when the property holds a value; a failed read is invalid. The
// error text is empty.
class NotNull : public ValidationAttribute {
public:
    bool Validate(const Property& property, const Validator& instance) const override;
    std::string ErrorMessage() const override { return error; }
    std::string error;
};

// Valid when the property's text is at most Length characters (bytes of
// UTF-8) long. A property that holds no text is invalid. Empty error text.
class StringLength : public ValidationAttribute {
public:
    explicit StringLength(int minimumLength) : Length(minimumLength) {}
    bool Validate(const Property& property, const Validator& instance) const override;
    std::string ErrorMessage() const override { return error; }
    std::string error;
    std::int32_t Length;
};

// The same rule as StringLength.
class Range : public StringLength {
public:
    using StringLength::StringLength;
};

// Valid when the sequence (or text) holds at least Count items and at least
// one; the error text names the property and the count, or says that the
// property is no sequence.
class ContainsAtLeast : public ValidationAttribute {
public:
    explicit ContainsAtLeast(int minimumItemCount) : Count(minimumItemCount) {}
    bool Validate(const Property& property, const Validator& instance) const override;
    std::string ErrorMessage() const override { return error; }
    mutable std::string error;
    std::int32_t Count;
};

class Validator {
public:
    virtual ~Validator() = default;

    // Runs every rule of every listed property in order. The result is the
    // last check's (none when nothing was checked, ever); it is not reset
    // between runs.
    std::optional<bool> Validate();
    std::string ErrorMessage() const { return error; }

    std::optional<bool> isValid;
    std::string error;
    std::vector<Property> properties;
    std::function<void(const std::string&)> OnInvalid;
    std::function<void()> OnValid;

protected:
    // The checked properties: the record's own, then its base's.
    virtual std::vector<Property> CollectProperties() const { return {}; }
};

}  // namespace ValidationAttributes
