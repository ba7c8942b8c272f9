#pragma once
// Shared pieces of the record encoding used on the match connection.
//
// Record writers and readers are templates over the connection's byte writer
// and reader, which supply the primitive encodings:
//   writer: writeBool(bool), writeByte(std::uint8_t), writeInt(std::int32_t)
//   reader: readBool(), readByte(), readInt(), remaining() (bytes left)
// Arrays and lists are an int32 count (-1 for none) and then the elements.
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace RecordWire {

// The count of an array about to be read: -1 for none. Every element takes at
// least one byte, so a count beyond the bytes left is refused before anything
// is allocated for it.
template <class Reader>
std::int32_t readArrayCount(Reader& r) {
    std::int32_t count = r.readInt();
    if (count < 0) return -1;
    if (static_cast<std::size_t>(count) > r.remaining())
        throw std::invalid_argument("array of " + std::to_string(count) + " elements with only " +
                                    std::to_string(r.remaining()) + " bytes left");
    return count;
}

template <class Writer>
void writeIntArray(Writer& w, const std::vector<std::int32_t>* values) {
    if (!values) {
        w.writeInt(-1);
        return;
    }
    w.writeInt(static_cast<std::int32_t>(values->size()));
    for (std::int32_t v : *values) w.writeInt(v);
}

// False for an array written as none; otherwise values holds its elements.
template <class Reader>
bool readIntArray(Reader& r, std::vector<std::int32_t>& values) {
    std::int32_t count = readArrayCount(r);
    values.clear();
    if (count < 0) return false;
    values.reserve(static_cast<std::size_t>(count));
    for (std::int32_t i = 0; i < count; ++i) values.push_back(r.readInt());
    return true;
}

}  // namespace RecordWire
