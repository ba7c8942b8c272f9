#pragma once
// Reading and writing of the app's JSON records. A record lists its members
// once, with their JSON keys, in a static template `Fields(self, visitor)`;
// the same list reads it (FieldReader) and writes it (FieldWriter). The
// written form keeps the members in declaration order (an order-keeping JSON
// object), so a record's text lists them as the record declares them.
//
// Reading follows the backend's documents: a member is found by its exact
// key first and otherwise without regard to letter case; unknown members are
// ignored; a missing member, or a null one, leaves the value the record was
// created with (an optional member becomes none on null). A nested record
// the record already holds, also inside an optional, is filled in place, so
// its members missing from the JSON keep their own values. A value of the
// wrong kind or out of range is refused with an error naming the member's
// path, so a broken document never loads half-read into the caller's data.
#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace GVX::Json {

using nlohmann::json;
// The written form: objects keep their members in the order they were added.
using OrderedJson = nlohmann::ordered_json;

// A JSON value that does not fit its record; the message names the path of
// the member, as in "GVX_Players.12.PlayerID: expected a whole number".
class FormatError : public std::runtime_error {
public:
    explicit FormatError(const std::string& message) : FormatError({}, message) {}
    FormatError(std::string path, std::string message)
        : std::runtime_error(path.empty() ? message : path + ": " + message),
          path_(std::move(path)),
          message_(std::move(message)) {}

    const std::string& path() const { return path_; }
    const std::string& message() const { return message_; }

private:
    std::string path_, message_;
};

// The member with the key: exact match first, then case-insensitive; null
// when absent or when the value is not an object.
const json* FindMember(const json& object, std::string_view key);

// Adds the member's key in front of the path of an error raised while it
// was read.
[[noreturn]] void Rethrow(std::string_view key, const std::exception& e);

// The JSON type of a value in words, for error messages.
std::string KindOf(const json& value);

class FieldReader;
class FieldWriter;

template <class T>
concept Record = requires(T& t, FieldReader& r) { T::Fields(t, r); };

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};
template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};
template <class T>
struct IsMap : std::false_type {};
template <class K, class V, class C, class A>
struct IsMap<std::map<K, V, C, A>> : std::true_type {};

template <class T>
void Read(const json& j, T& out);
template <class T>
OrderedJson Write(const T& value);

template <class Int>
Int ReadInteger(const json& j) {
    static_assert(std::is_signed_v<Int>, "whole numbers of the records are signed");
    if (j.is_number_integer()) {
        if (j.is_number_unsigned()) {
            auto v = j.get<std::uint64_t>();
            if (v > static_cast<std::uint64_t>(std::numeric_limits<Int>::max()))
                throw FormatError("number " + j.dump() + " is out of range");
            return static_cast<Int>(v);
        }
        auto v = j.get<std::int64_t>();
        if (v < static_cast<std::int64_t>(std::numeric_limits<Int>::min()) ||
            v > static_cast<std::int64_t>(std::numeric_limits<Int>::max()))
            throw FormatError("number " + j.dump() + " is out of range");
        return static_cast<Int>(v);
    }
    if (j.is_number_float()) {
        // Range first: converting a double outside the type's range is undefined.
        double d = j.get<double>();
        if (!(d >= static_cast<double>(std::numeric_limits<Int>::min()) &&
              d < -static_cast<double>(std::numeric_limits<Int>::min())) ||
            d != std::trunc(d))
            throw FormatError("number " + j.dump() + " is not a whole number in range");
        return static_cast<Int>(d);
    }
    throw FormatError("expected a whole number, found " + KindOf(j));
}

// Reads the members of a record from a JSON object.
class FieldReader {
public:
    explicit FieldReader(const json& object) : object_(object) {
        if (!object.is_object()) throw FormatError("expected an object, found " + KindOf(object));
    }

    template <class T>
    void operator()(std::string_view key, T& member) {
        const json* value = FindMember(object_, key);
        if (!value) return;
        try {
            if (value->is_null()) {
                if constexpr (IsOptional<T>::value || std::is_same_v<T, json>) member = T{};
                return;
            }
            Read(*value, member);
        } catch (const std::exception& e) {
            Rethrow(key, e);
        }
    }

    // A member read through a converter, which decides what null gives; a
    // plain member keeps its value when the converter gives none.
    template <class T, class Converter>
    void operator()(std::string_view key, T& member, const Converter& converter) {
        const json* value = FindMember(object_, key);
        if (!value) return;
        try {
            auto result = converter.ReadJson(*value);
            if constexpr (IsOptional<decltype(result)>::value && !IsOptional<T>::value) {
                if (result) member = std::move(*result);
            } else {
                member = std::move(result);
            }
        } catch (const std::exception& e) {
            Rethrow(key, e);
        }
    }

private:
    const json& object_;
};

// Writes the members of a record into a JSON object.
class FieldWriter {
public:
    explicit FieldWriter(OrderedJson& object) : object_(object) { object_ = OrderedJson::object(); }

    template <class T>
    void operator()(std::string_view key, const T& member) {
        object_[std::string(key)] = Write(member);
    }
    template <class T, class Converter>
    void operator()(std::string_view key, const T& member, const Converter& converter) {
        object_[std::string(key)] = OrderedJson(converter.WriteJson(member));
    }

private:
    OrderedJson& object_;
};

template <class T>
void Read(const json& j, T& out) {
    if constexpr (std::is_same_v<T, json>) {
        out = j;
    } else if constexpr (std::is_same_v<T, bool>) {
        if (!j.is_boolean()) throw FormatError("expected true or false, found " + KindOf(j));
        out = j.get<bool>();
    } else if constexpr (std::is_enum_v<T>) {
        out = static_cast<T>(ReadInteger<std::underlying_type_t<T>>(j));
    } else if constexpr (std::is_integral_v<T>) {
        out = ReadInteger<T>(j);
    } else if constexpr (std::is_floating_point_v<T>) {
        if (!j.is_number()) throw FormatError("expected a number, found " + KindOf(j));
        out = j.get<T>();
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!j.is_string()) throw FormatError("expected a text, found " + KindOf(j));
        out = j.get<std::string>();
    } else if constexpr (IsOptional<T>::value) {
        if (j.is_null()) {
            out.reset();
        } else if (out) {
            Read(j, *out);
        } else {
            typename T::value_type value{};
            Read(j, value);
            out = std::move(value);
        }
    } else if constexpr (IsVector<T>::value) {
        if (!j.is_array()) throw FormatError("expected a list, found " + KindOf(j));
        T list;
        list.reserve(j.size());
        for (std::size_t i = 0; i < j.size(); ++i) {
            typename T::value_type item{};
            try {
                Read(j[i], item);
            } catch (const std::exception& e) {
                Rethrow(std::to_string(i), e);
            }
            list.push_back(std::move(item));
        }
        out = std::move(list);
    } else if constexpr (IsMap<T>::value) {
        using Key = typename T::key_type;
        if (!j.is_object()) throw FormatError("expected an object, found " + KindOf(j));
        T map;
        for (auto it = j.begin(); it != j.end(); ++it) {
            try {
                Key key{};
                if constexpr (std::is_same_v<Key, std::string>) {
                    key = it.key();
                } else {
                    static_assert(std::is_integral_v<Key>, "map keys are texts or whole numbers");
                    std::size_t used = 0;
                    long long parsed = 0;
                    try {
                        parsed = std::stoll(it.key(), &used);
                    } catch (const std::exception&) {
                        used = 0;
                    }
                    if (used != it.key().size() || parsed < std::numeric_limits<Key>::min() ||
                        parsed > std::numeric_limits<Key>::max())
                        throw FormatError("key is not a whole number in range");
                    key = static_cast<Key>(parsed);
                }
                typename T::mapped_type value{};
                if (!it.value().is_null() || !IsOptional<typename T::mapped_type>::value) Read(it.value(), value);
                map.insert_or_assign(std::move(key), std::move(value));
            } catch (const std::exception& e) {
                Rethrow(it.key(), e);
            }
        }
        out = std::move(map);
    } else {
        static_assert(Record<T>, "no JSON form for this type");
        FieldReader reader(j);
        T::Fields(out, reader);
    }
}

template <class T>
OrderedJson Write(const T& value) {
    if constexpr (std::is_same_v<T, json> || std::is_same_v<T, OrderedJson>) {
        return OrderedJson(value);
    } else if constexpr (std::is_enum_v<T>) {
        return static_cast<std::underlying_type_t<T>>(value);
    } else if constexpr (std::is_arithmetic_v<T> || std::is_same_v<T, std::string>) {
        return value;
    } else if constexpr (IsOptional<T>::value) {
        return value ? Write(*value) : OrderedJson(nullptr);
    } else if constexpr (IsVector<T>::value) {
        OrderedJson list = OrderedJson::array();
        for (const auto& item : value) list.push_back(Write(item));
        return list;
    } else if constexpr (IsMap<T>::value) {
        OrderedJson object = OrderedJson::object();
        for (const auto& [key, item] : value) {
            if constexpr (std::is_same_v<typename T::key_type, std::string>)
                object[key] = Write(item);
            else
                object[std::to_string(key)] = Write(item);
        }
        return object;
    } else {
        static_assert(Record<T>, "no JSON form for this type");
        OrderedJson object;
        FieldWriter writer(object);
        T::Fields(value, writer);
        return object;
    }
}

// A record read from its JSON form, as a value.
template <class T>
T ReadAs(const json& j) {
    T record;
    Read(j, record);
    return record;
}

// A whole list of records from a data text. With typeTaggedLists, the list
// may also come as an object that holds its items under "$values" (the
// type-tagged form); "$type" members of objects are ignored either way.
template <class T>
std::vector<T> ReadList(const json& j, bool typeTaggedLists) {
    const json* items = &j;
    if (typeTaggedLists && j.is_object()) {
        items = FindMember(j, "$values");
        if (!items) throw FormatError("type-tagged list without \"$values\"");
    }
    std::vector<T> list;
    Read(*items, list);
    return list;
}

}  // namespace GVX::Json
