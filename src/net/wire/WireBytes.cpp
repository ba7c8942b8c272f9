/*
 * Turns texts, byte arrays, int arrays and counts into their byte form and back, and checks them
 * in both directions. Text and byte array lengths travel as length plus 1, which leaves a prefix
 * of 0 free to mean none, so an empty value and an absent one stay distinct. Fixed-size reads go
 * through take, which checks the bytes left before it moves the position; the text and byte array
 * readers check their bodies the same way.
 */
#include "net/wire/WireBytes.h"

namespace QuillonSpace {

// Decodes one code point per turn: the lead byte gives the length and the top bits, and each
// continuation byte adds six more. E2 82 AC starts as 2, becomes 0x82, then 0x20AC. Empty text
// passes.
bool IsUtf8(std::string_view text) {
    std::size_t i = 0;
    const std::size_t n = text.size();
    while (i < n) {
        const auto c = static_cast<std::uint8_t>(text[i]);
        if (c < 0x80) {
            ++i;
            continue;
        }
        int len;
        std::uint32_t cp;
        if ((c & 0xE0) == 0xC0) {
            len = 2;
            cp = c & 0x1F;
        } else if ((c & 0xF0) == 0xE0) {
            len = 3;
            cp = c & 0x0F;
        } else if ((c & 0xF8) == 0xF0) {
            len = 4;
            cp = c & 0x07;
        } else {
            return false;
        }
        if (i + static_cast<std::size_t>(len) > n) return false;
        for (int k = 1; k < len; ++k) {
            const auto cc = static_cast<std::uint8_t>(text[i + static_cast<std::size_t>(k)]);
            if ((cc & 0xC0) != 0x80) return false;
            cp = (cp << 6) | (cc & 0x3F);
        }
        // The smallest code point that needs each length, indexed by length. C0 80 decodes to 0,
        // below the 0x80 for two bytes, so this overlong form is refused.
        static constexpr std::uint32_t least[5] = {0, 0, 0x80, 0x800, 0x10000};
        if (cp < least[len] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
        i += static_cast<std::size_t>(len);
    }
    return true;
}

void WireWriter::writeString(std::string_view text) {
    if (text.size() >= STRING_LIMIT)
        throw WireFormatError("string of " + std::to_string(text.size()) + " bytes is over the limit of " +
                              std::to_string(STRING_LIMIT));
    if (!IsUtf8(text)) throw WireFormatError("string is not UTF-8");
    put(text.size() + 1, 2);
    bytes_.insert(bytes_.end(), text.begin(), text.end());
}

void WireWriter::writeOptionalString(const std::optional<std::string>& text) {
    if (text)
        writeString(std::string_view(*text));
    else
        writeNullString();
}

void WireWriter::writeBytes(std::span<const std::uint8_t> data) {
    // At 0xFFFFFFFF bytes the plus 1 would wrap to 0 in the four-byte prefix and read back as
    // none.
    if (data.size() >= 0xFFFFFFFFu) throw WireFormatError("byte array too large");
    put(data.size() + 1, 4);
    append(data);
}

void WireWriter::writeOptionalBytes(const std::optional<Bytes>& data) {
    if (data)
        writeBytes(std::span<const std::uint8_t>(*data));
    else
        writeNullBytes();
}

void WireWriter::writeIntArray(const std::optional<std::vector<std::int32_t>>& values) {
    if (!values) {
        writeCount(-1);
        return;
    }
    writeCount(static_cast<std::int32_t>(values->size()));
    for (std::int32_t v : *values) writeInt(v);
}

// Assembles n bytes, lowest first: 34 12 gives 0x1234. n must not exceed 8, the width of the
// result. A short read throws with the position unmoved.
std::uint64_t WireReader::take(int n) {
    if (remaining() < static_cast<std::size_t>(n))
        throw WireFormatError("needs " + std::to_string(n) + " bytes, " + std::to_string(remaining()) + " left");
    std::uint64_t v = 0;
    for (int i = 0; i < n; ++i) v |= static_cast<std::uint64_t>(bytes_[pos_ + static_cast<std::size_t>(i)]) << (8 * i);
    pos_ += static_cast<std::size_t>(n);
    return v;
}

std::optional<std::string> WireReader::readOptionalString() {
    const std::uint16_t p = readUShort();
    if (p == 0) return std::nullopt;
    // A prefix equal to the limit is still valid: 32768 stands for 32767 bytes, the longest text
    // the writer accepts.
    if (p > WireWriter::STRING_LIMIT)
        throw WireFormatError("string of " + std::to_string(p - 1) + " bytes is over the limit of " +
                              std::to_string(WireWriter::STRING_LIMIT));
    const std::size_t n = p - 1u;
    if (remaining() < n) throw WireFormatError("string needs " + std::to_string(n) + " bytes");
    std::string text(reinterpret_cast<const char*>(bytes_.data() + pos_), n);
    if (!IsUtf8(text)) throw WireFormatError("string is not UTF-8");
    pos_ += n;
    return text;
}

std::optional<Bytes> WireReader::readBytes() {
    const std::uint32_t p = readUInt();
    if (p == 0) return std::nullopt;
    const std::size_t n = p - 1u;
    if (remaining() < n) throw WireFormatError("byte array needs " + std::to_string(n) + " bytes");
    Bytes out(bytes_.begin() + static_cast<std::ptrdiff_t>(pos_),
              bytes_.begin() + static_cast<std::ptrdiff_t>(pos_ + n));
    pos_ += n;
    return out;
}

std::int32_t WireReader::readCount() {
    const std::int32_t count = readInt();
    if (count < 0) return -1;
    // Callers reserve room for this many elements before reading them, so a corrupt count must not
    // ask for far more than the payload could fill.
    if (static_cast<std::size_t>(count) > remaining())
        throw WireFormatError("count " + std::to_string(count) + " with " + std::to_string(remaining()) +
                              " bytes left");
    return count;
}

std::optional<std::vector<std::int32_t>> WireReader::readIntArray() {
    const std::int32_t count = readCount();
    if (count < 0) return std::nullopt;
    std::vector<std::int32_t> out;
    out.reserve(static_cast<std::size_t>(count));
    for (std::int32_t i = 0; i < count; ++i) out.push_back(readInt());
    return out;
}

}  // namespace QuillonSpace
