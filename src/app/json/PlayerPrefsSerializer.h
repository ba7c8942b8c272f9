#pragma once
// Whole objects kept in stored preferences: the object's JSON form, packed
// as CBOR, framed with its type name by the runtime's binary formatter and
// stored as standard Base64 text under the key.
//
// A type is storable when it has a JSON form (app/json/JsonFields.h) and a
// stored type name, PrefsTypeName<T>::value (by default T::kPrefsTypeName).
#include "app/json/JsonFields.h"
#include "platform/Base64.h"
#include "platform/BinaryFormatter.h"
#include "platform/Preferences.h"

#include <optional>
#include <stdexcept>
#include <string>

template <class T>
struct PrefsTypeName {
    static constexpr std::string_view value = T::kPrefsTypeName;
};

class PlayerPrefsSerializer {
public:
    PlayerPrefsSerializer() = delete;

    template <class T>
    static void Save(std::string_view key, const T& object) {
        const std::vector<std::uint8_t> payload = nlohmann::ordered_json::to_cbor(GVX::Json::Write(object));
        Preferences::SetString(key, Base64::Encode(BinaryFormatter::Serialize(PrefsTypeName<T>::value, payload)));
    }

    // None when nothing is stored under the key. A stored object of another
    // type is std::bad_cast-like std::runtime_error; broken text or bytes
    // raise their decoding errors.
    template <class T>
    static std::optional<T> Load(std::string_view key) {
        if (!Preferences::HasKey(key)) return std::nullopt;
        const BinaryFormatter::Object stored =
            BinaryFormatter::Deserialize(Base64::Decode(Preferences::GetString(key)));
        if (stored.typeName != PrefsTypeName<T>::value)
            throw std::runtime_error("preference '" + std::string(key) + "' holds a " + stored.typeName + ", not a " +
                                     std::string(PrefsTypeName<T>::value));
        T object{};
        GVX::Json::Read(nlohmann::json::from_cbor(stored.payload), object);
        return object;
    }
};
