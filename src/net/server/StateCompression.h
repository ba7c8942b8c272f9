#pragma once
// A state message as it goes on the wire: the engine's state bytes through
// a raw DEFLATE compressor (no zlib or gzip header, no checksum, the
// compressor's default level). The client's ClientPlug::Inflate reads it.
#include <cstdint>
#include <span>
#include <vector>

namespace net::server {

std::vector<std::uint8_t> DeflateRaw(std::span<const std::uint8_t> bytes);

}  // namespace net::server
