#pragma once
// A state message on the wire is its compressed bytes followed by a CRC-32
// of them (4 bytes, little-endian). The reader checks the CRC before it
// inflates anything, so a damaged or cut message is refused whole and asked
// for again, never applied; the server's record of what it sent and the
// client's recording of what it applied both hold the sealed bytes.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace QuillonSpace {

inline constexpr std::size_t STATE_SEAL_BYTES = 4;

std::uint32_t StateCrc32(std::span<const std::uint8_t> bytes);

// The compressed bytes with their CRC after them.
std::vector<std::uint8_t> SealStateMessage(std::vector<std::uint8_t> compressed);

// The compressed bytes of a sealed message whose CRC checks; none, with the
// reason in `why`, for one too short or whose CRC does not check.
std::optional<std::span<const std::uint8_t>> OpenStateMessage(std::span<const std::uint8_t> sealed, std::string& why);

}  // namespace QuillonSpace
