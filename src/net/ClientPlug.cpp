#include "net/ClientPlug.h"

#include "me/flow/cMatch.h"
#include "platform/Debug.h"

#include <stdexcept>
#include <string>
#include <zlib.h>

namespace QuillonSpace {

thread_local ClientPlug* ClientPlug::instance = nullptr;
thread_local bool ClientPlug::WasConnectionAReconnect = false;

ClientPlug::ClientPlug() {
    if (!instance) instance = this;
}

ClientPlug::~ClientPlug() {
    if (instance == this) instance = nullptr;
}

std::vector<std::uint8_t> ClientPlug::Inflate(std::span<const std::uint8_t> compressed, std::size_t maxBytes) {
    z_stream zs{};
    // The match protocol sends raw DEFLATE: no zlib header, no checksum.
    if (inflateInit2(&zs, -15) != Z_OK) throw std::runtime_error("state message: inflate could not start");
    std::vector<std::uint8_t> out;
    std::uint8_t chunk[16384];
    zs.next_in = const_cast<Bytef*>(compressed.data());
    zs.avail_in = static_cast<uInt>(compressed.size());
    int rc = Z_OK;
    while (rc != Z_STREAM_END) {
        zs.next_out = chunk;
        zs.avail_out = sizeof(chunk);
        rc = inflate(&zs, Z_NO_FLUSH);
        if (rc != Z_OK && rc != Z_STREAM_END) {
            inflateEnd(&zs);
            throw std::runtime_error("state message: the compressed bytes are corrupt or incomplete");
        }
        const std::size_t got = sizeof(chunk) - zs.avail_out;
        if (out.size() + got > maxBytes) {
            inflateEnd(&zs);
            throw std::runtime_error("state message: inflates beyond " + std::to_string(maxBytes) + " bytes");
        }
        out.insert(out.end(), chunk, chunk + got);
        if (rc == Z_OK && got == 0 && zs.avail_in == 0) {
            inflateEnd(&zs);
            throw std::runtime_error("state message: the compressed bytes end early");
        }
    }
    inflateEnd(&zs);
    return out;
}

bool ClientPlug::StateUpdate(std::span<const std::uint8_t> compressed, int /*transmissionID*/) {
    if (rejoining || !match) return false;
    if (justRejoined) {
        match->loadAllStates = true;
        justRejoined = false;
    }
    std::vector<std::uint8_t> message;
    try {
        message = Inflate(compressed, MAX_STATE_MESSAGE_BYTES);
    } catch (const std::runtime_error& e) {
        Debug::LogError(std::string("ClientPlug::StateUpdate: refused: ") + e.what());
        return false;
    }
    match->InsertNewlyReceivedState(std::move(message));
    return true;
}

}  // namespace QuillonSpace
