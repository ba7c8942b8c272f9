/*
 * Holds the string encoding and the integer read beneath the reader's fixed-size reads; take
 * checks the remaining bytes before it moves the position.
 */
#include "match/record/RecordBytes.h"

namespace ME {

void RecordByteWriter::writeString(const std::string& s) {
    if (s.size() >= STRING_LIMIT)
        throw RecordFormatError("string of " + std::to_string(s.size()) + " bytes; the limit is " +
                                std::to_string(STRING_LIMIT));
    // "abc" goes out as length 4 and three bytes. The limit keeps size + 1 at 32,768 or less,
    // which fits the two bytes.
    put(static_cast<std::uint32_t>(s.size() + 1), 2);
    bytes.insert(bytes.end(), s.begin(), s.end());
}

std::string RecordByteReader::readString() {
    const std::uint32_t length = take(2);
    if (length == 0) return {};
    const std::size_t count = length - 1;
    if (count >= RecordByteWriter::STRING_LIMIT)
        throw RecordFormatError("string of " + std::to_string(count) + " bytes announced; the limit is " +
                                std::to_string(RecordByteWriter::STRING_LIMIT));
    if (count > remaining()) throw RecordFormatError("end of stream inside a string");
    std::string s(reinterpret_cast<const char*>(bytes_.data() + pos_), count);
    pos_ += count;
    return s;
}

std::uint32_t RecordByteReader::take(int n) {
    if (remaining() < static_cast<std::size_t>(n)) throw RecordFormatError("end of stream");
    std::uint32_t v = 0;
    // Lowest byte first: 0x34, 0x12 gives 0x1234.
    for (int i = 0; i < n; ++i) v |= static_cast<std::uint32_t>(bytes_[pos_++]) << (8 * i);
    return v;
}

}  // namespace ME
