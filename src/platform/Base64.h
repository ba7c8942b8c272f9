#pragma once
// Standard Base64 (RFC 4648 alphabet, "=" padding) for bytes kept as text.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Base64 {
std::string Encode(const std::vector<std::uint8_t>& bytes);
// Refuses (std::invalid_argument) text that is not padded Base64.
std::vector<std::uint8_t> Decode(std::string_view text);
}  // namespace Base64
