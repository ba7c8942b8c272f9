#pragma once
// The writer and reader of every record that crosses the match connection,
// as one specialisation of WireCodec<T> per record type: write(w, record or
// null) puts the presence bool and, when present, the fields in order;
// read(r) gives the record, or none for one written as absent. A type that
// has no specialisation cannot be written or read: the program does not
// compile. Arrays and lists of records hold one presence bool per element.
//
// The engine's and the app's records that already carry their connection
// form (cTactics, the match inputs, the instruction records, the owned and
// static player records) are written by their own templates through
// WireWriter and WireReader; the specialisations here only hand them over.
#include "net/wire/WireBytes.h"

#include <optional>
#include <vector>

namespace QuillonSpace {

template <class T>
struct WireCodec;  // specialised for each registered record type

template <class T>
void WriteRecord(WireWriter& w, const T* record) {
    WireCodec<T>::write(w, record);
}
template <class T>
void WriteRecord(WireWriter& w, const std::optional<T>& record) {
    WireCodec<T>::write(w, record ? &*record : nullptr);
}
template <class T>
std::optional<T> ReadRecord(WireReader& r) {
    return WireCodec<T>::read(r);
}

// An array or list of records: an int32 count (-1 for none), then each
// element behind its presence bool.
template <class T>
void WriteRecordArray(WireWriter& w, const std::optional<std::vector<std::optional<T>>>& items) {
    if (!items) {
        w.writeCount(-1);
        return;
    }
    w.writeCount(static_cast<std::int32_t>(items->size()));
    for (const auto& item : *items) WriteRecord(w, item);
}
template <class T>
std::optional<std::vector<std::optional<T>>> ReadRecordArray(WireReader& r) {
    const std::int32_t count = r.readCount();
    if (count < 0) return std::nullopt;
    std::vector<std::optional<T>> items;
    items.reserve(static_cast<std::size_t>(count));
    for (std::int32_t i = 0; i < count; ++i) items.push_back(ReadRecord<T>(r));
    return items;
}

// A list whose elements are never absent (the pause records): an absent
// element on receipt fails the read.
template <class T>
void WriteRecordList(WireWriter& w, const std::optional<std::vector<T>>& items) {
    if (!items) {
        w.writeCount(-1);
        return;
    }
    w.writeCount(static_cast<std::int32_t>(items->size()));
    for (const T& item : *items) WireCodec<T>::write(w, &item);
}
template <class T>
std::optional<std::vector<T>> ReadRecordList(WireReader& r) {
    const std::int32_t count = r.readCount();
    if (count < 0) return std::nullopt;
    std::vector<T> items;
    items.reserve(static_cast<std::size_t>(count));
    for (std::int32_t i = 0; i < count; ++i) {
        auto item = WireCodec<T>::read(r);
        if (!item) throw WireFormatError("a list element is absent");
        items.push_back(std::move(*item));
    }
    return items;
}

}  // namespace QuillonSpace

// Declares the codec of a record type whose writer and reader are defined
// in a source file of this folder.
#define QS_DECLARE_WIRE_CODEC(Type)                                  \
    template <>                                                      \
    struct QuillonSpace::WireCodec<Type> {                           \
        static void write(QuillonSpace::WireWriter& w, const Type* record); \
        static std::optional<Type> read(QuillonSpace::WireReader& r); \
    };
