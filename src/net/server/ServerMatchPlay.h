#pragma once
// The engine as the match runner drives it, one frame per match tick: the
// runner starts it once both clients are ready, advances it while no pause
// holds it, and sends every state message a frame produced. The dedicated
// server installs the engine in its server role behind this seam.
#include <array>
#include <cstdint>
#include <vector>

namespace net::server {

class ServerMatchPlay {
public:
    virtual ~ServerMatchPlay() = default;
    // `lengthMinutes` is the match length the server decided (clamped).
    virtual void Start(int seed, double lengthMinutes) = 0;
    // One frame: the state messages it produced, in order (uncompressed).
    virtual std::vector<std::vector<std::uint8_t>> Advance() = 0;
    virtual bool Finished() const = 0;
    virtual std::array<int, 2> Score() const = 0;  // home, away
};

}  // namespace net::server
