/*
 * Sealing appends a checksum to the compressed bytes, and opening recomputes it over all but the
 * last four bytes and compares. Both use StateCrc32, so the two sides agree on any length.
 */
#include "net/wire/StateSeal.h"

#include <zlib.h>

#include <algorithm>

namespace QuillonSpace {

std::uint32_t StateCrc32(std::span<const std::uint8_t> bytes) {
    uLong crc = crc32(0L, Z_NULL, 0);
    // zlib takes at most a uInt at a time.
    std::size_t at = 0;
    // Each pass feeds the running CRC back in, so the pieces give the same result as one call;
    // empty input gives 0.
    while (at < bytes.size()) {
        const auto n = static_cast<uInt>(std::min<std::size_t>(bytes.size() - at, 1u << 30));
        crc = crc32(crc, bytes.data() + at, n);
        at += n;
    }
    return static_cast<std::uint32_t>(crc);
}

std::vector<std::uint8_t> SealStateMessage(std::vector<std::uint8_t> compressed) {
    const std::uint32_t crc = StateCrc32(compressed);
    // Low byte first: a CRC of 0x12345678 is appended as 78 56 34 12.
    for (int i = 0; i < 4; ++i) compressed.push_back(static_cast<std::uint8_t>(crc >> (8 * i)));
    return compressed;
}

std::optional<std::span<const std::uint8_t>> OpenStateMessage(std::span<const std::uint8_t> sealed, std::string& why) {
    // Exactly four bytes are refused too. Otherwise four zero bytes would pass, as an empty body
    // has CRC 0.
    if (sealed.size() <= STATE_SEAL_BYTES) {
        why = "a state message of " + std::to_string(sealed.size()) + " bytes holds no compressed state and CRC";
        return std::nullopt;
    }
    const auto body = sealed.first(sealed.size() - STATE_SEAL_BYTES);
    std::uint32_t carried = 0;
    // The cast comes before the shift because a byte promotes to int, where shifting by 24 can
    // reach the sign bit.
    for (std::size_t i = 0; i < 4; ++i) carried |= static_cast<std::uint32_t>(sealed[body.size() + i]) << (8 * i);
    if (StateCrc32(body) != carried) {
        why = "the CRC of a state message of " + std::to_string(sealed.size()) + " bytes does not check";
        return std::nullopt;
    }
    // A view into the caller's buffer, not a copy.
    return body;
}

}  // namespace QuillonSpace
