#pragma once
// The primitive encodings of the match connection, shared by every record
// writer and reader and by the arguments of every call and command: all
// little-endian and unaligned; bool one byte (any non-zero byte reads as
// true); a string as a uint16 prefix (0 for none, else its UTF-8 byte count
// plus 1, at most 32,767 bytes) and the bytes; a byte array as a uint32
// prefix (0 for none, else length plus 1) and the bytes; an array or list as
// an int32 count (-1 for none; any negative count reads as none) and its
// elements; a record behind a presence bool. A reader that runs short, meets
// a count larger than the bytes left, a string prefix above the limit or
// text that is not UTF-8 throws WireFormatError, and the whole value it was
// reading is lost. The names are those the engine's record writers and
// readers expect of the connection (see me/setup/RecordWire.h), so those
// templates write and read through these directly.
#include <cstdint>
#include <cstring>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace QuillonSpace {

class WireFormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

using Bytes = std::vector<std::uint8_t>;

class WireWriter {
public:
    static constexpr std::size_t STRING_LIMIT = 32768;  // a text's UTF-8 form must be shorter

    void writeBool(bool v) { bytes_.push_back(v ? 1 : 0); }
    void writeByte(std::uint8_t v) { bytes_.push_back(v); }
    void writeShort(std::int16_t v) { put(static_cast<std::uint16_t>(v), 2); }
    void writeUShort(std::uint16_t v) { put(v, 2); }
    void writeInt(std::int32_t v) { put(static_cast<std::uint32_t>(v), 4); }
    void writeUInt(std::uint32_t v) { put(v, 4); }
    void writeLong(std::int64_t v) { put(static_cast<std::uint64_t>(v), 8); }
    void writeFloat(float v) {
        std::uint32_t bits;
        std::memcpy(&bits, &v, 4);
        put(bits, 4);
    }
    // Throws WireFormatError for text of STRING_LIMIT bytes or more, or
    // bytes that are not UTF-8; nothing is written then.
    void writeString(std::string_view text);
    void writeOptionalString(const std::optional<std::string>& text);
    void writeNullString() { put(0, 2); }
    void writeBytes(std::span<const std::uint8_t> data);
    void writeOptionalBytes(const std::optional<Bytes>& data);
    void writeNullBytes() { put(0, 4); }
    // An array or list's count; -1 for none.
    void writeCount(std::int32_t count) { writeInt(count); }
    void writeIntArray(const std::optional<std::vector<std::int32_t>>& values);
    // Bytes already in this encoding (a nested writer's output).
    void append(std::span<const std::uint8_t> raw) { bytes_.insert(bytes_.end(), raw.begin(), raw.end()); }

    const Bytes& bytes() const { return bytes_; }
    Bytes take() { return std::move(bytes_); }
    std::size_t size() const { return bytes_.size(); }

private:
    void put(std::uint64_t v, int n) {
        for (int i = 0; i < n; ++i) bytes_.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    }
    Bytes bytes_;
};

class WireReader {
public:
    explicit WireReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    std::size_t remaining() const { return bytes_.size() - pos_; }
    std::size_t position() const { return pos_; }

    bool readBool() { return take(1) != 0; }
    std::uint8_t readByte() { return static_cast<std::uint8_t>(take(1)); }
    std::int16_t readShort() { return static_cast<std::int16_t>(static_cast<std::uint16_t>(take(2))); }
    std::uint16_t readUShort() { return static_cast<std::uint16_t>(take(2)); }
    std::int32_t readInt() { return static_cast<std::int32_t>(static_cast<std::uint32_t>(take(4))); }
    std::uint32_t readUInt() { return static_cast<std::uint32_t>(take(4)); }
    std::int64_t readLong() { return static_cast<std::int64_t>(take(8)); }
    float readFloat() {
        auto bits = static_cast<std::uint32_t>(take(4));
        float v;
        std::memcpy(&v, &bits, 4);
        return v;
    }
    // None for a string written as none.
    std::optional<std::string> readOptionalString();
    // The text, or "" for a string written as none.
    std::string readString() { return readOptionalString().value_or(std::string()); }
    std::optional<Bytes> readBytes();
    // An array or list's count: -1 for none; refuses a count larger than the
    // bytes left, since every element takes at least one byte.
    std::int32_t readCount();
    std::optional<std::vector<std::int32_t>> readIntArray();

private:
    std::uint64_t take(int n);

    std::span<const std::uint8_t> bytes_;
    std::size_t pos_ = 0;
};

// Whether the bytes are well-formed UTF-8 (no overlong forms, no surrogates,
// nothing above U+10FFFF).
bool IsUtf8(std::string_view text);

}  // namespace QuillonSpace
