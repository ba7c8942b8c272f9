#pragma once
// The arguments of a call or command: written one after another in
// parameter order, each in its type's encoding, and read back in the same
// order; nothing separates or names them. An argument type is one of:
//   bool, std::int32_t, std::int64_t, float, std::string (a text that is
//   never absent; an absent one reads as ""), std::optional<std::string>,
//   Bytes / std::optional<Bytes> (a byte array), std::optional<std::vector<
//   std::int32_t>> (an int32 array), an enumeration (its int32 value),
//   std::optional<R> for a record R with a WireCodec, std::optional<std::
//   vector<R>> for a list of records, and ME::Ref<R> for the engine's
//   tactics and input records (ME::MatchInput itself travels as its five
//   base fields only, whatever the object).
//
//   using ScoreSync = WireCall<ServerCall::ScoreSync, std::int32_t, std::int32_t>;
//   Bytes payload = ScoreSync::Encode(2, 1);
//   auto [home, away] = ScoreSync::Decode(payload);   // throws on bad bytes
//
// Decode throws WireFormatError (or the engine's std::invalid_argument for a
// record its checks refuse) and then hands out nothing.
#include "me/geometry/Ref.h"
#include "me/interaction/MatchInput.h"
#include "me/interaction/MatchInputWire.h"
#include "me/setup/cTactics.h"
#include "net/wire/WireCodec.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <tuple>
#include <type_traits>
#include <vector>

namespace QuillonSpace {

namespace wire_args {

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};
template <class T>
struct IsVector : std::false_type {};
template <class T>
struct IsVector<std::vector<T>> : std::true_type {};
template <class T>
struct IsRef : std::false_type {};
template <class T>
struct IsRef<ME::Ref<T>> : std::true_type {};

template <class T>
struct Arg {
    static void write(WireWriter& w, const T& v) {
        if constexpr (std::is_same_v<T, bool>) {
            w.writeBool(v);
        } else if constexpr (std::is_same_v<T, std::int32_t>) {
            w.writeInt(v);
        } else if constexpr (std::is_same_v<T, std::int64_t>) {
            w.writeLong(v);
        } else if constexpr (std::is_same_v<T, float>) {
            w.writeFloat(v);
        } else if constexpr (std::is_same_v<T, std::string>) {
            w.writeString(std::string_view(v));
        } else if constexpr (std::is_same_v<T, std::optional<std::string>>) {
            w.writeOptionalString(v);
        } else if constexpr (std::is_same_v<T, Bytes>) {
            w.writeBytes(std::span<const std::uint8_t>(v));
        } else if constexpr (std::is_same_v<T, std::optional<Bytes>>) {
            w.writeOptionalBytes(v);
        } else if constexpr (std::is_same_v<T, std::optional<std::vector<std::int32_t>>>) {
            w.writeIntArray(v);
        } else if constexpr (std::is_enum_v<T>) {
            w.writeInt(static_cast<std::int32_t>(v));
        } else if constexpr (IsRef<T>::value) {
            using R = typename T::element_type;
            if constexpr (std::is_same_v<R, ME::cTactics>) {
                ME::cTactics::write(w, v.get());
            } else if constexpr (std::is_same_v<R, ME::MatchInput>) {
                w.writeBool(v != nullptr);
                if (v) ME::MatchInputWire::detail::writeBase(w, *v);
            } else {
                ME::MatchInputWire::write<R>(w, v.get());
            }
        } else if constexpr (IsOptional<T>::value && IsVector<typename T::value_type>::value) {
            WriteRecordList(w, v);
        } else {
            static_assert(IsOptional<T>::value, "not an argument type of the match connection");
            WriteRecord(w, v);
        }
    }

    static T read(WireReader& r) {
        if constexpr (std::is_same_v<T, bool>) {
            return r.readBool();
        } else if constexpr (std::is_same_v<T, std::int32_t>) {
            return r.readInt();
        } else if constexpr (std::is_same_v<T, std::int64_t>) {
            return r.readLong();
        } else if constexpr (std::is_same_v<T, float>) {
            return r.readFloat();
        } else if constexpr (std::is_same_v<T, std::string>) {
            return r.readString();
        } else if constexpr (std::is_same_v<T, std::optional<std::string>>) {
            return r.readOptionalString();
        } else if constexpr (std::is_same_v<T, Bytes>) {
            return r.readBytes().value_or(Bytes());
        } else if constexpr (std::is_same_v<T, std::optional<Bytes>>) {
            return r.readBytes();
        } else if constexpr (std::is_same_v<T, std::optional<std::vector<std::int32_t>>>) {
            return r.readIntArray();
        } else if constexpr (std::is_enum_v<T>) {
            return static_cast<T>(r.readInt());
        } else if constexpr (IsRef<T>::value) {
            using R = typename T::element_type;
            if constexpr (std::is_same_v<R, ME::cTactics>) {
                return ME::cTactics::read(r);
            } else if constexpr (std::is_same_v<R, ME::MatchInput>) {
                if (!r.readBool()) return nullptr;
                auto input = ME::makeRef<ME::MatchInput>();
                ME::MatchInputWire::detail::readBase(r, *input);
                return input;
            } else {
                return ME::MatchInputWire::read<R>(r);
            }
        } else if constexpr (IsOptional<T>::value && IsVector<typename T::value_type>::value) {
            return ReadRecordList<typename T::value_type::value_type>(r);
        } else {
            static_assert(IsOptional<T>::value, "not an argument type of the match connection");
            return ReadRecord<typename T::value_type>(r);
        }
    }
};

}  // namespace wire_args

// One call or command of the catalogue with its argument types.
template <auto Id, class... A>
struct WireCall {
    static constexpr std::uint16_t id = static_cast<std::uint16_t>(Id);
    using Args = std::tuple<A...>;

    static Bytes Encode(const A&... args) {
        WireWriter w;
        (wire_args::Arg<A>::write(w, args), ...);
        return w.take();
    }
    static Args Decode(std::span<const std::uint8_t> payload) {
        WireReader r(payload);
        // Braced initialisation reads the arguments in order.
        return Args{wire_args::Arg<A>::read(r)...};
    }
};

}  // namespace QuillonSpace
