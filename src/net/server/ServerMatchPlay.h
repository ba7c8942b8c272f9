#pragma once
// The engine as the match runner drives it, one frame per match tick: the
// runner starts it once both clients are ready, advances it while no pause
// holds it, and sends every state message a frame produced. The dedicated
// server installs the engine in its server role behind this seam.
#include "me/setup/SeFixtureInfo.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace net::server {

class ServerMatchPlay {
public:
    virtual ~ServerMatchPlay() = default;
    // `lengthMinutes` is the match length the server decided (clamped);
    // `fixture` the match built from the pre-match reply, which the clients
    // received too.
    virtual void Start(int seed, double lengthMinutes, std::shared_ptr<const ME::SeFixtureInfo> fixture) = 0;
    // One frame: the state messages it produced, in order (uncompressed).
    virtual std::vector<std::vector<std::uint8_t>> Advance() = 0;
    virtual bool Finished() const = 0;
    virtual std::array<int, 2> Score() const = 0;  // home, away
};

}  // namespace net::server
