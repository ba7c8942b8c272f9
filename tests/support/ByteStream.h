/*
 * Appends primitives to a growing byte vector and reads them back through a moving cursor.
 * Integers and float bits pass through put when written and take when read, so those two helpers
 * must agree on the byte order. The stream carries no type marks, so reads must repeat the writes
 * in type and order.
 */
#pragma once
// A byte writer and reader with the primitive encodings that the match
// connection's records expect (big-endian integers, IEEE floats, strings as
// a length and their bytes), for round trips of record network forms.
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

struct ByteWriter {
    std::vector<std::uint8_t> bytes;

    void writeBool(bool v) { bytes.push_back(v ? 1 : 0); }
    void writeByte(std::uint8_t v) { bytes.push_back(v); }
    // The unsigned cast keeps the bit pattern: -1 goes out as four FF bytes, and readInt casts
    // them back to -1.
    void writeInt(std::int32_t v) { put(static_cast<std::uint32_t>(v), 4); }
    void writeLong(std::int64_t v) { put(static_cast<std::uint64_t>(v), 8); }
    void writeFloat(float v) {
        std::uint32_t bits;
        std::memcpy(&bits, &v, 4);
        put(bits, 4);
    }
    void writeString(const std::string& s) {
        writeInt(static_cast<std::int32_t>(s.size()));
        bytes.insert(bytes.end(), s.begin(), s.end());
    }

private:
    void put(std::uint64_t v, int n) {
        for (int i = n - 1; i >= 0; --i) bytes.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    }
};

struct ByteReader {
    // Held by reference, so the vector must outlive the reader.
    const std::vector<std::uint8_t>& bytes;
    std::size_t pos = 0;

    explicit ByteReader(const std::vector<std::uint8_t>& b) : bytes(b) {}

    std::size_t remaining() const { return bytes.size() - pos; }
    bool readBool() { return take(1) != 0; }
    std::uint8_t readByte() { return static_cast<std::uint8_t>(take(1)); }
    std::int32_t readInt() { return static_cast<std::int32_t>(take(4)); }
    std::int64_t readLong() { return static_cast<std::int64_t>(take(8)); }
    float readFloat() {
        auto bits = static_cast<std::uint32_t>(take(4));
        float v;
        std::memcpy(&v, &bits, 4);
        return v;
    }
    std::string readString() {
        std::int32_t n = readInt();
        // The length is already consumed here, so a throw leaves pos just past it.
        if (n < 0 || static_cast<std::size_t>(n) > remaining()) throw std::out_of_range("string beyond the end");
        std::string s(bytes.begin() + static_cast<std::ptrdiff_t>(pos),
                      bytes.begin() + static_cast<std::ptrdiff_t>(pos) + n);
        pos += static_cast<std::size_t>(n);
        return s;
    }

private:
    std::uint64_t take(int n) {
        // Checked before any byte is consumed, so a failed read leaves pos unmoved.
        if (remaining() < static_cast<std::size_t>(n)) throw std::out_of_range("read beyond the end");
        std::uint64_t v = 0;
        // Earlier bytes shift up: 01 then 02 gives 1 * 256 + 2 = 258.
        for (int i = 0; i < n; ++i) v = v << 8 | bytes[pos++];
        return v;
    }
};
