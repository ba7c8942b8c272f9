#pragma once
// A state message as it goes on the wire: the engine's state bytes through
// a raw DEFLATE compressor (no zlib or gzip header, no checksum, the
// compressor's default level).
#include <cstdint>
#include <span>
#include <vector>

namespace net::server {

std::vector<std::uint8_t> DeflateRaw(std::span<const std::uint8_t> bytes);
// The bytes back; throws std::runtime_error for data that does not inflate
// or inflates beyond maxBytes.
std::vector<std::uint8_t> InflateRaw(std::span<const std::uint8_t> bytes, std::size_t maxBytes);

}  // namespace net::server
