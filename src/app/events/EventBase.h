#pragma once
// Base of every app event. An event is a small record whose fields its
// constructor sets; listeners read them and never write them. For logs an
// event renders itself with its type name and each field in order.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace GVX {

class EventBase {
public:
    virtual ~EventBase() = default;

    // "<type>.ToString() - " then "name:value " for each field in order.
    std::string ToString() const;

protected:
    // Collects the fields of an event, in declaration order, as texts.
    class FieldList {
    public:
        void operator()(std::string_view name, std::string_view value);
        void operator()(std::string_view name, const char* value) { (*this)(name, std::string_view(value)); }
        void operator()(std::string_view name, const std::string& value) { (*this)(name, std::string_view(value)); }
        void operator()(std::string_view name, bool value) { (*this)(name, value ? "True" : "False"); }
        void operator()(std::string_view name, std::int32_t value) { (*this)(name, std::to_string(value)); }
        void operator()(std::string_view name, std::int64_t value) { (*this)(name, std::to_string(value)); }
        void operator()(std::string_view name, float value);
        void operator()(std::string_view name, const std::vector<std::int32_t>& values);

        std::string text;
    };

    // Adds the event's own fields; an event without fields adds none.
    virtual void DescribeFields(FieldList&) const {}
};

}  // namespace GVX
