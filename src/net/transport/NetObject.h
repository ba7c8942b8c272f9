#pragma once
// The networked objects a frame on the match connection is addressed to.
// The match behaviour (its server-to-client calls) and the player object
// (its client-to-server commands) share one slot, since they travel in
// opposite directions; each chunked transmitter has a slot of its own.
#include <cstdint>

namespace QuillonSpace {

enum class NetObject : std::uint8_t {
    Match = 0,               // ClientPlug's calls, VexoPlayer's commands
    StateTransmitter = 1,    // the state stream's chunked transfers
    FixtureTransmitter = 2,  // the fixture's chunked transfer
};

constexpr bool IsKnownNetObject(std::uint8_t v) { return v <= static_cast<std::uint8_t>(NetObject::FixtureTransmitter); }

}  // namespace QuillonSpace
