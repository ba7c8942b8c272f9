/*
 * Compresses one whole buffer into a raw DEFLATE stream with a single zlib call.
 */
#include "net/server/StateCompression.h"

#include <zlib.h>

#include <stdexcept>

namespace net::server {

std::vector<std::uint8_t> DeflateRaw(std::span<const std::uint8_t> bytes) {
    z_stream stream{};
    // Minus 15 means a window of 2^15 = 32768 bytes, the sign selecting the raw format.
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        throw std::runtime_error("cannot start the state compressor");
    // The worst-case size, so one Z_FINISH call has room to end the stream.
    std::vector<std::uint8_t> out(deflateBound(&stream, static_cast<uLong>(bytes.size())));
    stream.next_in = const_cast<Bytef*>(bytes.data());
    stream.avail_in = static_cast<uInt>(bytes.size());
    stream.next_out = out.data();
    stream.avail_out = static_cast<uInt>(out.size());
    const int rc = deflate(&stream, Z_FINISH);
    out.resize(stream.total_out);
    // Released before rc is checked, so the throw below leaks nothing.
    deflateEnd(&stream);
    if (rc != Z_STREAM_END) throw std::runtime_error("the state did not compress");
    return out;
}

}  // namespace net::server
