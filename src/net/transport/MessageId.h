#pragma once
// The 16-bit id of a call, command or message on the match connection,
// computed from its name so that both ends agree without a shared table: a
// 32-bit hash that starts at 23 and, for each character of the name, becomes
// hash * 31 + character (wrapping), of which the low 16 bits are the id. The
// names are plain ASCII, so a character is its code unit.
#include <cstdint>
#include <string_view>

namespace QuillonSpace {

constexpr std::uint16_t MessageId(std::string_view name) {
    std::uint32_t hash = 23;
    for (char c : name) hash = hash * 31u + static_cast<std::uint8_t>(c);
    return static_cast<std::uint16_t>(hash & 0xFFFFu);
}

}  // namespace QuillonSpace
