#pragma once
// The port a hosted match server serves on: the first port from 1600 to
// 3999 on which a TCP listener on any IPv4 address starts. The listener
// stays open, and so holds the port for this process, until the network
// server takes the port over (Release). Only TCP is probed; the reliable
// UDP transport uses the same number.
#include <optional>

namespace net::hosting {

inline constexpr int kFirstServerPort = 1600;
inline constexpr int kLastServerPort = 3999;
inline constexpr int kLocalServerPort = 1600;

class PortHold {
public:
    PortHold() = default;
    PortHold(int port, int socket) : port_(port), socket_(socket) {}
    PortHold(PortHold&& other) noexcept;
    PortHold& operator=(PortHold&& other) noexcept;
    PortHold(const PortHold&) = delete;
    PortHold& operator=(const PortHold&) = delete;
    ~PortHold();

    int port() const { return port_; }
    bool held() const { return socket_ >= 0; }
    // Stops the listener, which frees the port.
    void Release();

private:
    int port_ = -1;
    int socket_ = -1;
};

// The first free port in [first, last], held; nothing when none is free.
std::optional<PortHold> SelectServerPort(int first = kFirstServerPort, int last = kLastServerPort);

}  // namespace net::hosting
