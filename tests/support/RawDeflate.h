#pragma once
// Raw DEFLATE (no zlib header, no checksum) of a byte array, as the match
// server compresses each state it streams, and the sealed message it sends.
#include "net/wire/StateSeal.h"

#include <zlib.h>

#include <cstdint>
#include <stdexcept>
#include <vector>

inline std::vector<std::uint8_t> RawDeflate(const std::vector<std::uint8_t>& raw) {
    z_stream zs{};
    if (deflateInit2(&zs, Z_DEFAULT_COMPRESSION, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        throw std::runtime_error("deflate failed");
    std::vector<std::uint8_t> out(deflateBound(&zs, static_cast<uLong>(raw.size())));
    zs.next_in = const_cast<Bytef*>(raw.data());
    zs.avail_in = static_cast<uInt>(raw.size());
    zs.next_out = out.data();
    zs.avail_out = static_cast<uInt>(out.size());
    if (deflate(&zs, Z_FINISH) != Z_STREAM_END) throw std::runtime_error("deflate failed");
    out.resize(zs.total_out);
    deflateEnd(&zs);
    return out;
}

// A state message as the server streams it: raw DEFLATE with its CRC after it.
inline std::vector<std::uint8_t> SealedState(const std::vector<std::uint8_t>& raw) {
    return QuillonSpace::SealStateMessage(RawDeflate(raw));
}
