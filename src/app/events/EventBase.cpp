/*
 * Renders an event as one line of log text: ToString passes an empty FieldList to the event's own
 * DescribeFields, and the typed overloads turn their values into text and end in the string_view
 * one, which appends it.
 */
#include "app/events/EventBase.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <sstream>
#include <typeinfo>

namespace GVX {

namespace {
std::string typeName(const std::type_info& type) {
    int status = 0;
    // __cxa_demangle returns a malloc'd buffer, so std::free releases it; when it fails, the raw
    // type name is used.
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}
}  // namespace

void EventBase::FieldList::operator()(std::string_view name, std::string_view value) {
    text.append(name).append(":").append(value).append(" ");
}

void EventBase::FieldList::operator()(std::string_view name, float value) {
    std::ostringstream s;
    s << value;
    (*this)(name, s.str());
}

void EventBase::FieldList::operator()(std::string_view name, const std::vector<std::int32_t>& values) {
    std::string list = "[";
    for (std::size_t i = 0; i < values.size(); ++i) list += (i ? ", " : "") + std::to_string(values[i]);
    (*this)(name, list + "]");
}

std::string EventBase::ToString() const {
    FieldList fields;
    DescribeFields(fields);
    // typeid of the dereferenced object gives the runtime type, so derived events need not supply
    // a name.
    return typeName(typeid(*this)) + ".ToString() - " + fields.text;
}

}  // namespace GVX
