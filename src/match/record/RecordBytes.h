#pragma once
// The byte encodings of the records on the match connection: bool as one
// byte, little-endian integers and floats, strings as an unsigned 16-bit
// length L and then L - 1 bytes of UTF-8 (L = 0 for none, so an empty text is
// L = 1; at most 32,767 bytes). Arrays and nested records are built on these
// by the record writers (see me/setup/RecordWire.h). A reader that runs out
// of bytes, or meets a string longer than the limit, throws RecordFormatError.
#include <cstdint>
#include <cstring>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace ME {

class RecordFormatError : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

class RecordByteWriter {
public:
    static constexpr std::size_t STRING_LIMIT = 32768;  // a text's UTF-8 form must be shorter

    std::vector<std::uint8_t> bytes;

    void writeBool(bool v) { bytes.push_back(v ? 1 : 0); }
    void writeByte(std::uint8_t v) { bytes.push_back(v); }
    void writeShort(std::int16_t v) { put(static_cast<std::uint16_t>(v), 2); }
    void writeInt(std::int32_t v) { put(static_cast<std::uint32_t>(v), 4); }
    void writeFloat(float v) {
        std::uint32_t bits;
        std::memcpy(&bits, &v, 4);
        put(bits, 4);
    }
    void writeString(const std::string& s);

private:
    void put(std::uint32_t v, int n) {
        for (int i = 0; i < n; ++i) bytes.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    }
};

class RecordByteReader {
public:
    explicit RecordByteReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    std::size_t remaining() const { return bytes_.size() - pos_; }
    bool readBool() { return take(1) != 0; }
    std::uint8_t readByte() { return static_cast<std::uint8_t>(take(1)); }
    std::int16_t readShort() { return static_cast<std::int16_t>(static_cast<std::uint16_t>(take(2))); }
    std::int32_t readInt() { return static_cast<std::int32_t>(take(4)); }
    float readFloat() {
        auto bits = static_cast<std::uint32_t>(take(4));
        float v;
        std::memcpy(&v, &bits, 4);
        return v;
    }
    std::string readString();

private:
    std::uint32_t take(int n);

    std::span<const std::uint8_t> bytes_;
    std::size_t pos_ = 0;
};

}  // namespace ME
